"""Soak of the real program under Wine: thousands of commands in a seeded mix (small numbers, large
primes, squares of primes near 46340, refused values, blanks, 0 and 1) typed into the number field
and run with Enter; every 1,000 commands the whole output area is compared with an oracle and a row
shows the output's size, the process's private memory, its windows and the time per command.
With --floor the same mix drives a bare EDIT window (the latency bench's), whose memory and times
are what Wine's edit control costs for the same text."""
import argparse
import os
import random
import statistics
import sys
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))

from harness.build import OUT, build_probe, build_windows_helper  # noqa: E402
from harness.cases import BLANK_FIELD, INITIAL_MEMO  # noqa: E402
from harness.probe import Probe  # noqa: E402
from harness.program import BOX_CLASS, Program  # noqa: E402
from harness.session import Session  # noqa: E402

LARGEST = 2147483647
WM_KEYDOWN, WM_KEYUP, VK_RETURN = 0x0100, 0x0101, 0x0D
ENTER_DOWN, ENTER_UP = 0x001C0001, -0x3FE3FFFF  # repeat 1, scan code 0x1C; the up also has bits 30, 31
ES_MULTILINE = 0x0004
BLOCK = 1000
TIMEOUT = 60.0


def factor(number):
    """Prime powers by trial division: the oracle, independent of the program's factoriser."""
    powers, divisor = [], 2
    while divisor * divisor <= number:
        exponent = 0
        while number % divisor == 0:
            number, exponent = number // divisor, exponent + 1
        if exponent:
            powers.append((divisor, exponent))
        divisor += 1 if divisor == 2 else 2
    if number > 1:
        powers.append((number, 1))
    return powers


def report(number):
    """What the output area gains for an accepted number; 0, blanks and refused numbers add nothing."""
    if number == 1:
        return "\r\nЧисло 1 не имеет простых множителей!\r\n"
    lines = [f"Число {number} разлагается на множители :"] + [f"{p} в степени {e}" for p, e in factor(number)]
    return "\r\n" + "".join(line + "\r\n" for line in lines)


def is_prime(number):
    return number > 1 and factor(number) == [(number, 1)]


class Mix:
    """The seeded mix of commands: each is the text typed into the field ("" for a blank field)."""

    KINDS = [("small", 30), ("large prime", 20), ("prime square", 15), ("refused", 5), ("blank", 10),
             ("zero", 10), ("one", 10)]

    def __init__(self, seed):
        self.random = random.Random(seed)
        self.large_primes = [self._prime_at_or_below(self.random.randint(2_000_000_000, LARGEST))
                             for _ in range(64)]
        self.square_roots = [p for p in range(45_000, 46_341) if is_prime(p)]  # 46340² > 2147483647

    def _prime_at_or_below(self, number):
        while not is_prime(number):
            number -= 1
        return number

    def next(self):
        names, weights = zip(*self.KINDS)
        kind = self.random.choices(names, weights)[0]
        if kind == "small":
            return kind, str(self.random.randint(2, 99_999))
        if kind == "large prime":
            return kind, str(self.random.choice(self.large_primes))
        if kind == "prime square":
            return kind, str(self.random.choice(self.square_roots) ** 2)
        if kind == "refused":
            return kind, str(self.random.randint(LARGEST + 1, 9_999_999_999))
        return kind, {"blank": "", "zero": "0", "one": "1"}[kind]


class Target:
    """A running program with a number field and an output area, driven as the keyboard would:
    WM_CHARs into the field and a WM_KEYDOWN of Enter, so that the program's loop routes the key."""

    def __init__(self, program, field, memo, pid, blank, boxes):
        self.program, self.probe, self.pid = program, program.probe, pid
        self.field, self.memo = field, memo
        self.blank = blank  # the field's text when empty
        self.boxes = boxes  # whether a refused number opens a box

    def wait_field(self, expected):
        deadline = time.monotonic() + TIMEOUT
        while self.probe.text(self.field) != expected:
            if time.monotonic() > deadline:
                raise AssertionError(f"the field did not show {expected!r} in time")
            time.sleep(0.001)

    def enter(self, hwnd):
        self.probe.post(hwnd, WM_KEYDOWN, VK_RETURN, ENTER_DOWN)
        self.probe.post(hwnd, WM_KEYUP, VK_RETURN, ENTER_UP)

    def shown(self, typed):
        return typed.ljust(len(self.blank))

    def run(self, kind, typed):
        """Types one command and waits until the program has finished it."""
        if typed:
            self.probe.chars(self.field, typed)
            self.wait_field(self.shown(typed))
        self.enter(self.field)
        if kind == "refused" and self.boxes:
            self.dismiss_box()
        elif not typed:
            # Nothing shows a blank Enter's end: a digit typed after it shows once it was handled.
            self.probe.chars(self.field, "5")
            self.wait_field(self.shown("5"))
            self.probe.chars(self.field, "\b")
        # The field is blanked at the end of every other command, after its lines are in the output.
        self.wait_field(self.blank)

    def dismiss_box(self):
        deadline = time.monotonic() + TIMEOUT
        while not (box := self.probe.top(BOX_CLASS)):
            if time.monotonic() > deadline:
                raise AssertionError("no refusal box")
            time.sleep(0.001)
        self.enter(box)
        while self.probe.info(box) is not None:
            if time.monotonic() > deadline:
                raise AssertionError("the refusal box did not close")
            time.sleep(0.001)

    def private_kib(self):
        """RssAnon of the Wine process: Wine's GetProcessMemoryInfo answers 0 private bytes."""
        with open(f"/proc/{self.pid}/status", encoding="ascii") as status:
            for line in status:
                if line.startswith("RssAnon:"):
                    return int(line.split()[1])
        raise RuntimeError("no RssAnon in /proc status")

    def windows(self):
        return self.probe.windows(self.program.hwnd)


def start_program(session):
    program = Program(session, limit=6 * 3600)
    return Target(program, program.field, program.memo, program.linux_pid(), BLANK_FIELD, True)


def start_floor(session):
    """The latency bench's bare EDIT window, which appends the same reports in one update each."""
    exe = build_windows_helper(session.arch, [os.path.join(HERE, "..", "latency", "FloorEdit.cpp")],
                               os.path.join(OUT, "FloorEdit.exe"), flags=["-municode"])
    program = Program(session, limit=6 * 3600, exe=exe, main_class="TFloor")
    memo = next(child.hwnd for child in program.children if child.style & ES_MULTILINE)
    field = next(child.hwnd for child in program.children if not child.style & ES_MULTILINE)
    return Target(program, field, memo, program.linux_pid(), "", False)


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def soak(target, commands, seed, title):
    mix = Mix(seed)
    expected = [INITIAL_MEMO]
    print(f"{title}: {commands} commands, seed {seed}; times in ms")
    header = f"{'commands':>8} {'output chars':>12} {'private KiB':>11} {'windows':>9} {'median':>7} {'p95':>7}"
    rows = [(0, len(INITIAL_MEMO), target.private_kib(), target.windows(), None, None)]
    print(header)
    print(f"{0:>8} {rows[0][1]:>12} {rows[0][2]:>11} {'%d+%d' % rows[0][3]:>9} {'':>7} {'':>7}", flush=True)
    times, lost, by_kind = [], 0, {}
    for number in range(1, commands + 1):
        kind, typed = mix.next()
        started = time.perf_counter()
        target.run(kind, typed)
        times.append((time.perf_counter() - started) * 1000)
        by_kind.setdefault(kind, []).append(times[-1])
        if typed and kind != "refused" and typed != "0":
            expected.append(report(int(typed)))
        if number % BLOCK == 0 or number == commands:
            text, want = target.probe.text(target.memo), "".join(expected)
            if text != want:
                lost += 1
                at = next((i for i, (a, b) in enumerate(zip(text, want)) if a != b), min(len(text), len(want)))
                print(f"MISMATCH after {number} commands at character {at}: "
                      f"{text[at:at + 60]!r} instead of {want[at:at + 60]!r}")
            block = times[-BLOCK:] if number % BLOCK == 0 else times[-(number % BLOCK):]
            row = (number, len(text), target.private_kib(), target.windows(),
                   statistics.median(block), percentile(block, 0.95))
            rows.append(row)
            print(f"{row[0]:>8} {row[1]:>12} {row[2]:>11} {'%d+%d' % row[3]:>9} {row[4]:>7.1f} {row[5]:>7.1f}",
                  flush=True)
    target.program.stop()
    summarise(rows, lost)
    print("median ms by kind: " + ", ".join(f"{kind} {statistics.median(values):.1f} ({len(values)})"
                                             for kind, values in sorted(by_kind.items())))
    return lost == 0


def summarise(rows, lost):
    first, last = rows[0], rows[-1]
    text_growth_kib = (last[1] - first[1]) * 2 / 1024  # the edit control holds UTF-16
    print(f"windows (top-level+descendants): {sorted({row[3] for row in rows})}; GetGuiResources is 0 under Wine")
    print(f"private memory grew {last[2] - first[2]} KiB while the output grew {last[1] - first[1]} characters "
          f"({text_growth_kib:.0f} KiB as UTF-16)")
    if len(rows) > 2:
        print(f"last block's median / first block's: {rows[-1][4] / rows[1][4]:.2f}")
    print("output checked against the oracle: " + ("every check matched" if not lost else f"{lost} checks FAILED"))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--commands", type=int, default=10_000, help="commands to run (default 10000)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the mix (default 1)")
    parser.add_argument("--floor", action="store_true",
                        help="drive a bare EDIT window with the same mix instead, for its memory and times")
    options = parser.parse_args()
    session = Session()
    try:
        session.start()
        # The session's probe ends after an hour; a long soak needs one that lasts.
        session.probe.close()
        session.probe = Probe(session.wine, build_probe(session.arch), limit=6 * 3600)
        if options.floor:
            target, title = start_floor(session), f"bare EDIT window ({session.arch}) under Wine on Xvfb"
        else:
            target, title = start_program(session), f"Mivo.exe ({session.arch} build) under Wine on Xvfb"
        sys.exit(0 if soak(target, options.commands, options.seed, title) else 1)
    finally:
        session.stop()


if __name__ == "__main__":
    main()
