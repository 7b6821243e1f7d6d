#!/usr/bin/env bash
# Soak of the real program under Wine: bench/soak/run.sh [--commands N] [--seed S] [--floor] (default
# 10,000 commands, seed 1; --floor drives a bare EDIT window instead, for comparison). Prints a row
# per 1,000 commands; fails if the output ever differs from the oracle.
set -euo pipefail
cd "$(dirname "$0")/../.."
export PYTHONDONTWRITEBYTECODE=1
exec python3 bench/soak/soak.py "$@"
