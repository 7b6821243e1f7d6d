"""Runs every end-to-end test (test_*.py here, or the modules named on the command line) against one exe
and ends with the line "N passed, N failed"; exits non-zero when any test failed. With E2E_SUMMARY set,
appends one line to that file: which exe was tested, how it ran, the counts and the time."""
import os
import signal
import sys
import time
import unittest

sys.dont_write_bytecode = True  # no __pycache__ in the work tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness.session import session  # noqa: E402


class CountingResult(unittest.TextTestResult):
    """Counts whole tests: a test fails once however many of its table rows failed."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.failed_tests = set()

    def _fail(self, test):
        self.failed_tests.add(test.id())

    def addFailure(self, test, err):
        super().addFailure(test, err)
        self._fail(test)

    def addError(self, test, err):
        super().addError(test, err)
        # An error in setUpClass or a cleanup arrives with a placeholder; it counts as one failed test.
        self._fail(test)

    def addSubTest(self, test, subtest, err):
        super().addSubTest(test, subtest, err)
        if err is not None:
            self._fail(test)


def _end_on_signal(number, _frame):
    # Turns SIGTERM into an ordinary exit, so that Xvfb and the wineserver are still shut down.
    raise SystemExit(128 + number)


def main(names):
    signal.signal(signal.SIGTERM, _end_on_signal)
    here = os.path.dirname(os.path.abspath(__file__))
    loader = unittest.TestLoader()
    suite = loader.loadTestsFromNames(names) if names else loader.discover(here, pattern="test_*.py")
    started = time.monotonic()
    try:
        tested = session().description()
        if session().prefix_seconds is not None:
            tested += f", its Wine prefix made in {session().prefix_seconds:.0f} s"
    except Exception as error:  # the environment itself failed: nothing can run
        print(f"e2e: cannot set up the test environment: {error}", file=sys.stderr)
        pass_name = f"E2E_ARCH={os.environ.get('E2E_ARCH', '')} E2E_WINE={os.environ.get('E2E_WINE', '')}"
        summarise(f"{pass_name}: no test ran ({error})", 0, 1, started)
        print("0 passed, 1 failed")
        return 1
    runner = unittest.TextTestRunner(verbosity=2, resultclass=CountingResult, stream=sys.stdout)
    result = runner.run(suite)
    failed = len(result.failed_tests)
    passed = max(0, result.testsRun - failed - len(result.skipped))
    print(f"e2e: tested {tested}")
    print(f"e2e: {time.monotonic() - started:.0f} s")
    summarise(tested, passed, failed, started)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


def summarise(tested, passed, failed, started):
    if os.environ.get("E2E_SUMMARY"):
        with open(os.environ["E2E_SUMMARY"], "a", encoding="utf-8") as summary:
            summary.write(f"{tested}; {time.monotonic() - started:.0f} s; {passed} passed, {failed} failed\n")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
