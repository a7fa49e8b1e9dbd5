// The grid's frame: construction and destruction, the published properties
// and the small operations that belong to no other concern.
#include "drawgridse/grid/TDrawGridSE.h"

#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/grid/DrawGridSEResources.h"
#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/core/TStringList.h"

namespace dgse {

TDrawGridSE::TDrawGridSE(TComponent* AOwner) : TDrawGrid(AOwner) {
  // Every grid paints the bitmaps; registering them here, rather than from
  // a static initialiser alone, keeps them in a program linked from the
  // static archives without any linker option.
  RegisterDrawGridSEResources();
  // The members start at their declared values (FMinColWidth 50,
  // FComboButtonWidth 20, the beeps and ColChangeFirstRowOnly true, the
  // colours, no editor, FAutoSize false).
  SetOptions(GetOptions() >> goEditing);
  // No cell can become current before the host sets a count (FStoreReady
  // stays false), but every position of the initial counts has its cell.
  ResizeStore();
  FTmpHintActive = false;
  FSavedShowHint = FShowHint;
  FSavedHint = FHint;
  FOverColBorder = false;
  RouteInheritedEvents();
  FSettingActiveCell = false;
  FText = new TStringList;
}

// C++ destroys the owned components in ~TComponent, after this body and the
// members are gone. An editor's OnDestroy (wired to ExitCell) and the base
// classes' own teardown (focus leaving, the view changing) would then call
// into a grid whose store no longer exists. So the grid first cuts the
// inherited event slots and releases its editors itself, without their
// OnDestroy: no handler of the host sees a cell while the grid goes.
TDrawGridSE::~TDrawGridSE() {
  DisconnectInheritedEvents();
  ReleaseEditorsQuietly();
  delete FText;
  FText = nullptr;
  FHint = AnsiString();
  FSavedHint = AnsiString();
  std::vector<TCell>().swap(FCells);
}

void TDrawGridSE::BeforeDestruction() { TDrawGrid::BeforeDestruction(); }

void TDrawGridSE::RouteInheritedEvents() {
  // Bound through the member pointer, so the call goes through the virtual
  // slot: a subclass's GitterBewegung is the one that runs.
  TCustomGrid::OnTopLeftChanged = TNotifyEvent(this, &TDrawGridSE::GitterBewegung);
  TControl::OnMouseMove = TMouseMoveEvent(this, &TDrawGridSE::MausBewegung);
  TControl::OnMouseDown = TMouseEvent(this, &TDrawGridSE::MausDown);
  TControl::OnMouseUp = TMouseEvent(this, &TDrawGridSE::MausUp);
  TWinControl::OnEnter = TNotifyEvent(this, &TDrawGridSE::EnterTabelle);
  TWinControl::OnExit = TNotifyEvent(this, &TDrawGridSE::ExitTabelle);
}

void TDrawGridSE::DisconnectInheritedEvents() {
  TCustomGrid::OnTopLeftChanged = nullptr;
  TControl::OnMouseMove = nullptr;
  TControl::OnMouseDown = nullptr;
  TControl::OnMouseUp = nullptr;
  TWinControl::OnEnter = nullptr;
  TWinControl::OnExit = nullptr;
}

namespace {

// Destroys an editor without its destroy notification; its removal from the
// grid's components nulls the member through Notification. An editor that
// is already in its destruction is left to whoever destroys it.
template <class TEditor>
void ReleaseQuietly(TEditor*& Editor) {
  if (!Editor || Editor->Deleting()) return;
  TEditor* Doomed = Editor;
  Editor = nullptr;
  Doomed->OnDestroy = nullptr;
  delete Doomed;
}

}  // namespace

void TDrawGridSE::ReleaseEditorsQuietly() {
  VisitEditorMembers(*this, [](auto*& Member) {
    ReleaseQuietly(Member);
    return true;
  });
}

// The owner hears of every owned component that goes, whoever destroys it;
// the pointer is only compared, since the editor is half torn down by now.
void TDrawGridSE::Notification(TComponent* AComponent, TOperation Operation) {
  TDrawGrid::Notification(AComponent, Operation);
  if (Operation != opRemove || !AComponent) return;
  VisitEditorMembers(*this, [AComponent](auto*& Member) {
    if (Member == AComponent) Member = nullptr;
    return true;
  });
}

void TDrawGridSE::Clear() {
  DeleteZellenKomponente();
  SetRowCount(0);
  SetColCount(0);
  if (TCell* Cell = GetCell(0, 0)) Cell->Clear();
  SetSelection(TGridRect{-1, -1, -1, -1});
}

void TDrawGridSE::BeginUpdate() { FUpdating = true; }

void TDrawGridSE::EndUpdate() { FUpdating = false; }

void TDrawGridSE::SetFixedRows(int Value) {
  TCustomGrid::SetFixedRows(Value);
  KeepEditWithCurrentCell();
}

void TDrawGridSE::SetFixedCols(int Value) {
  TCustomGrid::SetFixedCols(Value);
  KeepEditWithCurrentCell();
}

void TDrawGridSE::SetHint(AnsiString Value) {
  FHint = Value;
  TControl::SetHint(Value);
}

void TDrawGridSE::SetShowHint(bool Value) {
  FShowHint = Value;
  TControl::SetShowHint(Value);
}

bool TDrawGridSE::IsColVisible(int ACol) {
  if (ACol < GetFixedCols()) return true;
  return GetLeftCol() <= ACol && ACol < GetLeftCol() + GetVisibleColCount();
}

bool TDrawGridSE::IsRowVisible(int ARow) {
  if (ARow < GetFixedRows()) return true;
  return GetTopRow() <= ARow && ARow < GetTopRow() + GetVisibleRowCount();
}

int TDrawGridSE::GetRowCount() { return TCustomGrid::GetRowCount(); }

int TDrawGridSE::GetColCount() { return TCustomGrid::GetColCount(); }

void TDrawGridSE::SetText(TStringList* Value) {
  if (Value == FText) return;
  if (Value) FText->Assign(Value);
  else FText->Clear();
}

// What the form streaming stores: the grid's own properties with their
// defaults; the rest are TDrawGrid's.
DGSE_PUBLISHED_CLASS(TDrawGridSE, TDrawGrid);
DGSE_PUBLISHED(TDrawGridSE, "RowCount", "int", "0");
DGSE_PUBLISHED(TDrawGridSE, "ColCount", "int", "0");
DGSE_PUBLISHED(TDrawGridSE, "FixedRows", "int", "1");
DGSE_PUBLISHED(TDrawGridSE, "ShowCellHint", "bool", "false");
DGSE_PUBLISHED(TDrawGridSE, "AutoSize", "bool", "false");
DGSE_PUBLISHED(TDrawGridSE, "ShowHint", "bool", "false");
DGSE_PUBLISHED(TDrawGridSE, "SpinEditOverflowBeep", "bool", "true");
DGSE_PUBLISHED(TDrawGridSE, "SpinEditUnderflowBeep", "bool", "true");
DGSE_PUBLISHED(TDrawGridSE, "ColChangeFirstRowOnly", "bool", "true");
DGSE_PUBLISHED(TDrawGridSE, "Hint", "AnsiString", "none");
DGSE_PUBLISHED(TDrawGridSE, "ColorCell", "TColor", "clWhite");
DGSE_PUBLISHED(TDrawGridSE, "ColorCellReadOnly", "TColor", "clBtnFace");
DGSE_PUBLISHED(TDrawGridSE, "Text", "TStringList*", "none");
DGSE_PUBLISHED(TDrawGridSE, "KeyboardModel", "TKeyboardModel", "kmClassic");
DGSE_PUBLISHED(TDrawGridSE, "ClipboardKeys", "bool", "false");
DGSE_PUBLISHED(TDrawGridSE, "OnComboBoxChange", "TCellEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnEditChange", "TCellEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnEllipseEditChange", "TCellEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnSpinEditChange", "TCellEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnGroupTitleClick", "TGroupTitleClickEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnEllipseClick", "TCellEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnCheckBoxClick", "TCellEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnTopLeftChanged", "TNotifyEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnMouseMove", "TMouseMoveEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnMouseDown", "TMouseEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnMouseUp", "TMouseEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnEnter", "TNotifyEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnEnterCell", "TCellEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnEnterCellCheckBoxStyle", "TCellEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnExitCell", "TGridCellEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnExit", "TGridCellEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnSpinEditOverflow", "TSpinEditBoundEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnSpinEditUnderflow", "TSpinEditBoundEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnDeleteCellComponent", "TDeleteCellComponentEvent", "none");
DGSE_PUBLISHED(TDrawGridSE, "OnPasteRejected", "TPasteRejectedEvent", "none");

}  // namespace dgse
