// Cell painting: backgrounds by style, texts cut with "...", the text's top
// edge, the check-box layouts, colours of enabled, disabled and own-font
// cells, the activation paint, the errors, BeginUpdate, and the paint loop's
// fresh canvas per cell and second pass.
#include <algorithm>
#include <stdexcept>

#include "GridPaintFixture.h"
#include "drawgridse/platform/graphics/TFontEngine.h"

namespace {

using PaintTest = GridPaintFixture;

const TColor kCellColor = RGB(250, 240, 200);
const TColor kReadOnlyColor = RGB(200, 220, 250);
const TColor kFixedColor = RGB(220, 200, 240);

void UseDistinctColours(TDrawGridSE* Grid) {
  Grid->SetColorCell(kCellColor);
  Grid->SetColorCellReadOnly(kReadOnlyColor);
  Grid->SetFixedColor(kFixedColor);
}

TEST_F(PaintTest, FillsEachStyleWithItsBackground) {
  UseDistinctColours(Grid);
  const struct {
    int Style;
    TColor Expected;
  } Cases[] = {{stReadOnlyText, kReadOnlyColor},
               {stEdit, kCellColor},
               {stComboBox, kCellColor},
               {stEllipseEdit, kCellColor},
               {stSpinEdit, kCellColor},
               {stCheckBox, kCellColor},
               {stText, kFixedColor},
               {stGroupTitle, kFixedColor},
               {8, kCellColor}};
  int i = 0;
  for (const auto& c : Cases) StyleCell(1 + i % 3, 1 + i / 3, static_cast<TCellStyle>(c.Style), ""), ++i;
  Paint();
  i = 0;
  for (const auto& c : Cases) {
    SCOPED_TRACE(c.Style);
    const TRect r = FormRect(1 + i % 3, 1 + i / 3);
    ++i;
    EXPECT_EQ(Pixel(r.Right - 3, r.Bottom - 3), c.Expected);
    EXPECT_EQ(Pixel(r.Left + 30, r.Top + 1), c.Expected);
  }
}

TEST_F(PaintTest, CutsALongTextWithDotsAndPaintsWhatItKept) {
  UseDistinctColours(Grid);
  TCell* Long = StyleCell(1, 2, stEdit, "The quick brown fox jumps over the lazy dog");
  TCell* Short = StyleCell(2, 2, stEdit, "Short");
  TCell* Style8 = StyleCell(3, 2, static_cast<TCellStyle>(8), "Painted as text");
  Paint();

  TCanvas* C = Grid->GetCanvas();
  C->SetFont(Grid->GetFont());
  const AnsiString Shown = Long->DisplayText;
  ASSERT_GT(Shown.Length(), 3);
  EXPECT_TRUE(Long->TextCut);
  EXPECT_EQ(Shown.SubString(Shown.Length() - 2, 3), "...");
  const AnsiString Kept = Shown.SubString(1, Shown.Length() - 3);
  EXPECT_EQ(Long->Text.SubString(1, Kept.Length()), Kept);
  EXPECT_LE(C->TextWidth(Shown), 120);
  // One character more would not have fitted beside the dots.
  EXPECT_GT(C->TextWidth(Long->Text.SubString(1, Kept.Length() + 1)), 120 - C->TextWidth("..."));
  EXPECT_EQ(Short->DisplayText, "Short");
  EXPECT_FALSE(Short->TextCut);
  EXPECT_EQ(Style8->DisplayText, "Painted as text");

  for (int Col : {1, 2, 3}) {
    const TRect r = FormRect(Col, 2);
    auto Want = RenderText(r, kCellColor, Grid->GetFont(), clWindowText, 2, 4, Cell(Col, 2)->DisplayText);
    EXPECT_EQ(Mismatches(r, Want.get()), 0) << "column " << Col;
  }
}

TEST_F(PaintTest, ModifyTextMeasuresAgainstTheRoomBesideTheDots) {
  TCanvas* C = Grid->GetCanvas();
  C->SetFont(Grid->GetFont());
  const AnsiString T = "Column fitting";
  const int Dots = C->TextWidth("...");
  const int W = C->TextWidth(T);
  const AnsiString AllButLast = T.SubString(1, T.Length() - 1) + "...";
  const struct {
    AnsiString Text;
    int Width;
    AnsiString Expected;  // empty for "cut, whatever it keeps"
    bool Cut;
  } Cases[] = {
      {T, W + Dots, T, false},              // exactly as wide as the room: whole
      {T, W + Dots - 1, AllButLast, true},  // one pixel less: the last letter goes
      {T, W + 1, "", true},                 // fits the width, not beside the dots
      {T, Dots - 1, "...", true},           // no room beside the dots at all
      {T, -5, "...", true},
      {"", Dots - 1, "", false},
      {"", 0, "", false},
  };
  for (const auto& c : Cases) {
    SCOPED_TRACE(std::string(c.Text.c_str()) + " in " + std::to_string(c.Width));
    TCell Cell;
    Cell.TextCut = !c.Cut;
    const AnsiString Got = Grid->ModifyText(c.Text, c.Width, &Cell);
    EXPECT_EQ(Cell.TextCut, c.Cut);
    if (c.Cut && c.Expected.IsEmpty()) {
      EXPECT_EQ(Got.SubString(Got.Length() - 2, 3), "...");
      EXPECT_LE(C->TextWidth(Got), c.Width);
    } else {
      EXPECT_EQ(Got, c.Expected);
    }
  }

  // The canvas's current font decides: a larger one cuts the same text.
  C->GetFont()->SetSize(14);
  TCell Cell;
  EXPECT_NE(Grid->ModifyText(T, W + Dots, &Cell), T);
  EXPECT_TRUE(Cell.TextCut);
}

// The cut as the definition states it: drop the last character while the
// rest is wider than the room beside "...".
AnsiString CutOneByOne(TCanvas* C, AnsiString Text, int Width, bool& Cut) {
  const int Room = std::max(0, Width - C->TextWidth("..."));
  Cut = false;
  while (C->TextWidth(Text) > Room) {
    Text.SetLength(Text.Length() - 1);
    Cut = true;
  }
  return Cut ? Text + "..." : Text;
}

TEST_F(PaintTest, ModifyTextKeepsWhatDroppingOneCharacterAtATimeKeeps) {
  TCanvas* C = Grid->GetCanvas();
  C->SetFont(Grid->GetFont());
  // Narrow and wide letters, spaces, bytes without a glyph in the face, and
  // a bold font whose advances differ.
  const AnsiString Texts[] = {"iiiiWWWW iiii WWWW", "Hello, World", AnsiString("\x81\x8d\x8f\x90 a\x81 b", 9),
                              "x", ""};
  for (bool Bold : {false, true}) {
    C->GetFont()->SetStyle(Bold ? TFontStyles() << fsBold : TFontStyles());
    for (const AnsiString& T : Texts)
      for (int Width = -2; Width <= C->TextWidth(T) + C->TextWidth("...") + 2; ++Width) {
        SCOPED_TRACE(std::string(T.c_str()) + " in " + std::to_string(Width) + (Bold ? " bold" : ""));
        bool WantCut = false;
        const AnsiString Want = CutOneByOne(C, T, Width, WantCut);
        TCell Cell;
        Cell.TextCut = !WantCut;
        EXPECT_EQ(Grid->ModifyText(T, Width, &Cell), Want);
        EXPECT_EQ(Cell.TextCut, WantCut);
      }
  }
}

// Cutting one character at a time measured the whole rest after each: a
// 4 KB text took some 4 000 measurements of up to 4 KB each, a 1 MB text
// never finished. Now a cut reads the part it keeps and one character
// more, plus the "..." it measures first.
TEST_F(PaintTest, ModifyTextOfALongTextMeasuresOnlyWhatItKeeps) {
  TCanvas* C = Grid->GetCanvas();
  C->SetFont(Grid->GetFont());
  TFontEngine& Engine = TFontEngine::Get();
  TTextWidthCache& Cache = Engine.GetWidthCache();
  for (int Length : {4 * 1024, 64 * 1024, 1024 * 1024}) {
    SCOPED_TRACE(Length);
    const AnsiString Long = AnsiString::StringOfChar('m', Length);
    const std::size_t LookUps = Cache.GetHits() + Cache.GetMisses();
    const std::size_t Walked = Engine.GetBytesWalked();
    TCell Cell;
    const AnsiString Got = Grid->ModifyText(Long, 100, &Cell);
    ASSERT_LE(Cache.GetHits() + Cache.GetMisses() - LookUps, 1u) << "only \"...\" is looked up";
    ASSERT_LE(Engine.GetBytesWalked() - Walked, static_cast<std::size_t>(Got.Length()) + 1);
    EXPECT_TRUE(Cell.TextCut);
    EXPECT_EQ(Got, AnsiString::StringOfChar('m', Got.Length() - 3) + "...");
    EXPECT_LE(C->TextWidth(Got), 100);
    EXPECT_GT(C->TextWidth(AnsiString::StringOfChar('m', Got.Length() - 2)), 100 - C->TextWidth("..."));
  }
}

// A repaint cuts every text again. A cell whose cut is what it shows already
// keeps the very text it shows, so that painting an unchanged view makes no
// new texts; a new text, column width or font still shows its own cut.
TEST_F(PaintTest, ARepaintKeepsTheShownTextOfAnUnchangedCell) {
  TCell* Long = SetUpCell(1, 2, stEdit, "The quick brown fox jumps over the lazy dog");
  TCell* Box = SetUpCell(2, 2, stCheckBox, "A caption much too long for the cell");
  TCell* Short = SetUpCell(3, 2, stReadOnlyText, "Short");
  Paint();
  ASSERT_TRUE(Long->TextCut);
  ASSERT_TRUE(Box->TextCut);
  const AnsiString Shown[] = {Long->DisplayText, Box->DisplayText, Short->DisplayText};
  Paint();
  EXPECT_EQ(Long->DisplayText.c_str(), Shown[0].c_str()) << "the same text again, not a copy";
  EXPECT_EQ(Box->DisplayText.c_str(), Shown[1].c_str());
  EXPECT_EQ(Short->DisplayText.c_str(), Short->Text.c_str());

  TCanvas* C = Grid->GetCanvas();
  TFont Bold;
  Bold.Assign(Grid->GetFont());
  Bold.SetStyle(TFontStyles() << fsBold);
  auto ShowsItsCut = [&](const TFont* Font) {
    C->SetFont(const_cast<TFont*>(Font));
    bool Cut = false;
    EXPECT_EQ(Long->DisplayText, CutOneByOne(C, Long->Text, Grid->GetColWidths(1), Cut));
    EXPECT_EQ(Long->TextCut, Cut);
  };
  // The same start, another end: the cut, and so the text shown, stay.
  Long->Text = "The quick brown fox jumps over the lazy cat";
  Paint();
  ShowsItsCut(Grid->GetFont());
  EXPECT_EQ(Long->DisplayText.c_str(), Shown[0].c_str());
  Long->Text = "Then a quite different text";
  Paint();
  ShowsItsCut(Grid->GetFont());
  Grid->SetColWidths(1, 75);
  Paint();
  ShowsItsCut(Grid->GetFont());
  Long->ParentFont = false;
  Long->Font->Assign(&Bold);
  Paint();
  ShowsItsCut(&Bold);
  Grid->SetColWidths(1, 400);
  Paint();
  ShowsItsCut(&Bold);
  EXPECT_FALSE(Long->TextCut);
}

// Long texts in a row of cells, cut in the static paint, and drawn uncut by
// a read-only cell's activation paint: a paint reads what the cells show,
// not the kilobytes or the megabyte behind it.
TEST_F(PaintTest, CellsOfAnyLengthPaintWhatTheyShow) {
  for (int Length : {4 * 1024, 1024 * 1024}) {
    SCOPED_TRACE(Length);
    const std::string Long(static_cast<std::size_t>(Length), 'm');
    for (int Col = 1; Col < 5; ++Col) StyleCell(Col, 2, stEdit, Long.c_str());
    StyleCell(1, 3, stReadOnlyText, Long.c_str())->Activate = true;
    const std::size_t Walked = TFontEngine::Get().GetBytesWalked();
    Paint();
    ASSERT_LT(TFontEngine::Get().GetBytesWalked() - Walked, 10000u);
    EXPECT_EQ(Reported.size(), 0u);
    for (int Col = 1; Col < 4; ++Col) {
      EXPECT_TRUE(Cell(Col, 2)->TextCut);
      EXPECT_LT(Cell(Col, 2)->DisplayText.Length(), 30);
      const TRect r = FormRect(Col, 2);
      auto Want = RenderText(r, clWhite, Grid->GetFont(), clWindowText, 2, 4, Cell(Col, 2)->DisplayText);
      EXPECT_EQ(Mismatches(r, Want.get()), 0) << "column " << Col;
    }
    // The activation paint's uncut text: as a short text running past the
    // cell's edge would look.
    const TRect r = FormRect(1, 3);
    auto Want = RenderText(r, Grid->GetColorCellReadOnly(), Grid->GetFont(), clWindowText, 2, 6,
                           AnsiString(Long.substr(0, 40)));
    EXPECT_EQ(Mismatches(r, Want.get()), 0);
  }
}

// With 24-pixel rows and the grid font's height -11, the static text's top
// edge is 4 below the cell's, the read-only activation text's 6; a row of
// 8 pixels gives (8 - 11) / 2 = -1 (truncated toward zero), so 3 above.
TEST_F(PaintTest, PlacesTheTextTopEdgeByPaintAndStyle) {
  Grid->SetColorCellReadOnly(clWhite);
  Grid->SetFixedColor(clWhite);
  Grid->SetRowHeights(6, 8);
  const struct {
    int Col, Row;
    TCellStyle Style;
    bool Activate;
    int Top;
  } Cases[] = {
      {2, 2, stEdit, false, 4},         {3, 2, stReadOnlyText, false, 4}, {2, 3, stReadOnlyText, true, 6},
      {3, 3, stText, true, 4},          {2, 4, stText, false, 4},         {2, 6, stEdit, false, -3},
      {3, 6, stReadOnlyText, true, -1},
  };
  for (const auto& c : Cases) StyleCell(c.Col, c.Row, c.Style, "Height")->Activate = c.Activate;
  Grid->OnEnterCell = TCellEvent([](TObject*, TCell&, int, int) {});
  Paint();
  for (const auto& c : Cases) {
    SCOPED_TRACE(std::to_string(c.Col) + "," + std::to_string(c.Row));
    const TRect r = FormRect(c.Col, c.Row);
    auto Want = RenderText(r, clWhite, Grid->GetFont(), clWindowText, 2, c.Top, "Height");
    EXPECT_EQ(Mismatches(r, Want.get()), 0);
    EXPECT_FALSE(Cell(c.Col, c.Row)->Activate);
  }
}

TEST_F(PaintTest, LaysOutBothCheckBoxSizes) {
  Grid->SetColorCell(clWhite);
  const struct {
    bool Checked, Enabled;
    const char* Bitmap;
    int BitmapTop;  // 12-pixel bitmaps at (24 - 12) / 2, 13-pixel ones at (24 - 13) / 2
    int TextLeft;   // bitmap width + 6
    TColor Color;
  } Cases[] = {
      {true, true, "CHKBOXCHECK", 6, 18, clRed},  // the cell font's colour
      {false, true, "CHKBOXUNCHECK", 6, 18, clRed},
      {true, false, "CHKBOXCHECKGRAY", 5, 19, clGray},
      {false, false, "CHKBOXUNCHECKGRAY", 5, 19, clGray},
  };
  int Row = 2;
  for (const auto& c : Cases) {
    TCell* Box = StyleCell(2, Row++, stCheckBox, "A caption much too long for the cell");
    Box->Checked = c.Checked;
    Box->Enabled = c.Enabled;
    Box->Font->SetColor(clRed);
  }
  Paint();
  TCanvas* C = Grid->GetCanvas();
  C->SetFont(Grid->GetFont());
  Row = 2;
  for (const auto& c : Cases) {
    SCOPED_TRACE(c.Bitmap);
    TCell* Box = Cell(2, Row);
    const TRect r = FormRect(2, Row++);
    EXPECT_TRUE(ShowsBitmap(c.Bitmap, r.Left + 1, r.Top + c.BitmapTop));
    EXPECT_TRUE(Box->TextCut);
    EXPECT_LE(C->TextWidth(Box->DisplayText), r.Width() - c.TextLeft);
    auto Want = RenderText(r, clWhite, Grid->GetFont(), c.Color, c.TextLeft, 4, Box->DisplayText);
    const TRect Beside(r.Left + c.TextLeft - 1, r.Top, r.Right, r.Bottom);
    int Off = 0;
    for (int y = 0; y < r.Height(); ++y)
      for (int x = Beside.Left - r.Left; x < r.Width(); ++x)
        Off += Screen()->GetPixels(r.Left + x, r.Top + y) != Want->GetCanvas()->GetPixels(x, y);
    EXPECT_EQ(Off, 0);
  }
}

TEST_F(PaintTest, ColoursTheTextByStateAndFont) {
  UseDistinctColours(Grid);
  TFont Own;
  Own.SetName("DejaVu Serif");
  Own.SetSize(12);
  Own.SetStyle(TFontStyles() << fsBold);
  Own.SetColor(clBlue);

  TCell* Disabled = StyleCell(1, 2, stEdit, "Disabled");
  Disabled->Enabled = false;
  TCell* Red = StyleCell(2, 2, stEdit, "Red text");
  Red->Font->SetColor(clRed);
  TCell* OwnFont = StyleCell(3, 2, stEdit, "Own font");
  OwnFont->ParentFont = false;
  OwnFont->Font->Assign(&Own);
  // The activation paint of styles 0 and 6 takes the face, not the colour.
  TCell* OwnActive0 = StyleCell(1, 4, stReadOnlyText, "Entered");
  OwnActive0->ParentFont = false;
  OwnActive0->Font->Assign(&Own);
  OwnActive0->Activate = true;
  TCell* OwnActive6 = StyleCell(2, 4, stText, "Entered");
  OwnActive6->ParentFont = false;
  OwnActive6->Font->Assign(&Own);
  OwnActive6->Activate = true;
  Grid->OnEnterCell = TCellEvent([](TObject*, TCell&, int, int) {});
  Paint();

  const struct {
    int Col, Row;
    TColor Background;
    TFont* Face;
    TColor Color;
    int Top;
  } Cases[] = {
      {1, 2, kCellColor, Grid->GetFont(), clGray, 4},
      {2, 2, kCellColor, Grid->GetFont(), clRed, 4},
      {3, 2, kCellColor, &Own, clBlue, 4},
      {1, 4, kReadOnlyColor, &Own, clWindowText, 6},
      {2, 4, kFixedColor, &Own, clWindowText, 4},
  };
  for (const auto& c : Cases) {
    SCOPED_TRACE(std::to_string(c.Col) + "," + std::to_string(c.Row));
    const TRect r = FormRect(c.Col, c.Row);
    auto Want = RenderText(r, c.Background, c.Face, c.Color, 2, c.Top, Cell(c.Col, c.Row)->Text);
    EXPECT_EQ(Mismatches(r, Want.get()), 0);
  }
}

TEST_F(PaintTest, ActivationPaintsOnceAndReportsTheCurrentCell) {
  struct TEntered {
    TObject* Sender;
    TCell* Cell;
    int Col, Row;
  };
  std::vector<TEntered> Entered;
  Grid->OnEnterCell = TCellEvent([&](TObject* S, TCell& Z, int C, int R) { Entered.push_back({S, &Z, C, R}); });
  Grid->SetColorCellReadOnly(clWhite);
  const char* Long = "A read-only text far too long to fit into one cell of the grid";
  TCell* ReadOnly = StyleCell(2, 3, stReadOnlyText, Long);
  ReadOnly->DisplayText = "kept";
  ReadOnly->Activate = true;
  MakeCurrent(2, 3);
  Paint();

  ASSERT_EQ(Entered.size(), 1u);
  EXPECT_EQ(Entered[0].Sender, nullptr);
  EXPECT_EQ(Entered[0].Cell, ReadOnly);
  EXPECT_EQ(Entered[0].Col, 2);
  EXPECT_EQ(Entered[0].Row, 3);
  EXPECT_FALSE(ReadOnly->Activate);
  EXPECT_EQ(ReadOnly->DisplayText, "kept");  // the activation paint leaves it
  // Uncut, two pixels lower than the static text. The current cell is
  // selected in a grid without the focus, so the loop hands over the
  // highlight's text colour, which the activation paint keeps.
  const TRect r = FormRect(2, 3);
  auto Want = RenderText(r, clWhite, Grid->GetFont(), clHighlightText, 2, 6, Long);
  EXPECT_EQ(Mismatches(r, Want.get()), 0);

  // The next paint is the static one again and reports nothing.
  Paint();
  EXPECT_EQ(Entered.size(), 1u);
  EXPECT_TRUE(ReadOnly->TextCut);
}

TEST_F(PaintTest, ADisabledCellGetsTheStaticPaintDespiteItsActivation) {
  int Entered = 0;
  Grid->OnEnterCell = TCellEvent([&](TObject*, TCell&, int, int) { ++Entered; });
  TCell* Off = StyleCell(2, 3, stReadOnlyText, "A disabled read-only cell with a long text");
  Off->Enabled = false;
  Off->Activate = true;
  MakeCurrent(2, 3);
  Paint();
  EXPECT_EQ(Entered, 0);
  EXPECT_FALSE(Off->Activate);
  EXPECT_TRUE(Off->TextCut);  // the static paint ran
  EXPECT_NE(Off->DisplayText, Off->Text);
}

// The store is reallocated under the painted cell by a handler that grows
// the grid; the paint finishes with the cell now at that position and
// touches nothing freed (the sanitizer build watches).
TEST_F(PaintTest, AHandlerThatResizesTheStoreMidPaintLeavesNoStaleCell) {
  TCell* Entered = StyleCell(2, 3, stReadOnlyText, "entered");
  Entered->Activate = true;
  Grid->OnEnterCell = TCellEvent([&](TObject*, TCell&, int, int) { Grid->SetRowCount(400); });
  Grid->SetAutoSize(true);
  Paint();
  EXPECT_EQ(Grid->GetRowCount(), 400);
  EXPECT_FALSE(Cell(2, 3)->Activate);
  EXPECT_EQ(Cell(2, 3)->Text, "entered");
}

// The same from the column fitting: a column that narrows while the view is
// scrolled fully right moves the view, and the host's handler of that grows
// the store before the cell is painted.
TEST_F(PaintTest, AViewHandlerThatResizesTheStoreWhileTheColumnIsFittedLeavesNoStaleCell) {
  Grid->SetColCount(12);
  Grid->SetLeftCol(11);
  const int Last = Grid->GetColCount() - 1;
  const int Left = Grid->GetLeftCol();
  ASSERT_GT(Left, 1);
  StyleCell(Last, 3, stEdit, "x");
  int Moves = 0;
  Grid->OnTopLeftChanged = TNotifyEvent([&](TObject*) {
    ++Moves;
    Grid->SetRowCount(400);
  });
  Grid->SetAutoSize(true);
  Grid->DrawCell(Last, 3, Grid->CellRect(Last, 3), TGridDrawState());
  ASSERT_EQ(Moves, 1);
  EXPECT_LT(Grid->GetLeftCol(), Left);
  EXPECT_EQ(Grid->GetRowCount(), 400);
  EXPECT_EQ(Grid->GetColWidths(Last), 50);
  EXPECT_EQ(Cell(Last, 3)->DisplayText, "x");  // painted on the cell the store has now
}

TEST_F(PaintTest, AnUnknownStyleInTheActivationPaintIsError1) {
  TCell* Odd = StyleCell(2, 3, static_cast<TCellStyle>(9), "odd");
  Odd->Activate = true;
  Paint();
  ASSERT_EQ(ReportedNumbers, std::vector<int>{1});
  EXPECT_EQ(Reported[0], "Exceptionclass: E_DrawGridSE\nError No. : 1\nDrawCell: unknown style");
  EXPECT_TRUE(Odd->Activate);  // stays set: the error left the paint unfinished
}

TEST_F(PaintTest, AMissingCheckBoxBitmapIsError3WithThePlatformsMessage) {
  TCell* Box = StyleCell(2, 3, stCheckBox, "caption");
  Box->Checked = true;
  {
    TMissingResource Gone("CHKBOXCHECK");
    Paint();
  }
  ASSERT_EQ(ReportedNumbers, std::vector<int>{3});
  EXPECT_EQ(Reported[0], "Exceptionclass: E_DrawGridSE\nError No. : 3\nResource CHKBOXCHECK not found");
  // The unchecked box still loads.
  Box->Checked = false;
  Reported.clear();
  Paint();
  EXPECT_TRUE(Reported.empty());
  EXPECT_TRUE(ShowsBitmap("CHKBOXUNCHECK", FormRect(2, 3).Left + 1, FormRect(2, 3).Top + 6));
}

// A derived grid whose store lookup fails in a row of its choice, the way a
// failing override or a broken index would while the column is fitted.
class TFailingLookupGrid : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;
  TCell* GetCell(const int ACol, const int ARow) override {
    if (ARow == FailRow) {
      if (Kind == 0) throw std::out_of_range("row");
      throw std::runtime_error("lookup failed");
    }
    return TDrawGridSE::GetCell(ACol, ARow);
  }
  int FailRow = -1;
  int Kind = 0;
};

TEST_F(PaintTest, AnIndexErrorWhilePaintingIsError0AndPutsTheCanvasBack) {
  auto* G = new TFailingLookupGrid(Form);
  G->SetParent(Form);
  G->SetBounds(10, 420, 400, 150);
  G->SetColCount(3);
  G->SetRowCount(4);
  G->SetAutoSize(true);
  TCanvas* C = G->GetCanvas();
  const TRect r = G->CellRect(1, 1);

  for (int Kind : {0, 1}) {
    SCOPED_TRACE(Kind);
    TCell* Target = G->GetCell(1, 1);
    Target->Activate = true;
    Target->ParentFont = false;
    Target->Font->SetSize(20);
    C->SetFont(G->GetFont());
    C->GetFont()->SetColor(clRed);
    C->GetBrush()->SetColor(clAqua);
    G->FailRow = 3;  // reached by the column fitting only
    G->Kind = Kind;
    if (Kind == 0) {
      try {
        G->DrawCell(1, 1, r, TGridDrawState());
        ADD_FAILURE() << "no error";
      } catch (const TDrawGridSE::E_DrawGridSE& E) {
        EXPECT_EQ(E.GetErrorNo(), 0);
        EXPECT_EQ(E.GetMessage(),
                  "Exceptionclass: E_DrawGridSE\nError No. : 0\nDrawCell: cell index out of range");
      }
      EXPECT_FALSE(Target->Activate);
      EXPECT_TRUE(C->GetFont()->SameAttributes(*G->GetFont()));
      EXPECT_EQ(C->GetFont()->GetColor(), G->GetFont()->GetColor());
      EXPECT_EQ(C->GetBrush()->GetColor(), clAqua);
    } else {
      // Any other error passes unchanged and leaves the flag for a later paint.
      EXPECT_THROW(G->DrawCell(1, 1, r, TGridDrawState()), std::runtime_error);
      EXPECT_TRUE(Target->Activate);
    }
    G->FailRow = -1;
  }
}

// DrawCell called directly, as SetActiveCell does: what it leaves on the
// canvas. The grid font always goes back; the brush colour only after the
// static paint, or in the columns up to index FixedCols.
TEST_F(PaintTest, TheEndStepPutsTheBrushBackOnlyUpToColumnFixedCols) {
  UseDistinctColours(Grid);
  TCanvas* C = Grid->GetCanvas();
  const struct {
    int FixedCols, Col;
    TCellStyle Style;
    bool Activate;
    TColor Brush;
  } Cases[] = {
      {1, 2, stReadOnlyText, true, kReadOnlyColor},
      {1, 2, stText, true, kFixedColor},
      {1, 2, stGroupTitle, true, kFixedColor},
      {1, 1, stReadOnlyText, true, clAqua},
      {1, 0, stText, true, clAqua},
      {2, 2, stReadOnlyText, true, clAqua},
      {0, 1, stText, true, kFixedColor},
      {0, 0, stText, true, clAqua},
      {1, 2, stReadOnlyText, false, clAqua},
      {1, 3, stGroupTitle, false, clAqua},
      {1, 3, stCheckBox, false, clAqua},
  };
  for (const auto& c : Cases) {
    SCOPED_TRACE(std::to_string(c.FixedCols) + ": " + std::to_string(c.Col) + " style " +
                 std::to_string(c.Style) + (c.Activate ? " activated" : ""));
    Grid->SetFixedCols(c.FixedCols);
    TCell* X = StyleCell(c.Col, 3, c.Style, "Text");
    X->ParentFont = false;
    X->Font->SetSize(15);
    X->Font->SetColor(clMaroon);
    X->Activate = c.Activate;
    C->SetFont(Grid->GetFont());
    C->GetFont()->SetColor(clRed);
    C->GetBrush()->SetColor(clAqua);
    Grid->DrawCell(c.Col, 3, Grid->CellRect(c.Col, 3), TGridDrawState());
    EXPECT_EQ(C->GetBrush()->GetColor(), c.Brush);
    EXPECT_TRUE(C->GetFont()->SameAttributes(*Grid->GetFont()));
    EXPECT_EQ(C->GetFont()->GetColor(), Grid->GetFont()->GetColor());
    EXPECT_FALSE(X->Activate);
  }
}

// Error 1 and error 3 leave the paint unfinished: the flag stays set and
// the canvas keeps what the paint had put on it up to the failure.
TEST_F(PaintTest, ErrorsOneAndThreeLeaveTheFlagAndTheCanvasAsTheyWere) {
  TCanvas* C = Grid->GetCanvas();
  auto Prepare = [&](TCell* X) {
    X->ParentFont = false;
    X->Font->SetSize(15);
    X->Font->SetColor(clMaroon);
    X->Activate = true;
    C->SetFont(Grid->GetFont());
    C->GetFont()->SetColor(clRed);
    C->GetBrush()->SetColor(clAqua);
  };
  TCell* Odd = StyleCell(2, 3, static_cast<TCellStyle>(8), "odd");
  Prepare(Odd);
  try {
    Grid->DrawCell(2, 3, Grid->CellRect(2, 3), TGridDrawState());
    ADD_FAILURE() << "no error";
  } catch (const TDrawGridSE::E_DrawGridSE& E) {
    EXPECT_EQ(E.GetErrorNo(), 1);
  }
  EXPECT_TRUE(Odd->Activate);
  EXPECT_TRUE(C->GetFont()->SameAttributes(*Odd->Font));  // the cell's face
  EXPECT_EQ(C->GetFont()->GetColor(), Grid->GetFont()->GetColor());
  EXPECT_EQ(C->GetBrush()->GetColor(), clAqua);

  Grid->SetFixedColor(kFixedColor);
  TCell* Title = StyleCell(2, 4, stGroupTitle, "title");
  Title->GroupState = 1;
  Prepare(Title);
  {
    TMissingResource Gone("PLUSKASTEN");
    try {
      Grid->DrawCell(2, 4, Grid->CellRect(2, 4), TGridDrawState());
      ADD_FAILURE() << "no error";
    } catch (const TDrawGridSE::E_DrawGridSE& E) {
      EXPECT_EQ(E.GetErrorNo(), 3);
      EXPECT_EQ(E.GetMessage(), "Exceptionclass: E_DrawGridSE\nError No. : 3\nResource PLUSKASTEN not found");
    }
  }
  EXPECT_TRUE(Title->Activate);
  EXPECT_TRUE(C->GetFont()->SameAttributes(*Title->Font));
  EXPECT_EQ(C->GetFont()->GetColor(), clMaroon);  // set before the box was loaded
  EXPECT_EQ(C->GetBrush()->GetColor(), kFixedColor);
}

// A static paint whose picture will not load (the host took its resource
// away) has already filled the cell with its background and left the brush
// in that colour, as it does when the picture loads.
TEST_F(PaintTest, AStaticPaintWhosePictureWillNotLoadLeavesTheCellFilled) {
  UseDistinctColours(Grid);
  TCanvas* C = Grid->GetCanvas();
  const struct {
    TCellStyle Style;
    const char* Resource;
  } Cases[] = {{stCheckBox, "CHKBOXUNCHECK"}, {stGroupTitle, "PLUSKASTEN"}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Resource);
    TCell* X = StyleCell(2, 4, Case.Style, "text");
    X->GroupState = 1;
    const TRect R = Grid->CellRect(2, 4);
    C->GetBrush()->SetColor(clRed);
    C->FillRect(R);
    {
      TMissingResource Gone(Case.Resource);
      try {
        Grid->DrawCell(2, 4, R, TGridDrawState());
        ADD_FAILURE() << "no error";
      } catch (const TDrawGridSE::E_DrawGridSE& E) {
        EXPECT_EQ(E.GetErrorNo(), 3);
      }
    }
    EXPECT_EQ(C->GetBrush()->GetColor(), kCellColor);
    EXPECT_EQ(CountPixels(C, R, kCellColor), R.Width() * R.Height());
  }
}

// With AutoSize on, the column is fitted before anything else happens, in
// every paint of every style: even a paint that fails afterwards has fitted
// it. While BeginUpdate holds, nothing is fitted either.
TEST_F(PaintTest, WithAutoSizeEveryPaintedCellFitsItsColumnFirst) {
  const char* Long = "A text far wider than the column it is in";
  const struct {
    int Style;
    bool Activate;
    bool Fails;
  } Cases[] = {
      {stReadOnlyText, false, false},
      {stReadOnlyText, true, false},
      {stEdit, false, false},
      {stText, true, false},
      {stGroupTitle, true, false},
      {stCheckBox, false, true},
      {8, false, false},
      {8, true, true},
      {stEdit, true, false},
  };
  StyleCell(2, 5, stEdit, Long);  // what a style outside 0..7 does not measure
  Grid->SetAutoSize(true);
  const TMissingResource Gone("CHKBOXCHECK");
  for (const auto& c : Cases) {
    SCOPED_TRACE(std::to_string(c.Style) + (c.Activate ? " activated" : ""));
    Grid->DeleteZellenKomponente();
    TCell* X = StyleCell(2, 3, static_cast<TCellStyle>(c.Style), Long);
    X->Checked = true;
    X->Activate = c.Activate;
    MakeCurrent(2, 3);
    Grid->SetColWidths(2, 60);
    if (c.Fails)
      EXPECT_THROW(Grid->DrawCell(2, 3, Grid->CellRect(2, 3), TGridDrawState()), TDrawGridSE::E_DrawGridSE);
    else Grid->DrawCell(2, 3, Grid->CellRect(2, 3), TGridDrawState());
    const int Fitted = Grid->GetColWidths(2);
    EXPECT_GT(Fitted, 120);
    Grid->SetColWidths(2, 60);
    Grid->BestColSize(2);
    EXPECT_EQ(Grid->GetColWidths(2), Fitted);
  }
  Grid->DeleteZellenKomponente();
  Grid->SetColWidths(2, 60);
  Grid->BeginUpdate();
  Grid->DrawCell(2, 3, Grid->CellRect(2, 3), TGridDrawState());
  EXPECT_EQ(Grid->GetColWidths(2), 60);
  Grid->EndUpdate();
}

TEST_F(PaintTest, BeginUpdateSuppressesCellPaintingUntilEndUpdate) {
  UseDistinctColours(Grid);
  TCell* Held = StyleCell(2, 3, stEdit, "Held back");
  Held->Activate = true;
  Held->Enabled = false;  // static paint once it is allowed
  Grid->BeginUpdate();
  Grid->BeginUpdate();
  Paint();
  const TRect r = FormRect(2, 3);
  EXPECT_EQ(Pixel(r.Right - 3, r.Bottom - 3), ColorToRGB(Grid->GetColor()));
  EXPECT_TRUE(Held->DisplayText.IsEmpty());
  EXPECT_TRUE(Held->Activate);
  Grid->EndUpdate();
  Paint();
  EXPECT_EQ(Pixel(r.Right - 3, r.Bottom - 3), kCellColor);
  EXPECT_EQ(Held->DisplayText, "Held back");
  EXPECT_FALSE(Held->Activate);
}

// The paint loop gives each cell the canvas as it was before the cell: a
// cell that fails after putting its own large red bold font on the canvas
// leaves the next cell looking exactly as it does without the failure, and
// the failure is reported while painting goes on.
TEST_F(PaintTest, AFailingCellDoesNotChangeHowTheNextCellLooks) {
  TCell* Failing = StyleCell(1, 2, stCheckBox, "fails");
  Failing->Checked = true;
  Failing->ParentFont = false;
  Failing->Font->SetSize(16);
  Failing->Font->SetStyle(TFontStyles() << fsBold);
  Failing->Font->SetColor(clRed);
  TCell* Next = StyleCell(2, 2, stEdit, "Next cell");
  StyleCell(1, 3, stEdit, "Below");

  auto Snapshot = [&](const TRect& R) {
    std::vector<TColor> Px;
    for (int y = R.Top; y < R.Bottom; ++y)
      for (int x = R.Left; x < R.Right; ++x) Px.push_back(Pixel(x, y));
    return Px;
  };
  Paint();
  const auto NextAlone = Snapshot(FormRect(2, 2));
  const auto BelowAlone = Snapshot(FormRect(1, 3));
  ASSERT_TRUE(Reported.empty());

  Next->DisplayText = AnsiString();
  {
    TMissingResource Gone("CHKBOXCHECK");
    Paint();
  }
  EXPECT_EQ(ReportedNumbers, std::vector<int>{3});
  EXPECT_EQ(Next->DisplayText, "Next cell");
  EXPECT_TRUE(Snapshot(FormRect(2, 2)) == NextAlone);
  EXPECT_TRUE(Snapshot(FormRect(1, 3)) == BelowAlone);
}

// A cell that widens its column is painted in a pass whose cell rectangles
// were laid out before; the loop paints again with the new layout, so no
// cell keeps the text it was cut to in the stale one.
TEST_F(PaintTest, AColumnWidenedDuringAPaintIsPaintedAgain) {
  UseDistinctColours(Grid);
  const char* Long = "A text that needs far more than 120 pixels";
  TCell* Wide = StyleCell(1, 3, stEdit, Long);
  StyleCell(2, 3, stReadOnlyText, "");
  Grid->SetAutoSize(true);
  Grid->Paint();  // one call of the loop, outside the form's own repaints
  const int W = Grid->GetColWidths(1);
  EXPECT_GT(W, 120);
  EXPECT_FALSE(Wide->TextCut);
  EXPECT_EQ(Wide->DisplayText, Long);
  // Where column 2 started before, column 1's background now shows, and
  // column 2 begins right after the new border.
  Paint();
  const TRect r1 = FormRect(1, 3);
  const TRect r2 = FormRect(2, 3);
  EXPECT_EQ(r1.Width(), W);
  EXPECT_EQ(Pixel(r1.Right - 2, r1.Bottom - 2), kCellColor);
  EXPECT_EQ(Pixel(r2.Left + 1, r2.Bottom - 2), kReadOnlyColor);
}

}  // namespace

namespace {

// Every style in every state on one grid: the picture kept in the docs as
// docs/cells.png is this test's output (written to the build folder).
TEST_F(PaintTest, PaintsEveryStyleInEveryState) {
  // Room for the columns and rows with their lines and the 2-pixel border.
  Form->SetBounds(0, 0, 655, 319);
  Grid->SetBounds(8, 8, 639, 303);
  Grid->SetScrollBars(ssNone);
  Grid->SetColCount(5);
  Grid->SetRowCount(13);
  Grid->SetDefaultColWidth(130);
  Grid->SetDefaultRowHeight(22);
  Grid->SetColWidths(0, 110);
  Grid->SetSelection(TGridRect{-1, -1, -1, -1});

  const char* const Header[] = {"style", "enabled", "disabled", "cut", "cut, disabled"};
  for (int c = 0; c < 5; ++c) StyleCell(c, 0, stText, Header[c]);
  const struct {
    TCellStyle Style;
    const char* Name;
    bool Checked;
    int GroupState;
  } Rows[] = {
      {stReadOnlyText, "0 read-only", false, 2}, {stEdit, "1 edit", false, 2},
      {stComboBox, "2 combo box", false, 2},     {stEllipseEdit, "3 ellipsis edit", false, 2},
      {stSpinEdit, "4 spin edit", false, 2},     {stCheckBox, "5 check box", true, 2},
      {stCheckBox, "5 unchecked", false, 2},     {stText, "6 text", false, 2},
      {stGroupTitle, "7 plus", false, 1},        {stGroupTitle, "7 minus", false, 2},
      {stGroupTitle, "7 grey plus", false, 3},   {stGroupTitle, "7 grey minus", false, 4},
  };
  int r = 1;
  for (const auto& Row : Rows) {
    StyleCell(0, r, stText, Row.Name);
    for (int c = 1; c < 5; ++c) {
      TCell* X = StyleCell(c, r, Row.Style, c < 3 ? "Some text" : "A text too long for its cell");
      X->Enabled = c % 2 == 1;
      X->Checked = Row.Checked;
      X->GroupState = Row.GroupState;
    }
    ++r;
  }
  Paint();
  const std::string Path = std::string(DGSE_BINARY_DIR) + "/cells.png";
  Form->SavePng(Path.c_str());

  r = 1;
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    const TColor Background = Row.Style == stReadOnlyText                        ? Grid->GetColorCellReadOnly()
                              : Row.Style == stText || Row.Style == stGroupTitle ? Grid->GetFixedColor()
                                                                                 : Grid->GetColorCell();
    for (int c = 1; c < 5; ++c) {
      const TRect Where = FormRect(c, r);
      EXPECT_EQ(Pixel(Where.Right - 2, Where.Bottom - 2), ColorToRGB(Background)) << c;
      EXPECT_EQ(Cell(c, r)->TextCut, c >= 3) << c;
    }
    ++r;
  }
}

}  // namespace
