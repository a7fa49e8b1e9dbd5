#pragma once
// The random user's world: a shown headless form with a TDrawGridSE and,
// beside it, the three editors a host can place by themselves (TRaSpinEdit,
// TEditBtn, TDrawGridSEComboBox); the host's handlers of the grid's events,
// each of which can be told to do something hostile once per step (raise,
// change the counts, set cells, clear the grid, activate another cell, ...);
// and the steps of TRandomAction, run the way a user and a host run them.
//
// Every change the host makes to cells goes through here, so that the
// shadow store learns of it in the order it happens.
#include <string>
#include <vector>

#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/stdctrls/TEdit.h"
#include "reliability/TRandomAction.h"
#include "reliability/TShadowStore.h"

// The grid events whose host handler the random user can set.
enum THostEvent {
  heEnterCell,
  heExitCell,
  heDeleteCellComponent,
  heEditChange,
  heComboBoxChange,
  heEllipseEditChange,
  heSpinEditChange,
  heCheckBoxClick,
  heEllipseClick,
  heEnterCellCheckBoxStyle,
  heSpinEditOverflow,
  heSpinEditUnderflow,
  heTopLeftChanged,
  heGroupTitleClick,
  heEventCount
};

// What such a handler does (C and D of the Handler step are its arguments).
enum THostBehaviour {
  hbNothing,
  hbRaise,
  hbSetRowCount,
  hbSetColCount,
  hbSetCellHere,
  hbSetCellAt,
  hbClear,
  hbSetActiveCell,
  hbDeleteEditor,
  hbResizeEditor,
  hbToggleAutoSize,
  hbBeginEndUpdate,
  hbBehaviourCount
};

// The exception the host's handlers raise; the host's own code catches it
// where it called the grid, and the application's report of it is expected.
class THostFault : public Exception {
public:
  THostFault() : Exception("the host's handler failed") {}
};

class TRandomUserHost {
public:
  // Setup seeds the grid's counts and cells.
  explicit TRandomUserHost(unsigned Setup);
  ~TRandomUserHost();
  TRandomUserHost(const TRandomUserHost&) = delete;
  TRandomUserHost& operator=(const TRandomUserHost&) = delete;

  void Run(const TRandomAction& Action, int Step);

  TForm* GetForm() const { return FForm; }
  TDrawGridSE* GetGrid() const { return FGrid; }
  TRaSpinEdit* GetSpin() const { return FSpin; }
  TEditBtn* GetEditBtn() const { return FEditBtn; }
  TDrawGridSEComboBox* GetCombo() const { return FCombo; }
  TShadowStore& GetShadow() { return FShadow; }
  // The grid's one open editor (the first member set), or null.
  TControl* OpenEditor() const;
  // True while a host change of sizes has left the open editor where it
  // was: the host is to call ResizeAktivFeld, and until then the editor
  // need not lie over its cell.
  bool EditorGeometryStale() const;
  // Exceptions other than the host's own that reached the application or
  // the host's code during the last step.
  const std::vector<std::string>& GetForeignExceptions() const { return FForeign; }
  // One line on the grid's state: counts, current cell and its rectangle,
  // the view, the open editor's place (for a replay's trace).
  std::string Describe() const;
  // True when the standalone spin edit had the focus at the start of the
  // last step and has it no more: the user left it.
  bool SpinWasLeft() const { return FSpinFocusedBefore && !SpinFocused(); }
  bool SpinFocused() const;
  // Form coordinates of a point in the grid's client area.
  TPoint GridToForm(int X, int Y) const;

private:
  void WireEvents();
  void Entered(TObject* Sender, TCell& Zelle, int ACol, int ARow);
  void React(THostEvent Event, int ACol, int ARow);
  void Behave(THostBehaviour Behaviour, int Arg1, int Arg2, int ACol, int ARow);
  // A host call from the host's own code: its own fault is caught here,
  // any other exception is noted; the loop runs afterwards.
  template <class TCall>
  void HostCall(TCall Call);
  void NoteForeign(const std::exception& E);

  void DoSetRowCount(int Value);
  void DoSetColCount(int Value);
  void DoSetCell(int ACol, int ARow, unsigned Seed, const char* Why);
  void DoClear();
  void RunUserInput(const TRandomAction& A);
  void DragBorder(int ACol, int Width);

  TForm* FForm = nullptr;
  TDrawGridSE* FGrid = nullptr;
  TRaSpinEdit* FSpin = nullptr;
  TEditBtn* FEditBtn = nullptr;
  TDrawGridSEComboBox* FCombo = nullptr;
  TShadowStore FShadow;

  struct THandler {
    THostBehaviour Behaviour = hbNothing;
    int Arg1 = 0;
    int Arg2 = 0;
    bool FiredThisStep = false;
  };
  THandler FHandlers[heEventCount];
  bool FInHandler = false;
  int FStep = 0;
  std::vector<std::string> FForeign;
  TControl* FStaleEditor = nullptr;
  bool FSpinFocusedBefore = false;
};
