"""Report latency in the real program under Wine: the time from Enter in the number field to the complete
report in the output area, beside a bare EDIT control that receives the same report in one update."""
import argparse
import os
import statistics
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))

from harness.build import OUT, build_windows_helper  # noqa: E402
from harness.cases import factor_report  # noqa: E402
from harness.polling import wait_equal  # noqa: E402
from harness.program import Program  # noqa: E402
from harness.session import Session  # noqa: E402

ES_MULTILINE = 0x0004
NUMBERS = [2147483647, 360, 1001, 123456789]


class Target:
    """A running program with a number field and an output area, typed into with posted WM_CHARs."""

    def __init__(self, name, program, field, memo, blank):
        self.name, self.program, self.field, self.memo, self.blank = name, program, field, memo, blank

    def time_one(self, number):
        probe = self.program.probe
        digits = str(number)
        probe.chars(self.field, digits)
        shown = digits.ljust(len(self.blank))
        wait_equal(lambda: probe.text(self.field), shown, 10, f"{self.name}'s field")
        microseconds = probe.latency(self.field, self.memo, factor_report(number))
        wait_equal(lambda: probe.text(self.field), self.blank, 10, f"{self.name}'s field after the report")
        return microseconds / 1000


def start_mivo(session):
    mivo = Program(session)
    return Target("Mivo", mivo, mivo.field, mivo.memo, " " * 10)


def start_floor(session):
    floor_exe = build_windows_helper(session.arch, [os.path.join(HERE, "FloorEdit.cpp")],
                                     os.path.join(OUT, "FloorEdit.exe"), flags=["-municode"])
    floor = Program(session, exe=floor_exe, main_class="TFloor")
    floor_memo = next(child.hwnd for child in floor.children if child.style & ES_MULTILINE)
    floor_field = next(child.hwnd for child in floor.children if not child.style & ES_MULTILINE)
    return Target("bare EDIT", floor, floor_field, floor_memo, "")


def start_targets(session):
    return [start_mivo(session), start_floor(session)]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--runs", type=int, default=25, help="runs per number and program (default 25)")
    runs = parser.parse_args().runs
    session = Session()
    try:
        session.start()
        targets = start_targets(session)
        print(f"Enter to complete report, median of {runs} runs, ms ({session.arch} build under Wine, Xvfb)")
        print(f"{'number':>12} " + " ".join(f"{target.name:>10}" for target in targets))
        for number in NUMBERS:
            # Alternating runs share any drift (the growing output, the machine's load) evenly.
            samples = [[] for _ in targets]
            for _ in range(runs):
                for target, times in zip(targets, samples):
                    times.append(target.time_one(number))
            print(f"{number:>12} " + " ".join(f"{statistics.median(times):>10.2f}" for times in samples), flush=True)
        for target in targets:
            target.program.stop()
    finally:
        session.stop()


if __name__ == "__main__":
    main()
