/*
 * Builds the form and its controls from a setup seed and runs steps against them. A step goes
 * through Run either to a host call or to simulated input; the grid's events come back through the
 * wired handlers, which first record editors entered and left in FShadow and then may do one deed
 * of their own. Host changes to cells pass through the Do methods, which change the grid first and
 * then tell FShadow what became of it. Exceptions are sorted on the way: THostFault is expected,
 * anything else lands in FForeign until the next step.
 */
#include "reliability/TRandomUserHost.h"

#include <algorithm>
#include <random>
#include <sstream>
#include <typeinfo>

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TestInput.h"
#include "drawgridse/platform/core/Messages.h"
#include "drawgridse/platform/core/TScopedChange.h"
#include "drawgridse/platform/core/TStringList.h"
#include "reliability/TRandomCellFactory.h"

namespace {

TShiftState ShiftOf(int Bits) {
  TShiftState S;
  if (Bits & 1) S << ssShift;
  if (Bits & 2) S << ssCtrl;
  return S;
}

// Start + Percent % of Length, kept on the screen: a cell may reach far
// past the form when the host made it huge.
int Within(int Start, int Length, int Percent) {
  // The product is formed in 64 bits since a huge cell would overflow int. A start of 11, length
  // 98 and 50 percent give 60; results outside -2000 to 4000 are clamped.
  const long long V = static_cast<long long>(Start) + static_cast<long long>(Length) * Percent / 100;
  return static_cast<int>(std::clamp<long long>(V, -2000, 4000));
}

// Makes a seed from two numbers, so that a replay fills the same cell with the same contents. The
// two are treated differently: (2, 3) and (3, 2) give different seeds. Unsigned arithmetic wraps,
// so large and negative arguments are fine.
unsigned Mix(unsigned A, unsigned B) { return A * 2654435761u ^ (B + 0x9E3779B9u + (A << 6) + (A >> 2)); }

}  // namespace

TRandomUserHost::TRandomUserHost(unsigned Setup) {
  // Key states and posted messages are kept outside the host, so they are reset here and again in
  // the destructor to keep one episode from leaking into the next.
  ResetAsyncKeyStates();
  ClearPostedMessages();
  // The draws below must keep their order, or a recorded Setup builds another world. The number of
  // draws for the cells depends on the counts drawn before them.
  std::mt19937 Rng(Setup);
  FForm = new TForm(nullptr);
  FForm->SetBounds(0, 0, 600, 300);
  FForm->Show();
  Application->OnException = TExceptionEvent([this](TObject*, Exception* E) {
    // The host's own fault is expected to reach the application; any other exception is kept for
    // the invariants to look at.
    if (!dynamic_cast<THostFault*>(E)) NoteForeign(*E);
  });

  FGrid = new TDrawGridSE(FForm);
  FGrid->SetParent(FForm);
  FGrid->SetBounds(10, 10, 400, 200);
  // Widths from 40 to 109 with 2 to 9 columns give a total between 80 and 981, so the columns
  // sometimes fit the 400 wide grid and sometimes need scrolling.
  FGrid->SetDefaultColWidth(40 + static_cast<int>(Rng() % 70));
  FGrid->SetColCount(2 + static_cast<int>(Rng() % 8));
  FGrid->SetRowCount(2 + static_cast<int>(Rng() % 30));
  for (int r = 0; r < FGrid->GetRowCount(); ++r)
    for (int c = 0; c < FGrid->GetColCount(); ++c) TRandomCellFactory::Fill(*FGrid->GetCell(c, r), Rng());
  FGrid->SetAutoSize(Rng() % 4 == 0);

  FSpin = new TRaSpinEdit(FForm);
  FSpin->SetParent(FForm);
  FSpin->SetBounds(430, 10, 120, 24);
  FSpin->SetCommaShow(Rng() % 2 == 0);
  FSpin->SetMin(-5);
  FSpin->SetMax(50);
  FSpin->CommaMin = -2.5;
  FSpin->CommaMax = 99.75;
  FSpin->CommaPostDecimalMax = 2;
  FEditBtn = new TEditBtn(FForm);
  FEditBtn->SetParent(FForm);
  FEditBtn->SetBounds(430, 50, 120, 24);
  FCombo = new TDrawGridSEComboBox(FForm);
  FCombo->SetParent(FForm);
  FCombo->SetBounds(430, 90, 120, 24);
  FCombo->SetStyle(Rng() % 2 ? csDropDown : csDropDownList);
  for (const char* Item : {"One", "Two", "Three", "Four"}) FCombo->GetItems()->Add(Item);

  WireEvents();
  Application->ProcessMessages();
  // Comes last, after the cells are filled and the waiting messages handled, so that the shadow
  // starts from the settled grid.
  FShadow.Reset(FGrid);
}

TRandomUserHost::~TRandomUserHost() {
  // The handler captures this and the application outlives the host, so it is taken off before
  // anything is destroyed. The controls were created with FForm as their owner, which is why only
  // the form is deleted.
  Application->OnException = nullptr;
  delete FForm;
  ResetAsyncKeyStates();
  ClearPostedMessages();
}

TControl* TRandomUserHost::OpenEditor() const {
  if (FGrid->GetEdit()) return FGrid->GetEdit();
  if (FGrid->GetComboBox()) return FGrid->GetComboBox();
  if (FGrid->GetEditBtn()) return FGrid->GetEditBtn();
  if (FGrid->GetSpinEdit()) return FGrid->GetSpinEdit();
  return FGrid->GetCheckBox();
}

// The remembered pointer is only compared, not dereferenced, so it may outlive its editor. Once
// that editor is closed or replaced by another the comparison fails and the answer is false.
bool TRandomUserHost::EditorGeometryStale() const { return FStaleEditor && FStaleEditor == OpenEditor(); }

TPoint TRandomUserHost::GridToForm(int X, int Y) const {
  const TPoint O = FGrid->GetClientFormOffset();
  return TPoint(O.x + X, O.y + Y);
}

std::string TRandomUserHost::Describe() const {
  std::ostringstream Out;
  const TRect R = FGrid->CellRect(FGrid->GetCol(), FGrid->GetRow());
  Out << FGrid->GetColCount() << "x" << FGrid->GetRowCount() << ", current (" << FGrid->GetCol() << ","
      << FGrid->GetRow() << ") at [" << R.Left << "," << R.Top << " " << R.Width() << "x" << R.Height()
      << "], top-left (" << FGrid->GetLeftCol() << "," << FGrid->GetTopRow() << ")"
      << (FGrid->GetAutoSize() ? ", AutoSize" : "") << (FGrid->GetUpdating() ? ", updating" : "");
  if (TControl* E = OpenEditor())
    Out << "; " << TEditorValue::StyleName(TEditorValue::StyleOf(E)) << " editor at (" << E->GetLeft() << ","
        << E->GetTop() << ") " << E->GetWidth() << "x" << E->GetHeight() << (E->GetVisible() ? "" : " hidden")
        << ", " << TEditorValue::Read(E).Describe();
  for (const TCell& C : FGrid->GetCells())
    if (C.Activate) {
      Out << "; a cell waits for its activation";
      break;
    }
  return Out.str();
}

void TRandomUserHost::NoteForeign(const std::exception& E) {
  // E is a reference to a polymorphic type, so typeid names the class actually thrown, in the
  // compiler's own spelling.
  FForeign.push_back(std::string(typeid(E).name()) + ": " + E.what());
}

// --- The host's handlers ---------------------------------------------------------

void TRandomUserHost::WireEvents() {
  // Makes a handler for one event. Event is captured by value because the parameter is gone by the
  // time the grid calls the handler.
  auto Cell = [this](THostEvent Event) {
    return TCellEvent([this, Event](TObject*, TCell&, int ACol, int ARow) { React(Event, ACol, ARow); });
  };
  FGrid->OnEnterCell = TCellEvent([this](TObject* Sender, TCell& Zelle, int ACol, int ARow) {
    // The editor is recorded before the reaction, which may close it, change the counts or throw.
    Entered(Sender, Zelle, ACol, ARow);
    React(heEnterCell, ACol, ARow);
  });
  FGrid->OnExitCell = TGridCellEvent([this](TDrawGridSE* G, TObject* Sender, TCell&, int ACol, int ARow) {
    // The value is read while the editor still holds it and before the reaction can disturb the
    // grid. The index counts ColCount + 1 slots to a row: with 5 columns, column 2 of row 3 is 3 *
    // 6 + 2 = 20.
    if (auto* Editor = dynamic_cast<TControl*>(Sender))
      FShadow.Exited(Editor, G->GetDeletingEditor(), TEditorValue::Read(Editor),
                     static_cast<unsigned>(ARow * (G->GetColCount() + 1) + ACol));
    React(heExitCell, ACol, ARow);
  });
  FGrid->OnDeleteCellComponent = TDeleteCellComponentEvent(
      [this](TDrawGridSE*, TCell&, int ACol, int ARow) { React(heDeleteCellComponent, ACol, ARow); });
  FGrid->OnEditChange = Cell(heEditChange);
  FGrid->OnComboBoxChange = Cell(heComboBoxChange);
  FGrid->OnEllipseEditChange = Cell(heEllipseEditChange);
  FGrid->OnSpinEditChange = Cell(heSpinEditChange);
  FGrid->OnCheckBoxClick = Cell(heCheckBoxClick);
  FGrid->OnEllipseClick = Cell(heEllipseClick);
  FGrid->OnEnterCellCheckBoxStyle = Cell(heEnterCellCheckBoxStyle);
  auto Bound = [this](THostEvent Event) {
    return TSpinEditBoundEvent(
        [this, Event](TDrawGridSE*, TObject*, TCell&, int ACol, int ARow, double) { React(Event, ACol, ARow); });
  };
  FGrid->OnSpinEditOverflow = Bound(heSpinEditOverflow);
  FGrid->OnSpinEditUnderflow = Bound(heSpinEditUnderflow);
  FGrid->OnTopLeftChanged = TNotifyEvent([this](TObject*) {
    FStaleEditor = nullptr;  // the grid laid the editor over its cell again
    // This event names no cell, so the current one stands in for it, and hbSetCellHere then acts
    // on that cell.
    React(heTopLeftChanged, FGrid->GetCol(), FGrid->GetRow());
  });
  FGrid->OnGroupTitleClick = TGroupTitleClickEvent(
      [this](TObject*, TCell&, int ACol, int ARow, int) { React(heGroupTitleClick, ACol, ARow); });
}

void TRandomUserHost::Entered(TObject* Sender, TCell& Zelle, int ACol, int ARow) {
  auto* Editor = dynamic_cast<TControl*>(Sender);
  // Senders that are not one of the five editors, null included, are left out of the shadow.
  if (!Editor || TEditorValue::StyleOf(Editor) == stReadOnlyText) return;
  FShadow.Entered(Editor, Zelle.Style, ACol, ARow, FGrid->GetColCount(), FStep);
}

// Each handler does its deed once per step, and not from inside another
// handler's deed: a host that reacts to its own reactions without end is
// the host's fault, not the grid's.
void TRandomUserHost::React(THostEvent Event, int ACol, int ARow) {
  THandler& H = FHandlers[Event];
  // An event ignored because another handler is at work does not use up its turn: FiredThisStep
  // stays false and it may still react later in the same step.
  if (H.Behaviour == hbNothing || H.FiredThisStep || FInHandler) return;
  // Set before the deed, so that a deed that throws also counts as done.
  H.FiredThisStep = true;
  // The host outlives its handlers' deeds, so the flag needs no owner.
  const TScopedFlag<> InHandler(FInHandler);
  // A host call still running may have resized the store already (Clear
  // sets RowCount before ColCount, and a handler of the second runs after
  // the first shrank the store): the model learns of it before the deed.
  FShadow.Resized(FGrid->GetCells().size());
  Behave(H.Behaviour, H.Arg1, H.Arg2, ACol, ARow);
}

void TRandomUserHost::Behave(THostBehaviour Behaviour, int Arg1, int Arg2, int ACol, int ARow) {
  switch (Behaviour) {
    case hbNothing: break;
    // Unwinds through the grid's own code to whoever called it; the scoped flag in React is
    // released on the way.
    case hbRaise: throw THostFault();
    case hbSetRowCount: DoSetRowCount(Arg1); break;
    case hbSetColCount: DoSetColCount(Arg1); break;
    case hbSetCellHere: DoSetCell(ACol, ARow, static_cast<unsigned>(Arg1), "set by a handler"); break;
    // Both arguments are taken by the position here, so the seed is derived from them. For
    // hbSetCellHere the event gives the position and Arg1 is free to be the seed.
    case hbSetCellAt: DoSetCell(Arg1, Arg2, Mix(Arg1, Arg2), "set by a handler"); break;
    case hbClear: DoClear(); break;
    case hbSetActiveCell: FGrid->SetActiveCell(Arg1, Arg2); break;
    case hbDeleteEditor: FGrid->DeleteZellenKomponente(); break;
    case hbResizeEditor:
      FGrid->ResizeAktivFeld();
      FStaleEditor = nullptr;
      break;
    case hbToggleAutoSize: FGrid->SetAutoSize(!FGrid->GetAutoSize()); break;
    case hbBeginEndUpdate:
      FGrid->BeginUpdate();
      FGrid->EndUpdate();
      break;
    // Not a behaviour; Run turns away a Handler step that asks for it.
    case hbBehaviourCount: break;
  }
}

// --- Cell changes, mirrored in the shadow store -----------------------------------

// The store follows the counts also when the call raises half way (a
// handler of the removal it starts): the model takes whatever size the
// store has afterwards.
void TRandomUserHost::DoSetRowCount(int Value) {
  try {
    // A handler called from inside may throw. The bare rethrow below keeps the exception's type,
    // so the caller can still tell a THostFault from a foreign one.
    FGrid->SetRowCount(Value);
  } catch (...) {
    FShadow.Resized(FGrid->GetCells().size());
    throw;
  }
  FShadow.Resized(FGrid->GetCells().size());
}

void TRandomUserHost::DoSetColCount(int Value) {
  // A new column count changes which cell an index means: index 12 is column 2 of row 2 with 4
  // columns, but column 0 of row 2 with 5. The count is compared with what the grid holds
  // afterwards, not with Value, as the call may end early.
  const int Before = FGrid->GetColCount();
  auto Follow = [&] {
    FShadow.Resized(FGrid->GetCells().size());
    if (FGrid->GetColCount() != Before) FShadow.StrideChanged();
  };
  try {
    FGrid->SetColCount(Value);
  } catch (...) {
    Follow();
    throw;
  }
  Follow();
}

void TRandomUserHost::DoSetCell(int ACol, int ARow, unsigned Seed, const char* Why) {
  TCell Source;
  TRandomCellFactory::Fill(Source, Seed);
  FGrid->SetCell(ACol, ARow, &Source);
  // Cells outside the grid are still passed to SetCell, but not mirrored: with 3 columns, column 4
  // of row 0 would give index 4, which is column 0 of row 1. The counts are read after the call
  // because a handler may have changed them.
  if (ACol < 0 || ARow < 0 || ACol >= FGrid->GetColCount() || ARow >= FGrid->GetRowCount()) return;
  FShadow.CellSet(static_cast<unsigned>(ARow * (FGrid->GetColCount() + 1) + ACol), Source, Why);
}

void TRandomUserHost::DoClear() {
  const int Before = FGrid->GetColCount();
  // The new size and stride are reported before the clearing, and all three also when the call
  // throws part way.
  auto Follow = [&] {
    FShadow.Resized(FGrid->GetCells().size());
    if (FGrid->GetColCount() != Before) FShadow.StrideChanged();
    FShadow.Cleared();
  };
  try {
    FGrid->Clear();
  } catch (...) {
    Follow();
    throw;
  }
  Follow();
}

// --- Steps ------------------------------------------------------------------------

template <class TCall>
void TRandomUserHost::HostCall(TCall Call) {
  // The THostFault clause has to come first, since that class would also match std::exception and
  // be noted as foreign.
  try {
    Call();
  } catch (const THostFault&) {
  } catch (const std::exception& E) {
    NoteForeign(E);
  }
  // Runs after a caught exception too, so that messages posted by the call are handled within this
  // step, before the invariants are checked.
  Application->ProcessMessages();
}

bool TRandomUserHost::SpinFocused() const {
  TWinControl* F = Application->GetFocusedControl();
  // The focus is looked for on the spin edit's inner edit and up-down parts. No focused control at
  // all counts as not focused.
  return F && (F == FSpin->GetEdit() || F == FSpin->GetUpDown());
}

// Clears what the last step left, carries out the action, then closes the step in the shadow. A
// step that names a column, row or event out of range is skipped where the check stands here;
// counts and cells for SetRowCount, SetColCount, SetCell and SetActiveCell go to the grid
// unchecked.
void TRandomUserHost::Run(const TRandomAction& A, int Step) {
  FStep = Step;
  // Taken before the action, so that SpinWasLeft can compare it with the focus afterwards.
  FSpinFocusedBefore = SpinFocused();
  FForeign.clear();
  for (THandler& H : FHandlers) H.FiredThisStep = false;
  const int Cols = FGrid->GetColCount();
  const int Rows = FGrid->GetRowCount();
  TControl* EditorBefore = OpenEditor();
  switch (A.Kind) {
    case TActionKind::SetRowCount: HostCall([&] { DoSetRowCount(A.A); }); break;
    case TActionKind::SetColCount: HostCall([&] { DoSetColCount(A.A); }); break;
    case TActionKind::SetCell:
      HostCall([&] { DoSetCell(A.A, A.B, static_cast<unsigned>(A.C), "set by the host"); });
      break;
    case TActionKind::Clear: HostCall([&] { DoClear(); }); break;
    case TActionKind::SetActiveCell: HostCall([&] { FGrid->SetActiveCell(A.A, A.B); }); break;
    case TActionKind::SetCol:
      // Fixed columns are skipped as well as those past the end.
      if (A.A >= FGrid->GetFixedCols() && A.A < Cols) HostCall([&] { FGrid->SetCol(A.A); });
      break;
    case TActionKind::BeginUpdate: HostCall([&] { FGrid->BeginUpdate(); }); break;
    case TActionKind::EndUpdate: HostCall([&] { FGrid->EndUpdate(); }); break;
    case TActionKind::AutoSize: HostCall([&] { FGrid->SetAutoSize(A.A != 0); }); break;
    case TActionKind::DeleteEditor: HostCall([&] { FGrid->DeleteZellenKomponente(); }); break;
    case TActionKind::ResizeEditor:
      HostCall([&] { FGrid->ResizeAktivFeld(); });
      FStaleEditor = nullptr;
      break;
    case TActionKind::ColWidth:
      if (A.A >= 0 && A.A < Cols) {
        HostCall([&] { FGrid->SetColWidths(A.A, A.B); });
        // The same editor open before and after means the size changed underneath it, so its place
        // is marked stale until ResizeAktivFeld or a top-left change clears the mark.
        if (EditorBefore && OpenEditor() == EditorBefore) FStaleEditor = EditorBefore;
      }
      break;
    case TActionKind::RowHeight:
      if (A.A >= 0 && A.A < Rows) {
        HostCall([&] { FGrid->SetRowHeights(A.A, A.B); });
        if (EditorBefore && OpenEditor() == EditorBefore) FStaleEditor = EditorBefore;
      }
      break;
    case TActionKind::Handler:
      // Both numbers are checked before one becomes an array index and the other an enum. "Handler
      // 0 1 0 0" makes OnEnterCell raise, once in each later step where it fires, until another
      // Handler step for that event replaces it.
      if (A.A >= 0 && A.A < heEventCount && A.B >= 0 && A.B < hbBehaviourCount)
        FHandlers[A.A] = THandler{static_cast<THostBehaviour>(A.B), A.C, A.D, false};
      break;
    // Exceptions are sorted as in HostCall, but the message loop is not run from here.
    default: try { RunUserInput(A);
      } catch (const THostFault&) {
      } catch (const std::exception& E) {
        NoteForeign(E);
      }
      break;
  }
  // Reached by skipped steps too; the shadow is given the editor open now, which may differ from
  // EditorBefore.
  FShadow.EndOfStep(OpenEditor());
}

void TRandomUserHost::RunUserInput(const TRandomAction& A) {
  switch (A.Kind) {
    case TActionKind::ClickCell:
    case TActionKind::DblClickCell: {
      // Checked against the present counts, since a shortened replay may have lost the step that
      // made the cell.
      if (A.A < 0 || A.B < 0 || A.A >= FGrid->GetColCount() || A.B >= FGrid->GetRowCount()) return;
      const TRect R = FGrid->CellRect(A.A, A.B);
      if (R.IsEmpty()) return;
      // The point stays one pixel inside the cell: with Left 100 and width 60, 0 percent is 101,
      // 50 percent is 130 and 100 percent is 159, the last pixel before the right edge at 160.
      const TPoint P = GridToForm(Within(R.Left + 1, R.Width() - 2, A.C), Within(R.Top + 1, R.Height() - 2, A.D));
      if (A.Kind == TActionKind::ClickCell) TestInput::Click(FForm, P.x, P.y);
      else TestInput::DblClick(FForm, P.x, P.y);
      return;
    }
    case TActionKind::ClickPoint: TestInput::Click(FForm, A.A, A.B); return;
    case TActionKind::DblClickPoint: TestInput::DblClick(FForm, A.A, A.B); return;
    case TActionKind::TypeText: TestInput::TypeText(FForm, AnsiString(A.Text)); return;
    case TActionKind::Key: TestInput::PressKey(FForm, static_cast<Word>(A.A), ShiftOf(A.B)); return;
    case TActionKind::DragBorder: DragBorder(A.A, A.B); return;
    case TActionKind::Wheel: TestInput::Wheel(FForm, A.A, A.B, A.C); return;
    case TActionKind::MouseMove: TestInput::MouseMove(FForm, A.A, A.B); return;
    case TActionKind::Time: TestInput::AdvanceTime(A.A); return;
    // Host calls are handled in Run and do not come this far.
    default: return;
  }
}

// The right border of a column in row 0 (the only row where the borders
// can be dragged while ColChangeFirstRowOnly holds), pressed, moved and
// released where the column is Width wide.
void TRandomUserHost::DragBorder(int ACol, int Width) {
  if (ACol < 0 || ACol >= FGrid->GetColCount() || FGrid->GetRowCount() < 1) return;
  const TRect R = FGrid->CellRect(ACol, 0);
  if (R.IsEmpty()) return;
  const int Y = Within(R.Top, R.Height(), 50);
  // A length of 0 adds nothing; Within is used here just for its clamp.
  const TPoint Border = GridToForm(Within(R.Right, 0, 0), Y);
  // At 100 percent this is Left + Width, so a negative Width lands left of the column's own left
  // edge.
  const TPoint Target = GridToForm(Within(R.Left, Width, 100), Y);
  TestInput::MouseMove(FForm, Border.x, Border.y);
  TestInput::MouseDown(FForm, Border.x, Border.y);
  // A stop half way gives the grid two moves with the button down. For a column from 50 to 110
  // dragged to a width of 100, the pointer goes from 110 over 130 to 150, each plus the grid's
  // offset on the form.
  TestInput::MouseMove(FForm, (Border.x + Target.x) / 2, Target.y);
  TestInput::MouseMove(FForm, Target.x, Target.y);
  TestInput::MouseUp(FForm, Target.x, Target.y);
}
