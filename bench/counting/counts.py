"""Counts, in the counting build of the program under Wine, what three inputs cost the toolkit: one
typed digit, Enter on 360 and another program's WM_SETTEXT to the number field. For each, every
outermost entry into the toolkit's window procedure that the input caused is listed with the entries
it held (depth:message@class), how deep they nested beyond the outermost, and how often the core asked
whether a box is open (inside those entries; "loose": in the loop, outside any entry)."""
import os
import sys
import tempfile
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))

from harness.polling import stretched, wait_equal, wait_until  # noqa: E402
from harness.program import Program  # noqa: E402
from harness.session import Session  # noqa: E402

WM_SETTEXT = 0x000C
NAMES = {0x0007: "WM_SETFOCUS", 0x0008: "WM_KILLFOCUS", 0x000C: "WM_SETTEXT", 0x000D: "WM_GETTEXT",
         0x000E: "WM_GETTEXTLENGTH", 0x000F: "WM_PAINT", 0x0014: "WM_ERASEBKGND", 0x0020: "WM_SETCURSOR",
         0x0030: "WM_SETFONT", 0x0085: "WM_NCPAINT", 0x0087: "WM_GETDLGCODE", 0x0100: "WM_KEYDOWN",
         0x0101: "WM_KEYUP", 0x0102: "WM_CHAR", 0x0111: "WM_COMMAND", 0x0133: "WM_CTLCOLOREDIT",
         0x0138: "WM_CTLCOLORSTATIC", 0x00B1: "EM_SETSEL", 0x00C2: "EM_REPLACESEL", 0x00B0: "EM_GETSEL",
         0x00BA: "EM_GETLINECOUNT", 0x00BB: "EM_LINEINDEX", 0x00C1: "EM_LINELENGTH", 0x00F3: "BM_SETSTATE",
         0x0113: "WM_TIMER", 0x0200: "WM_MOUSEMOVE", 0x0084: "WM_NCHITTEST", 0x0282: "WM_IME_NOTIFY",
         0x0281: "WM_IME_SETCONTEXT", 0x007F: "WM_GETICON", 0x003D: "WM_GETOBJECT", 0x0046: "WM_WINDOWPOSCHANGING",
         0x0047: "WM_WINDOWPOSCHANGED", 0x0086: "WM_NCACTIVATE", 0x0006: "WM_ACTIVATE", 0x00F0: "BM_GETCHECK",
         0x00F2: "BM_GETSTATE", 0x002B: "WM_DRAWITEM", 0x8001: "WM_APP+1"}


def readable(path):
    parts = []
    for part in path.split(","):
        depth, rest = part.split(":", 1)
        message, cls = rest.split("@", 1)
        number = int(message, 16)
        name = NAMES.get(number, f"0x{number:04X}")
        if name == "WM_COMMAND":
            name = "WM_COMMAND"
        parts.append(f"{'  ' * (int(depth) - 1)}{name} to {cls}")
    return parts


class Counts:
    def __init__(self, path):
        self.path = path
        self.mark = 0

    def start(self):
        self.mark = os.path.getsize(self.path) if os.path.exists(self.path) else 0

    def lines(self):
        with open(self.path, encoding="ascii") as log:
            log.seek(self.mark)
            return [line.rstrip("\n") for line in log if line.strip()]


def report(title, lines):
    trees = []
    for line in lines:
        fields = dict(item.split("=", 1) for item in line.split(" ", 4))
        trees.append(fields)
    entries = sum(int(tree["entries"]) for tree in trees)
    nesting = max((int(tree["nesting"]) for tree in trees), default=0)
    questions = sum(int(tree["questions"]) + int(tree["loose"]) for tree in trees)
    print(f"{title}: {entries} entries in {len(trees)} outermost, nesting {nesting} deep, "
          f"the box question {questions} times")
    for tree in trees:
        print(f"  {tree['entries']} entries, nesting {tree['nesting']}, questions {tree['questions']}"
              f" (+{tree['loose']} loose):")
        for step in readable(tree["path"]):
            print(f"      {step}")


def settle():
    time.sleep(stretched(1.0))


def main():
    directory = tempfile.mkdtemp(prefix="mivo-counts-")
    path = os.path.join(directory, "counts.txt")
    session = Session()
    try:
        session.start()
        session.wine.env["MIVO_COUNTS"] = "Z:" + path.replace("/", "\\")
        program = Program(session)
        field, memo = program.field, program.memo
        probe = program.probe
        counts = Counts(path)
        settle()
        print(session.description())

        # Each input is counted once it has settled, before the field is read back to check it: the
        # reads are the probe's, not the input's.
        counts.start()
        program.type("3")
        settle()
        report("one typed digit ('3')", counts.lines())
        wait_equal(lambda: probe.text(field), "3".ljust(10), 10, "the typed digit")

        program.type("60")
        wait_equal(lambda: probe.text(field), "360".ljust(10), 10, "360 typed")
        settle()
        memo_before = probe.text(memo)
        counts.start()
        program.press("Return")
        settle()
        report("Enter on 360", counts.lines())
        wait_until(lambda: probe.text(memo) != memo_before, 10, "the report")
        wait_equal(lambda: probe.text(field), " " * 10, 10, "the field cleared after the report")

        counts.start()
        probe.send_text(field, WM_SETTEXT, "123")
        settle()
        report("WM_SETTEXT '123' from another program", counts.lines())
        wait_equal(lambda: probe.text(field), "123".ljust(10), 10, "the text set from outside")
        program.stop()
    finally:
        session.stop()


if __name__ == "__main__":
    main()
