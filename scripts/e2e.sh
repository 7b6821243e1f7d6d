#!/usr/bin/env bash
# Runs the end-to-end tests of the real Windows program under Wine on a virtual X screen: first against
# the PE32 users run (build/win32/Mivo.exe), then against its 64-bit twin (build/win64/Mivo.exe). Ends
# with one line per exe (how it ran, its counts) and "N passed, N failed" over both; exits non-zero when
# any test failed. Arguments name test modules or tests (e.g. test_numbers or test_closing.ClosingTest);
# E2E_ARCH=i686 or x86_64 tests one exe only; E2E_DISPLAY=:N uses an existing X display; E2E_EXE=path
# tests another exe.
set -uo pipefail
cd "$(dirname "$0")/.."

export PYTHONDONTWRITEBYTECODE=1
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT

# Where the kernel runs no 32-bit Linux code, Wine's 32-bit loader runs under qemu-i386 in a namespace
# of its own; elsewhere the PE32 runs natively.
pe32_wrapper=()
WINEDEBUG=-all wine --version >/dev/null 2>&1 || pe32_wrapper=(tests/e2e/i386-namespace.sh)

# One exe: its whole run has a deadline, each wait inside a shorter one.
run_pass() {
  local arch=$1 minutes=$2
  shift 2
  E2E_ARCH=$arch E2E_SUMMARY=$summary timeout -k 30 $((minutes * 60)) "$@" python3 tests/e2e/run.py "${names[@]}"
  local status=$?
  if [ "$status" -eq 124 ]; then
    echo "e2e: the $arch run did not finish within $minutes minutes"
    echo "E2E_ARCH=$arch: did not finish within $minutes minutes; 0 passed, 1 failed" >>"$summary"
  fi
  return "$status"
}

names=("$@")
status=0
# Each run takes a few minutes; the emulated PE32 somewhat longer (its prefix, slower starts and keys).
if [ "${E2E_ARCH:-i686}" = i686 ]; then
  run_pass i686 20 "${pe32_wrapper[@]}" || status=1
fi
if [ "${E2E_ARCH:-x86_64}" = x86_64 ]; then
  run_pass x86_64 12 || status=1
fi

echo
echo "e2e: what each run tested"
sed 's/^/  /' "$summary"
read -r passed failed < <(awk -F'; ' '{ split($NF, counts, " "); passed += counts[1]; failed += counts[3] }
  END { print passed + 0, failed + 0 }' "$summary")
# A run that ended without its counts (a crash of the runner itself) still fails the whole.
[ "$status" -ne 0 ] && [ "$failed" -eq 0 ] && failed=1
echo "$passed passed, $failed failed"
exit "$status"
