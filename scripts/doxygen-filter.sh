#!/bin/sh
# Doxygen's input filter for the headers (docs/Doxyfile): the headers are
# commented with plain // lines, which this turns into documentation for
# what follows. A header's opening comment documents its class when the
# header declares the class it is named after, else the file. Section
# rulers (// --- ...) and trailing comments stay plain comments.
file=$1
name=$(basename "$file" .h)
kind=file
if grep -Eq "^(class|struct) $name( |:|\$|;)" "$file"; then kind=class; fi
exec awk -v name="$name" -v kind="$kind" '
  function doc(line) { sub(/\/\//, "///", line); return line }
  top == 0 && /^#pragma once/ { print; next }
  top == 0 && /^[ \t]*\/\// {
    if (!opened) { print (kind == "class" ? "/// \\class dgse::" name : "/// \\file"); opened = 1 }
    print doc($0)
    next
  }
  top == 0 { top = 1 }
  /^[ \t]*\/\/ ?---/ { print; next }
  /^[ \t]*\/\// { print doc($0); next }
  { print }
' "$file"
