/*
 * Fills a cell from one random engine seeded by the caller: first the style and the settings
 * common to all styles, then those of the combo box, spin edit, check box or group title. Each
 * draw moves the engine on, so adding, removing or reordering a draw changes the cells that
 * existing seeds give, and with them what a recorded episode replays.
 */
#include "reliability/TRandomCellFactory.h"

#include <cstdint>
#include <random>

#include "drawgridse/platform/core/TStringList.h"

namespace {

const char* const kTexts[] = {
    "",
    "a",
    "Hello",
    "12",
    "-5",
    "3.14",
    "1,234.5",
    "x y z",
    "caf\xE9 \x80uro",
    "A text much longer than any column is wide, so that it has to be cut with dots",
    "99999",
    "-32768",
    "0",
    "Item 2",
    "\t\"quoted\"",
};

// The remainder is taken straight from the engine, whose output the C++ standard fixes; the
// library's distributions may differ between implementations.
const char* Pick(std::mt19937& Rng) { return kTexts[Rng() % (sizeof(kTexts) / sizeof(kTexts[0]))]; }

TCellStyle PickStyle(std::mt19937& Rng) {
  // Editing styles more often than the others.
  static const TCellStyle kStyles[] = {stReadOnlyText, stEdit,        stEdit,        stEdit,     stComboBox,
                                       stComboBox,     stEllipseEdit, stEllipseEdit, stSpinEdit, stSpinEdit,
                                       stSpinEdit,     stCheckBox,    stCheckBox,    stText,     stGroupTitle};
  // Twelve of the fifteen entries have an editor. stEdit has three of them, so it comes up about
  // once in five.
  return kStyles[Rng() % (sizeof(kStyles) / sizeof(kStyles[0]))];
}

void FillCombo(TCell& Cell, std::mt19937& Rng) {
  const int Source = Rng() % 3;
  // One list in four has up to 29 items, the others 0 to 4, so empty lists are common.
  const int Count = (Rng() % 4 == 0) ? static_cast<int>(Rng() % 30) : static_cast<int>(Rng() % 5);
  for (int i = 0; i < Count; ++i) {
    const AnsiString Text = AnsiString("Item ") + i;
    // The three sources give items without an object, with a small integer from 0 to 6, or with a
    // made-up address (8 for the first item, 16 for the second). Those addresses point to nothing
    // and must not be dereferenced.
    if (Source == 0) Cell.Items->Add(Text);
    else if (Source == 1) Cell.AddObject(Text, static_cast<int>(Rng() % 7));
    else Cell.AddObject(Text, reinterpret_cast<void*>(static_cast<std::uintptr_t>(8 * (i + 1))));
  }
  // Gives -1 to Count + 1. With 4 items the range is -1 to 5, where 4 and 5 lie past the list. The
  // cast comes before the subtraction so that 0 becomes -1 and not a huge unsigned number.
  Cell.ItemIndex = static_cast<int>(Rng() % (Count + 3)) - 1;
  Cell.ComboStyle = Rng() % 3 == 0 ? csDropDown : csDropDownList;
  Cell.Sorted = Rng() % 8 == 0;
}

void FillSpin(TCell& Cell, std::mt19937& Rng) {
  Cell.CommaShow = Rng() % 2 == 0;
  Cell.Increment = 1 + static_cast<int>(Rng() % 5);
  Cell.Wrap = Rng() % 4 == 0;
  Cell.Thousands = Rng() % 2 == 0;
  if (Cell.CommaShow) {
    Cell.CommaPostDecimalMax = static_cast<int>(Rng() % 5);
    // The lower bound falls between -100.0 and 100.0 in tenths, and the upper one up to 10000.0
    // above it, except that one cell in ten gets an upper bound 1.0 below the lower.
    Cell.CommaMin = static_cast<int>(Rng() % 2001) / 10.0 - 100.0;
    Cell.CommaMax = Cell.CommaMin + static_cast<int>(Rng() % 100001) / 10.0;
    if (Rng() % 10 == 0) Cell.CommaMax = Cell.CommaMin - 1.0;
    Cell.CommaPosition = Cell.CommaMin + static_cast<int>(Rng() % 1000) / 10.0;
    Cell.Text = "";
    return;
  }
  const int Low = static_cast<int>(Rng() % 65536) - 32768;
  // Half the cells get a narrow range of at most 199, the rest an unrelated bound that may lie
  // below Low. Only the narrow case can pass 32767, hence the one-sided cap below.
  const int High = Rng() % 2 ? Low + static_cast<int>(Rng() % 200) : static_cast<int>(Rng() % 65536) - 32768;
  Cell.Min = static_cast<short>(Low);
  Cell.Max = static_cast<short>(High > 32767 ? 32767 : High);
  // Position is not held to Max: with Min 100 and Max 110 it can still be 149.
  Cell.Position = static_cast<short>(Cell.Min + static_cast<int>(Rng() % 50));
  Cell.Text = AnsiString(static_cast<int>(Cell.Position));
}

}  // namespace

void TRandomCellFactory::Fill(TCell& Cell, unsigned Seed) {
  std::mt19937 Rng(Seed);
  Cell.Clear();
  Cell.Style = PickStyle(Rng);
  Cell.Text = Pick(Rng);
  Cell.Enabled = Rng() % 10 != 0;
  Cell.Selectable = Rng() % 20 != 0;
  Cell.ReadOnly = Rng() % 10 == 0;
  Cell.MaxLength = Rng() % 8 == 0 ? static_cast<int>(3 + Rng() % 8) : 0;
  Cell.ShowHint = Rng() % 4 == 0;
  Cell.Hint = Cell.ShowHint ? "hint" : "";
  switch (Cell.Style) {
    case stComboBox: FillCombo(Cell, Rng); break;
    case stSpinEdit: FillSpin(Cell, Rng); break;
    case stCheckBox: Cell.Checked = Rng() % 2 == 0; break;
    case stGroupTitle: Cell.GroupState = static_cast<int>(Rng() % 5); break;
    default: break;
  }
}
