"""Shows the program on the session's display as the tests see it, and returns when the user closes it:
the tests' Wine prefix (with Wine's own fonts), 96 pixels per inch, the Russian locale unless another
is named."""
import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness.session import Session  # noqa: E402

DAY = 24 * 60 * 60


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--locale", help="the Unix locale the program runs under (default: the tests' Russian one)")
    arguments = parser.parse_args()
    session = Session()
    try:
        session.start()
        env = {**session.wine.env, "LC_ALL": arguments.locale} if arguments.locale else None
        print(f"Running {os.path.relpath(session.exe)}: close its window to end.", flush=True)
        return session.wine.popen([session.exe], limit=DAY, env=env).wait()
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(main())
