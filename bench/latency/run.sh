#!/usr/bin/env bash
# Measures the report latency of the real program under Wine against a bare EDIT control and prints
# the medians: bench/latency/run.sh [--runs N].
set -euo pipefail
cd "$(dirname "$0")/../.."
export PYTHONDONTWRITEBYTECODE=1
timeout -k 30 900 python3 bench/latency/latency.py "$@"
