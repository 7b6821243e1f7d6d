#!/usr/bin/env bash
# Runs the end-to-end tests of the real Windows program under Wine on a virtual X screen and ends with
# "N passed, N failed"; exits non-zero when any test failed. Arguments name test modules or tests
# (e.g. test_numbers or test_closing.ClosingTest); E2E_DISPLAY=:N uses an existing X display,
# E2E_EXE=path tests another exe, E2E_ARCH=i686|x86_64 forces the Wine architecture.
set -uo pipefail
cd "$(dirname "$0")/.."

export PYTHONDONTWRITEBYTECODE=1
# A whole run takes a few minutes; each wait inside has its own, shorter deadline.
timeout -k 30 900 python3 tests/e2e/run.py "$@"
status=$?
if [ "$status" -eq 124 ]; then
  echo "e2e: the run did not finish within 15 minutes"
  echo "0 passed, 1 failed"
fi
exit "$status"
