"""Takes a picture of the program at work: starts it on a Wine virtual desktop (so that it has its
title bar), types a few numbers with real key events, and saves the window as a PNG."""
import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness.cases import BLANK_FIELD  # noqa: E402
from harness.polling import wait_equal, wait_until  # noqa: E402
from harness.program import Program  # noqa: E402
from harness.session import Session  # noqa: E402

NUMBERS = ["360", "1001", "2147483647"]
MARGIN = 8


def type_numbers(program):
    for number in NUMBERS:
        lines_before = program.text(program.memo).count("\r\n")
        program.type(number)
        wait_equal(lambda: program.text(program.field), number.ljust(10), 5, "the typed number")
        program.press("Return")
        wait_equal(lambda: program.text(program.field), BLANK_FIELD, 30, "the field after the report")
        wait_until(lambda: program.text(program.memo).count("\r\n") > lines_before, 5, "the report")


def save_window(session, program, path):
    left, top, right, bottom = program.info().rect
    width, height = right - left + 2 * MARGIN, bottom - top + 2 * MARGIN
    crop = f"{width}x{height}+{max(0, left - MARGIN)}+{max(0, top - MARGIN)}"
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    subprocess.run(["import", "-display", session.display, "-window", "root", "-crop", crop, "+repage", path],
                   check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", nargs="?", default="docs/screenshot.png")
    parser.add_argument("--locale", help="the Unix locale the program runs under (default: the tests' Russian one)")
    arguments = parser.parse_args()
    output = os.path.abspath(arguments.output)
    session = Session(virtual_desktop=True)
    try:
        session.start()
        program = Program(session, locale=arguments.locale)
        try:
            type_numbers(program)
            save_window(session, program, output)
        finally:
            program.stop()
    finally:
        session.stop()
    print(output)


if __name__ == "__main__":
    main()
