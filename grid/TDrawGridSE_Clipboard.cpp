// The clipboard: cells copied, cut and pasted as tab-separated text
// (TTabularText), each value by its cell's style.
//
// Paste and cut fire the grid's change events (OnEditChange, ...), and the
// host may change the store or destroy the grid there: each cell is looked
// up again, and the work stops once the grid is gone.
#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/grid/TDrawGridSE.h"
#include "drawgridse/grid/TOpenEditor.h"
#include "drawgridse/grid/TTabularText.h"
#include "drawgridse/platform/controls/TClipboard.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "drawgridse/platform/core/TStringList.h"

namespace dgse {

namespace {

// Text without blanks around it and without the locale's grouping
// character, as the spin edit reads a number.
std::string NumberDigits(const AnsiString& Value) {
  std::string Digits(Trim(Value).view());
  std::erase(Digits, FormatSettings().ThousandSeparator);
  return Digits;
}

// Decimal digits after an optional sign: an integer however long.
bool IsLongInteger(std::string_view Text, bool& Negative) {
  Negative = !Text.empty() && Text.front() == '-';
  if (!Text.empty() && (Text.front() == '-' || Text.front() == '+')) Text.remove_prefix(1);
  return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](char Ch) { return Ch >= '0' && Ch <= '9'; });
}

// An integer as the spin edit takes a typed one: beyond any integer type it
// saturates rather than wrapping.
bool ReadInteger(const std::string& Digits, long long& Value) {
  if (TryStrToInt64(AnsiString(Digits), Value)) return true;
  bool Negative = false;
  if (!IsLongInteger(Digits, Negative)) return false;
  Value = Negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
  return true;
}

bool ReadBoolean(const AnsiString& Value, bool& Checked) {
  const AnsiString Word = LowerCase(Trim(Value));
  if (Word == "1" || Word == "true" || Word == "yes") {
    Checked = true;
    return true;
  }
  if (Word == "0" || Word == "false" || Word == "no") {
    Checked = false;
    return true;
  }
  return false;
}

// Each way of putting a value into a cell computes the new fields first
// and assigns them together, so a refused value leaves the cell whole.
bool PasteText(TCell& Cell, const AnsiString& Value, bool& Changed, TPasteRejection& Reason) {
  if (Cell.ReadOnly) {
    Reason = prReadOnly;
    return false;
  }
  if (Cell.Style == stEdit && Cell.MaxLength > 0 && Value.Length() > Cell.MaxLength) {
    Reason = prTooLong;
    return false;
  }
  Changed = Cell.Text != Value;
  Cell.Text = Value;
  return true;
}

// The item whose text is the value, exactly; an empty value chooses none.
bool PasteComboItem(TCell& Cell, const AnsiString& Value, bool& Changed, TPasteRejection& Reason) {
  int Index = -1;
  if (!Value.IsEmpty()) {
    const int Count = TDrawGridSE::ComboItemCount(Cell);
    for (int I = 0; I < Count && Index < 0; ++I)
      if (Cell.GetComboBoxText(I) == Value) Index = I;
    if (Index < 0) {
      Reason = prNoSuchItem;
      return false;
    }
  }
  Changed = Cell.ItemIndex != Index || Cell.Text != Value;
  Cell.ItemIndex = Index;
  Cell.Text = Value;
  return true;
}

// Integer mode: the 16-bit position within Min..Max, its text the number;
// decimal mode: CommaPosition within CommaMin..CommaMax, its text shown
// with the cell's decimals (grouped with Thousands), as the spin edit
// leaves them on its way out.
bool PasteNumber(TCell& Cell, const AnsiString& Value, bool& Changed, TPasteRejection& Reason) {
  if (Cell.ReadOnly) {
    Reason = prReadOnly;
    return false;
  }
  const std::string Digits = NumberDigits(Value);
  if (!Cell.CommaShow) {
    long long Typed = 0;
    if (!ReadInteger(Digits, Typed)) {
      Reason = prNotANumber;
      return false;
    }
    const long long Lo = std::min(Cell.Min, Cell.Max);
    const long long Hi = std::max(Cell.Min, Cell.Max);
    const auto Position = static_cast<short>(std::clamp(Typed, Lo, Hi));
    const AnsiString Text = IntToStr(static_cast<int>(Position));
    Changed = Cell.Position != Position || Cell.Text != Text;
    Cell.Position = Position;
    Cell.Text = Text;
    return true;
  }
  double Number = 0.0;
  if (!TryStrToFloat(AnsiString(Digits), Number)) {
    Reason = prNotANumber;
    return false;
  }
  Number = std::clamp(Number, std::min(Cell.CommaMin, Cell.CommaMax), std::max(Cell.CommaMin, Cell.CommaMax));
  const AnsiString Text = FloatToStrF(Number, Cell.Thousands ? ffNumber : ffFixed, 15, Cell.CommaPostDecimalMax);
  Changed = Cell.CommaPosition != Number || Cell.Text != Text;
  Cell.CommaPosition = Number;
  Cell.Text = Text;
  return true;
}

bool PasteCheck(TCell& Cell, const AnsiString& Value, bool& Changed, TPasteRejection& Reason) {
  bool Checked = false;
  if (!ReadBoolean(Value, Checked)) {
    Reason = prNotABoolean;
    return false;
  }
  Changed = Cell.Checked != Checked;
  Cell.Checked = Checked;
  return true;
}

// The value a cleared cell holds: no text, no item, the spin's lower
// bound (its value as a new cell has it), unchecked.
AnsiString ClearedValue(const TCell& Cell) {
  switch (Cell.Style) {
    case stSpinEdit:
      return Cell.CommaShow ? FloatToStrF(std::min(Cell.CommaMin, Cell.CommaMax), ffGeneral, 17, 0)
                            : IntToStr(static_cast<int>(std::min(Cell.Min, Cell.Max)));
    case stCheckBox: return "0";
    default: return AnsiString();
  }
}

}  // namespace

// --- Values --------------------------------------------------------------------

int TDrawGridSE::ComboItemCount(const TCell& Cell) {
  if (!Cell.WertList.empty()) return static_cast<int>(Cell.WertList.size());
  if (!Cell.PointerList.empty()) return static_cast<int>(Cell.PointerList.size());
  return Cell.Items->GetCount();
}

// What the static paint shows, but whole: a combo cell's item text (its
// Text while it names no item), a spin cell's text, the check state.
AnsiString TDrawGridSE::ShownValue(const TCell& Cell) {
  switch (Cell.Style) {
    case stComboBox:
      if (Cell.ItemIndex >= 0 && Cell.ItemIndex < ComboItemCount(Cell))
        return Cell.GetComboBoxText(Cell.ItemIndex);
      return Cell.Text;
    case stCheckBox: return Cell.Checked ? "1" : "0";
    default: return Cell.Text;
  }
}

// The stored cell still holds the value from before the edit; the user
// copies what the editor shows.
AnsiString TDrawGridSE::ClipboardValue(int ACol, int ARow) {
  const TCell* Cell = GetCell(ACol, ARow);
  if (!Cell) return AnsiString();
  if (!OpenEditor() || !(FEditState.Open == TGridCoord{ACol, ARow})) return ShownValue(*Cell);
  TCell Edited(*Cell);
  PeekEditorValue(Edited);
  return ShownValue(Edited);
}

bool TDrawGridSE::PasteInto(TCell& Cell, const AnsiString& Value, bool& Changed, TPasteRejection& Reason) {
  Changed = false;
  if (!TOpenEditor::HasEditor(Cell.Style)) {
    Reason = prNotEditable;
    return false;
  }
  if (!Cell.Enabled) {
    Reason = prDisabled;
    return false;
  }
  switch (Cell.Style) {
    case stComboBox: return PasteComboItem(Cell, Value, Changed, Reason);
    case stSpinEdit: return PasteNumber(Cell, Value, Changed, Reason);
    case stCheckBox: return PasteCheck(Cell, Value, Changed, Reason);
    default: return PasteText(Cell, Value, Changed, Reason);
  }
}

// --- Events ----------------------------------------------------------------------

// The event a user's change of the cell's editor fires, with the grid as
// Sender: no editor made this change.
void TDrawGridSE::FireCellChange(int ACol, int ARow) {
  TCell* Cell = GetCell(ACol, ARow);
  if (!Cell) return;
  const TCellEvent* Event = nullptr;
  switch (Cell->Style) {
    case stEdit: Event = &OnEditChange; break;
    case stComboBox: Event = &OnComboBoxChange; break;
    case stEllipseEdit: Event = &OnEllipseEditChange; break;
    case stSpinEdit: Event = &OnSpinEditChange; break;
    case stCheckBox: Event = &OnCheckBoxClick; break;
    default: return;
  }
  if (*Event) (*Event)(this, *Cell, ACol, ARow);
}

// A value past the grid's edge has no cell: the handler gets the grid's
// empty cell, reset first, as OnExit does without a current cell.
void TDrawGridSE::ReportRejected(int ACol, int ARow, const AnsiString& Value, TPasteRejection Reason) {
  if (!OnPasteRejected) return;
  TCell* Cell = GetCell(ACol, ARow);
  if (!Cell) {
    FNoCell = TCell();
    Cell = &FNoCell;
  }
  OnPasteRejected(this, *Cell, ACol, ARow, Value, Reason);
}

// --- Copy, paste, cut --------------------------------------------------------------

void TDrawGridSE::CopyToClipboard() {
  if (!HasCurrentCell()) return;
  TGridRect Range{GetCol(), GetRow(), GetCol(), GetRow()};
  if (GetOptions().Contains(goRangeSelect)) Range = GetSelection();
  TTabularText::TRows Rows;
  for (int R = Range.Top; R <= Range.Bottom; ++R) {
    TTabularText::TRow& Row = Rows.emplace_back();
    for (int C = Range.Left; C <= Range.Right; ++C) Row.push_back(ClipboardValue(C, R));
  }
  Clipboard()->SetAsText(TTabularText::Format(Rows));
}

void TDrawGridSE::PasteFromClipboard() {
  if (!HasCurrentCell()) return;
  const TTabularText::TRows Rows = TTabularText::Parse(Clipboard()->GetAsText());
  if (Rows.empty()) return;
  const TGridCoord From{GetCol(), GetRow()};
  ChangeCellsCommitted([&] {
    const TControlRef Alive(this);
    for (std::size_t I = 0; I < Rows.size(); ++I) {
      for (std::size_t J = 0; J < Rows[I].size(); ++J) {
        const int C = From.X + static_cast<int>(J);
        const int R = From.Y + static_cast<int>(I);
        const AnsiString& Value = Rows[I][J];
        TCell* Cell = GetCell(C, R);
        bool Changed = false;
        TPasteRejection Reason = prOutsideGrid;
        if (!Cell || !PasteInto(*Cell, Value, Changed, Reason)) ReportRejected(C, R, Value, Reason);
        else if (Changed) FireCellChange(C, R);
        if (!Alive) return false;
      }
    }
    return true;
  });
}

// Only the cells a paste could change are cleared; the others keep their
// values (and report nothing).
void TDrawGridSE::CutToClipboard() {
  if (!HasCurrentCell()) return;
  CopyToClipboard();
  TGridRect Range{GetCol(), GetRow(), GetCol(), GetRow()};
  if (GetOptions().Contains(goRangeSelect)) Range = GetSelection();
  ChangeCellsCommitted([&] {
    const TControlRef Alive(this);
    for (int R = Range.Top; R <= Range.Bottom; ++R) {
      for (int C = Range.Left; C <= Range.Right; ++C) {
        TCell* Cell = GetCell(C, R);
        if (!Cell) continue;
        bool Changed = false;
        TPasteRejection Reason = prNotEditable;
        if (PasteInto(*Cell, ClearedValue(*Cell), Changed, Reason) && Changed) FireCellChange(C, R);
        if (!Alive) return false;
      }
    }
    return true;
  });
}

// The open editor holds its cell's value until it is committed: cells
// change only after that, and the editor opens again on the cell that was
// current. ChangeCells answers false when a host handler destroyed the
// grid.
void TDrawGridSE::ChangeCellsCommitted(const std::function<bool()>& ChangeCells) {
  const TGridCoord Current{GetCol(), GetRow()};
  const TControlRef Alive(this);
  const bool Reopen = static_cast<bool>(OpenEditor());
  if (Reopen) {
    DeleteZellenKomponente();
    if (!Alive || OpenEditor()) return;
  }
  if (!ChangeCells()) return;
  Invalidate();
  if (Reopen && IsCurrent(Current.X, Current.Y)) SetActiveCell(Current.X, Current.Y);
}

}  // namespace dgse
