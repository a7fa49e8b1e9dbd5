#!/usr/bin/env bash
# Proves the package the way hosts take it, from a configured and built
# tree (default: build):
#   1. `cmake --install` into a prefix inside the build folder;
#   2. examples/grid-to-csv built with find_package against that prefix and
#      run headless: its scripted Save must write examples' expected CSV;
#   3. examples/pkg-config-host built with pkg-config alone (static archives,
#      no linker options) and run headless: its check boxes must paint;
#   4. tests/subproject: the library as a FetchContent subproject, shared,
#      beside a host target named `toolkit`, built and run the same way.
# Each check prints ok or FAILED; the last line counts them.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
jobs=${JOBS:-2}
work=$build/install-check
prefix=$work/prefix
version=$(sed -n 's/^project(DrawGridSE VERSION \([0-9][0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
export DGSE_BACKEND=headless

passed=0
failed=0
check() {  # check NAME COMMAND...: runs the command with its output in NAME.log
  local name=$1
  shift
  if "$@" > "$work/$name.log" 2>&1; then
    echo "install-check $name: ok"
    passed=$((passed + 1))
  else
    echo "install-check $name: FAILED (log follows)"
    tail -n 40 "$work/$name.log"
    failed=$((failed + 1))
  fi
}

install_package() {
  cmake --install "$build" --prefix "$prefix"
  # A host's include path holds the library's headers only.
  for dir in tests demo tools bench; do
    if [ -e "$prefix/include/drawgridse/$dir" ]; then echo "installed $dir/"; return 1; fi
  done
  test -f "$prefix/include/drawgridse/grid/DrawGridSE.h"
  test -f "$prefix/include/drawgridse/platform/core/DrawGridSEVersion.h"
  test -f "$prefix/include/drawgridse/drawgridse.h"
  test -f "$prefix/include/drawgridse/using.h"
}

find_package_example() {
  local out=$work/grid-to-csv
  cmake -S "$root/examples/grid-to-csv" -B "$out" -DCMAKE_PREFIX_PATH="$prefix" &&
    cmake --build "$out" -j "$jobs" &&
    timeout 120 "$out/grid_to_csv" "$out/contacts.csv" | tee "$out/run.txt" &&
    grep -qx "grid_to_csv with DrawGridSE $version" "$out/run.txt" &&
    diff -u "$root/examples/grid-to-csv/expected.csv" "$out/contacts.csv"
}

pkg_config_example() {
  local out=$work/pkg-config-host pc
  pc=$(dirname "$(find "$prefix" -name drawgridse.pc | head -n 1)")
  mkdir -p "$out" &&
    test "$(PKG_CONFIG_PATH=$pc pkg-config --modversion drawgridse)" = "$version" &&
    PKG_CONFIG_PATH=$pc make -C "$root/examples/pkg-config-host" OUT="$out" &&
    timeout 120 "$out/check_boxes" "$out/check_boxes.png"
}

subproject() {
  local out=$work/subproject
  cmake -S "$root/tests/subproject" -B "$out" -DDGSE_SOURCE_DIR="$root" &&
    cmake --build "$out" -j "$jobs" &&
    timeout 120 "$out/check_boxes"
}

rm -rf "$work"
mkdir -p "$work"
check install install_package
check grid-to-csv find_package_example
check pkg-config-host pkg_config_example
check subproject subproject
echo "install-check: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
