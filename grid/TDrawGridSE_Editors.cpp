// The in-place editor lifecycle: the one begin path (ActivateEditor, from
// the activation paint) and the one end path (DeleteZellenKomponente) of an
// edit, the cell events that mark them, the edit's state (FEditState),
// GetKomponenteAt, ResizeAktivFeld and the editor following its cell.
//
// The editors lie on the grid's parent, beside the grid, so their positions
// are the grid's position plus the cell's, in the parent's coordinates.
#include <algorithm>
#include <exception>
#include <functional>
#include <initializer_list>

#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/grid/TDrawGridSE.h"
#include "drawgridse/grid/TOpenEditor.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "drawgridse/platform/core/TStringList.h"
#include "drawgridse/platform/graphics/TFont.h"

namespace dgse {

namespace {

// A drop-down longer than this scrolls instead of growing.
constexpr int kMaxDropDownCount = 20;

// A load is a fixed sequence of steps, and several of them can run host
// code (a change event, the focus moving, the cell events). A handler that
// removes the editor, or destroys the grid, ends the load there: the next
// step would touch a destroyed control. A handler that raises does not: an
// editor left half loaded would stay hidden, or unwired, over its cell; the
// load goes on and the first exception goes on once it is done.
using TLoadStep = std::function<void()>;

// Member is the grid's member of the editor's kind: the editor is still
// open while it holds the editor the load began with.
template <class TEditor>
void RunLoad(TControl* Grid, TEditor* const& Member, std::initializer_list<TLoadStep> Steps) {
  const TControlRef Alive(Grid);
  const TEditor* const Editor = Member;
  std::exception_ptr Raised;
  for (const TLoadStep& Step : Steps) {
    if (!Alive || Member != Editor) break;
    try {
      Step();
    } catch (...) {
      if (!Raised) Raised = std::current_exception();
    }
  }
  if (Raised) std::rethrow_exception(Raised);
}

// The cell's hint, as the cell says to show it.
template <class TEditor>
void TakeCellHint(TEditor* Editor, const TCell& Cell) {
  Editor->SetHint(Cell.Hint);
  Editor->SetShowHint(Cell.ShowHint);
}

// A grid that lies on no shown form yet (built in code, or being filled
// before its form appears) cannot hand the focus to anything; the editor is
// still opened and loaded, and takes the focus when the user gets there.
template <class TEditor>
void FocusIfEnabled(TEditor* Editor, bool Enabled) {
  Editor->SetEnabled(Enabled);
  if (Editor->GetEnabled() && Editor->CanFocus()) Editor->SetFocus();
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

// The client area starts inside the single border.
TPoint TDrawGridSE::OnEditorParent(int X, int Y) {
  const int Border = GetBorderStyle() == bsSingle ? 2 : 0;
  return TPoint(GetLeft() + Border + X, GetTop() + Border + Y);
}

// R is in the grid's client coordinates.
TDrawGridSE::TEditorPlace TDrawGridSE::PlaceOver(const TRect& R) {
  const TPoint TopLeft = OnEditorParent(R.Left, R.Top);
  const int ClippedRight = std::min(GetClientWidth(), R.Right);
  return TEditorPlace{TopLeft.y, TopLeft.x, R.Right - R.Left, ClippedRight - R.Left, R.Bottom - R.Top};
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
  ++FEditState.Activations;
  FEditState.Open = TGridCoord{ACol, ARow};
  FEditState.OpenStyle = Source.Style;
  FEditState.LaidOver = ARect;
  const TEditorPlace Place = PlaceOver(ARect);
  // A host handler that raised during the load has still had its editor
  // loaded whole (RunLoad); it is laid over its cell before the exception
  // goes on.
  std::exception_ptr Raised;
  try {
    switch (Source.Style) {
      case stEdit: LoadEdit(Source, Place, AState); break;
      case stComboBox: LoadComboBox(Source, ARow, Place); break;
      case stEllipseEdit: LoadEditBtn(Source, Place); break;
      case stSpinEdit: LoadSpinEdit(Source, Place); break;
      case stCheckBox: LoadCheckBox(Source, Place); break;
      default: break;
    }
  } catch (...) {
    Raised = std::current_exception();
  }
  // A column fitted earlier in this paint, or by this very cell, has moved
  // the cell away from the rectangle the paint was given; so may a host
  // handler of the load.
  if (!Alive) return;
  FollowEditorCell();
  if (Raised) {
    // The activation has taken place; the next paint must not take it again
    // (a check box would be built anew, and the cell events fire twice).
    if (TCell* Done = GetCell(ACol, ARow)) Done->Activate = false;
    std::rethrow_exception(Raised);
  }
}

// Only the editor of this cell in this style is the activation's own (the
// edit, combo box, ellipsis and spin edit are reused, the check box is
// built anew); anything else still open goes first, its value into its own
// cell, so that no moment has two editors.
bool TDrawGridSE::CloseOtherEditor(int ACol, int ARow, TCellStyle Style) {
  const TOpenEditor Editor = OpenEditor();
  if (!Editor) return true;
  // One that is going (its destruction is running further up) can be
  // neither reused nor removed: no editor opens until it is gone.
  if (Editor.Deleting()) return false;
  if (Editor.IsOfStyle(Style) && FEditState.Open == TGridCoord{ACol, ARow}) return true;
  const TControlRef Alive(this);
  DeleteZellenKomponente();
  return Alive && !OpenEditor();
}

// --- The edit's state ------------------------------------------------------------

TDrawGridSE::TOpenEditor TDrawGridSE::OpenEditor() const {
  TOpenEditor Open;
  VisitEditorMembers(*this, [&](auto* Member) {
    Open = TOpenEditor(Member);
    return !Open;
  });
  return Open;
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
  return !TOpenEditor::HasEditor(Cell.Style) || IsCurrent(ACol, ARow);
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
  const TOpenEditor Open(Edit);
  RunLoad(this, FEdit,
          {
              [&] { Edit->SetFont(GetFont()); },
              [&] { Open.Lay(Place, TOpenEditor::lyActivation); },
              [&] { Open.Wire(*this); },
              [&] { Edit->SetText(Cell.Text); },
              [&] { Edit->GetFont()->Assign(Cell.Font.Source()); },
              [&] { Edit->SetColor(FColorCell); },
              [&] { Edit->OnChange = TNotifyEvent(this, &TDrawGridSE::EditChange); },
              [&] { TakeCellHint(Edit, Cell); },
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
  const TOpenEditor Open(Combo);
  RunLoad(this, FComboBox,
          {
              [&] { Combo->SetFont(GetFont()); },
              [&] { Combo->SetStyle(Cell.ComboStyle); },
              [&] { Open.Lay(Place, TOpenEditor::lyActivation); },
              [&] { Combo->SetColor(FColorCell); },
              [&] { LoadComboItems(Combo, Cell); },
              [&] { Combo->SetItemIndex(Cell.ItemIndex); },
              [&] { Combo->SetSorted(Cell.Sorted); },
              [&] {
                Open.Wire(*this);
                Combo->OnChange = TNotifyEvent(this, &TDrawGridSE::ComboBoxChange);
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
  const TOpenEditor Open(EditBtn);
  RunLoad(this, FEditBtn,
          {
              [&] { EditBtn->SetFont(GetFont()); },
              [&] { Open.Lay(Place, TOpenEditor::lyActivation); },
              [&] { EditBtn->SetText(Cell.Text); },
              [&] { Open.Wire(*this); },
              [&] { EditBtn->SetColor(FColorCell); },
              [&] { EditBtn->SetReadOnly(Cell.ReadOnly); },
              [&] {
                EditBtn->OnChange = TNotifyEvent(this, &TDrawGridSE::EllipseEditChange);
                EditBtn->OnClick = TNotifyEvent(this, &TDrawGridSE::EllipseClick);
              },
              [&] { TakeCellHint(EditBtn, Cell); },
              [&] { EditBtn->SetVisible(true); },
              [&] { FocusIfEnabled(EditBtn, Cell.Enabled); },
              [&] { EnterCell(EditBtn); },
          });
}

// The change handler is wired before the value is loaded, so the loading
// may already report changes.
void TDrawGridSE::LoadSpinEdit(const TCell& Cell, const TEditorPlace& Place) {
  TRaSpinEdit* Spin = MakeEditor(FSpinEdit);
  const TOpenEditor Open(Spin);
  RunLoad(this, FSpinEdit,
          {
              [&] { Spin->SetFont(GetFont()); },
              [&] { Open.Lay(Place, TOpenEditor::lyActivation); },
              [&] { Open.Wire(*this); },
              [&] { Spin->SetColor(FColorCell); },
              [&] {
                Spin->OnChange = TNotifyEvent(this, &TDrawGridSE::SpinEditChange);
                Spin->OnOverflow = TSpinValueEvent(this, &TDrawGridSE::SpinEditOverflow);
                Spin->OnUnderflow = TSpinValueEvent(this, &TDrawGridSE::SpinEditUnderflow);
              },
              [&] { TakeCellHint(Spin, Cell); },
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
// handler there destroyed the grid, or took the cell being activated away
// or made another one current (Clear, the counts, SetActiveCell).
TDrawGridSECheckBox* TDrawGridSE::RebuildCheckBox() {
  if (!DestroyEditor(this, FCheckBox)) return nullptr;
  const TGridCoord At = FEditState.Open;
  if (!IsCurrent(At.X, At.Y) || !GetCell(At.X, At.Y)) return nullptr;
  return MakeEditor(FCheckBox);
}

void TDrawGridSE::LoadCheckBox(const TCell& Cell, const TEditorPlace& Place) {
  TDrawGridSECheckBox* CheckBox = RebuildCheckBox();
  if (!CheckBox) return;
  const TOpenEditor Open(CheckBox);
  RunLoad(this, FCheckBox,
          {
              [&] { CheckBox->SetFont(GetFont()); },
              [&] { Open.Lay(Place, TOpenEditor::lyActivation); },
              [&] { CheckBox->SetText(Cell.Text); },
              [&] { CheckBox->GetFont()->Assign(Cell.Font.Source()); },
              [&] { CheckBox->SetColor(FColorCell); },
              [&] {
                Open.Wire(*this);
                CheckBox->OnClick = TNotifyEvent(this, &TDrawGridSE::CheckBoxClick);
                CheckBox->OnMouseDown = TMouseEvent(this, &TDrawGridSE::MausDown);
              },
              [&] { TakeCellHint(CheckBox, Cell); },
              [&] {
                // Loading the state is no click of the user's: the grid's
                // handler runs, the host's does not.
                const TScopedAside<TCellEvent, TControlRef> Aside(this, OnCheckBoxClick);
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
  const TScopedAside<TCellEvent, TControlRef> Aside(this, OnCheckBoxClick);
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
  if (!TOpenEditor::Of(Sender).Deleting()) {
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
    if (!GetCell(At.X, At.Y)) {
      // A removal that destroyed the grid ends the rest.
      VisitEditorMembers(*this, [this](auto*& Member) { return DestroyEditor(this, Member); });
      return;
    }
    OpenEditor().WriteBackAndDestroy(*this, At, FEditState.OpenStyle);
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
  const TOpenEditor Editor = OpenEditor();
  if (!Editor || Editor.Deleting()) return false;
  Editor.WriteBack(Into);
  return true;
}

// --- Geometry ------------------------------------------------------------------

// X and Y are in the grid's client coordinates (where its mouse messages
// come from); the editors lie on the grid's parent, so the point is taken
// there first. Edges do not count.
TControl* TDrawGridSE::GetKomponenteAt(int X, int Y) {
  TControl* Editor = OpenEditor().Control();
  if (!Editor) return nullptr;
  const TPoint P = OnEditorParent(X, Y);
  const bool Inside = Editor->GetTop() < P.y && P.y < Editor->GetTop() + Editor->GetHeight() &&
                      Editor->GetLeft() < P.x && P.x < Editor->GetLeft() + Editor->GetWidth();
  return Inside ? Editor : nullptr;
}

// For the host, after it changed sizes or positions.
void TDrawGridSE::ResizeAktivFeld() {
  const TOpenEditor Editor = OpenEditor();
  if (!HasCurrentCell() || !Editor) return;
  const TGridCoord At = FEditState.Open;
  FEditState.LaidOver = CellRect(At.X, At.Y);
  Editor.Lay(PlaceOver(FEditState.LaidOver), TOpenEditor::lyHost);
}

// --- Following the cell --------------------------------------------------------------

// A cell that shows nothing (out of view, or a row or column of no
// pixels) hides its editor, so that the editor never lies over another
// cell and takes the typing meant for that one. A cell in view without
// pixels still has its place, and the hidden editor goes there, no larger
// than the cell. An editor that is going is left alone.
void TDrawGridSE::FollowEditorCell() {
  const TOpenEditor Editor = OpenEditor();
  if (!Editor || FDeletingEditor || Editor.Deleting()) return;
  const TRect R = CellRect(FEditState.Open.X, FEditState.Open.Y);
  const bool Shows = !R.IsEmpty();
  const bool InView = !(R == TRect());
  if (InView && !(R == FEditState.LaidOver)) {
    FEditState.LaidOver = R;
    Editor.Lay(PlaceOver(R), TOpenEditor::lyFollow);
  }
  Editor.Control()->SetVisible(Shows);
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
// counts change, and so does a count change: an editor (or a request) left
// on the old cell would stay with a cell that is not current. So would one
// that a host handler opened while the count changed, for a cell the count
// then took away. Without a current cell the editor stays with its own.
void TDrawGridSE::KeepEditWithCurrentCell() {
  if (!IsCurrent(FEditState.Requested.X, FEditState.Requested.Y)) DropActivationRequest();
  if (!OpenEditor()) return;
  if (!HasCurrentCell() || IsCurrent(FEditState.Open.X, FEditState.Open.Y)) FollowEditorCell();
  else DeleteZellenKomponente();  // the last step: its host code may destroy the grid
}

}  // namespace dgse
