// Group titles: a cell of style 7 shows a plus or minus box at its left
// edge, then its text; the grid reports a click on the box and leaves what
// it means (folding rows, changing GroupState) to the host.
#include <utility>

#include "drawgridse/grid/PaintWithBitmap.h"
#include "drawgridse/grid/TDrawGridSE.h"
#include "drawgridse/platform/controls/TMouse.h"
#include "drawgridse/platform/graphics/Resources.h"
#include "drawgridse/platform/graphics/TCanvas.h"

namespace dgse {

namespace {

// Any state but the three named ones shows the grey minus box.
const char* BoxBitmapName(int GroupState) {
  switch (GroupState) {
    case 1: return "PLUSKASTEN";
    case 2: return "MINUSKASTEN";
    case 3: return "PLUSKASTENGRAY";
    default: return "MINUSKASTENGRAY";
  }
}

constexpr int kBoxZoneWidth = 20;

}  // namespace

// The text keeps the cell font's colour even in a disabled cell; only the
// canvas font is put back to Color afterwards. Y and Color are only read.
void TDrawGridSE::DrawGroupTitle(TCell* Zelle, const TRect& ARect, int& Y, TColor& Color) {
  TCanvas* Canvas = GetCanvas();
  PaintWithBitmap([&](TBitmap& Bitmap) {
    Canvas->GetFont()->SetColor(std::as_const(*Zelle).Font->GetColor());
    Bitmap.LoadFromResourceName(HInstance, BoxBitmapName(Zelle->GroupState));
    const int W = Bitmap.GetWidth();
    const int H = Bitmap.GetHeight();
    const int BoxTop = ARect.Top + (ARect.Bottom - ARect.Top - H) / 2;
    Zelle->DisplayText = ModifyText(Zelle->Text, ARect.Right - (ARect.Left + W + 6), Zelle);
    TextInCell(ARect, GetFixedColor(), ARect.Left + W + 6, Y, Zelle->DisplayText);
    Canvas->Draw(ARect.Left + 1, BoxTop, &Bitmap);
    if (!Zelle->Enabled) Canvas->GetFont()->SetColor(Color);
  });
}

// Only the horizontal position counts, and both edges are outside: the
// zone is the box with a margin, at whatever height the pointer rests.
bool TDrawGridSE::CheckClickOnGroupTitle(int&) {
  if (!Mouse) return false;
  const TPoint P = ScreenToClient(Mouse->GetCursorPos());
  const TRect R = CellRect(GetCol(), GetRow());
  return R.Left < P.x && P.x < R.Left + kBoxZoneWidth;
}

// The pointer is read at the activation paint, whatever made the cell
// current: a keyboard move onto a title under a resting pointer reports a
// click as well. The cell is looked up afresh, since EnterCell's own event
// ran just before and may have changed the store.
void TDrawGridSE::ReportGroupTitleClick(TObject* Sender) {
  const int ACol = GetCol();
  const int ARow = GetRow();
  TCell* Cell = GetCell(ACol, ARow);
  if (!Cell || Cell->Style != stGroupTitle) return;
  int State = 0;
  if (CheckClickOnGroupTitle(State) && OnGroupTitleClick) OnGroupTitleClick(Sender, *Cell, ACol, ARow, State);
}

}  // namespace dgse
