#pragma once
// TTabularText: a block of cells as text, the way tables pass it through
// the clipboard: one line per row, "\r\n" between the rows (none after the
// last), the values of a row separated by tabs.
//
// A value that holds a tab or a line break, or starts with a double quote,
// is written quoted: in double quotes, its own double quotes doubled, as
// spreadsheet programs write such a value. Reading undoes it; a field that
// starts with a double quote but has no closing quote right before a tab,
// a line break or the end is plain text.
#include <vector>

#include "drawgridse/platform/core/AnsiString.h"

namespace dgse {

class TTabularText {
public:
  using TRow = std::vector<AnsiString>;
  using TRows = std::vector<TRow>;

  static AnsiString Format(const TRows& Rows);
  // Lines end in "\r\n", "\n" or "\r"; a line break at the very end ends
  // the last row and starts none. Empty text holds no rows.
  static TRows Parse(const AnsiString& Text);

private:
  static void AppendValue(std::string& Out, const AnsiString& Value);
  // The field from At (quoted or plain); At moves past it.
  static AnsiString ReadField(std::string_view Text, std::size_t& At);
};

}  // namespace dgse
