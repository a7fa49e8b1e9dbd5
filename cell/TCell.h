#pragma once
// TCell: everything the grid keeps for one cell position: the text, the cell
// kind (Style), the cell's font and one group of settings for each editor
// kind. A plain value class with public data members; the grid and the
// application read and write them directly.
//
// Font and Items: a cell reaches its font and its item list as through a
// pointer (Cell.Font->SetColor(clRed), Cell.Items->Add("x"), a TFont* of
// its own from Cell.Font) and owns whatever it made. Until a cell is about
// to change them it shares one default font and one empty list with every
// other such cell (TSharedDefault): a grid of a million default cells holds
// two such objects, not two million. WertList and PointerList are held by
// value.
//
// Copying is always deep as far as anyone can see: a copy never shares a
// change with its original, either way; an assignment keeps the target's own
// font and list objects and gives them the source's content. It never carries
// a pending activation (Activate). Moving is what the store does when it
// grows: the record takes its font and list objects along instead of
// copying them, and otherwise follows the copy's rules, so it also loses
// DisplayText and a combo cell takes its Text from its ItemIndex again.
//
// Item source of a combo cell: WertList if it is not empty, else PointerList
// if it is not empty, else Items. ItemIndex and GetComboBoxText count in it.
#include "drawgridse/cell/TCellStyle.h"
#include "drawgridse/cell/TComboList.h"
#include "drawgridse/cell/TComboPointer.h"
#include "drawgridse/cell/TComboWert.h"
#include "drawgridse/cell/TSharedDefault.h"
#include "drawgridse/platform/core/AnsiString.h"
#include "drawgridse/platform/core/ComboBoxStyle.h"
#include "drawgridse/platform/core/TStringList.h"
#include "drawgridse/platform/graphics/TFont.h"

namespace dgse {

class TCell {
public:
  TCell();
  TCell(const TCell& Src);
  // No move assignment: an assignment keeps the target's own font and list
  // objects (host code may hold them), so it copies into them either way.
  TCell(TCell&& Src) noexcept;
  ~TCell();

  // Deep copy of *Src into this cell; a null Src leaves the cell as it is.
  TCell& operator=(const TCell* Src);
  TCell& operator=(const TCell& Src) { return operator=(&Src); }

  // Back to the defaults, except DisplayText, Font, MaxLength and UserData4.
  void Clear();

  // Text of item Index of the item source in force; the empty text when
  // there is no such item. In the two value lists an Index <= 0 reaches the
  // first item, so "no selection" (-1) reads as the first entry.
  AnsiString GetComboBoxText(int Index) const;

  void AddObject(AnsiString AText, int Wert);
  void AddObject(AnsiString AText, void* Pointer);
  // ItemIndex := position of the last entry carrying the value; unchanged
  // when no entry does.
  void AddObjectItemIndex(int Wert);
  void AddObjectItemIndex(void* Pointer);

  // Fields in their fixed order; the comment gives what the grid does with
  // them where the name does not say it.
  AnsiString Text;
  AnsiString DisplayText;  // Text as last painted, cut with "..."; kept by the painting only
  bool TextCut = false;    // the last painting had to cut Text
  bool Activate = false;   // one-shot: the next painting opens the editor
  bool Selectable = true;
  int UserData1 = 0;
  int UserData2 = 0;
  bool Enabled = true;
  bool ParentFont = true;      // false: painted with Font instead of the grid's font
  TSharedDefault<TFont> Font;  // its colour is the cell's text colour
  AnsiString Hint;
  bool ShowHint = false;
  TCellStyle Style = stEdit;
  bool ReadOnly = false;
  int MaxLength = 0;  // 0: no limit
  int ItemIndex = -1;
  bool Sorted = false;
  TComboBoxStyle ComboStyle = csDropDownList;
  TSharedDefault<TStringList> Items;
  TComboList<TComboWert> WertList;
  TComboList<TComboPointer> PointerList;
  short Max = 100;  // Max before Min, as the editor settings are laid out
  short Min = 0;
  short Position = 0;  // = Min
  int Increment = 1;
  bool Thousands = true;
  bool Wrap = false;
  bool CommaShow = false;  // true: the spin editor works in its decimal mode
  int CommaPostDecimalMax = 0;
  double CommaPosition = 0.0;  // = CommaMin
  double CommaMin = 0.0;
  double CommaMax = 100.0;
  bool Checked = false;
  int GroupState = 2;  // 1 plus box, 2 minus box, 3 grey plus box, other grey minus box
  bool UserFlag = false;
  int UserData3 = 0;
  int UserData4 = 0;

private:
  void CopyItemsFrom(const TCell& Src);
  void CopyFontFrom(const TCell& Src);
  void CopyPlainFieldsFrom(const TCell& Src);
};

// A default cell is its record alone (its font and list are the shared
// ones), and a grid stores a million of them within 168 bytes each. On
// 64-bit targets the record is 160 bytes: the fields' own alignment in their
// fixed order, nothing to gain without reordering. This guards the record;
// bench_cell_memory measures the whole.
static_assert(sizeof(void*) != 8 || sizeof(TCell) <= 160, "TCell has outgrown its memory budget");

}  // namespace dgse
