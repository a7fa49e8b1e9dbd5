// The cell text cut on arbitrary texts and widths: the text stays whole when
// it fits the room left beside "...", else the result is the longest prefix
// of whole characters that fits that room followed by "...", and the
// cell's TextCut says which.
//
// Input: bytes 0-1 the width (signed 16-bit), byte 2 the font size, the
// rest the text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/core/TextBoundaries.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/graphics/TFont.h"
#include "drawgridse/using.h"

namespace {

void Check(bool Condition) {
  if (!Condition) std::abort();
}

TDrawGridSE* Grid() {
  static TDrawGridSE* G = [] {
    auto* Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 300, 200);
    Form->Show();
    auto* g = new TDrawGridSE(Form);
    g->SetParent(Form);
    g->SetBounds(0, 0, 280, 180);
    return g;
  }();
  return G;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("DGSE_BACKEND", "headless", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 3) return 0;
  TDrawGridSE* G = Grid();
  const int Width = static_cast<std::int16_t>(Data[0] | (Data[1] << 8));
  TCanvas* Canvas = G->GetCanvas();
  Canvas->GetFont()->SetSize(1 + Data[2] % 48);
  const AnsiString Text(reinterpret_cast<const char*>(Data + 3), Size - 3);

  TCell Cell;
  Cell.TextCut = (Data[2] & 0x80) != 0;
  const AnsiString Result = G->ModifyText(Text, Width, &Cell);

  const int Room = std::max(0, Width - Canvas->TextWidth("..."));
  if (Canvas->TextWidth(Text) <= Room) {
    Check(Result == Text);
    Check(!Cell.TextCut);
    return 0;
  }
  Check(Cell.TextCut);
  const int Kept = Result.Length() - 3;
  Check(Kept >= 0 && Kept < Text.Length());
  Check(Result.view().substr(Kept) == "...");
  Check(Result.view().substr(0, Kept) == Text.view().substr(0, Kept));
  Check(Canvas->TextWidth(AnsiString(Text.view().substr(0, Kept))) <= Room);
  // The cut lies between characters (a byte that is no UTF-8 counts as one),
  // and one more character would not fit.
  Check(TextBoundaries::IsCharacterBoundary(Text.view(), Kept));
  const int Next = TextBoundaries::NextCharacter(Text.view(), Kept);
  if (Next < Text.Length()) Check(Canvas->TextWidth(AnsiString(Text.view().substr(0, Next))) > Room);
  return 0;
}
