#!/usr/bin/env bash
# Runs the end-to-end tests of the real Windows program under Wine on a virtual X screen, in three
# passes: the PE32 users run (build/win32/Mivo.exe) and its 64-bit twin (build/win64/Mivo.exe) under
# Debian 12's Wine 8.0, then the PE32 again under Debian 13's Wine 10.0 inside build/wine10-root
# (scripts/install-wine10-root.sh makes it). Ends with one line per pass (the exe, which Wine ran it
# and how, its counts) and "N passed, N failed" over all; exits non-zero when any test failed.
# Arguments name test modules or tests (e.g. test_numbers or test_closing.ClosingTest).
# E2E_ARCH=i686 or x86_64 tests one exe only, E2E_WINE=8 or 10 one Wine only (both together pick one
# pass); E2E_DISPLAY=:N uses an existing X display; E2E_EXE=path tests another exe.
set -uo pipefail
cd "$(dirname "$0")/.."

export PYTHONDONTWRITEBYTECODE=1
# Under build/, where a pass inside the root writes its line too.
mkdir -p build/e2e
summary=$(mktemp "$PWD/build/e2e/summary.XXXXXX")
trap 'rm -f "$summary"' EXIT

# Where the kernel runs no 32-bit Linux code, Wine's 32-bit loader runs under qemu-i386 in a namespace
# of its own; elsewhere the PE32 runs natively.
pe32_wrapper=()
WINEDEBUG=-all wine --version >/dev/null 2>&1 || pe32_wrapper=(tests/e2e/i386-namespace.sh)

case "${E2E_ARCH:-}/${E2E_WINE:-}" in
  /* | i686/* | x86_64/8 | x86_64/) ;;
  *)
    echo "e2e: no pass for E2E_ARCH=${E2E_ARCH:-} E2E_WINE=${E2E_WINE:-} (passes: i686 under 8 and 10, x86_64 under 8)" >&2
    exit 2
    ;;
esac
case "${E2E_WINE:-}" in "" | 8 | 10) ;; *)
  echo "e2e: E2E_WINE is 8 or 10" >&2
  exit 2
  ;;
esac

# One pass: an exe under one Wine. Its whole run has a deadline, each wait inside a shorter one. A
# pass that ends without its line (out of time, or no runner at all) is one failed test.
run_pass() {
  local wine=$1 arch=$2 minutes=$3
  shift 3
  [ "${E2E_WINE:-$wine}" = "$wine" ] && [ "${E2E_ARCH:-$arch}" = "$arch" ] || return 0
  local lines
  lines=$(wc -l <"$summary")
  E2E_WINE=$wine E2E_ARCH=$arch E2E_SUMMARY=$summary timeout -k 30 $((minutes * 60)) "$@" \
    python3 tests/e2e/run.py "${names[@]}"
  local status=$?
  if [ "$status" -eq 124 ]; then
    echo "e2e: the $arch run under Wine $wine did not finish within $minutes minutes"
    echo "E2E_ARCH=$arch E2E_WINE=$wine: did not finish within $minutes minutes; 0 passed, 1 failed" >>"$summary"
  elif [ "$(wc -l <"$summary")" -eq "$lines" ]; then
    echo "E2E_ARCH=$arch E2E_WINE=$wine: ended with status $status before its tests; 0 passed, 1 failed" >>"$summary"
  fi
  return "$status"
}

# The root has no compilers: what the pass runs is built here first (the work tree is the same inside).
prepare_root_pass() {
  [ "${E2E_WINE:-10}" = 10 ] && [ "${E2E_ARCH:-i686}" = i686 ] || return 0
  python3 tests/e2e/harness/build.py i686
}

names=("$@")
status=0
# Each run takes a few minutes; the emulated PE32 somewhat longer (its prefix, slower starts and keys).
run_pass 8 i686 20 "${pe32_wrapper[@]}" || status=1
run_pass 8 x86_64 12 || status=1
if prepare_root_pass; then
  run_pass 10 i686 20 "${pe32_wrapper[@]}" tests/e2e/wine10-root.sh || status=1
else
  echo "E2E_ARCH=i686 E2E_WINE=10: what it runs did not build; 0 passed, 1 failed" >>"$summary"
  status=1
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
