// The benchmarks' workload: its texts are a contract with figures measured
// elsewhere, so a few cells are pinned to values worked out from the rules
// independently of this code, and every text of a large block is checked
// against the rules' shape.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/BenchWorkload.h"
#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/platform/controls/TForm.h"

namespace {

using namespace BenchWorkload;

TEST(BenchWorkload, Mix32WrapsAt32Bits) {
  EXPECT_EQ(Mix32(0u), 0u);
  EXPECT_EQ(Mix32(1u), 0x688990c0u);
  EXPECT_EQ(CellHash(0u, 0u), 0xf957a79au);
  // r x 0x9E3779B1 overflows from the second row on.
  EXPECT_EQ(CellHash(99999u, 19u), 0xb5db0ff5u);
}

struct TKnownCell {
  int r, c;
  const char* Text;
  bool Checked;
  TCellStyle Kind;
};

TEST(BenchWorkload, KnownCellsHaveTheirTextCheckAndKind) {
  const TKnownCell Cases[] = {
      {0, 0, "Owih jyyfifiuyacpaysiywlnuzig", true, stEdit},
      {0, 1, "Afzwugojvbpc fekfysecsrz s g", false, stCheckBox},
      {1, 0, "Qq ujstzkf arc", false, stCheckBox},
      {1, 1, "Ij ndakew urfxzvp hieauvm", true, stReadOnlyText},
      {2, 1, "Dqdtscnpa", false, stEdit},
      {2, 5, "Xjnh sl uued is tmft", true, stCheckBox},
      {99999, 19, "Tdkav whbrzt aoig", true, stCheckBox},
  };
  for (const TKnownCell& Case : Cases) {
    SCOPED_TRACE(std::to_string(Case.r) + ", " + std::to_string(Case.c));
    TCell Cell;
    FillCell(Cell, Case.r, Case.c);
    EXPECT_EQ(std::string(Cell.Text.c_str()), Case.Text);
    EXPECT_EQ(std::string(CellText(Case.r, Case.c).c_str()), Case.Text);
    EXPECT_EQ(Cell.Checked, Case.Checked);
    EXPECT_EQ(static_cast<int>(Cell.Style), static_cast<int>(Case.Kind));
  }
}

// Every text: 8 to 40 characters, an upper-case first letter, lower-case
// letters and single spaces after it, never a space at the end.
TEST(BenchWorkload, EveryTextKeepsTheRulesShape) {
  int Spaces = 0;
  for (int r = 0; r < 2000; ++r) {
    for (int c = 0; c < 20; ++c) {
      const std::string Text = CellText(r, c).c_str();
      SCOPED_TRACE(Text);
      const std::uint32_t h = CellHash(static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(c));
      ASSERT_EQ(Text.size(), 8u + h % 33u);
      ASSERT_TRUE(Text[0] >= 'A' && Text[0] <= 'Z');
      ASSERT_NE(Text.back(), ' ');
      for (std::size_t i = 1; i < Text.size(); ++i) {
        ASSERT_TRUE((Text[i] >= 'a' && Text[i] <= 'z') || Text[i] == ' ');
        ASSERT_FALSE(Text[i] == ' ' && Text[i - 1] == ' ');
        Spaces += Text[i] == ' ';
      }
    }
  }
  EXPECT_GT(Spaces, 0);
}

// The rules as the workload's description words them, one character at a
// time, against the generator the benchmarks use.
std::string TextByTheRules(std::uint32_t h) {
  const std::size_t Length = 8 + h % 33;
  std::uint32_t s = h | 1;
  std::string Text;
  for (std::size_t i = 0; i < Length; ++i) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    char Ch = static_cast<char>((i == 0 ? 'A' : 'a') + (s >> 8) % 26);
    if (i > 0 && i + 1 < Length && Text.back() != ' ' && s % 7 == 0) Ch = ' ';
    Text += Ch;
  }
  return Text;
}

TEST(BenchWorkload, TextsFollowTheRulesCharacterByCharacter) {
  const int Rows[] = {0, 1, 2, 777, 4096, 65535, 99999};
  for (int First : Rows)
    for (int r = First; r < First + 300; ++r)
      for (int c = 0; c < 20; ++c) {
        const std::uint32_t h = CellHash(static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(c));
        ASSERT_EQ(std::string(CellText(r, c).c_str()), TextByTheRules(h)) << r << ", " << c;
      }
}

TEST(BenchWorkload, SetUpViewGivesTheWorkloadsView) {
  std::unique_ptr<TForm> Form(new TForm(nullptr));
  auto* Grid = new TDrawGridSE(Form.get());
  Grid->SetParent(Form.get());
  SetUpView(*Grid, kPaintRows, kPaintCols);
  EXPECT_EQ(Grid->GetWidth(), 1280);
  EXPECT_EQ(Grid->GetHeight(), 720);
  EXPECT_EQ(Grid->GetColCount(), 13);
  EXPECT_EQ(Grid->GetRowCount(), 1001);
  EXPECT_EQ(Grid->GetFixedCols(), 1);
  EXPECT_EQ(Grid->GetFixedRows(), 1);
  EXPECT_EQ(Grid->GetColWidths(0), 50);
  EXPECT_EQ(Grid->GetColWidths(12), 100);
  EXPECT_EQ(Grid->GetRowHeights(0), 20);
  EXPECT_EQ(Grid->GetRowHeights(1000), 20);
  EXPECT_EQ(std::string(Grid->GetFont()->GetName().c_str()), "DejaVu Sans");
  EXPECT_EQ(Grid->GetFont()->GetHeight(), -11);
  // The store was sized through the component's own counts.
  EXPECT_NE(Grid->GetCell(12, 1000), nullptr);
}

}  // namespace
