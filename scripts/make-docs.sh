#!/usr/bin/env bash
# Builds the API reference into OUT/html (default: build/docs): the main
# page starts with the README's host program, then Doxygen reads the
# headers (docs/Doxyfile). Any Doxygen warning fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mkdir -p "${1:-build/docs}" && cd "${1:-build/docs}" && pwd)
version=$(sed -n 's/^project(DrawGridSE VERSION \([0-9][0-9.]*\).*/\1/p' CMakeLists.txt)
rm -rf "$out/html" "$out/warnings.log"

# The main page: the README's "A host program" section, as it stands.
{
  echo "# DrawGridSE $version {#mainpage}"
  echo
  echo "![The demo](demo.png)"
  echo
  awk '/^## A host program/ { on = 1; print "## A host program"; next } /^## / { on = 0 } on' README.md
  cat <<'PAGE'
## Where to read on

- [Writing a host](host-guide.md): building against the package, reading the cells, the events,
  keys, colours and fonts, and testing a host headless with TestInput.
- [Architecture](architecture.md): the layers, who owns what, and how a key press becomes a
  painted cell.
- The classes a host meets first: TDrawGridSE (grid/TDrawGridSE.h), TCell (cell/TCell.h),
  TApplication and TForm (platform/controls), and the TestInput functions
  (platform/controls/TestInput.h).
PAGE
} > "$out/mainpage.md"

DGSE_VERSION=$version DGSE_DOCS_OUT=$out doxygen docs/Doxyfile
if [ -s "$out/warnings.log" ]; then
  cat "$out/warnings.log"
  echo "make docs: Doxygen warned ($(wc -l < "$out/warnings.log") lines in $out/warnings.log)" >&2
  exit 1
fi
echo "API reference: $out/html/index.html"
