#!/usr/bin/env bash
# Runs the libFuzzer targets, JOBS at a time (default 1: one after another):
#   scripts/fuzz.sh [-t SECONDS] [-r RUNS] [-j JOBS] [TARGET...]
# Each target runs for SECONDS (default 60; 0: no limit) or RUNS executions, whichever ends first,
# starting from its committed seeds (tests/fuzz/corpus/TARGET) and keeping what it finds under
# build/fuzz/corpus/TARGET, its output in build/fuzz/TARGET.log. A crash leaves its input under
# build/fuzz/crashes/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
runs=-1
jobs=1
while getopts "t:r:j:" option; do
  case $option in
  t) seconds=$OPTARG ;;
  r) runs=$OPTARG ;;
  j) jobs=$OPTARG ;;
  *) echo "usage: $0 [-t SECONDS] [-r RUNS] [-j JOBS] [TARGET...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_mask_session fuzz_text_helpers fuzz_form_loader)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# One target; its status is its exit code. The fuzzers run as one process each, on one core.
fuzz_target() {
  local target=$1
  local corpus=build/fuzz/corpus/$target
  local log=build/fuzz/$target.log
  mkdir -p "$corpus" build/fuzz/crashes
  local options=()
  # A session of a few dozen actions reaches every state of the field; longer inputs only run slower.
  [ "$target" = fuzz_mask_session ] && options+=(-max_len=256)
  "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -runs="$runs" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/crashes/$target-" "${options[@]}" "$corpus" \
    "tests/fuzz/corpus/$target" >"$log" 2>&1
}

statuses=$(mktemp -d)
trap 'rm -rf "$statuses"' EXIT
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then wait -n; fi
  { status=0; fuzz_target "$target" || status=$?; echo "$status" >"$statuses/$target"; } &
  running=$((running + 1))
done
wait

# In the targets' order, whenever they ended.
failed=0
for target in "${targets[@]}"; do
  log=build/fuzz/$target.log
  status=$(cat "$statuses/$target")
  echo "fuzz: $target"
  # The last progress line carries the executions (#N) and libFuzzer's coverage: cov (edges) and ft (features).
  grep -E '^#[0-9]+' "$log" | tail -1 || true
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" || true
  if [ "$status" -ne 0 ]; then
    failed=1
    echo "fuzz: $target FAILED (exit $status); its report, from $log:"
    grep -E -A30 'ERROR|runtime error|after these actions|terminate called|Fail|: "' "$log" | head -60
  fi
done
exit "$failed"
