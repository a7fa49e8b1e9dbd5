// Mouse handling and cell hints: the handlers of the inherited mouse events
// (column-border dragging, then the host's OnMouseMove / OnMouseDown /
// OnMouseUp) and the temporary hint that shows a cut cell's whole text.
#include <algorithm>

#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/grid/TDrawGridSE.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/graphics/TCanvas.h"

namespace dgse {

namespace {

// Half the width of the border zone: the mouse is over a border when the
// points this far to its left and right lie in different columns.
constexpr int kBorderZone = 3;

// Clears the drag flag of Grid when the release's scope is left, however it
// is left; a grid that host code destroyed meanwhile has no flag left.
class TDragEnd {
public:
  TDragEnd(TControl* Grid, bool& Sizing) : FGrid(Grid), FSizing(Sizing) {}
  ~TDragEnd() {
    if (FGrid) FSizing = false;
  }
  TDragEnd(const TDragEnd&) = delete;
  TDragEnd& operator=(const TDragEnd&) = delete;

private:
  TControlRef FGrid;
  bool& FSizing;
};

}  // namespace

void TDrawGridSE::MausBewegung(TObject*, TShiftState Shift, int X, int Y) {
  const TGridCoord Left = MouseCoord(X - kBorderZone, Y);
  const TGridCoord Right = MouseCoord(X + kBorderZone, Y);
  const TControlRef Alive(this);
  if (FColSizing) {
    // The whole grid painted again wipes the line of the previous move.
    Paint();
    if (!Alive) return;
    TCanvas* Canvas = GetCanvas();
    Canvas->GetPen()->SetStyle(psSolid);
    Canvas->GetPen()->SetColor(clBlack);
    Canvas->MoveTo(X, 0);
    Canvas->LineTo(X, GetClientHeight());
  }
  FOverColBorder = Left.X != Right.X && (!FColChangeFirstRowOnly || Left.Y == 0);
  SetCursor(FOverColBorder && !FAutoSize ? crHSplit : crDefault);
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

// Only a left press on the grid itself starts a drag; the check box's
// presses (wired here too) only reach the host. The column is noted before
// the editor goes, so a removal that raises leaves no stale column behind.
// In the spreadsheet model a press on the box of a check-box cell (made
// current by this press) toggles it, TDrawGridSE_Spreadsheet.cpp.
void TDrawGridSE::MausDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  const TGridCoord Left = MouseCoord(X - kBorderZone, Y);
  const TControlRef Alive(this);
  if (Button == mbLeft && FOverColBorder && !FAutoSize && Sender == this && Left.X >= 0) {
    FColSizing = true;
    FSizingCol = Left.X;
    DeleteZellenKomponente();
    if (!Alive) return;  // the host's OnExitCell destroyed the grid
  }
  if (Button == mbLeft && Sender == this && !FColSizing) {
    ToggleCheckBoxAt(X, Y);
    if (!Alive) return;
  }
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

// The drag is still under way while the width is set; it ends on every
// path, so a width the platform refuses (the column gone with a count
// change during the drag) does not leave every later click refused.
void TDrawGridSE::MausUp(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FColSizing) {
    const TControlRef Alive(this);
    const TDragEnd EndDrag(this, FColSizing);
    // A host handler of the removal at the press may have taken the column
    // away (Clear, a smaller ColCount): the drag then ends without a width.
    if (FSizingCol < TCustomGrid::GetColCount())
      SetColWidths(FSizingCol, std::max(0, X - CellRect(FSizingCol, 0).Left));
    if (!Alive) return;  // the view's move reached a host that destroyed the grid
    FColSizing = false;
    Invalidate();
  }
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

// The grid's own Hint and ShowHint are saved when the first temporary hint
// begins and come back when it is withdrawn; a temporary hint that replaces
// another keeps the values saved first.
void TDrawGridSE::GridTmpHint(bool Show, AnsiString Text) {
  if (Show) {
    if (!FTmpHintActive) {
      FSavedHint = FHint;
      FSavedShowHint = FShowHint;
      FTmpHintActive = true;
    }
    SetHint(Text);
    SetShowHint(true);
    return;
  }
  if (!FTmpHintActive) return;
  SetHint(FSavedHint);
  SetShowHint(FSavedShowHint);
  FTmpHintActive = false;
}

// The position comes as two unsigned 16-bit halves of LParam, in the grid's
// client coordinates; GetKomponenteAt takes it there and finds the editors
// on the grid's parent itself.
void TDrawGridSE::ShowCellHints(const TMessage& Message) {
  if (FColSizing) {
    GridTmpHint(false, "");
    return;
  }
  const int X = LOWORD(static_cast<std::uintptr_t>(Message.LParam));
  const int Y = HIWORD(static_cast<std::uintptr_t>(Message.LParam));
  int ACol = -1;
  int ARow = -1;
  if (GetKomponenteAt(X, Y)) {
    if (!FEdit) return;
    const AnsiString EditText = FEdit->GetText();
    if (GetCanvas()->TextWidth(EditText) > FEdit->GetClientWidth()) {
      FEdit->SetHint(EditText);
      FEdit->SetShowHint(true);
      return;
    }
    MouseToCell(X, Y, ACol, ARow);
    if (const TCell* Cell = GetCell(ACol, ARow)) {
      FEdit->SetHint(Cell->Hint);
      FEdit->SetShowHint(FShowCellHint);
    }
    return;
  }
  MouseToCell(X, Y, ACol, ARow);
  if (const TCell* Cell = GetCell(ACol, ARow)) {
    if (Cell->TextCut) GridTmpHint(true, Cell->Text);
    else GridTmpHint(false, "");
  }
}

}  // namespace dgse
