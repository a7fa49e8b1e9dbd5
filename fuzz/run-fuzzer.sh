#!/usr/bin/env bash
# Runs one fuzz target for a while on a working corpus that starts from the
# kept one: run-fuzzer.sh BINARY KEPT_CORPUS WORK_CORPUS SECONDS MAX_LEN
# (DGSE_FUZZ_SECONDS in the environment overrides SECONDS).
# A crash, a leak, a sanitizer report or a slow unit fails the run; the input
# that did it is written into the working corpus folder's parent.
set -euo pipefail
binary=$1 kept=$2 work=$3 seconds=${DGSE_FUZZ_SECONDS:-$4} max_len=$5
mkdir -p "$work"
cd "$(dirname "$work")"
exec "$binary" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$work" "$kept"
