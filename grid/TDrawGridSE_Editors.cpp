// The in-place editor lifecycle: the one begin path (ActivateEditor, from
// the activation paint) and the one end path (DeleteZellenKomponente) of an
// edit, the cell events that mark them, the edit's state (FEditState),
// GetKomponenteAt, ResizeAktivFeld and the editor following its cell.
//
//   SelectCell / SetActiveCell -> RequestActivation: the cell marked, the
//       mark of the cell asked for before dropped (a paint that never came,
//       held back by BeginUpdate or by a cell without pixels, leaves none)
//   DrawCell, activation paint, styles 1-5, the current cell only
//       -> ActivateEditor
//       an editor of another cell or kind -> DeleteZellenKomponente first
//       -> copy of the cell -> FEditState.Open := the cell, its style
//       -> the style's editor made to exist (reused for styles 1-4; the
//       check box destroyed and built anew) -> its load steps in their
//       fixed order (LoadEdit ... LoadCheckBox), stopping when a host
//       handler took the editor away -> EnterCell(editor)
//       [-> EnterCellCheckBoxStyle(check box), OnCheckBoxClick held back]
//       -> FollowEditorCell (the layout may have moved during the paint)
//   editor OnEnter -> EnterCell -> OnEnterCell [-> group-title click report]
//   leaving the cell -> DeleteZellenKomponente (nothing without a current
//       cell) FDeletingEditor (scoped) -> the open editor's value into its
//       own cell, while that exists in the editor's style -> delete -> its
//       OnDestroy -> ExitCell -> OnExitCell (Sender = editor)
//       -> OnDeleteCellComponent with the cell looked up again
//   an editor destroyed by anyone else -> OnDestroy -> ExitCell
//       -> OnExitCell -> DeleteZellenKomponente (finds it Deleting(): reads
//       and frees nothing) -> OnDeleteCellComponent; the owner's
//       Notification (TDrawGridSE.cpp) then nulls the member
//   widths, heights -> ColWidthsChanged / RowHeightsChanged
//       -> FollowEditorCell: the editor over its cell, hidden while the
//       cell shows nothing; the fixed counts -> KeepEditWithCurrentCell
//
// The editors lie on the grid's parent, beside the grid, so their positions
// are the grid's position plus the cell's, in the parent's coordinates.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/grid/TDrawGridSE.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/controls/TFlagGuard.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "drawgridse/platform/core/TStringList.h"
#include "drawgridse/platform/graphics/TFont.h"

namespace dgse {

namespace {

// A drop-down longer than this scrolls instead of growing.
constexpr int kMaxDropDownCount = 20;

// Takes a closure of Owner's aside for a scope and puts it back on every
// path out, so a throwing handler cannot leave the host's handler gone for
// good. A handler that destroyed Owner leaves nothing to put it back into.
template <class TEvent>
class TEventAside {
public:
  TEventAside(TControl* Owner, TEvent& Event) : FOwner(Owner), FEvent(Event), FSaved(Event) { FEvent = nullptr; }
  ~TEventAside() {
    if (FOwner) FEvent = FSaved;
  }
  TEventAside(const TEventAside&) = delete;
  TEventAside& operator=(const TEventAside&) = delete;

private:
  TControlRef FOwner;
  TEvent& FEvent;
  TEvent FSaved;
};

// A load is a fixed sequence of steps, and several of them can run host
// code (a change event, the focus moving, the cell events). A handler that
// removes the editor, or destroys the grid, ends the load there: the next
// step would touch a destroyed control.
using TLoadStep = std::function<void()>;

void RunLoad(TControl* Grid, const std::function<bool()>& StillOpen, std::initializer_list<TLoadStep> Steps) {
  const TControlRef Alive(Grid);
  for (const TLoadStep& Step : Steps) {
    if (!Alive || !StillOpen()) return;
    Step();
  }
}

// A grid that lies on no shown form yet (built in code, or being filled
// before its form appears) cannot hand the focus to anything; the editor is
// still opened and loaded, and takes the focus when the user gets there.
template <class TEditor>
void FocusIfEnabled(TEditor* Editor, bool Enabled) {
  Editor->SetEnabled(Enabled);
  if (Editor->GetEnabled() && Editor->CanFocus()) Editor->SetFocus();
}

// The editor's value goes into the cell it edits.
void WriteBack(TDrawGridSEComboBox* Combo, TCell& Cell) {
  Cell.Text = Combo->GetText();
  Cell.ItemIndex = Combo->GetItemIndex();
}

void WriteBack(TDrawGridSEEdit* Edit, TCell& Cell) { Cell.Text = Edit->GetText(); }

void WriteBack(TEditBtn* EditBtn, TCell& Cell) { Cell.Text = EditBtn->GetText(); }

// Blanks, a sign, then decimal digits only: an integer however long.
bool IsDecimalInteger(std::string_view Text, bool& Negative) {
  while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t')) Text.remove_prefix(1);
  while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t')) Text.remove_suffix(1);
  Negative = !Text.empty() && Text.front() == '-';
  if (!Text.empty() && (Text.front() == '-' || Text.front() == '+')) Text.remove_prefix(1);
  return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](char Ch) { return Ch >= '0' && Ch <= '9'; });
}

// A typed integer as the spin edit's 16-bit position: grouped digits are
// read as the up-down reads them, and a number beyond the 16 bits (beyond
// any integer type, even) saturates rather than keeping its low bits (70000
// is not 4464). False for text that is no integer.
bool TypedPosition(const AnsiString& Text, short& Position) {
  const std::string Digits(WithoutThousandSeparators(Text).view());
  long long Typed = 0;
  if (!TryStrToInt64(AnsiString(Digits), Typed)) {
    bool Negative = false;
    if (!IsDecimalInteger(Digits, Negative)) return false;
    Typed = Negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
  }
  Position = static_cast<short>(std::clamp<long long>(Typed, std::numeric_limits<short>::min(),
                                                      std::numeric_limits<short>::max()));
  return true;
}

void WriteBack(TRaSpinEdit* Spin, TCell& Cell) {
  if (Cell.CommaShow) {
    Cell.CommaPosition = Spin->CommaPosition;
    Cell.Text = Spin->GetText();
    return;
  }
  Cell.Position = Spin->GetPosition();
  Cell.Text = AnsiString(static_cast<int>(Cell.Position));
}

void WriteBack(TDrawGridSECheckBox* CheckBox, TCell& Cell) { Cell.Checked = CheckBox->GetChecked(); }

// What an editor still takes from its own text before it is read; only
// the spin edit has such a step.
template <class TEditor>
void FinishEntry(TEditor*, const TCell&) {}

// The control takes a typed number within its bounds only when it is left,
// and a removal without a focus move (the host's commit, the counts, Clear)
// leaves it no chance; so the entry is finished here as on leaving (read,
// bound with the reports, show; again after a real exit it changes
// nothing), and every way out stores the same value. An exception of a
// host's bound handler ends the removal with the editor open, as it does
// when the control is left.
//
// Integer mode: the typed number becomes the position first (saturated to
// 16 bits, see TypedPosition), so that the bounds see what the user typed.
// Text that is no integer keeps the position the control has.
//
// Either way the control's events may run (a bound reported, the text
// following the position), and with them host code.
void FinishEntry(TRaSpinEdit* Spin, const TCell& Cell) {
  if (Cell.CommaShow) {
    Spin->Exit(Spin);
    return;
  }
  short Typed = 0;
  const TControlRef Alive(Spin);
  if (TypedPosition(Spin->GetText(), Typed)) Spin->SetPosition(Typed);
  if (Alive) Spin->Exit(Spin);
}

// One of the editor kinds, already marked as going: its OnDestroy is
// running.
bool IsEditorInItsDestruction(TObject* Sender) {
  if (auto* E = dynamic_cast<TDrawGridSEEdit*>(Sender)) return E->Deleting();
  if (auto* E = dynamic_cast<TDrawGridSEComboBox*>(Sender)) return E->Deleting();
  if (auto* E = dynamic_cast<TEditBtn*>(Sender)) return E->Deleting();
  if (auto* E = dynamic_cast<TRaSpinEdit*>(Sender)) return E->Deleting();
  if (auto* E = dynamic_cast<TDrawGridSECheckBox*>(Sender)) return E->Deleting();
  return false;
}

// Writes the editor's value into the cell at At, when that cell still has
// the editor's Style (else the value goes nowhere), and destroys the
// editor; its OnDestroy fires during the delete, and the grid's
// Notification nulls the member. An editor already in its destruction is
// neither read nor freed. Host code that runs while the entry is finished
// may resize the store (the cell is looked up afresh) or take the editor,
// or the whole grid, away (then there is nothing left to do).
template <class TEditor>
void WriteBackAndDestroy(TDrawGridSE& Grid, TEditor* Editor, TGridCoord At, TCellStyle Style) {
  if (Editor->Deleting()) return;
  auto Into = [&]() -> TCell* {
    TCell* Cell = Grid.GetCell(At.X, At.Y);
    return Cell && Cell->Style == Style ? Cell : nullptr;
  };
  const TControlRef Alive(Editor);
  if (const TCell* Cell = Into()) FinishEntry(Editor, *Cell);
  if (!Alive) return;
  if (TCell* Cell = Into()) WriteBack(Editor, *Cell);
  delete Editor;
}

bool IsEditingStyle(TCellStyle Style) {
  switch (Style) {
    case stEdit:
    case stComboBox:
    case stEllipseEdit:
    case stSpinEdit:
    case stCheckBox: return true;
    default: return false;
  }
}

// Destroys an editor of Grid's without writing it back (one already in its
// destruction is left to whoever destroys it); its OnDestroy still fires.
// False when a host handler reached from there destroyed the grid.
template <class TEditor>
bool DestroyEditor(TControl* Grid, TEditor*& Member) {
  TEditor* Editor = Member;
  if (!Editor) return true;
  const TControlRef Alive(Grid);
  if (!Editor->Deleting()) delete Editor;
  if (!Alive) return false;
  Member = nullptr;
  return true;
}

}  // namespace

// --- Activation ----------------------------------------------------------------

// Where an editor goes over the cell rectangle R: the grid's position plus
// the cell's, plus the single border's width, since R is in the grid's
// client coordinates.
struct TDrawGridSE::TEditorPlace {
  int Top;
  int Left;
  int FullWidth;     // R.Right - R.Left
  int ClippedWidth;  // up to the grid's client width only
  int Height;
};

TDrawGridSE::TEditorPlace TDrawGridSE::PlaceOver(const TRect& R) {
  const int Border = GetBorderStyle() == bsSingle ? 2 : 0;
  const int ClippedRight = std::min(GetClientWidth(), R.Right);
  return TEditorPlace{GetTop() + R.Top + Border, GetLeft() + R.Left + Border, R.Right - R.Left,
                      ClippedRight - R.Left, R.Bottom - R.Top};
}

// The editor loads from a copy of the cell: a host handler reached from a
// load step (a change event, the old check box's removal, the focus) may
// resize the store under the stored record. The removal of an editor left
// open runs host code too, so the cell is looked up again after it.
void TDrawGridSE::ActivateEditor(TCell* Cell, int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  const TControlRef Alive(this);
  if (!CloseOtherEditor(ACol, ARow, Cell->Style) || !Alive) return;
  Cell = GetCell(ACol, ARow);
  if (!Cell || !IsCurrent(ACol, ARow)) return;
  const TCell Source(*Cell);
  FEditState.Open = TGridCoord{ACol, ARow};
  FEditState.OpenStyle = Source.Style;
  FEditState.LaidOver = ARect;
  const TEditorPlace Place = PlaceOver(ARect);
  switch (Source.Style) {
    case stEdit: LoadEdit(Source, Place, AState); break;
    case stComboBox: LoadComboBox(Source, ARow, Place); break;
    case stEllipseEdit: LoadEditBtn(Source, Place); break;
    case stSpinEdit: LoadSpinEdit(Source, Place); break;
    case stCheckBox: LoadCheckBox(Source, Place); break;
    default: break;
  }
  // A column fitted earlier in this paint, or by this very cell, has moved
  // the cell away from the rectangle the paint was given.
  if (Alive) FollowEditorCell();
}

// Only the editor of this cell in this style is the activation's own (the
// edit, combo box, ellipsis and spin edit are reused, the check box is
// built anew); anything else still open goes first, its value into its own
// cell, so that no moment has two editors.
bool TDrawGridSE::CloseOtherEditor(int ACol, int ARow, TCellStyle Style) {
  TControl* Editor = OpenEditor();
  if (!Editor) return true;
  // One that is going (its destruction is running further up) can be
  // neither reused nor removed: no editor opens until it is gone.
  if (IsEditorInItsDestruction(Editor)) return false;
  TControl* OfStyle = nullptr;
  switch (Style) {
    case stEdit: OfStyle = FEdit; break;
    case stComboBox: OfStyle = FComboBox; break;
    case stEllipseEdit: OfStyle = FEditBtn; break;
    case stSpinEdit: OfStyle = FSpinEdit; break;
    case stCheckBox: OfStyle = FCheckBox; break;
    default: break;
  }
  if (Editor == OfStyle && FEditState.Open == TGridCoord{ACol, ARow}) return true;
  const TControlRef Alive(this);
  DeleteZellenKomponente();
  return Alive && OpenEditor() == nullptr;
}

// --- The edit's state ------------------------------------------------------------

TControl* TDrawGridSE::OpenEditor() const {
  if (FComboBox) return FComboBox;
  if (FEdit) return FEdit;
  if (FEditBtn) return FEditBtn;
  if (FSpinEdit) return FSpinEdit;
  return FCheckBox;
}

TGridCoord TDrawGridSE::EditedCell() const {
  return OpenEditor() ? FEditState.Open : TGridCoord{GetCol(), GetRow()};
}

// One request at a time: a cell whose paint never came (BeginUpdate held
// it back, its row or column has no pixels, the current cell moved on)
// must not open an editor, nor report an entered cell, at a later paint.
// The cell is repainted for its activation paint, whatever else moves.
void TDrawGridSE::RequestActivation(int ACol, int ARow) {
  if (!(FEditState.Requested == TGridCoord{ACol, ARow})) DropActivationRequest();
  FEditState.Requested = TGridCoord{ACol, ARow};
  if (TCell* Cell = GetCell(ACol, ARow)) Cell->Activate = true;
  InvalidateCell(ACol, ARow);
}

// The cells an activation paint can wait on: the one asked for last, and
// the current one (a host may mark it by hand). A store that cannot answer
// counts as waiting: painting too much is safe.
bool TDrawGridSE::PaintsWhenHidden() {
  try {
    for (const TGridCoord& At : {FEditState.Requested, TGridCoord{GetCol(), GetRow()}}) {
      if (At.X < 0 || At.Y < 0) continue;
      const TCell* Cell = GetCell(At.X, At.Y);
      if (Cell && Cell->Activate) return true;
    }
    return false;
  } catch (...) {
    return true;
  }
}

// The store keeps records by index, not by position: a request left on a
// record would travel with it to another position. Without a request the
// store is not asked at all.
void TDrawGridSE::DropActivationRequest() {
  const TGridCoord At = FEditState.Requested;
  FEditState.Requested = TGridCoord{-1, -1};
  if (At.X < 0 || At.Y < 0) return;
  if (TCell* Cell = GetCell(At.X, At.Y)) Cell->Activate = false;
}

// An editor still open across a change of ColCount (the removal does
// nothing while there is no current cell) edits the record it was opened
// for; the record kept its index, so its position is that index in the new
// stride, or none when the index now lies in a row's spare slot or beyond.
void TDrawGridSE::FollowEditorRecord(int OldColCount) {
  TGridCoord& At = FEditState.Open;
  if (!OpenEditor() || At.X < 0 || At.Y < 0) return;
  const long long Index = static_cast<long long>(At.Y) * (OldColCount + 1) + At.X;
  const long long Stride = static_cast<long long>(GetColCount()) + 1;
  const TGridCoord Moved{static_cast<int>(Index % Stride), static_cast<int>(Index / Stride)};
  At = Moved.X < GetColCount() && Moved.Y < GetRowCount() ? Moved : TGridCoord{-1, -1};
}

// A request left on a cell that is not current (a stale mark, or one a
// host set by hand) gets the static paint, which drops the mark: only the
// current cell's editor may open.
bool TDrawGridSE::TakesActivationPaint(const TCell& Cell, int ACol, int ARow) {
  if (!((Cell.Activate && Cell.Enabled) || FSettingActiveCell)) return false;
  return !IsEditingStyle(Cell.Style) || IsCurrent(ACol, ARow);
}

template <class TEditor>
TEditor* TDrawGridSE::MakeEditor(TEditor*& Member) {
  if (!Member) {
    Member = new TEditor(this);
    Member->SetVisible(false);
    Member->SetParent(GetParent());
  }
  return Member;
}

void TDrawGridSE::LoadEdit(const TCell& Cell, const TEditorPlace& Place, TGridDrawState AState) {
  TDrawGridSEEdit* Edit = MakeEditor(FEdit);
  RunLoad(this, [=, this] { return FEdit == Edit; },
          {
              [&] { Edit->SetFont(GetFont()); },
              [&] {
                Edit->SetTop(Place.Top);
                Edit->SetLeft(Place.Left);
                Edit->SetWidth(Place.ClippedWidth);
                Edit->SetHeight(Place.Height);
              },
              [&] {
                Edit->OnDestroy = TNotifyEvent(this, &TDrawGridSE::ExitCell);
                Edit->OnEnter = TNotifyEvent(this, &TDrawGridSE::EnterCell);
              },
              [&] { Edit->SetText(Cell.Text); },
              [&] { Edit->GetFont()->Assign(Cell.Font.Source()); },
              [&] { Edit->SetColor(FColorCell); },
              [&] { Edit->OnChange = TNotifyEvent(this, &TDrawGridSE::EditChange); },
              [&] {
                Edit->SetHint(Cell.Hint);
                Edit->SetShowHint(Cell.ShowHint);
              },
              [&] {
                Edit->OnTabDown = TKeyEvent(this, &TDrawGridSE::TabDown);
                Edit->OnCellKey = TKeyEvent(this, &TDrawGridSE::CellKey);
                Edit->SetNavigationKeys(FKeyboardModel == kmSpreadsheet);
              },
              [&] {
                Edit->SetReadOnly(Cell.ReadOnly);
                Edit->SetMaxLength(Cell.MaxLength);
              },
              [&] {
                Edit->SetVisible(true);
                Edit->SetHeight(Place.Height);
              },
              [&] { FocusIfEnabled(Edit, Cell.Enabled); },
              [&] {
                if (AState.Contains(gdSelected)) Edit->SelectAll();
              },
              [&] { EnterCell(Edit); },
          });
}

// Items come from the cell's item source in force: WertList, else
// PointerList, else the strings of Items.
void TDrawGridSE::LoadComboItems(TDrawGridSEComboBox* Combo, const TCell& Cell) {
  if (!Cell.WertList.empty()) {
    Combo->SetDropDownCount(static_cast<int>(Cell.WertList.size()));
    Combo->SetObjectList(Cell.WertList);
  } else if (!Cell.PointerList.empty()) {
    Combo->SetDropDownCount(static_cast<int>(Cell.PointerList.size()));
    Combo->SetObjectList(Cell.PointerList);
  } else {
    Combo->SetDropDownCount(Cell.Items->GetCount());
    Combo->SetItems(Cell.Items.Source());
  }
  if (Combo->GetDropDownCount() > kMaxDropDownCount) Combo->SetDropDownCount(kMaxDropDownCount);
}

// The combo box keeps its own height; the row takes it (the only place the
// grid sets a row height).
void TDrawGridSE::LoadComboBox(const TCell& Cell, int ARow, const TEditorPlace& Place) {
  TDrawGridSEComboBox* Combo = MakeEditor(FComboBox);
  RunLoad(this, [=, this] { return FComboBox == Combo; },
          {
              [&] { Combo->SetFont(GetFont()); },
              [&] { Combo->SetStyle(Cell.ComboStyle); },
              [&] {
                Combo->SetTop(Place.Top);
                Combo->SetLeft(Place.Left);
                Combo->SetWidth(Place.FullWidth);
              },
              [&] { Combo->SetColor(FColorCell); },
              [&] { LoadComboItems(Combo, Cell); },
              [&] { Combo->SetItemIndex(Cell.ItemIndex); },
              [&] { Combo->SetSorted(Cell.Sorted); },
              [&] {
                Combo->OnDestroy = TNotifyEvent(this, &TDrawGridSE::ExitCell);
                Combo->OnEnter = TNotifyEvent(this, &TDrawGridSE::EnterCell);
                Combo->OnChange = TNotifyEvent(this, &TDrawGridSE::ComboBoxChange);
                Combo->OnTabDown = TKeyEvent(this, &TDrawGridSE::TabDown);
                Combo->OnCellKey = TKeyEvent(this, &TDrawGridSE::CellKey);
                Combo->SetNavigationKeys(FKeyboardModel == kmSpreadsheet);
              },
              [&] { SetComboHint(Combo, Cell.Hint, Cell.ShowHint); },
              [&] { Combo->SetVisible(true); },
              [&] { SetRowHeights(ARow, Combo->GetHeight()); },
              [&] { FocusIfEnabled(Combo, Cell.Enabled); },
              [&] { EnterCell(Combo); },
          });
}

void TDrawGridSE::LoadEditBtn(const TCell& Cell, const TEditorPlace& Place) {
  TEditBtn* EditBtn = MakeEditor(FEditBtn);
  RunLoad(this, [=, this] { return FEditBtn == EditBtn; },
          {
              [&] { EditBtn->SetFont(GetFont()); },
              [&] {
                EditBtn->SetTop(Place.Top);
                EditBtn->SetLeft(Place.Left);
                EditBtn->SetWidth(Place.FullWidth);
                EditBtn->SetHeight(Place.Height);
              },
              [&] { EditBtn->SetText(Cell.Text); },
              [&] {
                EditBtn->OnDestroy = TNotifyEvent(this, &TDrawGridSE::ExitCell);
                EditBtn->OnEnter = TNotifyEvent(this, &TDrawGridSE::EnterCell);
              },
              [&] { EditBtn->SetColor(FColorCell); },
              [&] { EditBtn->SetReadOnly(Cell.ReadOnly); },
              [&] {
                EditBtn->OnChange = TNotifyEvent(this, &TDrawGridSE::EllipseEditChange);
                EditBtn->OnTabDown = TKeyEvent(this, &TDrawGridSE::TabDown);
                EditBtn->OnCellKey = TKeyEvent(this, &TDrawGridSE::CellKey);
                EditBtn->SetNavigationKeys(FKeyboardModel == kmSpreadsheet);
                EditBtn->OnClick = TNotifyEvent(this, &TDrawGridSE::EllipseClick);
              },
              [&] {
                EditBtn->SetHint(Cell.Hint);
                EditBtn->SetShowHint(Cell.ShowHint);
              },
              [&] { EditBtn->SetVisible(true); },
              [&] { FocusIfEnabled(EditBtn, Cell.Enabled); },
              [&] { EnterCell(EditBtn); },
          });
}

// The change handler is wired before the value is loaded, so the loading
// may already report changes.
void TDrawGridSE::LoadSpinEdit(const TCell& Cell, const TEditorPlace& Place) {
  TRaSpinEdit* Spin = MakeEditor(FSpinEdit);
  RunLoad(this, [=, this] { return FSpinEdit == Spin; },
          {
              [&] { Spin->SetFont(GetFont()); },
              [&] {
                Spin->SetTop(Place.Top);
                Spin->SetLeft(Place.Left);
                Spin->SetWidth(Place.ClippedWidth);
                Spin->SetHeight(Place.Height);
              },
              [&] {
                Spin->OnDestroy = TNotifyEvent(this, &TDrawGridSE::ExitCell);
                Spin->OnEnter = TNotifyEvent(this, &TDrawGridSE::EnterCell);
              },
              [&] { Spin->SetColor(FColorCell); },
              [&] {
                Spin->OnChange = TNotifyEvent(this, &TDrawGridSE::SpinEditChange);
                Spin->OnOverflow = TSpinValueEvent(this, &TDrawGridSE::SpinEditOverflow);
                Spin->OnUnderflow = TSpinValueEvent(this, &TDrawGridSE::SpinEditUnderflow);
                Spin->OnTabDown = TKeyEvent(this, &TDrawGridSE::TabDown);
                Spin->OnCellKey = TKeyEvent(this, &TDrawGridSE::CellKey);
                Spin->SetNavigationKeys(FKeyboardModel == kmSpreadsheet);
                Spin->SetWheelSteps(FKeyboardModel == kmSpreadsheet);
              },
              [&] {
                Spin->SetHint(Cell.Hint);
                Spin->SetShowHint(Cell.ShowHint);
              },
              [&] { Spin->SetCommaShow(Cell.CommaShow); },
              [&] {
                if (Cell.CommaShow) {
                  Spin->CommaMax = Cell.CommaMax;
                  Spin->CommaMin = Cell.CommaMin;
                  Spin->CommaPostDecimalMax = Cell.CommaPostDecimalMax;
                  Spin->CommaPosition = Cell.CommaPosition;
                } else {
                  Spin->SetMin(Cell.Min);
                  Spin->SetMax(Cell.Max);
                }
              },
              [&] { Spin->SetPosition(Cell.Position); },
              [&] { Spin->SetText(Cell.Text); },
              [&] {
                Spin->SetReadOnly(Cell.ReadOnly);
                Spin->SetIncrement(Cell.Increment);
                Spin->SetThousands(Cell.Thousands);
                Spin->SetWrap(Cell.Wrap);
              },
              [&] { Spin->SetVisible(true); },
              [&] { FocusIfEnabled(Spin, Cell.Enabled); },
              [&] { EnterCell(Spin); },
          });
}

// A new check box at every activation. The old one's removal reaches
// ExitCell (OnExitCell, and OnDeleteCellComponent from the removal it
// starts, which reads nothing from a box in its destruction); null when a
// handler there destroyed the grid.
TDrawGridSECheckBox* TDrawGridSE::RebuildCheckBox() {
  if (!DestroyEditor(this, FCheckBox)) return nullptr;
  return MakeEditor(FCheckBox);
}

void TDrawGridSE::LoadCheckBox(const TCell& Cell, const TEditorPlace& Place) {
  TDrawGridSECheckBox* CheckBox = RebuildCheckBox();
  if (!CheckBox) return;
  RunLoad(this, [=, this] { return FCheckBox == CheckBox; },
          {
              [&] { CheckBox->SetFont(GetFont()); },
              [&] {
                CheckBox->SetTop(Place.Top);
                CheckBox->SetLeft(Place.Left + 1);
                CheckBox->SetWidth(Place.ClippedWidth - 1);
                CheckBox->SetHeight(Place.Height);
              },
              [&] { CheckBox->SetText(Cell.Text); },
              [&] { CheckBox->GetFont()->Assign(Cell.Font.Source()); },
              [&] { CheckBox->SetColor(FColorCell); },
              [&] {
                CheckBox->OnDestroy = TNotifyEvent(this, &TDrawGridSE::ExitCell);
                CheckBox->OnClick = TNotifyEvent(this, &TDrawGridSE::CheckBoxClick);
                CheckBox->OnMouseDown = TMouseEvent(this, &TDrawGridSE::MausDown);
                CheckBox->OnTabDown = TKeyEvent(this, &TDrawGridSE::TabDown);
                CheckBox->OnCellKey = TKeyEvent(this, &TDrawGridSE::CellKey);
                CheckBox->SetNavigationKeys(FKeyboardModel == kmSpreadsheet);
              },
              [&] {
                CheckBox->SetHint(Cell.Hint);
                CheckBox->SetShowHint(Cell.ShowHint);
              },
              [&] {
                // Loading the state is no click of the user's: the grid's
                // handler runs, the host's does not.
                const TEventAside<TCellEvent> Aside(this, OnCheckBoxClick);
                CheckBox->SetChecked(Cell.Checked);
              },
              [&] { CheckBox->SetVisible(true); },
              [&] {
                CheckBox->SetEnabled(Cell.Enabled);
                if (CheckBox->GetEnabled()) {
                  if (CheckBox->CanFocus()) CheckBox->SetFocus();
                } else if (CanFocus()) {
                  SetFocus();
                }
              },
              [&] { EnterCell(CheckBox); },
              [&] { EnterCellCheckBoxStyle(CheckBox); },
          });
}

// --- Cell events ---------------------------------------------------------------

// While the grid goes, its editors' last events must not hand the host a
// cell of a store that is being released.
bool TDrawGridSE::ReportsCells() const { return !GetComponentState().Contains(csDestroying); }

// Ends every activation paint and runs when an editor gets the focus. A
// position without a cell (the store not yet sized to the current cell)
// reports nothing. The group-title step looks the cell up again, since
// OnEnterCell may have changed the store.
void TDrawGridSE::EnterCell(TObject* Sender) {
  if (!ReportsCells()) return;
  TCell* Cell = GetCell(GetCol(), GetRow());
  if (!Cell) return;
  const TControlRef Alive(this);
  if (OnEnterCell) OnEnterCell(Sender, *Cell, GetCol(), GetRow());
  if (Alive) ReportGroupTitleClick(Sender);
}

// A handler that toggles the check box does not reach the host's
// OnCheckBoxClick. Without a current cell nothing is reported.
void TDrawGridSE::EnterCellCheckBoxStyle(TObject* Sender) {
  if (!ReportsCells()) return;
  TCell* Cell = GetCell(GetCol(), GetRow());
  if (!Cell || !OnEnterCellCheckBoxStyle) return;
  const TEventAside<TCellEvent> Aside(this, OnCheckBoxClick);
  OnEnterCellCheckBoxStyle(Sender, *Cell, GetCol(), GetRow());
}

// Every editor's OnDestroy. An editor also goes when its parent (the grid's
// parent) is destroyed, and that parent may be the owner that is destroying
// the grid: the grid is then already marked csDestroying, and the host must
// not be handed a cell. Without a current cell OnExitCell has no cell to
// pass and is not fired; the removal still runs (it checks the position
// itself).
//
// Run from an editor's destruction, which cannot stop half way, an
// exception let out of here would leave the editor undestroyed, still in
// its member and refusing every later removal. So there an exception of the
// host's handlers is shown by the application, as one that escapes a
// message handler is, and the destruction goes on. Called any other way,
// ExitCell lets it reach its caller.
//
// The cell reported is the one the editor was opened for.
void TDrawGridSE::ExitCell(TObject* Sender) {
  if (!ReportsCells()) return;
  const TControlRef Alive(this);
  auto Report = [&] {
    const TGridCoord At = EditedCell();
    if (TCell* Cell = HasCurrentCell() ? GetCell(At.X, At.Y) : nullptr; Cell && OnExitCell)
      OnExitCell(this, Sender, *Cell, At.X, At.Y);
    if (Alive && !FDeletingEditor) DeleteZellenKomponente();
  };
  if (!IsEditorInItsDestruction(Sender)) {
    Report();
    return;
  }
  try {
    Report();
  } catch (...) {
    if (Application) Application->HandleException(Alive ? this : nullptr);
  }
}

// --- Removal -------------------------------------------------------------------

// The one end path of an edit. FDeletingEditor keeps the ExitCell that the
// editor's destruction runs from starting a removal inside this one; it is
// scoped, so a throwing host handler cannot leave the grid refusing every
// later removal. At most one editor exists; the first found is handled.
//
// The value goes into the cell the editor was opened for, never into
// whichever cell is current now. A cell that has since taken another style
// (a host restyled it, or parked it as plain text) takes nothing; a cell
// that no longer exists neither, and no event names it.
void TDrawGridSE::DeleteZellenKomponente() {
  if (!HasCurrentCell()) return;
  const TGridCoord At = EditedCell();
  const TControlRef Alive(this);
  {
    const TFlagGuard Deleting(this, FDeletingEditor);
    TCell* Cell = GetCell(At.X, At.Y);
    if (!Cell) {
      // A removal that destroyed the grid ends the rest.
      if (!DestroyEditor(this, FComboBox) || !DestroyEditor(this, FEdit) || !DestroyEditor(this, FEditBtn) ||
          !DestroyEditor(this, FSpinEdit))
        return;
      DestroyEditor(this, FCheckBox);
      return;
    }
    if (FComboBox)
      WriteBackAndDestroy(*this, FComboBox, At, FEditState.OpenStyle);
    else if (FEdit)
      WriteBackAndDestroy(*this, FEdit, At, FEditState.OpenStyle);
    else if (FEditBtn)
      WriteBackAndDestroy(*this, FEditBtn, At, FEditState.OpenStyle);
    else if (FSpinEdit)
      WriteBackAndDestroy(*this, FSpinEdit, At, FEditState.OpenStyle);
    else if (FCheckBox)
      WriteBackAndDestroy(*this, FCheckBox, At, FEditState.OpenStyle);
  }
  // OnExitCell ran during the destruction and may have changed the store,
  // or destroyed the grid.
  if (!Alive || !OnDeleteCellComponent || !ReportsCells()) return;
  if (TCell* Cell = GetCell(At.X, At.Y)) OnDeleteCellComponent(this, *Cell, At.X, At.Y);
}

// The removal's write-back into a cell of the caller's (a copy), without the
// entry's finish, which may report a bound and so run host code: what the
// removal would store as the editor stands now.
bool TDrawGridSE::PeekEditorValue(TCell& Into) {
  if (FComboBox && !FComboBox->Deleting())
    WriteBack(FComboBox, Into);
  else if (FEdit && !FEdit->Deleting())
    WriteBack(FEdit, Into);
  else if (FEditBtn && !FEditBtn->Deleting())
    WriteBack(FEditBtn, Into);
  else if (FSpinEdit && !FSpinEdit->Deleting())
    WriteBack(FSpinEdit, Into);
  else if (FCheckBox && !FCheckBox->Deleting())
    WriteBack(FCheckBox, Into);
  else
    return false;
  return true;
}

// --- Geometry ------------------------------------------------------------------

// X and Y are in the grid's client coordinates (where its mouse messages
// come from); the editors lie on the grid's parent, so the point is taken
// there first. Edges do not count; the last match in the list wins.
TControl* TDrawGridSE::GetKomponenteAt(int X, int Y) {
  const int Border = GetBorderStyle() == bsSingle ? 2 : 0;
  const int PX = GetLeft() + Border + X;
  const int PY = GetTop() + Border + Y;
  TControl* Found = nullptr;
  for (TControl* Editor : std::initializer_list<TControl*>{FEdit, FComboBox, FEditBtn, FSpinEdit, FCheckBox}) {
    if (!Editor) continue;
    if (Editor->GetTop() < PY && PY < Editor->GetTop() + Editor->GetHeight() && Editor->GetLeft() < PX &&
        PX < Editor->GetLeft() + Editor->GetWidth())
      Found = Editor;
  }
  return Found;
}

// For the host, after it changed sizes or positions. Unlike the activation,
// the edit alone keeps to the client width here.
void TDrawGridSE::ResizeAktivFeld() {
  if (!HasCurrentCell() || !OpenEditor()) return;
  const TGridCoord At = FEditState.Open;
  FEditState.LaidOver = CellRect(At.X, At.Y);
  LayEditors(PlaceOver(FEditState.LaidOver), false);
}

// Width, top, left, then the height where it is set. The edit keeps its
// height and the combo box its own; ClipLikeTheActivation keeps the spin
// edit and the check box to the client width, as their activation does.
void TDrawGridSE::LayEditors(const TEditorPlace& Place, bool ClipLikeTheActivation) {
  auto Lay = [&](TControl* Editor, int Width, int LeftShift, bool SetsHeight) {
    if (!Editor) return;
    Editor->SetWidth(Width);
    Editor->SetTop(Place.Top);
    Editor->SetLeft(Place.Left + LeftShift);
    if (SetsHeight) Editor->SetHeight(Place.Height);
  };
  Lay(FComboBox, Place.FullWidth, 0, false);
  Lay(FEdit, Place.ClippedWidth, 0, false);
  Lay(FEditBtn, Place.FullWidth, 0, true);
  Lay(FSpinEdit, ClipLikeTheActivation ? Place.ClippedWidth : Place.FullWidth, 0, true);
  Lay(FCheckBox, ClipLikeTheActivation ? Place.ClippedWidth - 1 : Place.FullWidth, 1, true);
}

// --- Following the cell --------------------------------------------------------------

// A cell that shows nothing (out of view, or a row or column of no
// pixels) hides its editor, so that the editor never lies over another
// cell and takes the typing meant for that one. An editor that is going
// is left alone.
void TDrawGridSE::FollowEditorCell() {
  TControl* Editor = OpenEditor();
  if (!Editor || FDeletingEditor || IsEditorInItsDestruction(Editor)) return;
  const TRect R = CellRect(FEditState.Open.X, FEditState.Open.Y);
  const bool Shows = !R.IsEmpty();
  if (Shows && !(R == FEditState.LaidOver)) {
    FEditState.LaidOver = R;
    LayEditors(PlaceOver(R), true);
  }
  Editor->SetVisible(Shows);
}

void TDrawGridSE::ColWidthsChanged() {
  TDrawGrid::ColWidthsChanged();
  InvalidateActivationLooks();
  FollowEditorCell();
}

void TDrawGridSE::RowHeightsChanged() {
  TDrawGrid::RowHeightsChanged();
  InvalidateActivationLooks();
  FollowEditorCell();
}

// The platform puts the current cell elsewhere by itself when the fixed
// counts change: an editor (or a request) left on the old cell would stay
// with a cell that is not current.
void TDrawGridSE::KeepEditWithCurrentCell() {
  if (!IsCurrent(FEditState.Requested.X, FEditState.Requested.Y)) DropActivationRequest();
  if (!OpenEditor()) return;
  if (IsCurrent(FEditState.Open.X, FEditState.Open.Y))
    FollowEditorCell();
  else
    DeleteZellenKomponente();  // the last step: its host code may destroy the grid
}

}  // namespace dgse
