#!/usr/bin/env bash
# The C++ sources against .clang-format (written for clang-format 14, Debian
# 12's):
#
#   format.sh check   lists the files clang-format would change, with the
#                     number of lines in each; fails when there is any
#   format.sh fix     rewrites them in place
#
# The files are the tracked *.h and *.cpp (every folder: sources, tests,
# demo, benchmarks, fuzz targets, tools, examples). CLANG_FORMAT names
# another binary.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}
jobs=${JOBS:-2}
mode=${1:-check}

if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  list() { git ls-files -z -- '*.h' '*.cpp'; }
else
  list() { find platform cell grid editors demo tests bench fuzz tools examples \( -name '*.h' -o -name '*.cpp' \) -print0; }
fi

case "$mode" in
  fix)
    list | xargs -0 -r -P "$jobs" -n 16 "$clang_format" -i
    ;;
  check)
    # One line per file that differs: the lines clang-format would change.
    # Each is written whole, so the parallel runs do not mix their output.
    export clang_format
    report=$(list | xargs -0 -r -P "$jobs" -n 1 sh -c \
      'n=$("$clang_format" "$1" | diff -- "$1" - | grep -c "^<"); [ "$n" -eq 0 ] || echo "$n $1"' sh |
      sort -k2)
    if [ -n "$report" ]; then
      echo "$report"
      echo "make format-check: $(echo "$report" | wc -l) files differ from .clang-format" \
        "($(echo "$report" | awk '{ n += $1 } END { print n }') lines); make format rewrites them" >&2
      exit 1
    fi
    echo "make format-check: every file is as .clang-format lays it out"
    ;;
  *)
    echo "format.sh: unknown mode '$mode' (check or fix)" >&2
    exit 2
    ;;
esac
