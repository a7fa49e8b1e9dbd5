#!/usr/bin/env bash
# Runs one fuzz target for a while on a working corpus that starts from the
# kept one: run-fuzzer.sh BINARY KEPT_CORPUS WORK_CORPUS SECONDS MAX_LEN
# [MALLOC_LIMIT_MB] (DGSE_FUZZ_SECONDS in the environment overrides SECONDS).
# A crash, a leak, a sanitizer report or a slow unit fails the run; the input
# that did it is written into the working corpus folder's parent.
set -euo pipefail
binary=$1 kept=$2 work=$3 seconds=${DGSE_FUZZ_SECONDS:-$4} max_len=$5 malloc_limit=${6:-2048}
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$here/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
mkdir -p "$work"
cd "$(dirname "$work")"
# Under CTest (no DGSE_FUZZ_SECONDS) a fixed seed and a fixed number of runs,
# so that every machine plays the same inputs and a run fails only for a
# change of the code; `make fuzz SECONDS=...` fuzzes for that long from a
# fresh seed.
if [ -z "${DGSE_FUZZ_SECONDS:-}" ]; then
  budget=(-seed=1 -runs="${DGSE_FUZZ_RUNS:-20000}")
else
  budget=(-max_total_time="$seconds")
fi
exec "$binary" "${budget[@]}" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
  -malloc_limit_mb="$malloc_limit" \
  -print_final_stats=1 "$work" "$kept"
