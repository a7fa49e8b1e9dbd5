#pragma once
// TCell: everything the grid keeps for one cell position: the text, the cell
// kind (Style), the cell's font and one group of settings for each editor
// kind. A plain value class with public data members; the grid and the
// application read and write them directly.
//
// Ownership: a cell owns its Font and its Items list and deletes both; no two
// cells ever share either. WertList and PointerList are held by value.
// Copying is always deep and never carries a pending activation (Activate);
// there is deliberately no move: a cell that changes place is copied by the
// same rules, so it also loses DisplayText and a combo cell takes its Text
// from its ItemIndex again.
//
// Item source of a combo cell: WertList if it is not empty, else PointerList
// if it is not empty, else Items. ItemIndex and GetComboBoxText count in it.
#include "drawgridse/cell/TCellStyle.h"
#include "drawgridse/cell/TComboList.h"
#include "drawgridse/cell/TComboPointer.h"
#include "drawgridse/cell/TComboWert.h"
#include "drawgridse/platform/core/AnsiString.h"
#include "drawgridse/platform/stdctrls/ComboBoxStyle.h"

namespace dgse {

class TFont;
class TStringList;

class TCell {
public:
  TCell();
  TCell(const TCell& Src);
  ~TCell();

  // Deep copy of *Src into this cell; a null Src leaves the cell as it is.
  TCell& operator=(const TCell* Src);
  TCell& operator=(const TCell& Src);

  // Back to the defaults, except DisplayText, Font, MaxLength and UserData4.
  void Clear();

  // Text of item Index of the item source in force; the empty text when
  // there is no such item. In the two value lists an Index <= 0 reaches the
  // first item, so "no selection" (-1) reads as the first entry.
  AnsiString GetComboBoxText(int Index) const;

  void AddObject(AnsiString Text, int Wert);
  void AddObject(AnsiString Text, void* Pointer);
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
  bool ParentFont = true;  // false: painted with Font instead of the grid's font
  TFont* Font;             // owned; its colour is the cell's text colour
  AnsiString Hint;
  bool ShowHint = false;
  TCellStyle Style = stEdit;
  bool ReadOnly = false;
  int MaxLength = 0;  // 0: no limit
  int ItemIndex = -1;
  bool Sorted = false;
  TComboBoxStyle ComboStyle = csDropDownList;
  TStringList* Items;  // owned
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
  void CopyPlainFieldsFrom(const TCell& Src);
};

// A default cell (record, font, string list and the allocator's share) must
// stay within 256 bytes, and a grid stores a million of them. On 64-bit
// targets that is 160 for the record (the fields' own alignment in their
// fixed order; nothing to gain without reordering) plus two 48-byte blocks
// for the font and the list, with no margin left: this guards the record's
// part (bench_cell_memory measures the whole).
static_assert(sizeof(void*) != 8 || sizeof(TCell) <= 160, "TCell has outgrown its memory budget");

}  // namespace dgse
