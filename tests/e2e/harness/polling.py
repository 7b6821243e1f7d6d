"""Waiting by polling: every wait in the end-to-end tests has a deadline and a description."""
import time


# Deadlines stretch by this factor where the program under test is emulated (set once per session):
# they bound a hang, and no test may fail because the program is slow.
SLOWNESS = 1.0


def stretched(seconds):
    return seconds * SLOWNESS


class WaitTimeout(AssertionError):
    """A polled condition did not come true in time; an assertion failure, not an error."""


def wait_until(condition, timeout=10.0, what="a condition", interval=0.02):
    """Calls condition until it returns something truthy and returns that, or raises WaitTimeout."""
    timeout = stretched(timeout)
    deadline = time.monotonic() + timeout
    last = None
    while True:
        last = condition()
        if last:
            return last
        if time.monotonic() > deadline:
            raise WaitTimeout(f"waited {timeout:.1f} s for {what}; last seen: {last!r}")
        time.sleep(interval)


def wait_equal(read, expected, timeout=10.0, what="a value"):
    """Polls read() until it returns expected; the failure names the last value read."""
    seen = []

    def matches():
        seen[:] = [read()]
        return seen[0] == expected
    try:
        wait_until(matches, timeout, what)
    except WaitTimeout:
        raise WaitTimeout(f"waited {stretched(timeout):.1f} s for {what} = {expected!r}; "
                          f"last read {seen[0]!r}") from None
