"""Start-up of the real program under one Wine, beside a plain Win32 window with the same controls
(PlainWindow.exe, built beside it), once bare and once with the task-bar window and first focus the
program's window must have ("PlainWindow.exe taskbar"): the time from starting the exe to the focus in the number field, the
private memory then (RssAnon of the Wine process, as Wine's GetProcessMemoryInfo answers 0), and the time
a screen reader's first question takes after that (with --reader, while the system says that a screen
reader runs). Medians of many starts, the two exes alternating."""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))

from harness.polling import stretched, wait_until  # noqa: E402
from harness.program import linux_pid  # noqa: E402
from harness.session import Session  # noqa: E402


class Target:
    """An exe, its main window's class and its number field's class."""

    def __init__(self, name, exe, main_class, field_class, arguments=()):
        self.name, self.exe, self.main_class, self.field_class = name, exe, main_class, field_class
        self.arguments = list(arguments)
        self.starts, self.private, self.first_answers = [], [], []

    def start_once(self, session, settle):
        probe = session.probe
        wait_until(lambda: probe.top(self.main_class) == 0, 15, f"the previous {self.name} to go")
        started = time.perf_counter()
        process = session.wine.popen([self.exe, *self.arguments], 120, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pid = None
        try:
            field = probe.wait_focus(self.main_class, self.field_class, int(stretched(60) * 1000))
            elapsed = (time.perf_counter() - started) * 1000
            if not field:
                raise RuntimeError(f"{self.name}: no focus in the number field")
            time.sleep(settle)  # what the first showing leaves for later happens now
            self.starts.append(elapsed)
            pid = linux_pid(self.exe, session.wine.prefix)
            self.private.append(rss_anon(pid))
            answer = probe.first_answer(field)
            self.first_answers.append(answer[0] if answer else float("nan"))
        finally:
            if pid:  # a PE32 may not be the starter's descendant
                os.kill(pid, signal.SIGKILL)
            process.terminate()
            process.wait()


def rss_anon(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("RssAnon:"):
                return int(line.split()[1])
    raise RuntimeError("no RssAnon in /proc status")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--runs", type=int, default=20, help="starts of each exe (default 20)")
    parser.add_argument("--settle", type=float, default=0.5,
                        help="seconds from the focus to reading memory (default 0.5)")
    parser.add_argument("--also", action="append", default=[], metavar="EXE",
                        help="another build of the program (an earlier commit's), started in the same rounds; "
                        "{preset} in its path stands for win32 or win64")
    parser.add_argument("--reader", action="store_true",
                        help="a screen reader runs (the probe sets the system's flag, as readers do)")
    options = parser.parse_args()
    session = Session()
    try:
        session.start()
        folder = os.path.dirname(session.exe)
        preset = "win32" if session.arch == "i686" else "win64"
        programs = [session.exe] + [os.path.abspath(exe.format(preset=preset)) for exe in options.also]
        targets = [Target(os.path.relpath(exe), exe, "TfmExample", "TMaskEdit") for exe in programs]
        plain = os.path.join(folder, "PlainWindow.exe")
        floors = [Target("plain", plain, "TPlainWindow", "Edit"),
                  Target("plain+taskbar", plain, "TPlainWindow", "Edit", ["taskbar"])]
        targets += floors
        settle = stretched(options.settle)
        session.probe.set_screen_reader(options.reader)
        for run in range(options.runs):
            # Alternating, each first every other run: drift (the machine's load) falls on both alike.
            for target in targets if run % 2 == 0 else targets[::-1]:
                target.start_once(session, settle)
        report(session, targets, len(floors), options.runs, options.reader)
    finally:
        if session.probe:
            session.probe.set_screen_reader(False)
        session.stop()


def report(session, targets, floor_count, runs, reader):
    print(f"{session.description()}; {'a' if reader else 'no'} screen reader running; medians of {runs} starts each")
    width = max(len(target.name + " / " + floor.name) for target in targets for floor in targets[-floor_count:])
    print(f"{'':{width}} {'start-up ms':>12} {'private KiB':>12} {'first answer ms':>16}")
    medians = {}
    for target in targets:
        row = (statistics.median(target.starts), statistics.median(target.private),
               statistics.median(target.first_answers))
        medians[target.name] = row
        print(f"{target.name:{width}} {row[0]:>12.1f} {row[1]:>12.0f} {row[2]:>16.1f}")
    # The ratio of the medians, then the median of each round's own ratio, which a burst of load on the
    # machine shifts less (both exes of a round start within a second or two of each other).
    for floor in targets[-floor_count:]:
        floor_start, floor_private, _ = medians[floor.name]
        for target in targets[:-floor_count]:
            start, private, _ = medians[target.name]
            paired = statistics.median(mine / plain for mine, plain in zip(target.starts, floor.starts))
            print(f"{target.name + ' / ' + floor.name:{width}} {start / floor_start:>11.3f}x"
                  f" {private - floor_private:>+8.0f} KiB   (each round's own ratio: median {paired:.3f}x)")
    sys.stdout.flush()


if __name__ == "__main__":
    main()
