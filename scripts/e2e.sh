#!/usr/bin/env bash
# Runs the end-to-end tests of the real Windows program under Wine on a virtual X screen, in three
# passes: the PE32 users run (build/win32/Mivo.exe) and its 64-bit twin (build/win64/Mivo.exe) under
# Debian 12's Wine 8.0, then the PE32 again under Debian 13's Wine 10.0 inside build/wine10-root
# (scripts/install-wine10-root.sh makes it). Ends with one line per pass (the exe, which Wine ran it
# and how, its counts) and "N passed, N failed" over all; exits non-zero when any test failed.
# Arguments name test modules or tests (e.g. test_numbers or test_closing.ClosingTest).
# E2E_ARCH=i686 or x86_64 tests one exe only, E2E_WINE=8 or 10 one Wine only (both together pick one
# pass); E2E_DISPLAY=:N uses an existing X display; E2E_EXE=path tests another exe.
# Each pass has its own prefix and X screen, so the passes run at once: E2E_JOBS at a time (1 runs
# them one after another with their output here). A pass mostly waits for the program, so all three
# run at once even on two cores (measured: no pass slower); an emulated PE32 keeps a core busy, so
# there the default is one pass per two cores. Passes run at once write build/e2e/pass-WINE-ARCH.log.
set -uo pipefail
cd "$(dirname "$0")/.."

export PYTHONDONTWRITEBYTECODE=1
# Under build/, where a pass inside the root writes its line too.
mkdir -p build/e2e
work=$(mktemp -d "$PWD/build/e2e/run.XXXXXX")
trap 'rm -rf "$work"' EXIT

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

if [ ${#pe32_wrapper[@]} -eq 0 ]; then default_jobs=3; else default_jobs=$(($(nproc) / 2)); fi
jobs=${E2E_JOBS:-$default_jobs}
[ "$jobs" -ge 1 ] 2>/dev/null || jobs=1
[ "$jobs" -le 3 ] || jobs=3

# The passes, in the order their lines are printed: Wine, exe, minutes. Each run takes a few minutes;
# the emulated PE32 somewhat longer (its prefix, slower starts and keys).
passes=()
for pass in "8 i686 20" "8 x86_64 12" "10 i686 20"; do
  read -r wine arch _ <<<"$pass"
  [ "${E2E_WINE:-$wine}" = "$wine" ] && [ "${E2E_ARCH:-$arch}" = "$arch" ] && passes+=("$pass")
done
# One pass alone runs with its output here.
[ "$jobs" -le ${#passes[@]} ] || jobs=${#passes[@]}

# One pass: an exe under one Wine, its line in its own summary file. Its whole run has a deadline,
# each wait inside a shorter one. A pass that ends without its line (out of time, or no runner at all)
# is one failed test.
run_pass() {
  local wine=$1 arch=$2 minutes=$3
  local summary=$work/summary-$wine-$arch
  local command=("${pe32_wrapper[@]}")
  [ "$arch" = i686 ] || command=()
  [ "$wine" = 10 ] && command+=(tests/e2e/wine10-root.sh)
  E2E_WINE=$wine E2E_ARCH=$arch E2E_SUMMARY=$summary timeout -k 30 $((minutes * 60)) "${command[@]}" \
    python3 tests/e2e/run.py "${names[@]}"
  local status=$?
  if [ "$status" -eq 124 ]; then
    echo "e2e: the $arch run under Wine $wine did not finish within $minutes minutes"
    echo "E2E_ARCH=$arch E2E_WINE=$wine: did not finish within $minutes minutes; 0 passed, 1 failed" >>"$summary"
  elif [ ! -s "$summary" ]; then
    echo "E2E_ARCH=$arch E2E_WINE=$wine: ended with status $status before its tests; 0 passed, 1 failed" >>"$summary"
  fi
  return "$status"
}

names=("$@")
status=0

# What the passes run is built here first, once per exe: the root has no compilers, and passes run at
# once must not build the same helper together.
built=" "
for pass in "${passes[@]}"; do
  read -r wine arch _ <<<"$pass"
  case $built in *" $arch "*) continue ;; esac
  if python3 tests/e2e/harness/build.py "$arch"; then
    built+="$arch "
  else
    echo "e2e: what the $arch passes run did not build"
  fi
done

started=0
for pass in "${passes[@]}"; do
  read -r wine arch minutes <<<"$pass"
  if [[ $built != *" $arch "* ]]; then
    echo "E2E_ARCH=$arch E2E_WINE=$wine: what it runs did not build; 0 passed, 1 failed" >"$work/summary-$wine-$arch"
    status=1
  elif [ "$jobs" -eq 1 ]; then
    run_pass "$wine" "$arch" "$minutes" || status=1
  else
    # At most $jobs at once: wait for one to end before starting another.
    if [ "$started" -ge "$jobs" ]; then wait -n; fi
    log=build/e2e/pass-$wine-$arch.log
    echo "e2e: the $arch pass under Wine $wine runs at once with the others; its output: $log"
    { run_pass "$wine" "$arch" "$minutes" >"$log" 2>&1; echo $? >"$work/status-$wine-$arch"; } &
    started=$((started + 1))
  fi
done
wait
for pass in "${passes[@]}"; do
  read -r wine arch _ <<<"$pass"
  [ -f "$work/status-$wine-$arch" ] || continue
  [ "$(cat "$work/status-$wine-$arch")" = 0 ] && continue
  status=1
  log=build/e2e/pass-$wine-$arch.log
  echo
  echo "e2e: the $arch pass under Wine $wine failed; from $log:"
  grep -E '^(FAIL|ERROR): |^e2e: ' "$log" | sed 's/^/  /'
done

echo
echo "e2e: what each run tested"
for pass in "${passes[@]}"; do
  read -r wine arch _ <<<"$pass"
  sed 's/^/  /' "$work/summary-$wine-$arch"
done
read -r passed failed < <(cat "$work"/summary-* | awk -F'; ' '{ split($NF, counts, " "); passed += counts[1]; failed += counts[3] }
  END { print passed + 0, failed + 0 }')
# A run that ended without its counts (a crash of the runner itself) still fails the whole.
[ "$status" -ne 0 ] && [ "$failed" -eq 0 ] && failed=1
echo "$passed passed, $failed failed"
exit "$status"
