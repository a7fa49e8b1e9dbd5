// A string list's text on arbitrary bytes: SetText splits it into exactly
// the lines a plain reading finds, GetText gives them back so that setting
// it again changes nothing, GetCommaText quotes so that a plain reading of
// it yields the items again, and a sorted list finds each of its strings
// where it holds it.
//
// Input: byte 0 chooses sorted / case-insensitive / duplicates, the rest is
// the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "drawgridse/platform/core/TStringList.h"
#include "drawgridse/using.h"

namespace {

void Check(bool Condition) {
  if (!Condition) std::abort();
}

// Lines end at "\r\n", "\n" or "\r"; a last line without an end counts.
std::vector<std::string> Lines(std::string_view Text) {
  std::vector<std::string> Out;
  std::string Line;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c != '\r' && c != '\n') {
      Line += c;
      continue;
    }
    Out.push_back(Line);
    Line.clear();
    if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
  }
  if (!Line.empty()) Out.push_back(Line);
  return Out;
}

// Comma text: items split at commas; an item that opens with a quote runs
// to the closing quote, a doubled quote inside standing for one.
std::vector<std::string> CommaItems(std::string_view Text) {
  std::vector<std::string> Out;
  if (Text.empty()) return Out;
  std::size_t i = 0;
  while (true) {
    std::string Item;
    if (i < Text.size() && Text[i] == '"') {
      ++i;
      while (true) {
        Check(i < Text.size());  // an unclosed quote
        if (Text[i] == '"') {
          if (i + 1 < Text.size() && Text[i + 1] == '"') {
            Item += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        Item += Text[i++];
      }
    } else {
      while (i < Text.size() && Text[i] != ',') Item += Text[i++];
    }
    Out.push_back(Item);
    if (i == Text.size()) return Out;
    Check(Text[i] == ',');  // nothing may follow a closing quote but a comma
    ++i;
  }
}

std::vector<std::string> Items(const TStrings& List) {
  std::vector<std::string> Out;
  for (int i = 0; i < List.GetCount(); ++i) Out.emplace_back(List.Get(i).view());
  return Out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 1) return 0;
  const std::uint8_t Mode = Data[0];
  const std::string_view Text(reinterpret_cast<const char*>(Data + 1), Size - 1);

  TStringList Plain;
  Plain.SetText(AnsiString(Text));
  const std::vector<std::string> Expected = Lines(Text);
  Check(Items(Plain) == Expected);

  const AnsiString Joined = Plain.GetText();
  TStringList Again;
  Again.SetText(Joined);
  Check(Items(Again) == Expected);
  Check(Again.GetText() == Joined);

  Check(CommaItems(Plain.GetCommaText().view()) == Expected);

  TStringList Sorted;
  Sorted.SetCaseSensitive((Mode & 1) == 0);
  Sorted.SetDuplicates((Mode & 2) ? dupAccept : dupIgnore);
  Sorted.SetSorted(true);
  Sorted.SetText(AnsiString(Text));
  if (Sorted.GetDuplicates() == dupAccept) Check(Sorted.GetCount() == static_cast<int>(Expected.size()));
  else Check(Sorted.GetCount() <= static_cast<int>(Expected.size()));
  for (const std::string& Line : Expected) {
    int Index = -1;
    Check(Sorted.Find(AnsiString(Line), Index));
    Check(Index >= 0 && Index < Sorted.GetCount());
  }
  for (int i = 0; i < Sorted.GetCount(); ++i) {
    int Index = -1;
    Check(Sorted.Find(Sorted.Get(i), Index));
    if (Sorted.GetDuplicates() == dupIgnore) Check(Index == i);
    if (i > 0) {
      // Sorted order: the earlier string is found no later.
      int Before = -1;
      Sorted.Find(Sorted.Get(i - 1), Before);
      Check(Before <= Index);
    }
  }
  return 0;
}
