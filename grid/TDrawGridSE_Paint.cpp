// Cell painting: DrawCell (the static paint of a cell by its style, or the
// one-shot activation paint of the cell that has just become current),
// ModifyText (a text cut to a width with "...") and the check-box bitmaps.
//
// Host code can run inside the activation paint (the events of EnterCell,
// an editor opening and taking the focus); each such call is a THostCall of
// the column-fit memo, and the cell record is looked up again afterwards, as
// a handler may have resized the store under it.
//
// The cell's font is only read here, through a const cell (std::as_const)
// or as the source of an Assign: a non-const access would give the cell a
// font of its own instead of the shared default (TSharedDefault).
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "drawgridse/grid/PaintWithBitmap.h"
#include "drawgridse/grid/TDrawGridSE.h"
#include "drawgridse/grid/TOpenEditor.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/graphics/Resources.h"
#include "drawgridse/platform/graphics/TCanvas.h"

namespace dgse {

namespace {

// Made once: a check box's picture is loaded by name for every cell painted.
const AnsiString& CheckBoxBitmapName(bool Checked, bool Enabled) {
  static const AnsiString Names[4] = {"CHKBOXUNCHECKGRAY", "CHKBOXCHECKGRAY", "CHKBOXUNCHECK", "CHKBOXCHECK"};
  return Names[(Enabled ? 2 : 0) + (Checked ? 1 : 0)];
}

void FillCell(TCanvas* Canvas, const TRect& ARect, TColor Color) {
  Canvas->GetBrush()->SetColor(Color);
  Canvas->FillRect(ARect);
}

constexpr std::string_view kEllipsis = "...";

// Whether Shown is Kept cut with "...".
bool ShowsCut(const AnsiString& Shown, std::string_view Kept) {
  const std::string_view s = Shown.view();
  return s.size() == Kept.size() + kEllipsis.size() && s.substr(0, Kept.size()) == Kept &&
         s.substr(Kept.size()) == kEllipsis;
}

// Kept and "..." as one text, made in one allocation when it is as short as
// a cell's text mostly is.
AnsiString WithEllipsis(std::string_view Kept) {
  char Short[256];
  if (Kept.size() + kEllipsis.size() <= sizeof Short) {
    std::memcpy(Short, Kept.data(), Kept.size());
    std::memcpy(Short + Kept.size(), kEllipsis.data(), kEllipsis.size());
    return AnsiString(Short, Kept.size() + kEllipsis.size());
  }
  std::string Joined(Kept);
  Joined.append(kEllipsis);
  return AnsiString(Joined);
}

}  // namespace

void TDrawGridSE::Paint() {
  // From here on a SetCell must ask for a paint again (RepaintForSetCell).
  FSetCellRepaintAsked = false;
  // Only the grid class itself may reuse a measurement within a paint.
  const TColumnFitMemo::TPaintScope Scope(FFitMemo, this, IsPlainGrid());
  TDrawGrid::Paint();
}

bool TDrawGridSE::PaintsWholeCell(int ACol, int ARow, TGridDrawState) {
  if (!IsPlainGrid() || FUpdating || FAutoSize) return false;
  try {
    const TCell* Cell = GetCell(ACol, ARow);
    return Cell && !TakesActivationPaint(*Cell, ACol, ARow);
  } catch (...) {
    return false;
  }
}

void TDrawGridSE::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  if (FUpdating) return;
  TCell* Cell = GetCell(ACol, ARow);
  if (!Cell) return;
  const TColumnFitMemo::TCellScope CellScope(FFitMemo, this);

  TCanvas* Canvas = GetCanvas();
  TFont SavedFont;
  SavedFont.Assign(GetFont());
  const TColor SavedBrushColor = Canvas->GetBrush()->GetColor();
  const TColor SavedFontColor = Canvas->GetFont()->GetColor();

  // The record moves when host code resizes the store (a handler of the view
  // moving while the column is fitted, one of the activation's events); the
  // cell at this position is then the one to go on with, or none.
  const TCell* StoreBefore = FCells.data();
  std::size_t SizeBefore = FCells.size();
  auto LiveCell = [&]() -> TCell* {
    if (FCells.data() != StoreBefore || FCells.size() != SizeBefore) {
      Cell = GetCell(ACol, ARow);
      StoreBefore = FCells.data();
      SizeBefore = FCells.size();
    }
    return Cell;
  };

  // Host code reached from here may also destroy the grid, and with it the
  // canvas and the store: then nothing is left to put back.
  const TControlRef Alive(this);
  try {
    if (FAutoSize) {
      BestColSize(ACol);
      if (!Alive) return;
      if (!LiveCell()) {
        Canvas->GetFont()->Assign(&SavedFont);
        return;
      }
    }
    if (!Cell->ParentFont) {
      Canvas->GetFont()->Assign(Cell->Font.Source());
      Canvas->GetFont()->SetColor(SavedFont.GetColor());
    }
    const bool Activation = TakesActivationPaint(*Cell, ACol, ARow);
    if (Activation) {
      PaintActivation(Cell, ACol, ARow, ARect, AState, SavedFontColor);
    } else {
      PaintStatic(Cell, ARect, SavedBrushColor, SavedFontColor);
    }
    if (!Alive) return;
    if (!Activation) std::erase(FActivationLooks, TGridCoord{ACol, ARow});

    if (TCell* Done = LiveCell()) Done->Activate = false;
    Canvas->GetFont()->Assign(&SavedFont);
    // After the static paint the brush is already back; after the activation
    // paint only the columns up to index FixedCols get it back.
    if (GetFixedCols() >= ACol) Canvas->GetBrush()->SetColor(SavedBrushColor);
  } catch (const std::out_of_range&) {
    if (Alive) {
      if (TCell* Done = LiveCell()) Done->Activate = false;
      Canvas->GetFont()->Assign(&SavedFont);
      Canvas->GetBrush()->SetColor(SavedBrushColor);
    }
    throw E_DrawGridSE(0, "DrawCell: cell index out of range");
  }
}

void TDrawGridSE::TextInCell(const TRect& ARect, TColor Background, int X, int Y, const AnsiString& Text) {
  TCanvas* Canvas = GetCanvas();
  Canvas->GetBrush()->SetColor(Background);
  Canvas->TextRect(ARect, X, Y, Text);
}

// Half of what the row has beyond the grid font's height, truncated toward
// zero as C++ divides; the font height is negative for a size in points.
int TDrawGridSE::TextTop(const TRect& ARect, int Lift) {
  return ARect.Top + (ARect.Bottom - ARect.Top + GetFont()->GetHeight()) / 2 - Lift;
}

void TDrawGridSE::PaintStatic(TCell* Cell, const TRect& ARect, TColor SavedBrushColor, TColor SavedFontColor) {
  TCanvas* Canvas = GetCanvas();
  const TColor Background = Cell->Style == stReadOnlyText ? FColorCellReadOnly
                            : Cell->Style == stText       ? GetFixedColor()
                                                          : FColorCell;
  int Y = TextTop(ARect, 2);

  if (Cell->Style == stCheckBox || Cell->Style == stGroupTitle) {
    // The cell's fill comes with its text, after the picture is loaded; a
    // picture that will not load leaves the cell filled all the same.
    try {
      TColor Color = SavedFontColor;
      if (Cell->Style == stCheckBox) PaintCheckBox(Cell, ARect, Background, Y, SavedFontColor);
      else DrawGroupTitle(Cell, ARect, Y, Color);
    } catch (const E_DrawGridSE&) {
      FillCell(Canvas, ARect, Background);
      throw;
    }
  } else {
    Canvas->GetFont()->SetColor(Cell->Enabled ? std::as_const(*Cell).Font->GetColor() : clGray);
    Cell->DisplayText = ModifyText(Cell->Text, ARect.Right - ARect.Left, Cell);
    TextInCell(ARect, Background, ARect.Left + 2, Y, Cell->DisplayText);
    if (!Cell->Enabled) Canvas->GetFont()->SetColor(SavedFontColor);
  }
  Canvas->GetBrush()->SetColor(SavedBrushColor);
}

// The text starts 6 pixels right of the bitmap, whose size decides it: the
// grey bitmaps are a pixel larger, so a disabled cell's text sits a pixel
// further right. The bitmap is drawn last, over the text's background.
void TDrawGridSE::PaintCheckBox(TCell* Cell, const TRect& ARect, TColor Background, int Y,
                                TColor SavedFontColor) {
  TCanvas* Canvas = GetCanvas();
  PaintWithBitmap([&](TBitmap& Bitmap) {
    Canvas->GetFont()->SetColor(std::as_const(*Cell).Font->GetColor());
    Bitmap.LoadFromResourceName(HInstance, CheckBoxBitmapName(Cell->Checked, Cell->Enabled));
    if (!Cell->Enabled) Canvas->GetFont()->SetColor(clGray);
    const int W = Bitmap.GetWidth();
    const int H = Bitmap.GetHeight();
    Cell->DisplayText = ModifyText(Cell->Text, ARect.Right - (ARect.Left + W + 6), Cell);
    TextInCell(ARect, Background, ARect.Left + W + 6, Y, Cell->DisplayText);
    Canvas->Draw(ARect.Left + 1, ARect.Top + (ARect.Bottom - ARect.Top - H) / 2, &Bitmap);
    if (!Cell->Enabled) Canvas->GetFont()->SetColor(SavedFontColor);
  });
}

// The text of the activation paint is drawn in the colour the canvas font
// has after DrawCell's font step; the cell's own colour is not applied.
void TDrawGridSE::PaintActivation(TCell* Cell, int ACol, int ARow, const TRect& ARect, TGridDrawState AState,
                                  TColor SavedFontColor) {
  if (TOpenEditor::HasEditor(Cell->Style)) {
    const TColumnFitMemo::THostCall Call(FFitMemo, this);
    ActivateEditor(Cell, ACol, ARow, ARect, AState);
    return;
  }
  switch (Cell->Style) {
    case stReadOnlyText:
      TextInCell(ARect, FColorCellReadOnly, ARect.Left + 2, TextTop(ARect, 0), Cell->Text);
      break;
    case stText: TextInCell(ARect, GetFixedColor(), ARect.Left + 2, TextTop(ARect, 2), Cell->Text); break;
    case stGroupTitle: {
      FillCell(GetCanvas(), ARect, GetFixedColor());
      int Y = TextTop(ARect, 2);
      TColor Color = SavedFontColor;
      DrawGroupTitle(Cell, ARect, Y, Color);
      break;
    }
    default: throw E_DrawGridSE(1, "DrawCell: unknown style");
  }
  if (std::find(FActivationLooks.begin(), FActivationLooks.end(), TGridCoord{ACol, ARow}) ==
      FActivationLooks.end())
    FActivationLooks.push_back(TGridCoord{ACol, ARow});
  const TColumnFitMemo::THostCall Call(FFitMemo, this);
  EnterCell(nullptr);
}

void TDrawGridSE::InvalidateActivationLooks() {
  for (const TGridCoord& At : FActivationLooks) InvalidateCell(At.X, At.Y);
}

void TDrawGridSE::TopLeftChanged() {
  InvalidateActivationLooks();
  TDrawGrid::TopLeftChanged();
}

void TDrawGridSE::InvalidateFocusLook() {
  TDrawGrid::InvalidateFocusLook();
  InvalidateActivationLooks();
}

// The test is against the room left for the text beside "...", even before
// anything is cut: a text that fits Width but not that room is cut too, so
// the result never exceeds Width while Width holds "..." at all. Dropping
// whole characters (grapheme clusters: an accent stays with its letter, an
// emoji with its modifiers) from the end until the rest fits the room leaves
// the longest prefix that fits it: the canvas finds that prefix in one walk
// over its advances, reading only it and a little more, so a text of any
// length costs what is shown of it. The width of "..." is the face's own,
// remembered by it.
//
// A repaint cuts every cell's text again, mostly to what the cell shows
// already: a cut equal to the cell's DisplayText is that text again, so
// painting an unchanged cell allocates nothing. The test is the cut itself,
// not a memory of the text, width and font it was made for, so no change
// of any of them can leave a stale text behind.
AnsiString TDrawGridSE::ModifyText(AnsiString Text, int Width, TCell* Cell) {
  TCanvas* Canvas = GetCanvas();
  const int Room = std::max(0, Width - Canvas->EllipsisWidth());
  const int Fit = Canvas->TextFitCount(Text, Room);
  const bool Cut = Fit < Text.Length();
  if (Cell) Cell->TextCut = Cut;
  if (!Cut) return Text;
  const std::string_view Kept = Text.view().substr(0, static_cast<std::size_t>(Fit));
  if (Cell && ShowsCut(Cell->DisplayText, Kept)) return Cell->DisplayText;
  return WithEllipsis(Kept);
}

}  // namespace dgse
