#pragma once
// TDrawGridSE: a draw grid whose every cell is a TCell held by value in the
// grid's own store, painted by its style and edited in place through one
// editor control at a time.
//
// Where each concern lives (one source file each):
//
//   TDrawGridSE.cpp             construction, destruction (editor teardown),
//                               published properties, Clear, BeginUpdate /
//                               EndUpdate, FixedRows, Hint, ShowHint,
//                               IsColVisible / IsRowVisible, the counts'
//                               getters, Notification (editors that go)
//   TDrawGridSE_Store.cpp       the cell store: GetIndex, GetCell, SetCell,
//                               SetRowCount, SetColCount, E_DrawGridSE
//   TDrawGridSE_Paint.cpp       Paint, DrawCell, ModifyText, check-box
//                               bitmaps
//   TDrawGridSE_GroupTitle.cpp  DrawGroupTitle, CheckClickOnGroupTitle,
//                               ReportGroupTitleClick
//   TDrawGridSE_Editors.cpp     ActivateEditor, EnterCell,
//                               EnterCellCheckBoxStyle, ExitCell,
//                               DeleteZellenKomponente, GetKomponenteAt,
//                               ResizeAktivFeld, the edit's state (the
//                               cell waiting for its activation, the cell
//                               the open editor belongs to) and the editor
//                               following its cell
//   TOpenEditor.cpp             the open editor, whichever kind it is, and
//                               what the grid does with it by its kind
//                               (TDrawGridSE::TOpenEditor, grid/TOpenEditor.h)
//   TDrawGridSE_Navigation.cpp  SelectCell, AktivierNextZelle /
//                               AktivierPrevZelle, TabDown, ComboBoxKeyDown,
//                               SetActiveCell, GetActiveCell, Focused,
//                               Dispatch, EnterTabelle, ExitTabelle,
//                               GitterBewegung
//   TDrawGridSE_Forwarding.cpp  the editors' change and click handlers,
//                               SpinEditOverflow / SpinEditUnderflow
//   TDrawGridSE_Mouse.cpp       MausBewegung, MausDown, MausUp (the
//                               column-border drag), GridTmpHint,
//                               ShowCellHints
//   TDrawGridSE_AutoSize.cpp    BestColSize
//   TDrawGridSE_Spreadsheet.cpp the keyboard models: the one decision what
//                               a key does (DecideCellKey), the cell moves
//                               of the spreadsheet keys, Escape's revert,
//                               the check box's click, the editors' key
//                               claims
//   TDrawGridSE_Clipboard.cpp   copy, cut and paste as tab-separated text
//
// The call flow through these files is drawn once, in docs/architecture.md
// ("From a key press to a painted cell", "The grid's other flows").
//
// The host's handlers of the six re-published events are this class's own
// members of the same names; they hide the inherited ones, which keep the
// grid's handlers. Members a helper file needs are declared here.
#include <functional>
#include <typeinfo>
#include <vector>

#include "drawgridse/cell/TCell.h"
#include "drawgridse/grid/TColumnFitMemo.h"
#include "drawgridse/platform/core/Events.h"
#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/core/Messages.h"
#include "drawgridse/platform/grids/TDrawGrid.h"
// The editor classes are complete here, so that a host holding the grid can
// use the open editor (GetEdit()->GetText(), ...) without further includes.
#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"

namespace dgse {

class TStringList;
class TDrawGridSE;

// The grid's private message: posted to itself when a spin editor runs past
// its bounds, so that the grid takes the focus once the editor's own
// handling is over.
constexpr UINT WM_GRIDSETFOCUS = WM_USER + 100;

// Cell events: Zelle is the stored cell itself (a handler's change stays in
// the grid), ACol and ARow its position.
using TCellEvent = TClosure<void(TObject* Sender, TCell& Zelle, int ACol, int ARow)>;
using TGroupTitleClickEvent = TClosure<void(TObject* Sender, TCell& Zelle, int ACol, int ARow, int State)>;
using TGridCellEvent = TClosure<void(TDrawGridSE* Grid, TObject* Sender, TCell& Zelle, int ACol, int ARow)>;
using TSpinEditBoundEvent =
    TClosure<void(TDrawGridSE* Grid, TObject* Sender, TCell& Zelle, int ACol, int ARow, double NewValue)>;
using TDeleteCellComponentEvent = TClosure<void(TDrawGridSE* Grid, TCell& Zelle, int ACol, int ARow)>;

// The keys the grid and its editors keep (TDrawGridSE_Spreadsheet.cpp):
//   kmClassic      Tab and Shift+Tab only; every other key that reaches the
//                  grid is posted to its parent, and the editors hand
//                  Return on to their parent
//   kmSpreadsheet  besides: the arrows, Ctrl+Home / Ctrl+End, Page Up /
//                  Page Down move the current cell, Return commits and
//                  moves down (Shift+Return up), Escape puts the editor
//                  back to the stored value, the wheel steps a spin editor,
//                  a click on a check-box cell's box toggles it, and the
//                  clipboard keys work (see ClipboardKeys)
enum TKeyboardModel { kmClassic, kmSpreadsheet };

// Why a value of a paste went into no cell (OnPasteRejected).
enum TPasteRejection {
  prOutsideGrid,  // past the last column or row (Zelle is the grid's empty cell)
  prNotEditable,  // a read-only text, plain text or group-title cell
  prDisabled,     // the cell's Enabled is false
  prReadOnly,     // the cell's ReadOnly is set (edit, ellipsis, spin)
  prTooLong,      // longer than the cell's MaxLength
  prNotANumber,   // no number, or no integer for an integer spin cell
  prNoSuchItem,   // no item of a drop-down-list combo cell has this text
  prNotABoolean   // none of 1/0/true/false/yes/no for a check-box cell
};
using TPasteRejectedEvent = TClosure<void(TDrawGridSE* Grid, TCell& Zelle, int ACol, int ARow,
                                          const AnsiString& Value, TPasteRejection Reason)>;

class TDrawGridSE : public TDrawGrid {
public:
  // The grid's errors: an error number and a fixed three-line message.
  class E_DrawGridSE : public Exception {
  public:
    E_DrawGridSE(int AErrorNo, AnsiString Detail);
    int GetErrorNo() const { return ErrorNo; }

    int ErrorNo;
  };

  // The largest cell store, (RowCount + 1) x (ColCount + 1) cells: 16 777 216
  // (about 2.5 GiB of default cells), a million rows of 15 columns.
  static constexpr std::size_t kMaxStoreCells = std::size_t{1} << 24;

  explicit TDrawGridSE(TComponent* AOwner);
  ~TDrawGridSE() override;

  // Adds no step of its own (the inherited one marks the grid destroying).
  void BeforeDestruction() override;
  // The grid's message map (Tab, keys for the parent, WM_GRIDSETFOCUS,
  // mouse hints); everything else goes to the inherited handling.
  void Dispatch(void* Message) override;
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
  // The inherited paint loop, with the column widths measured during it
  // remembered for its duration (TDrawGridSE_Paint.cpp).
  void Paint() override;
  bool SelectCell(int ACol, int ARow) override;
  // True while the grid or one of its editors counts as focused.
  bool Focused() override;

  // --- Own virtual operations, in their slot order -----------------------
  // Handler of the inherited OnTopLeftChanged: keeps the editor on its cell.
  virtual void GitterBewegung(TObject* Sender);
  virtual void ComboBoxChange(TObject* Sender);
  virtual void EditChange(TObject* Sender);
  virtual void EllipseEditChange(TObject* Sender);
  virtual void SpinEditChange(TObject* Sender);
  virtual void CheckBoxClick(TObject* Sender);
  virtual void EllipseClick(TObject* Sender);
  // The counts: setting removes the editor and resizes the store; the
  // getters answer the inherited grid's counts. A count whose store of
  // (RowCount + 1) x (ColCount + 1) cells would exceed kMaxStoreCells, or
  // the memory, raises E_DrawGridSE 4 and changes nothing (the open editor
  // stays open).
  virtual void SetRowCount(const int Value);
  virtual int GetRowCount();
  virtual void SetColCount(const int Value);
  virtual int GetColCount();
  // Deep copy of *Value into the stored cell, then the whole grid repaints.
  // Nothing happens for a position outside the grid or a null Value.
  virtual void SetCell(const int ACol, const int ARow, TCell* Value);
  // The stored cell itself (valid until the counts change, Clear or the
  // grid goes), or null for a position outside the grid.
  virtual TCell* GetCell(const int ACol, const int ARow);
  // Both change the current cell (the platform starts again at the first
  // scrollable cell); an editor whose cell is no longer current is
  // removed, one whose cell still is follows it.
  virtual void SetFixedRows(int Value);
  void SetFixedCols(int Value);
  virtual void SetHint(AnsiString Value);
  virtual void SetShowHint(bool Value);

  // --- Cell store ----------------------------------------------------------
  // ARow * (ColCount + 1) + ACol; E_DrawGridSE 0 outside the grid.
  unsigned int GetIndex(const unsigned int ACol, const unsigned int ARow);

  // --- Frame operations ----------------------------------------------------
  // Removes the editor, drops the counts to the smallest the grid allows,
  // clears cell (0, 0) and selects nothing.
  void Clear();
  // A flag, not a counter: no cell is painted between the two.
  void BeginUpdate();
  void EndUpdate();
  // Fixed or within the scrolled view.
  bool IsColVisible(int ACol);
  bool IsRowVisible(int ARow);

  // --- Painting (TDrawGridSE_Paint.cpp) ------------------------------------
  // Text cut to Width pixels with "..." appended when cut; sets TextCut.
  AnsiString ModifyText(AnsiString Text, int Width, TCell* Cell);

  // --- Group titles (TDrawGridSE_GroupTitle.cpp) ---------------------------
  void DrawGroupTitle(TCell* Zelle, const TRect& ARect, int& Y, TColor& Color);
  // The mouse pointer lies in the plus/minus box zone of the current cell.
  bool CheckClickOnGroupTitle(int& State);

  // --- In-place editors (TDrawGridSE_Editors.cpp) --------------------------
  void EnterCell(TObject* Sender);
  void EnterCellCheckBoxStyle(TObject* Sender);
  // Wired to every editor's OnDestroy.
  void ExitCell(TObject* Sender);
  // Writes the open editor's value into the cell it was opened for (only
  // while that cell exists and still has the editor's style) and destroys
  // it; the events name that cell. Without an editor the events name the
  // current cell.
  void DeleteZellenKomponente();
  // The editor under (X, Y), given in the grid's client coordinates (as its
  // mouse messages carry them), or null.
  TControl* GetKomponenteAt(int X, int Y);
  // Lays the open editor over its cell again.
  void ResizeAktivFeld();

  // --- Navigation (TDrawGridSE_Navigation.cpp) -----------------------------
  // Negative coordinates stand for the current Col / Row.
  void AktivierNextZelle(int ACol, int ARow);
  void AktivierPrevZelle(int ACol, int ARow);
  void TabDown(TObject* Sender, Word& Key, TShiftState Shift);
  void ComboBoxKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void SetActiveCell(int ACol, int ARow);
  // The cell whose editor is open, and its position.
  TCell* GetActiveCell(int& ACol, int& ARow);
  void EnterTabelle(TObject* Sender);
  // Fires OnExit with the current cell; in column 0, or with no current
  // cell, there is no cell to hand, and the handler gets the grid's own
  // empty cell instead (GetNoCell): it reads as a default TCell, and what a
  // handler writes into it goes nowhere (it is reset before every such
  // call). A host tells it apart by IsNoCell(Zelle), or by comparing
  // &Zelle with &GetNoCell().
  void ExitTabelle(TObject* Sender);
  const TCell& GetNoCell() const { return FNoCell; }
  bool IsNoCell(const TCell& Zelle) const { return &Zelle == &FNoCell; }

  // --- Editor value forwarding (TDrawGridSE_Forwarding.cpp) ----------------
  void SpinEditOverflow(TObject* Sender, double NewValue);
  void SpinEditUnderflow(TObject* Sender, double NewValue);

  // --- Mouse and cell hints (TDrawGridSE_Mouse.cpp) ------------------------
  void MausBewegung(TObject* Sender, TShiftState Shift, int X, int Y);
  void MausDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void MausUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void GridTmpHint(bool Show, AnsiString Text);

  // --- Column fitting (TDrawGridSE_AutoSize.cpp) ---------------------------
  void BestColSize(int ACol);

  // --- Keyboard models (TDrawGridSE_Spreadsheet.cpp) -----------------------
  // Wired to every editor's OnCellKey: Key set to 0 when the grid took it.
  void CellKey(TObject* Sender, Word& Key, TShiftState Shift);

  // --- Clipboard (TDrawGridSE_Clipboard.cpp) -------------------------------
  // Copy: the current cell, or the selected range with goRangeSelect, as
  // tab-separated lines ("\r\n" between rows), each cell by its shown
  // value (an open editor's value for its cell). Paste: such text from the
  // current cell rightwards and downwards, each value by its cell's style
  // (see docs/keyboard.md); a value that cannot go into its cell is
  // reported through OnPasteRejected and leaves the cell as it was. Cut:
  // copy, then the editable cells copied cleared. Paste and cut commit an
  // open editor first and open it again afterwards; each changed cell
  // fires its style's change event with the grid as Sender, the cell
  // already holding the new value.
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  // The value a cell shows, as a copy gives it: the text, a combo's item
  // text, a spin cell's text, "1" or "0" for a check box.
  static AnsiString ShownValue(const TCell& Cell);
  // The number of items in a combo cell's item source in force.
  static int ComboItemCount(const TCell& Cell);

  // --- Published properties --------------------------------------------------
  // RowCount, ColCount: the virtual pair above. FixedRows reads the
  // inherited count (GetFixedRows) and writes through SetFixedRows. Writing
  // a property that goes straight to a member repaints nothing.
  bool GetShowCellHint() const { return FShowCellHint; }
  void SetShowCellHint(bool Value) { FShowCellHint = Value; }
  bool GetAutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value) { FAutoSize = Value; }
  bool GetShowHint() const { return FShowHint; }
  bool GetSpinEditOverflowBeep() const { return FSpinEditOverflowBeep; }
  void SetSpinEditOverflowBeep(bool Value) { FSpinEditOverflowBeep = Value; }
  bool GetSpinEditUnderflowBeep() const { return FSpinEditUnderflowBeep; }
  void SetSpinEditUnderflowBeep(bool Value) { FSpinEditUnderflowBeep = Value; }
  bool GetColChangeFirstRowOnly() const { return FColChangeFirstRowOnly; }
  void SetColChangeFirstRowOnly(bool Value) { FColChangeFirstRowOnly = Value; }
  AnsiString GetHint() const { return FHint; }
  TColor GetColorCell() const { return FColorCell; }
  void SetColorCell(TColor Value) { FColorCell = Value; }
  TColor GetColorCellReadOnly() const { return FColorCellReadOnly; }
  void SetColorCellReadOnly(TColor Value) { FColorCellReadOnly = Value; }
  // The application's string list; the grid never reads it. Setting copies
  // the strings into the grid's own list (null empties it), so the grid
  // always deletes exactly the one list it made.
  TStringList* GetText() const { return FText; }
  void SetText(TStringList* Value);
  // The open editor takes the new model's key claims at once.
  TKeyboardModel GetKeyboardModel() const { return FKeyboardModel; }
  void SetKeyboardModel(TKeyboardModel Value);
  // Ctrl+C, Ctrl+X and Ctrl+V in the classic model too (the spreadsheet
  // model always has them); off, they reach the parent as every other key.
  bool GetClipboardKeys() const { return FClipboardKeys; }
  void SetClipboardKeys(bool Value) { FClipboardKeys = Value; }

  // --- State, for the host and for tests -------------------------------------
  bool GetStoreReady() const { return FStoreReady; }
  bool GetUpdating() const { return FUpdating; }
  bool GetSettingActiveCell() const { return FSettingActiveCell; }
  bool GetDeletingEditor() const { return FDeletingEditor; }
  int GetMinColWidth() const { return FMinColWidth; }
  int GetComboButtonWidth() const { return FComboButtonWidth; }
  bool GetOverColBorder() const { return FOverColBorder; }
  bool GetColSizing() const { return FColSizing; }
  int GetSizingCol() const { return FSizingCol; }
  bool GetTmpHintActive() const { return FTmpHintActive; }
  bool GetSavedShowHint() const { return FSavedShowHint; }
  AnsiString GetSavedHint() const { return FSavedHint; }
  // The in-place editors; null while none of that kind exists.
  TDrawGridSEEdit* GetEdit() const { return FEdit; }
  TDrawGridSEComboBox* GetComboBox() const { return FComboBox; }
  TEditBtn* GetEditBtn() const { return FEditBtn; }
  TRaSpinEdit* GetSpinEdit() const { return FSpinEdit; }
  TDrawGridSECheckBox* GetCheckBox() const { return FCheckBox; }
  // The store, row by row with a stride of ColCount + 1.
  const std::vector<TCell>& GetCells() const { return FCells; }

  // --- Published events, in their declared order -----------------------------
  TCellEvent OnComboBoxChange;
  TCellEvent OnEditChange;
  TCellEvent OnEllipseEditChange;
  TCellEvent OnSpinEditChange;
  TGroupTitleClickEvent OnGroupTitleClick;
  TCellEvent OnEllipseClick;
  TCellEvent OnCheckBoxClick;
  TNotifyEvent OnTopLeftChanged;  // hides TCustomGrid's, which runs GitterBewegung
  TMouseMoveEvent OnMouseMove;    // hides TControl's, which runs MausBewegung
  TMouseEvent OnMouseDown;        // hides TControl's, which runs MausDown
  TMouseEvent OnMouseUp;          // hides TControl's, which runs MausUp
  TNotifyEvent OnEnter;           // hides TWinControl's, which runs EnterTabelle
  TCellEvent OnEnterCell;
  TCellEvent OnEnterCellCheckBoxStyle;
  TGridCellEvent OnExitCell;
  TGridCellEvent OnExit;  // hides TWinControl's, which runs ExitTabelle
  TSpinEditBoundEvent OnSpinEditOverflow;
  TSpinEditBoundEvent OnSpinEditUnderflow;
  TDeleteCellComponentEvent OnDeleteCellComponent;
  TPasteRejectedEvent OnPasteRejected;

protected:
  // An editor destroyed by anyone else must not stay in its member.
  void Notification(TComponent* AComponent, TOperation Operation) override;

  // The activation paint of the editing styles 1 to 5, for the current
  // cell (TDrawGridSE_Editors.cpp).
  void ActivateEditor(TCell* Cell, int ACol, int ARow, const TRect& ARect, TGridDrawState AState);
  // Geometry changes: the open editor follows its cell.
  void ColWidthsChanged() override;
  void RowHeightsChanged() override;
  // The static paint fills the whole cell first (not so a paint that finds
  // no cell, fits its column first, or is the activation paint); a
  // subclass, whose DrawCell may paint otherwise, says nothing.
  bool PaintsWholeCell(int ACol, int ARow, TGridDrawState AState) override;
  // While a cell waits for its activation paint, the grid is painted even
  // where other controls hide its damage: that paint opens the editor.
  bool PaintsWhenHidden() override;
  // A scroll and a change of the focus repaint only part of the grid; a
  // cell that still shows its activation paint is repainted along.
  void TopLeftChanged() override;
  void InvalidateFocusLook() override;

  // Settings behind published properties.
  bool FShowCellHint = false;
  bool FShowHint = false;
  AnsiString FHint;
  bool FAutoSize = false;
  bool FSpinEditOverflowBeep = true;
  bool FSpinEditUnderflowBeep = true;
  bool FColChangeFirstRowOnly = true;
  TColor FColorCell = clWhite;
  TColor FColorCellReadOnly = clBtnFace;
  TStringList* FText = nullptr;
  TKeyboardModel FKeyboardModel = kmClassic;
  bool FClipboardKeys = false;

  // Internal state.
  std::vector<TCell> FCells;
  bool FStoreReady = false;
  int FMinColWidth = 50;
  int FComboButtonWidth = 20;
  bool FUpdating = false;
  bool FSettingActiveCell = false;
  bool FDeletingEditor = false;
  bool FOverColBorder = false;
  bool FColSizing = false;
  int FSizingCol = 0;
  bool FTmpHintActive = false;
  bool FSavedShowHint = false;
  AnsiString FSavedHint;

  // The in-place editors, owned by the grid; at most one exists at a time.
  // The grid's own code reaches the open one through OpenEditor() (a
  // TOpenEditor view) and every member through VisitEditorMembers.
  TDrawGridSEComboBox* FComboBox = nullptr;
  TDrawGridSEEdit* FEdit = nullptr;
  TEditBtn* FEditBtn = nullptr;
  TRaSpinEdit* FSpinEdit = nullptr;
  TDrawGridSECheckBox* FCheckBox = nullptr;

private:
  // GetIndex without the exception: false outside the grid.
  bool FindIndex(unsigned int ACol, unsigned int ARow, unsigned int& Index);
  // (inherited RowCount + 1) x (inherited ColCount + 1) cells, by index,
  // moved into Block when the store needs its room; false (the store
  // unchanged) when the memory cannot hold them.
  bool ResizeStore(std::vector<TCell>& Block);
  bool ResizeStore();
  // E_DrawGridSE 4 unless the store for these counts fits; the memory it
  // needs as an empty block, which the cells move into only at the resize
  // (a count change that ends before it moves no cell).
  std::vector<TCell> ReserveStoreFor(int Cols, int Rows, const char* Caller);
  // An empty block with room for Size cells, with spare room when growing
  // by a little; no room at all when the store has enough already;
  // std::bad_alloc when there is no memory for them.
  std::vector<TCell> BlockFor(std::size_t Size);
  // E_DrawGridSE 4 for the cells of the counts the grid has now.
  E_DrawGridSE NoMemoryForStore(const char* Caller);
  // SetCell's repaint of the whole grid (TDrawGridSE_Store.cpp): asked of
  // the form once until the grid paints again (FSetCellRepaintAsked), not
  // once per cell stored.
  void RepaintForSetCell();
  // Whether this object is a TDrawGridSE itself: a derived grid may run its
  // own code in any virtual, so only the grid class itself takes the
  // shortcuts that assume its own painting (TDrawGridSE_Paint.cpp).
  bool IsPlainGrid() const { return typeid(*this) == typeid(TDrawGridSE); }
  bool FSetCellRepaintAsked = false;
  void RouteInheritedEvents();
  void DisconnectInheritedEvents();
  void ReleaseEditorsQuietly();

  // Painting (TDrawGridSE_Paint.cpp).
  void PaintStatic(TCell* Cell, const TRect& ARect, TColor SavedBrushColor, TColor SavedFontColor);
  void PaintCheckBox(TCell* Cell, const TRect& ARect, TColor Background, int Y, TColor SavedFontColor);
  void PaintActivation(TCell* Cell, int ACol, int ARow, const TRect& ARect, TGridDrawState AState,
                       TColor SavedFontColor);
  // Top edge of a cell's text: centred on the grid font's height, Lift
  // pixels higher.
  int TextTop(const TRect& ARect, int Lift);
  // The cell filled with Background and its text drawn over it, in one
  // TextRect: the canvas then knows the colour under the text without
  // reading the pixels back.
  void TextInCell(const TRect& ARect, TColor Background, int X, int Y, const AnsiString& Text);
  // The cells whose pixels are those of their activation paint (styles 0,
  // 6 and 7 show their text uncut there) until their next static paint.
  // The whole grid used to be repainted on every scroll, resize and focus
  // change, which gave them their static paint; those repaint only what
  // changed now, and repaint these cells as well.
  std::vector<TGridCoord> FActivationLooks;
  void InvalidateActivationLooks();

  // The group-title step of EnterCell: a click on the box of the current
  // cell is reported through OnGroupTitleClick (TDrawGridSE_GroupTitle.cpp).
  void ReportGroupTitleClick(TObject* Sender);

  // The in-place editors (TDrawGridSE_Editors.cpp): where an editor goes
  // over a cell, the editor of a style made to exist, each style's load
  // steps in their order, and whether cell events may still reach the host
  // (not while the grid is being destroyed). TEditorPlace and TOpenEditor
  // are defined in grid/TOpenEditor.h.
  struct TEditorPlace;
  class TOpenEditor;
  // A point of the grid's client area in the coordinates of the grid's
  // parent, where the editors lie: the grid's position and its border.
  TPoint OnEditorParent(int X, int Y);
  TEditorPlace PlaceOver(const TRect& R);
  template <class TEditor>
  TEditor* MakeEditor(TEditor*& Member);
  TDrawGridSECheckBox* RebuildCheckBox();
  void LoadEdit(const TCell& Cell, const TEditorPlace& Place, TGridDrawState AState);
  void LoadComboItems(TDrawGridSEComboBox* Combo, const TCell& Cell);
  void LoadComboBox(const TCell& Cell, int ARow, const TEditorPlace& Place);
  void LoadEditBtn(const TCell& Cell, const TEditorPlace& Place);
  void LoadSpinEdit(const TCell& Cell, const TEditorPlace& Place);
  void LoadCheckBox(const TCell& Cell, const TEditorPlace& Place);
  bool ReportsCells() const;

  // The state of the edit (TDrawGridSE_Editors.cpp), kept here alone:
  //   Requested  the cell SelectCell or SetActiveCell last marked for its
  //              activation paint; a newer request drops its mark, and so
  //              does a change of the store, which moves records by index
  //   Open       the cell the open editor was opened for, the style it was
  //              opened in and the rectangle it was last laid over; valid
  //              while an editor exists. The write-back, the events of the
  //              removal and the following of the geometry go by it.
  struct TEditState {
    TGridCoord Requested{-1, -1};
    TGridCoord Open{-1, -1};
    TCellStyle OpenStyle = stReadOnlyText;
    TRect LaidOver;
    // Counts the activations, so that a count change tells an editor it
    // left open from one a host handler opened meanwhile.
    unsigned Activations = 0;
  };
  TEditState FEditState;
  // The one way to the open editor: the view of the member that is set
  // (the first in the removal's order), or none.
  TOpenEditor OpenEditor() const;
  // Visit(Member) for each of Self's five editor members, in the removal's
  // order (the combo box, the edit, the ellipsis edit, the spin edit, the
  // check box), until one answers false; false then. For what concerns
  // every member rather than the open editor: the teardown, Notification,
  // a removal that finds no cell.
  template <class TSelf, class TVisit>
  static bool VisitEditorMembers(TSelf& Self, TVisit&& Visit) {
    return Visit(Self.FComboBox) && Visit(Self.FEdit) && Visit(Self.FEditBtn) && Visit(Self.FSpinEdit) &&
           Visit(Self.FCheckBox);
  }
  bool IsCurrent(int ACol, int ARow) { return ACol == GetCol() && ARow == GetRow(); }
  bool HasCurrentCell() {
    return GetCol() >= 0 && GetRow() >= 0 && GetCol() < GetColCount() && GetRow() < GetRowCount();
  }
  // The activation request of SelectCell and SetActiveCell.
  void RequestActivation(int ACol, int ARow);
  // Before the store changes: the request's mark goes.
  void DropActivationRequest();
  // After a change of ColCount: the open editor's record kept its index.
  void FollowEditorRecord(int OldColCount);
  // SetColCount (Columns) or SetRowCount.
  void ChangeCount(bool Columns, int Value);
  void FollowCountOrThrow(const std::function<void()>& SetCount, int OldCols, std::vector<TCell>& Block);
  // The removal a count change starts; false when the grid is gone.
  bool RemoveEditorForCount();
  // The end of a count change: the store ready, the open editor with the
  // current cell (one the removal left open, with its own).
  void EndCountChange(bool LeftOpen, unsigned Activations);
  // The store holds the cells of the counts the grid has (not so while a
  // count change runs host code between the count and the resize).
  bool StoreFollowsCounts();
  // The activation paint's condition (DrawCell): the cell's request or
  // SetActiveCell's paint; an editing style's only for the current cell.
  bool TakesActivationPaint(const TCell& Cell, int ACol, int ARow);
  // An editor of another cell, or of another kind, is removed through the
  // end path before the activation goes on; false when one still exists.
  bool CloseOtherEditor(int ACol, int ARow, TCellStyle Style);
  // The cell an event of the open editor is about: its own cell, else the
  // current one.
  TGridCoord EditedCell() const;
  // The open editor over its cell, hidden while the cell shows nothing.
  void FollowEditorCell();
  // After the platform moved the current cell by itself (the fixed
  // counts, the counts): an editor whose cell is no longer current is
  // removed, else it follows its cell.
  void KeepEditWithCurrentCell();

  // The combo box's hint (TDrawGridSE_Forwarding.cpp): its shown text when
  // that is wider than the box without its button, else CellHint, shown
  // when ShowWhenFits.
  void SetComboHint(TDrawGridSEComboBox* Combo, const AnsiString& CellHint, bool ShowWhenFits);

  // Navigation (TDrawGridSE_Navigation.cpp): the Tab search from Start,
  // the key-down row of the message map, and what OnExit gets when there
  // is no current cell to hand.
  void SearchAndActivate(TGridCoord Start, bool Forward);
  void GridKeyDown(const TMessage& Message);
  TCell FNoCell;

  // The hint steps of a mouse move, before the inherited handling of the
  // message (TDrawGridSE_Mouse.cpp).
  void ShowCellHints(const TMessage& Message);

  // Column fitting (TDrawGridSE_AutoSize.cpp): the width of the widest
  // content of a column, at least FMinColWidth; false for a column outside
  // the grid.
  bool MeasureColumn(int ACol, int& Width);
  void PrefetchText(int ACol, int ARow) const;
  TColumnFitMemo FFitMemo;

  // Keyboard models (TDrawGridSE_Spreadsheet.cpp). DecideCellKey is the
  // one place that says what a key does; TakeCellKey does it.
  enum class TCellKeyAction {
    Classic,  // not the grid's: the key goes its classic way
    Up,
    Down,
    Left,
    Right,
    First,
    Last,
    PageUp,
    PageDown,
    ReturnDown,
    ReturnUp,
    Revert,
    PassOn,
    ToggleCheckBox,
    Copy,
    Cut,
    Paste
  };
  TCellKeyAction DecideCellKey(Word Key, TShiftState Shift, bool FromEditor);
  bool TakeCellKey(Word Key, TShiftState Shift, bool FromEditor);
  bool ClipboardKeysOn() const { return FClipboardKeys || FKeyboardModel == kmSpreadsheet; }
  // The open editor's caret stands at the start (or the end) of its text
  // with nothing selected; an editor without a caret answers true.
  bool CaretAtEdge(bool AtEnd);
  // The open editor holds a selection of part of its text (its own
  // clipboard keys then act on it).
  bool EditorHoldsSelection();
  // The editors' key claims and the spin editor's wheel, by the model.
  void ApplyKeyModel();
  // A cell the spreadsheet keys may make current: scrollable, Selectable,
  // not of style 6.
  bool KeyCanReach(int ACol, int ARow);
  // The next such cell from (ACol, ARow) by (DX, DY) steps, or {-1, -1}.
  TGridCoord NextReachable(int ACol, int ARow, int DX, int DY);
  TGridCoord PageTarget(int Direction);
  TGridCoord EndTarget(bool Last);
  // The grid focused, the view at the cell, the cell activated.
  void GoToCell(TGridCoord Target);
  bool EditorShowsStoredValue();
  void RevertEditor();
  void PassKeyToHost(Word Key);
  // A left press at (X, Y) on the box of the current check-box cell opens
  // its editor at once and toggles it.
  void ToggleCheckBoxAt(int X, int Y);

  // Clipboard (TDrawGridSE_Clipboard.cpp).
  // The shown value of the cell at (ACol, ARow), the open editor's value
  // for its own cell.
  AnsiString ClipboardValue(int ACol, int ARow);
  // The value into the cell by its style, whole or not at all; false with
  // the reason when it cannot go there. Changed is false for a value the
  // cell already holds.
  bool PasteInto(TCell& Cell, const AnsiString& Value, bool& Changed, TPasteRejection& Reason);
  void FireCellChange(int ACol, int ARow);
  void ChangeCellsCommitted(const std::function<bool()>& ChangeCells);
  void ReportRejected(int ACol, int ARow, const AnsiString& Value, TPasteRejection Reason);
  // The open editor's value written into Into as its removal would write
  // it; false without an editor (TDrawGridSE_Editors.cpp).
  bool PeekEditorValue(TCell& Into);
};

}  // namespace dgse
