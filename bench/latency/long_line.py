"""The Run command after a very long line was pasted at the end of the output area, in the real program
under Wine beside a bare EDIT control that receives the same reports: the paste, then for a few commands
the time from Enter until the command has returned (its report written) and until a key typed right
after it is handled (which waits for the output area's repaint).

    python3 bench/latency/long_line.py [--length N]    (default 10,000,000 characters)"""
import argparse
import os
import sys
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))
sys.path.insert(0, HERE)

from harness.clipboard import XClipboard  # noqa: E402
from harness.polling import wait_until  # noqa: E402
from harness.session import Session  # noqa: E402
from latency import start_floor, start_mivo  # noqa: E402

WM_KEYDOWN, WM_KEYUP, VK_RETURN = 0x0100, 0x0101, 0x0D
KEY_UP_BITS = -0x3FFFFFFF  # repeat count 1, previous state down, transition up
NUMBERS = [7, 11, 13]


def seconds_until(condition, what):
    started = time.monotonic()
    wait_until(condition, 600, what, interval=0.005)
    return time.monotonic() - started


def paste(session, clipboard, target, line):
    """Pastes the line at the end of the output area with real keys, as a user would."""
    program = target.program
    clipboard.put(line)
    wait_until(lambda: (session.probe.clipboard() or "")[:16] == line[:16], 60, "the line on the clipboard")
    memo = next(child for child in program.children if child.hwnd == target.memo)
    program.click(memo)
    wait_until(lambda: program.focused() == target.memo, 10, "the focus in the output area")
    program.press("ctrl+End")
    expected = len(program.text(target.memo)) + len(line)
    program.press("ctrl+v")
    seconds = seconds_until(lambda: len(program.text(target.memo) or "") >= expected, "the pasted line")
    # Back to the field, with its cursor on the first cell: Enter there runs the command.
    field = next(child for child in program.children if child.hwnd == target.field)
    program.click(field)
    wait_until(lambda: program.focused() == target.field, 10, "the focus in the field")
    program.press("Home")
    return seconds


def time_command(session, target, number):
    """Seconds from Enter to the blank field (the handler has returned), and to a later key's effect."""
    probe = session.probe
    probe.chars(target.field, str(number))
    wait_until(lambda: probe.text(target.field) == str(number).ljust(len(target.blank)), 600, "the number")
    started = time.monotonic()
    probe.post(target.field, WM_KEYDOWN, VK_RETURN, 1)
    probe.post(target.field, WM_KEYUP, VK_RETURN, KEY_UP_BITS)
    wait_until(lambda: probe.text(target.field) == target.blank, 600, "the blank field", interval=0.005)
    command = time.monotonic() - started
    # A posted key waits behind the repaint that the report started.
    probe.chars(target.field, "5")
    wait_until(lambda: probe.text(target.field) not in (target.blank, None), 600, "the later key", interval=0.005)
    settled = time.monotonic() - started
    probe.post(target.field, WM_KEYDOWN, 0x08, 1)  # Backspace takes the 5 away again
    wait_until(lambda: probe.text(target.field) == target.blank, 600, "the field blank again")
    return command, settled


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--length", type=int, default=10_000_000, help="characters in the pasted line")
    length = parser.parse_args().length
    session = Session()
    try:
        session.start()
        clipboard = XClipboard(session.display)
        print(f"a pasted line of {length:,} characters, seconds ({session.arch} build under Wine, Xvfb)")
        # One at a time, so that the clicks reach the window measured.
        for start in (start_mivo, start_floor):
            target = start(session)
            print(f"{target.name}: paste {paste(session, clipboard, target, 'x' * length):.2f}", flush=True)
            for number in NUMBERS:
                command, settled = time_command(session, target, number)
                print(f"{target.name}: {number:>3}  command {command:7.3f}  with the repaint {settled:7.3f}",
                      flush=True)
            target.program.stop()
        clipboard.stop()
    finally:
        session.stop()


if __name__ == "__main__":
    main()
