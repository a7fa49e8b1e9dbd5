/*
 * Turns rows of values into tab-separated text and back. Format walks the rows and lets
 * AppendValue quote what would otherwise split a field. Parse steps one offset through the text:
 * ReadField leaves it on the separator or the end, and Parse itself consumes the separator.
 */
#include "drawgridse/grid/TTabularText.h"

#include <string>

namespace dgse {

namespace {

bool EndsField(char Ch) { return Ch == '\t' || Ch == '\r' || Ch == '\n'; }

// A quote further inside, as in a"b, needs no quoting, because ReadField gives only a leading
// quote a meaning.
bool NeedsQuotes(std::string_view Value) {
  if (!Value.empty() && Value.front() == '"') return true;
  return Value.find_first_of("\t\r\n") != std::string_view::npos;
}

}  // namespace

void TTabularText::AppendValue(std::string& Out, const AnsiString& Value) {
  const std::string_view V = Value.view();
  if (!NeedsQuotes(V)) {
    Out += V;
    return;
  }
  Out += '"';
  for (char Ch : V) {
    if (Ch == '"') Out += '"';
    Out += Ch;
  }
  Out += '"';
}

AnsiString TTabularText::Format(const TRows& Rows) {
  std::string Out;
  for (std::size_t R = 0; R < Rows.size(); ++R) {
    if (R > 0) Out += "\r\n";
    for (std::size_t C = 0; C < Rows[R].size(); ++C) {
      if (C > 0) Out += '\t';
      AppendValue(Out, Rows[R][C]);
    }
  }
  return AnsiString(Out);
}

AnsiString TTabularText::ReadField(std::string_view Text, std::size_t& At) {
  if (At < Text.size() && Text[At] == '"') {
    std::string Value;
    for (std::size_t I = At + 1; I < Text.size(); ++I) {
      if (Text[I] != '"') {
        Value += Text[I];
        continue;
      }
      if (I + 1 < Text.size() && Text[I + 1] == '"') {
        Value += '"';
        ++I;
        continue;
      }
      if (I + 1 == Text.size() || EndsField(Text[I + 1])) {
        At = I + 1;
        return AnsiString(Value);
      }
      // At has not moved yet, so the plain read below starts again at the opening quote and keeps
      // it.
      break;  // a quote inside plain text
    }
  }
  const std::size_t Start = At;
  while (At < Text.size() && !EndsField(Text[At])) ++At;
  return AnsiString(Text.substr(Start, At - Start));
}

TTabularText::TRows TTabularText::Parse(const AnsiString& Text) {
  const std::string_view T = Text.view();
  TRows Rows;
  if (T.empty()) return Rows;
  TRow Row;
  std::size_t At = 0;
  for (;;) {
    Row.push_back(ReadField(T, At));
    // Tested after the read, so a tab at the very end still yields an empty last value.
    if (At == T.size()) break;
    if (T[At] == '\t') {
      ++At;
      continue;
    }
    // "\r\n" counts as one break; stepping by 1 would add a row holding one empty value.
    At += T[At] == '\r' && At + 1 < T.size() && T[At + 1] == '\n' ? 2 : 1;
    Rows.push_back(std::move(Row));
    Row.clear();
    if (At == T.size()) return Rows;
  }
  Rows.push_back(std::move(Row));
  return Rows;
}

}  // namespace dgse
