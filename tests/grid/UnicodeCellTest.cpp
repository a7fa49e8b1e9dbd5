// Cells with text in any script: typed into the cell's editor through the
// input path and stored as UTF-8, cut to the column with "..." between whole
// characters, painted with real glyphs (the same for typed text as for a
// literal), and shown whole in the cell's hint.
#include "drawgridse/platform/controls/TestInput.h"
#include "drawgridse/platform/core/TextBoundaries.h"
#include "tests/grid/GridPaintFixture.h"

namespace {

// Greek, Cyrillic, CJK, an accent on its own, an emoji with a skin tone.
const char* const kTyped =
    "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 \xD0\x96\xD0\xB8\xD0\xB7\xD0\xBD\xD1\x8C "
    "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E e\xCC\x81t\xC3\xA9 \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";

class UnicodeCellTest : public GridPaintFixture {
protected:
  // The text cut the way ModifyText must cut it: whole characters dropped
  // from the end until the rest fits beside "...".
  AnsiString CutByCharacters(const AnsiString& Text, int Width, bool& Cut) {
    TCanvas* C = Grid->GetCanvas();
    const int Room = std::max(0, Width - C->TextWidth("..."));
    std::string Kept(Text.view());
    Cut = false;
    while (C->TextWidth(AnsiString(Kept)) > Room) {
      Kept.resize(
          static_cast<std::size_t>(TextBoundaries::PreviousCharacter(Kept, static_cast<int>(Kept.size()))));
      Cut = true;
    }
    return Cut ? AnsiString(Kept) + "..." : Text;
  }
};

// What a user types into a cell is what a program's UTF-8 literal is: the
// same bytes stored, the same glyphs painted.
TEST_F(UnicodeCellTest, TypedTextIsStoredCutAndPaintedLikeALiteral) {
  Grid->SetDefaultColWidth(150);
  StyleCell(1, 1, stEdit, "");
  StyleCell(1, 2, stEdit, kTyped);
  StyleCell(2, 1, stReadOnlyText, "");
  Paint();
  ClickCellCorner(1, 1);
  TestInput::TypeText(Form, kTyped);
  TestInput::PressKey(Form, VK_TAB);
  Paint();
  EXPECT_EQ(Cell(1, 1)->Text, kTyped);
  EXPECT_TRUE(Cell(1, 1)->TextCut);
  EXPECT_EQ(Cell(1, 1)->DisplayText, Cell(1, 2)->DisplayText);
  const AnsiString Shown = Cell(1, 1)->DisplayText;
  const int Kept = Shown.Length() - 3;
  EXPECT_TRUE(TextBoundaries::IsCharacterBoundary(std::string_view(kTyped), Kept));
  EXPECT_EQ(Shown.SubString(Kept + 1, 3), "...");

  const TRect Typed = FormRect(1, 1), Literal = FormRect(1, 2);
  auto Want = RenderText(Typed, clWhite, Grid->GetFont(), clWindowText, 2, 4, Shown);
  EXPECT_EQ(Mismatches(Typed, Want.get()), 0);
  EXPECT_EQ(Mismatches(Literal, Want.get()), 0);
  // Real glyphs: the cell shows ink well past the first word.
  EXPECT_GT(Ink(Typed, clWhite).Width(), 100);
}

TEST_F(UnicodeCellTest, ModifyTextCutsBetweenWholeCharacters) {
  TCanvas* C = Grid->GetCanvas();
  C->SetFont(Grid->GetFont());
  const AnsiString Texts[] = {
      kTyped,
      "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xD8\xA8\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA7\xD9\x84\xD9\x85",
      "a\xCC\x88\xCC\x81"
      "b\xCC\x88\xCC\x81"
      "c\xCC\x88\xCC\x81",
      "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 family",
      AnsiString("x\xFF\xFEy\xC3", 5),
  };
  for (const AnsiString& T : Texts)
    for (int Width = -1; Width <= C->TextWidth(T) + C->TextWidth("...") + 1; ++Width) {
      SCOPED_TRACE(T.ToStdString() + " in " + std::to_string(Width));
      bool WantCut = false;
      const AnsiString Want = CutByCharacters(T, Width, WantCut);
      TCell Cell;
      EXPECT_EQ(Grid->ModifyText(T, Width, &Cell), Want);
      EXPECT_EQ(Cell.TextCut, WantCut);
    }
}

TEST_F(UnicodeCellTest, ACutCellsHintShowsItsWholeText) {
  const char* const Long =
      "\xD0\x9E\xD1\x87\xD0\xB5\xD0\xBD\xD1\x8C \xD0\xB4\xD0\xBB\xD0\xB8\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB9 "
      "\xD1\x82\xD0\xB5\xD0\xBA\xD1\x81\xD1\x82 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7\xE3\x81\x99";
  StyleCell(2, 3, stReadOnlyText, Long);
  Paint();
  ASSERT_TRUE(Cell(2, 3)->TextCut);
  const TRect r = FormRect(2, 3);
  TestInput::MouseMove(Form, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  TestInput::AdvanceTime(Application->GetHintPause() + 50);
  ASSERT_TRUE(Application->IsHintShowing());
  EXPECT_EQ(Application->GetHintWindowText(), Long);
  // The hint window is wide enough for the whole text.
  TCanvas Measure;
  EXPECT_GE(Application->GetHintWindowRect().Width(), Measure.TextWidth(Long));
}

}  // namespace
