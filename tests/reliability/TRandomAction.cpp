/*
 * Writes steps as single text lines and reads them back, so that a printed failure can be
 * replayed. A line is the kind's name, four numbers and, for TypeText, a quoted string; the name
 * table is shared by both directions.
 */
#include "reliability/TRandomAction.h"

#include <cstdio>
#include <sstream>

namespace {

// Indexed by the value of TActionKind, so the order must match the enum. The assertion below
// checks the number of names, not their order.
const char* const kNames[] = {
    "ClickCell",  "DblClickCell", "ClickPoint",    "DblClickPoint", "TypeText",    "Key",
    "DragBorder", "Wheel",        "MouseMove",     "Time",          "SetRowCount", "SetColCount",
    "SetCell",    "Clear",        "SetActiveCell", "SetCol",        "BeginUpdate", "EndUpdate",
    "AutoSize",   "DeleteEditor", "ResizeEditor",  "ColWidth",      "RowHeight",   "Handler",
};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<int>(TActionKind::Count));

// Typed text goes in quotes with every byte outside printable ASCII (and
// the quote and backslash) as \xHH, so a line survives any terminal.
std::string Quote(const std::string& Text) {
  std::string Out = "\"";
  // Reading through unsigned char keeps bytes from 0x80 up positive: 0xE9 prints as \xE9, where a
  // negative char would be widened to eight hex digits.
  for (unsigned char c : Text) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      Out += static_cast<char>(c);
    } else {
      char Hex[8];
      std::snprintf(Hex, sizeof Hex, "\\x%02X", c);
      Out += Hex;
    }
  }
  return Out + "\"";
}

bool Unquote(const std::string& In, std::string& Out) {
  // The size test comes first because a lone quote is both the front and the back of its string.
  if (In.size() < 2 || In.front() != '"' || In.back() != '"') return false;
  Out.clear();
  for (std::size_t i = 1; i + 1 < In.size(); ++i) {
    if (In[i] != '\\') {
      Out += In[i];
      continue;
    }
    // An escape fills i to i + 3, and the closing quote must still follow at i + 4 or later. The
    // loop's own increment adds the fourth character to the three skipped below.
    if (i + 4 >= In.size() || In[i + 1] != 'x') return false;
    Out += static_cast<char>(std::stoi(In.substr(i + 2, 2), nullptr, 16));
    i += 3;
  }
  return true;
}

}  // namespace

std::string TRandomAction::ToString() const {
  std::ostringstream Out;
  // All four numbers are written even when the kind ignores them, as in "Clear 0 0 0 0", because
  // Parse requires four.
  Out << kNames[static_cast<int>(Kind)] << ' ' << A << ' ' << B << ' ' << C << ' ' << D;
  if (Kind == TActionKind::TypeText) Out << ' ' << Quote(Text);
  return Out.str();
}

bool TRandomAction::Parse(const std::string& Line, TRandomAction& Out) {
  std::istringstream In(Line);
  std::string Name;
  if (!(In >> Name)) return false;
  int Kind = -1;
  for (int k = 0; k < static_cast<int>(TActionKind::Count); ++k)
    if (Name == kNames[k]) Kind = k;
  if (Kind < 0) return false;
  TRandomAction A;
  A.Kind = static_cast<TActionKind>(Kind);
  if (!(In >> A.A >> A.B >> A.C >> A.D)) return false;
  if (A.Kind == TActionKind::TypeText) {
    std::string Rest;
    std::getline(In, Rest);
    const std::size_t First = Rest.find('"');
    if (First == std::string::npos || !Unquote(Rest.substr(First), A.Text)) return false;
  }
  // Out is assigned only once the whole line has been accepted; a rejected line leaves the
  // caller's step as it was.
  Out = A;
  return true;
}

// Relies on the enum's order: user input comes before SetRowCount, host calls from there on.
bool TRandomAction::IsHostCall() const { return Kind >= TActionKind::SetRowCount; }
