#!/usr/bin/env bash
# Runs every test: installs what is missing, checks the includes, builds the host, sanitizer and
# Windows presets, runs the unit tests (plain and under ASan/UBSan), each fuzz target for a minute,
# checks the exes' imports and that the release is reproducible, and runs the end-to-end tests of the
# real exe under Wine.
#
# The parts are independent and run at once (on two cores and more: TEST_JOBS, default the cores this
# process may use), each writing build/test-logs/PART.log, and end with a line each and the summary
# lines of the fuzz targets, the release and the end-to-end passes. The end-to-end passes run at
# normal priority, everything else beside them niced, so that the tests' waits see the cores they
# expect (measured green on two cores, no pass slower than alone). On one core, or with TEST_JOBS=1,
# the parts run one after another. scripts/e2e.sh decides how many passes run at once (E2E_JOBS).
# Exits non-zero when any part failed.
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh || exit 1

cores=${TEST_JOBS:-$(nproc)}
[ "$cores" -ge 1 ] 2>/dev/null || cores=1
logs=build/test-logs
rm -rf "$logs"
mkdir -p "$logs"

# The parts, each a function whose output goes to its log.
part_includes() {
  # No two files under src/ may reach each other through their includes.
  scripts/check-include-loops.py
}
part_unit() {
  cmake --preset host >/dev/null && cmake --build --preset host && ctest --preset host
}
part_sanitize() {
  cmake --preset host-sanitize >/dev/null && cmake --build --preset host-sanitize && ctest --preset host-sanitize
}
part_fuzz() {
  scripts/fuzz.sh -t 60 -j "$fuzz_jobs"
}
part_reproducible() {
  scripts/check-reproducible.sh
}
# Both exes may import only known DLLs, and carry the manifest of their processor and no test-only
# name; the end-to-end passes then find them built.
part_e2e() {
  cmake --preset win32 >/dev/null && cmake --build --preset win32 || return 1
  file build/win32/Mivo.exe | grep -q 'PE32 executable (GUI) Intel 80386' || {
    echo "Mivo.exe is not a 32-bit GUI exe"
    return 1
  }
  cmake --preset win64 >/dev/null && cmake --build --preset win64 || return 1
  scripts/check-imports.sh build/win32/Mivo.exe build/win64/Mivo.exe || return 1
  scripts/check-exes.py build/win32/Mivo.exe build/win64/Mivo.exe || return 1
  scripts/e2e.sh
}
parts=(includes unit sanitize fuzz reproducible e2e)

run_part() {
  local name=$1 started=$SECONDS status=0
  "part_$name" >"$logs/$name.log" 2>&1 || status=$?
  echo "$status $((SECONDS - started))" >"$logs/$name.status"
}

if [ "$cores" -ge 2 ]; then
  fuzz_jobs=3
  echo "test: $cores cores: the parts run at once; their output: $logs/PART.log"
  for name in "${parts[@]}"; do
    if [ "$name" = e2e ]; then
      run_part "$name" &
    else
      (renice -n 10 -p "$BASHPID" >/dev/null && run_part "$name") &
    fi
  done
  wait
else
  fuzz_jobs=1
  echo "test: $cores cores: the parts run one after another; their output: $logs/PART.log"
  for name in "${parts[@]}"; do
    echo "test: $name"
    run_part "$name"
  done
fi

echo
failed=0
for name in "${parts[@]}"; do
  # A part killed before it could write its status failed.
  status=1 seconds=?
  [ -f "$logs/$name.status" ] && read -r status seconds <"$logs/$name.status"
  if [ "$status" -eq 0 ]; then
    echo "test: $name passed in $seconds s ($logs/$name.log)"
  else
    failed=1
    echo "test: $name FAILED (exit $status) in $seconds s; the end of $logs/$name.log:"
    tail -40 "$logs/$name.log" | sed 's/^/  /'
  fi
done

echo
grep -E '^fuzz: |^#[0-9]+|^stat::' "$logs/fuzz.log"
grep -E '^(NOT )?reproducible: ' "$logs/reproducible.log"
sed -n '/^e2e: what each run tested/,$p' "$logs/e2e.log"
exit "$failed"
