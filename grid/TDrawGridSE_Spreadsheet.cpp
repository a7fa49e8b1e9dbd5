// The keyboard models: what a key pressed in an editor or on the grid
// does (DecideCellKey, the one decision), the cell moves of the
// spreadsheet keys, Escape's revert, the check-box cell's click and the
// editors' key claims.
//
// Every action may reach host code (the cell events, a spin bound, the
// change events); each stops as soon as the grid is gone.
#include <algorithm>

#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/grid/TDrawGridSE.h"
#include "drawgridse/grid/TOpenEditor.h"
#include "drawgridse/platform/controls/ControlMessages.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/controls/TForm.h"

namespace dgse {

// --- The model -------------------------------------------------------------------

void TDrawGridSE::SetKeyboardModel(TKeyboardModel Value) {
  FKeyboardModel = Value;
  ApplyKeyModel();
}

void TDrawGridSE::ApplyKeyModel() { OpenEditor().ClaimKeys(FKeyboardModel == kmSpreadsheet); }

// --- The decision ------------------------------------------------------------------

TDrawGridSE::TCellKeyAction TDrawGridSE::DecideCellKey(Word Key, TShiftState Shift, bool FromEditor) {
  using A = TCellKeyAction;
  const bool Ctrl = Shift.Contains(ssCtrl);
  const bool Shifted = Shift.Contains(ssShift);
  if (Shift.Contains(ssAlt)) return A::Classic;
  if (Ctrl && !Shifted && ClipboardKeysOn() && !EditorHoldsSelection()) {
    if (Key == 'C') return A::Copy;
    if (Key == 'X') return A::Cut;
    if (Key == 'V') return A::Paste;
  }
  if (FKeyboardModel != kmSpreadsheet) return A::Classic;
  if (Ctrl) {
    if (Shifted) return A::Classic;
    if (Key == VK_HOME) return A::First;
    if (Key == VK_END) return A::Last;
    return A::Classic;
  }
  if (Key == VK_RETURN) return Shifted ? A::ReturnUp : A::ReturnDown;
  if (Shifted) return A::Classic;
  switch (Key) {
    case VK_UP: return A::Up;
    case VK_DOWN: return A::Down;
    case VK_LEFT: return CaretAtEdge(false) ? A::Left : A::Classic;
    case VK_RIGHT: return CaretAtEdge(true) ? A::Right : A::Classic;
    case VK_PRIOR: return A::PageUp;
    case VK_NEXT: return A::PageDown;
    case VK_ESCAPE: return OpenEditor() && !EditorShowsStoredValue() ? A::Revert : A::PassOn;
    // A check box that holds the focus toggles on Space itself.
    case VK_SPACE: return !FromEditor && FCheckBox && FCheckBox->GetEnabled() ? A::ToggleCheckBox : A::Classic;
    default: return A::Classic;
  }
}

bool TDrawGridSE::TakeCellKey(Word Key, TShiftState Shift, bool FromEditor) {
  using A = TCellKeyAction;
  const int ACol = GetCol();
  const int ARow = GetRow();
  // A move to where the cell already is does nothing; Return, with no
  // cell to go to, still commits: the cell is entered again.
  auto Move = [&](TGridCoord Target) {
    if (!IsCurrent(Target.X, Target.Y)) GoToCell(Target);
  };
  auto OrHere = [&](TGridCoord Next) { return Next.X >= 0 ? Next : TGridCoord{ACol, ARow}; };
  switch (DecideCellKey(Key, Shift, FromEditor)) {
    case A::Classic: return false;
    case A::Up: Move(NextReachable(ACol, ARow, 0, -1)); break;
    case A::Down: Move(NextReachable(ACol, ARow, 0, 1)); break;
    case A::Left: Move(NextReachable(ACol, ARow, -1, 0)); break;
    case A::Right: Move(NextReachable(ACol, ARow, 1, 0)); break;
    case A::First: Move(EndTarget(false)); break;
    case A::Last: Move(EndTarget(true)); break;
    case A::PageUp: Move(PageTarget(-1)); break;
    case A::PageDown: Move(PageTarget(1)); break;
    case A::ReturnDown: GoToCell(OrHere(NextReachable(ACol, ARow, 0, 1))); break;
    case A::ReturnUp: GoToCell(OrHere(NextReachable(ACol, ARow, 0, -1))); break;
    case A::Revert: RevertEditor(); break;
    case A::PassOn: PassKeyToHost(Key); break;
    case A::ToggleCheckBox: FCheckBox->Toggle(); break;
    case A::Copy: CopyToClipboard(); break;
    case A::Cut: CutToClipboard(); break;
    case A::Paste: PasteFromClipboard(); break;
  }
  return true;
}

void TDrawGridSE::CellKey(TObject*, Word& Key, TShiftState Shift) {
  if (TakeCellKey(Key, Shift, true)) Key = 0;
}

// --- What the open editor shows ----------------------------------------------------

// An editor without a caret is at both edges.
bool TDrawGridSE::CaretAtEdge(bool AtEnd) {
  int SelStart = 0;
  int SelLength = 0;
  int Length = 0;
  if (!OpenEditor().TextSelection(SelStart, SelLength, Length)) return true;
  return SelLength == 0 && SelStart == (AtEnd ? Length : 0);
}

// A whole text selected, as an edit opens, is the cell's value and no
// choice of the user's: the grid's clipboard keys act on the cell then.
bool TDrawGridSE::EditorHoldsSelection() {
  int SelStart = 0;
  int SelLength = 0;
  int Length = 0;
  if (!OpenEditor().TextSelection(SelStart, SelLength, Length)) return false;
  return SelLength > 0 && SelLength < Length;
}

// As the editor's load showed the stored cell: the text (a spin cell's
// last), a combo's item, the check state.
bool TDrawGridSE::EditorShowsStoredValue() {
  const TCell* Cell = GetCell(FEditState.Open.X, FEditState.Open.Y);
  return !Cell || OpenEditor().ShowsValueOf(*Cell);
}

// The stored value goes back into the editor as the user would put it
// there: the edits' and the check box's own events report it (OnEditChange,
// OnEllipseEditChange, OnSpinEditChange, OnCheckBoxClick); a combo box set
// by code reports nothing, so its change is reported here. The editor
// stays open on its cell.
void TDrawGridSE::RevertEditor() {
  const TCell* Stored = GetCell(FEditState.Open.X, FEditState.Open.Y);
  if (!Stored) return;
  const TCell Cell(*Stored);  // host code below may resize the store
  OpenEditor().Revert(*this, Cell);
}

// Escape that the grid has no use for goes where it would have gone had
// the grid not claimed it: to the form's dialog keys (a Cancel button),
// else, as every key the grid does not keep, to the parent's window.
void TDrawGridSE::PassKeyToHost(Word Key) {
  const LPARAM Data = MakeKeyData(false, false, false);
  const TControlRef Alive(this);
  if (TForm* Form = GetParentForm(); Form && Form->Perform(CM_DIALOGKEY, Key, Data) != 0) return;
  if (!Alive) return;
  if (TWinControl* Parent = GetParent()) PostMessageA(Parent->GetHandle(), WM_KEYDOWN, Key, Data);
}

// --- Moves -------------------------------------------------------------------------

bool TDrawGridSE::KeyCanReach(int ACol, int ARow) {
  if (ACol < GetFixedCols() || ARow < GetFixedRows() || ACol >= GetColCount() || ARow >= GetRowCount())
    return false;
  const TCell* Cell = GetCell(ACol, ARow);
  return Cell && Cell->Selectable && Cell->Style != stText;
}

// Without a current cell every move starts at the first reachable cell.
TGridCoord TDrawGridSE::NextReachable(int ACol, int ARow, int DX, int DY) {
  if (!HasCurrentCell()) return EndTarget(false);
  for (int C = ACol + DX, R = ARow + DY; C >= 0 && R >= 0 && C < GetColCount() && R < GetRowCount();
       C += DX, R += DY)
    if (KeyCanReach(C, R)) return TGridCoord{C, R};
  return TGridCoord{-1, -1};
}

// A page of rows (those fully in view) in the current column; where that
// row cannot be reached, the next one further on, else the nearest one on
// the way back.
TGridCoord TDrawGridSE::PageTarget(int Direction) {
  if (!HasCurrentCell()) return EndTarget(false);
  const int Page = std::max(1, GetVisibleRowCount());
  const int Col = GetCol();
  const int Row = GetRow();
  const int Aim = std::clamp(Row + Direction * Page, GetFixedRows(), GetRowCount() - 1);
  if (KeyCanReach(Col, Aim)) return TGridCoord{Col, Aim};
  const TGridCoord Further = NextReachable(Col, Aim, 0, Direction);
  if (Further.X >= 0) return Further;
  for (int R = Aim - Direction; R != Row && R >= 0 && R < GetRowCount(); R -= Direction)
    if (KeyCanReach(Col, R)) return TGridCoord{Col, R};
  return TGridCoord{-1, -1};
}

// The first (or last) reachable cell in reading order.
TGridCoord TDrawGridSE::EndTarget(bool Last) {
  const int Cols = GetColCount();
  const long long First = static_cast<long long>(GetFixedRows()) * Cols;
  const long long End = static_cast<long long>(GetRowCount()) * Cols;
  for (long long I = 0; I < End - First; ++I) {
    const long long At = Last ? End - 1 - I : First + I;
    const int C = static_cast<int>(At % Cols);
    const int R = static_cast<int>(At / Cols);
    if (KeyCanReach(C, R)) return TGridCoord{C, R};
  }
  return TGridCoord{-1, -1};
}

// As Tab goes: the grid takes the focus, the view moves to the cell (the
// open editor follows its own cell meanwhile), and SetActiveCell commits
// the editor and opens the cell's.
void TDrawGridSE::GoToCell(TGridCoord Target) {
  if (Target.X < 0 || Target.Y < 0) return;
  const TControlRef Alive(this);
  if (CanFocus()) SetFocus();
  if (!Alive) return;
  ClampInView(Target);
  if (!Alive) return;
  SetActiveCell(Target.X, Target.Y);
}

// --- The check-box cell's box ----------------------------------------------------------

// The box lies where the static paint draws its bitmap, and where the
// editor's own box comes to lie: a pixel in from the cell's left edge,
// centred on its height. The press has already made the cell current
// (SelectCell) and removed the editor of the cell left; the cell's editor
// opens now, not at the next paint, so that the toggle is the editor's as
// a click on it would be.
void TDrawGridSE::ToggleCheckBoxAt(int X, int Y) {
  if (FKeyboardModel != kmSpreadsheet) return;
  const TGridCoord At = MouseCoord(X, Y);
  if (!IsCurrent(At.X, At.Y)) return;
  const TCell* Cell = GetCell(At.X, At.Y);
  if (!Cell || Cell->Style != stCheckBox || !Cell->Enabled) return;
  const TRect R = CellRect(At.X, At.Y);
  constexpr int Size = TCustomCheckBox::kBoxSize;
  const int Top = R.Top + (R.Height() - Size) / 2;
  if (!TRect(R.Left + 1, Top, R.Left + 1 + Size, Top + Size).Contains(TPoint(X, Y))) return;
  const TControlRef Alive(this);
  if (!(FCheckBox && FEditState.Open == At)) {
    // The activation paint the press asked for, now; SetActiveCell would
    // report a removal of the editor that the press already removed.
    RequestActivation(At.X, At.Y);
    const TFlagGuard Activating(this, FSettingActiveCell);
    DrawCell(At.X, At.Y, R, TGridDrawState() << gdSelected);
  }
  if (!Alive || !FCheckBox || !(FEditState.Open == At) || !FCheckBox->GetEnabled()) return;
  FCheckBox->Toggle();
}

}  // namespace dgse
