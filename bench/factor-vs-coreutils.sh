#!/usr/bin/env bash
# Times TPrimeFactors (MivoBench) and GNU coreutils factor on the 100,000 numbers up to 2^31 - 1.
# The last line printed is the ratio of the two total times for the set.
set -euo pipefail

Root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
Bench="$Root/build/host/bench/MivoBench"
Runs="${RUNS:-5}"

# Always (re)build: an up-to-date benchmark costs Ninja nothing, a stale one would report old figures.
(cd "$Root" && cmake --preset host >/dev/null && cmake --build --preset host --target MivoBench >/dev/null)
command -v factor >/dev/null || { echo "coreutils factor not found" >&2; exit 1; }

Work="$(mktemp -d)"
trap 'rm -rf "$Work"' EXIT
seq 2147383648 2147483647 >"$Work/numbers.txt"
"$Bench" --benchmark_format=json --benchmark_repetitions="$Runs" >"$Work/bench.json"

python3 - "$Work/bench.json" "$Work/numbers.txt" "$Runs" <<'PY'
import json, subprocess, sys, time

BenchFile, NumbersFile, Runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
Count = sum(1 for _ in open(NumbersFile))
Scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}

# Best (lowest) real time per benchmark in seconds, over the repetitions.
Best = {}
for Run in json.load(open(BenchFile))["benchmarks"]:
    if Run.get("run_type") != "iteration":
        continue
    Seconds = Run["real_time"] * Scale[Run["time_unit"]]
    Name = Run.get("run_name", Run["name"])
    Best[Name] = min(Best.get(Name, Seconds), Seconds)

# Best wall time of coreutils factor over the same numbers, process start and I/O included.
Coreutils = float("inf")
for _ in range(Runs):
    with open(NumbersFile) as Input:
        Start = time.perf_counter()
        subprocess.run(["factor"], stdin=Input, stdout=subprocess.DEVNULL, check=True)
        Coreutils = min(Coreutils, time.perf_counter() - Start)

Ours = Best["BM_Range"]
print(f"{'numbers 2147383648..2147483647':<40}{'total ms':>12}{'per number ns':>16}")
print(f"{'  TPrimeFactors (MivoBench)':<40}{Ours * 1e3:>12.2f}{Ours / Count * 1e9:>16.1f}")
print(f"{'  coreutils factor (with I/O)':<40}{Coreutils * 1e3:>12.2f}{Coreutils / Count * 1e9:>16.1f}")
print(f"{'single inputs':<40}{'':>12}{'ns':>16}")
for Name, Seconds in Best.items():
    if Name.startswith("BM_Single/"):
        print(f"{'  ' + Name.removeprefix('BM_Single/'):<40}{'':>12}{Seconds * 1e9:>16.1f}")
print(f"ratio (ours / coreutils factor): {Ours / Coreutils:.2f}")
PY
