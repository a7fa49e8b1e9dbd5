// The grid's frame: the state of a new grid, its published properties and
// their registered defaults, the six inherited events that stay wired to the
// grid's own handlers, Clear, the update flag, hints, FixedRows and the
// visibility of rows and columns in a scrolled view.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/controls/TestInput.h"
#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/core/TStringList.h"
#include "drawgridse/platform/graphics/TFont.h"

namespace {

// Counts the scroll reports instead of moving an editor: shows that the
// inherited OnTopLeftChanged runs the subclass's override.
class TWatchGrid : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;
  // Does not call the base version, so whatever the grid itself does on a scroll is left out for a
  // TWatchGrid; tests that need that reaction must use a plain TDrawGridSE.
  void GitterBewegung(TObject* Sender) override {
    ++Moves;
    LastSender = Sender;
  }
  int Moves = 0;
  TObject* LastSender = nullptr;
};

TEST(NewGrid, HasTheDocumentedDefaults) {
  // With no owner and the grid on the stack, its lifetime ends with the test body. The headless
  // tests below build their grids the same way, without a form.
  TDrawGridSE Grid(nullptr);
  EXPECT_EQ(Grid.GetColorCell(), clWhite);
  EXPECT_EQ(Grid.GetColorCellReadOnly(), clBtnFace);
  EXPECT_TRUE(Grid.GetSpinEditOverflowBeep());
  EXPECT_TRUE(Grid.GetSpinEditUnderflowBeep());
  EXPECT_TRUE(Grid.GetColChangeFirstRowOnly());
  EXPECT_FALSE(Grid.GetShowCellHint());
  EXPECT_FALSE(Grid.GetAutoSize());
  EXPECT_FALSE(Grid.GetShowHint());
  EXPECT_TRUE(Grid.GetHint().IsEmpty());
  // A fatal assertion, because the next line calls through the pointer.
  ASSERT_NE(Grid.GetText(), nullptr);
  EXPECT_EQ(Grid.GetText()->GetCount(), 0);

  // The editor accessors return null while no cell has been activated; the LiveEditor fixture
  // shows GetEdit becoming non-null once a stEdit cell is made active.
  EXPECT_EQ(Grid.GetEdit(), nullptr);
  EXPECT_EQ(Grid.GetComboBox(), nullptr);
  EXPECT_EQ(Grid.GetEditBtn(), nullptr);
  EXPECT_EQ(Grid.GetSpinEdit(), nullptr);
  EXPECT_EQ(Grid.GetCheckBox(), nullptr);

  EXPECT_FALSE(Grid.GetStoreReady());
  EXPECT_FALSE(Grid.GetUpdating());
  EXPECT_FALSE(Grid.GetSettingActiveCell());
  EXPECT_FALSE(Grid.GetDeletingEditor());
  EXPECT_FALSE(Grid.GetOverColBorder());
  EXPECT_FALSE(Grid.GetColSizing());
  EXPECT_FALSE(Grid.GetTmpHintActive());
  EXPECT_FALSE(Grid.GetSavedShowHint());
  EXPECT_TRUE(Grid.GetSavedHint().IsEmpty());
  EXPECT_EQ(Grid.GetSizingCol(), 0);
  EXPECT_EQ(Grid.GetMinColWidth(), 50);
  EXPECT_EQ(Grid.GetComboButtonWidth(), 20);

  EXPECT_FALSE(Grid.GetOptions().Contains(goEditing));
}

TEST(NewGrid, KeepsThePlatformsOtherOptions) {
  TDrawGrid Plain(nullptr);
  TDrawGridSE Grid(nullptr);
  // A copy of the plain grid's set with goEditing taken out in place. Deriving the expectation
  // this way lets the platform's options change without touching the test, while a second option
  // changed by the grid would still fail it.
  TGridOptions Expected = Plain.GetOptions();
  Expected >> goEditing;
  EXPECT_TRUE(Grid.GetOptions() == Expected);
}

TEST(NewGrid, HasADefaultCellForEveryPositionOfThePlatformsCounts) {
  TDrawGridSE Grid(nullptr);
  TDrawGrid Plain(nullptr);
  EXPECT_EQ(Grid.GetRowCount(), Plain.GetRowCount());
  EXPECT_EQ(Grid.GetColCount(), Plain.GetColCount());
  // The store holds one row and one column more than the counts say, so 5 rows and 5 columns give
  // 6 * 6 = 36 cells. Code that indexes it has to use ColCount + 1 as the row stride.
  ASSERT_EQ(Grid.GetCells().size(),
            static_cast<std::size_t>((Grid.GetRowCount() + 1) * (Grid.GetColCount() + 1)));
  const TCell Default;
  for (const TCell& Cell : Grid.GetCells()) {
    EXPECT_TRUE(Cell.Text.IsEmpty());
    EXPECT_EQ(Cell.Style, Default.Style);
    // Compares the attributes and not the pointers, so a cell may hold a font object of its own
    // and still count as default.
    EXPECT_TRUE(Cell.Font->SameAttributes(*Default.Font));
    EXPECT_EQ(Cell.Items->GetCount(), 0);
  }
}

TEST(NewGrid, HasNoHandlerOfItsOwnAssigned) {
  TDrawGridSE Grid(nullptr);
  // The unqualified names select the members TDrawGridSE declares itself. The inherited slots of
  // the same name, such as TControl::OnMouseMove, are assigned from the start and are checked in
  // the InheritedEvents tests.
  const bool Assigned[] = {Grid.OnComboBoxChange.Assigned(),
                           Grid.OnEditChange.Assigned(),
                           Grid.OnEllipseEditChange.Assigned(),
                           Grid.OnSpinEditChange.Assigned(),
                           Grid.OnGroupTitleClick.Assigned(),
                           Grid.OnEllipseClick.Assigned(),
                           Grid.OnCheckBoxClick.Assigned(),
                           Grid.OnTopLeftChanged.Assigned(),
                           Grid.OnMouseMove.Assigned(),
                           Grid.OnMouseDown.Assigned(),
                           Grid.OnMouseUp.Assigned(),
                           Grid.OnEnter.Assigned(),
                           Grid.OnEnterCell.Assigned(),
                           Grid.OnEnterCellCheckBoxStyle.Assigned(),
                           Grid.OnExitCell.Assigned(),
                           Grid.OnExit.Assigned(),
                           Grid.OnSpinEditOverflow.Assigned(),
                           Grid.OnSpinEditUnderflow.Assigned(),
                           Grid.OnDeleteCellComponent.Assigned()};
  // The number of entries is fixed at compile time: a new published event has to be added here, in
  // the Order table and in the property table below.
  static_assert(sizeof(Assigned) == 19);
  for (bool A : Assigned) EXPECT_FALSE(A);
}

// The closure type of every published event, with its parameters in order.
TEST(PublishedEvents, HaveTheirClosureTypes) {
  // These type checks are made by the compiler, so a changed signature stops the build. Only the
  // order of the members is left to be checked when the test runs.
  static_assert(std::is_same_v<TCellEvent, TClosure<void(TObject*, TCell&, int, int)>>);
  static_assert(std::is_same_v<TGroupTitleClickEvent, TClosure<void(TObject*, TCell&, int, int, int)>>);
  static_assert(std::is_same_v<TGridCellEvent, TClosure<void(TDrawGridSE*, TObject*, TCell&, int, int)>>);
  static_assert(
      std::is_same_v<TSpinEditBoundEvent, TClosure<void(TDrawGridSE*, TObject*, TCell&, int, int, double)>>);
  static_assert(std::is_same_v<TDeleteCellComponentEvent, TClosure<void(TDrawGridSE*, TCell&, int, int)>>);

  using G = TDrawGridSE;
  static_assert(std::is_same_v<decltype(G::OnComboBoxChange), TCellEvent>);
  static_assert(std::is_same_v<decltype(G::OnEditChange), TCellEvent>);
  static_assert(std::is_same_v<decltype(G::OnEllipseEditChange), TCellEvent>);
  static_assert(std::is_same_v<decltype(G::OnSpinEditChange), TCellEvent>);
  static_assert(std::is_same_v<decltype(G::OnGroupTitleClick), TGroupTitleClickEvent>);
  static_assert(std::is_same_v<decltype(G::OnEllipseClick), TCellEvent>);
  static_assert(std::is_same_v<decltype(G::OnCheckBoxClick), TCellEvent>);
  static_assert(std::is_same_v<decltype(G::OnTopLeftChanged), TNotifyEvent>);
  static_assert(std::is_same_v<decltype(G::OnMouseMove), TMouseMoveEvent>);
  static_assert(std::is_same_v<decltype(G::OnMouseDown), TMouseEvent>);
  static_assert(std::is_same_v<decltype(G::OnMouseUp), TMouseEvent>);
  static_assert(std::is_same_v<decltype(G::OnEnter), TNotifyEvent>);
  static_assert(std::is_same_v<decltype(G::OnEnterCell), TCellEvent>);
  static_assert(std::is_same_v<decltype(G::OnEnterCellCheckBoxStyle), TCellEvent>);
  static_assert(std::is_same_v<decltype(G::OnExitCell), TGridCellEvent>);
  static_assert(std::is_same_v<decltype(G::OnExit), TGridCellEvent>);
  static_assert(std::is_same_v<decltype(G::OnSpinEditOverflow), TSpinEditBoundEvent>);
  static_assert(std::is_same_v<decltype(G::OnSpinEditUnderflow), TSpinEditBoundEvent>);
  static_assert(std::is_same_v<decltype(G::OnDeleteCellComponent), TDeleteCellComponentEvent>);

  // Declared in this order, each after the one before.
  TDrawGridSE Grid(nullptr);
  // Members declared later in a class get higher addresses, which makes the address order stand
  // for the declaration order. The entries must therefore be listed exactly as the class declares
  // them.
  const void* const Order[] = {&Grid.OnComboBoxChange,
                               &Grid.OnEditChange,
                               &Grid.OnEllipseEditChange,
                               &Grid.OnSpinEditChange,
                               &Grid.OnGroupTitleClick,
                               &Grid.OnEllipseClick,
                               &Grid.OnCheckBoxClick,
                               &Grid.OnTopLeftChanged,
                               &Grid.OnMouseMove,
                               &Grid.OnMouseDown,
                               &Grid.OnMouseUp,
                               &Grid.OnEnter,
                               &Grid.OnEnterCell,
                               &Grid.OnEnterCellCheckBoxStyle,
                               &Grid.OnExitCell,
                               &Grid.OnExit,
                               &Grid.OnSpinEditOverflow,
                               &Grid.OnSpinEditUnderflow,
                               &Grid.OnDeleteCellComponent};
  static_assert(std::size(Order) == 19);
  // Starts at 1 because each entry is compared with the one before it, which gives 18 comparisons
  // for 19 events. The casts to const char* give the addresses a common type to compare by;
  // EXPECT_LT compares the pointers, not any text.
  for (std::size_t i = 1; i < std::size(Order); ++i)
    EXPECT_LT(static_cast<const char*>(Order[i - 1]), static_cast<const char*>(Order[i])) << "event " << i;
}

TEST(PublishedProperties, AreRegisteredWithTheirDefaults) {
  // Defaults are compared as registered text, not with a live grid. They can differ from the
  // initial state: RowCount is registered with 0, while a new grid starts with the platform's row
  // count. Entries without a default are registered as "none".
  const struct {
    const char* Name;
    const char* Type;
    const char* Default;
  } Expected[] = {
      {"RowCount", "int", "0"},
      {"ColCount", "int", "0"},
      {"FixedRows", "int", "1"},
      {"ShowCellHint", "bool", "false"},
      {"AutoSize", "bool", "false"},
      {"ShowHint", "bool", "false"},
      {"SpinEditOverflowBeep", "bool", "true"},
      {"SpinEditUnderflowBeep", "bool", "true"},
      {"ColChangeFirstRowOnly", "bool", "true"},
      {"Hint", "AnsiString", "none"},
      {"ColorCell", "TColor", "clWhite"},
      {"ColorCellReadOnly", "TColor", "clBtnFace"},
      {"Text", "TStringList*", "none"},
      {"OnComboBoxChange", "TCellEvent", "none"},
      {"OnEditChange", "TCellEvent", "none"},
      {"OnEllipseEditChange", "TCellEvent", "none"},
      {"OnSpinEditChange", "TCellEvent", "none"},
      {"OnGroupTitleClick", "TGroupTitleClickEvent", "none"},
      {"OnEllipseClick", "TCellEvent", "none"},
      {"OnCheckBoxClick", "TCellEvent", "none"},
      {"OnTopLeftChanged", "TNotifyEvent", "none"},
      {"OnMouseMove", "TMouseMoveEvent", "none"},
      {"OnMouseDown", "TMouseEvent", "none"},
      {"OnMouseUp", "TMouseEvent", "none"},
      {"OnEnter", "TNotifyEvent", "none"},
      {"OnEnterCell", "TCellEvent", "none"},
      {"OnEnterCellCheckBoxStyle", "TCellEvent", "none"},
      {"OnExitCell", "TGridCellEvent", "none"},
      {"OnExit", "TGridCellEvent", "none"},
      {"OnSpinEditOverflow", "TSpinEditBoundEvent", "none"},
      {"OnSpinEditUnderflow", "TSpinEditBoundEvent", "none"},
      {"OnDeleteCellComponent", "TDeleteCellComponentEvent", "none"},
  };
  EXPECT_EQ(PublishedBaseClass("TDrawGridSE"), "TDrawGrid");
  for (const auto& E : Expected) {
    SCOPED_TRACE(E.Name);
    const auto Found = FindPublishedProperty("TDrawGridSE", E.Name);
    // Fatal, since Found is dereferenced next; the first property missing from the registry ends
    // the whole loop, and the trace above names it.
    ASSERT_TRUE(Found.has_value());
    EXPECT_EQ(Found->TypeName, E.Type);
    EXPECT_EQ(Found->Default, E.Default);
  }
}

TEST(InheritedEvents, StayWiredToTheGridsHandlers) {
  TDrawGridSE Grid(nullptr);
  // The closures built below pair this object with a method. Two closures are expected to be equal
  // only if both parts match.
  TDrawGridSE* G = &Grid;
  // The host assigns every re-published event ...
  Grid.OnTopLeftChanged = [](TObject*) {};
  // TDrawGridSE redeclares these event names and so hides the inherited ones. An assignment
  // without a class name reaches the published member and leaves the inherited slot alone.
  Grid.OnMouseMove = [](TObject*, TShiftState, int, int) {};
  Grid.OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) {};
  Grid.OnMouseUp = [](TObject*, TMouseButton, TShiftState, int, int) {};
  Grid.OnEnter = [](TObject*) {};
  Grid.OnExit = [](TDrawGridSE*, TObject*, TCell&, int, int) {};
  // ... and the inherited slots still run the grid's own handlers.
  EXPECT_TRUE(Grid.TCustomGrid::OnTopLeftChanged == TNotifyEvent(G, &TDrawGridSE::GitterBewegung));
  // The class name in front selects the hidden inherited slot, which is the one the platform
  // fires. If a host's assignment landed there, the grid would no longer see its own mouse, focus
  // and scroll events.
  EXPECT_TRUE(Grid.TControl::OnMouseMove == TMouseMoveEvent(G, &TDrawGridSE::MausBewegung));
  EXPECT_TRUE(Grid.TControl::OnMouseDown == TMouseEvent(G, &TDrawGridSE::MausDown));
  EXPECT_TRUE(Grid.TControl::OnMouseUp == TMouseEvent(G, &TDrawGridSE::MausUp));
  EXPECT_TRUE(Grid.TWinControl::OnEnter == TNotifyEvent(G, &TDrawGridSE::EnterTabelle));
  EXPECT_TRUE(Grid.TWinControl::OnExit == TNotifyEvent(G, &TDrawGridSE::ExitTabelle));
  // The counter-check: same object, different method. Without it, a comparison that always
  // returned true would pass all the lines above.
  EXPECT_FALSE(Grid.TControl::OnMouseDown == TMouseEvent(G, &TDrawGridSE::MausUp));
}

TEST(InheritedEvents, TopLeftChangedRunsTheSubclassOverride) {
  TWatchGrid Grid(nullptr);
  // Fires the inherited slot directly, without any scrolling. The method is virtual and is looked
  // up when the closure runs, so the call ends in TWatchGrid even though the slot is compared with
  // TDrawGridSE::GitterBewegung above.
  Grid.TCustomGrid::OnTopLeftChanged(&Grid);
  EXPECT_EQ(Grid.Moves, 1);
  EXPECT_EQ(Grid.LastSender, &Grid);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Where a virtual member function sits in the table of virtual functions.
// Under the Itanium C++ ABI a pointer to a virtual member holds 1 + the
// slot's byte offset in that table.
template <class TMember>
std::ptrdiff_t SlotOffset(TMember Member) {
  // Mirrors the two words of a member pointer in this ABI: the function part and the adjustment of
  // the object pointer. Only the first is used here.
  struct TRaw {
    std::uintptr_t Ptr;
    std::ptrdiff_t Adj;
  } Raw;
  static_assert(sizeof(Member) == sizeof(Raw));
  // Copying the bytes is the well-defined way to read this representation; a cast to an unrelated
  // struct type would break the aliasing rules.
  std::memcpy(&Raw, &Member, sizeof(Raw));
  // The low bit tells the two cases apart: it is set for a virtual member, while a non-virtual one
  // holds the function's address. A value of 17, for example, is the slot at byte offset 16, the
  // third one with 8-byte entries. The check is not fatal, so an offset is returned even when it
  // fails.
  EXPECT_EQ(Raw.Ptr & 1u, 1u) << "not a virtual member";
  return static_cast<std::ptrdiff_t>(Raw.Ptr - 1);
}

// The first slot a class derived from TDrawGrid adds of its own.
struct TFirstOwnSlot : TDrawGrid {
  using TDrawGrid::TDrawGrid;
  // As the first new virtual of a direct subclass, it lands right behind the last slot of
  // TDrawGrid. Its offset is the measured start for the grid's own slots, so no number has to be
  // written down.
  virtual void First() {}
};

// The grid's own virtual operations follow the inherited ones directly, in
// their fixed order, one slot each: none of them takes over an inherited
// slot, and no other new virtual comes between them.
TEST(VirtualSlots, OwnOperationsFollowTheInheritedOnesInTheirOrder) {
  // The list is in the expected table order. Moving a virtual declaration in TDrawGridSE, or
  // inserting one between these, shifts the offsets and fails the test even though all callers
  // still compile.
  const std::ptrdiff_t Slots[] = {
      SlotOffset(&TDrawGridSE::GitterBewegung), SlotOffset(&TDrawGridSE::ComboBoxChange),
      SlotOffset(&TDrawGridSE::EditChange),     SlotOffset(&TDrawGridSE::EllipseEditChange),
      SlotOffset(&TDrawGridSE::SpinEditChange), SlotOffset(&TDrawGridSE::CheckBoxClick),
      SlotOffset(&TDrawGridSE::EllipseClick),   SlotOffset(&TDrawGridSE::SetRowCount),
      SlotOffset(&TDrawGridSE::GetRowCount),    SlotOffset(&TDrawGridSE::SetColCount),
      SlotOffset(&TDrawGridSE::GetColCount),    SlotOffset(&TDrawGridSE::SetCell),
      SlotOffset(&TDrawGridSE::GetCell),        SlotOffset(&TDrawGridSE::SetFixedRows),
      SlotOffset(&TDrawGridSE::SetHint),        SlotOffset(&TDrawGridSE::SetShowHint),
  };
  // If GitterBewegung overrode an inherited virtual, it would sit at a lower offset than First.
  EXPECT_EQ(Slots[0], SlotOffset(&TFirstOwnSlot::First));
  // Neighbours must be exactly one pointer apart, 8 bytes here; one extra virtual between two of
  // them would make the distance 16. The message counts slots from 1.
  for (std::size_t i = 1; i < std::size(Slots); ++i)
    EXPECT_EQ(Slots[i], Slots[i - 1] + static_cast<std::ptrdiff_t>(sizeof(void*))) << "slot " << i + 1;
  // The overridden inherited operations keep their inherited slots.
  EXPECT_EQ(SlotOffset(&TDrawGridSE::DrawCell), SlotOffset(&TDrawGrid::DrawCell));
  EXPECT_EQ(SlotOffset(&TDrawGridSE::SelectCell), SlotOffset(&TDrawGrid::SelectCell));
  EXPECT_EQ(SlotOffset(&TDrawGridSE::Dispatch), SlotOffset(&TDrawGrid::Dispatch));
  EXPECT_EQ(SlotOffset(&TDrawGridSE::Focused), SlotOffset(&TDrawGrid::Focused));
  EXPECT_EQ(SlotOffset(&TDrawGridSE::BeforeDestruction), SlotOffset(&TDrawGrid::BeforeDestruction));
}
#endif

// A grid on a form, with a view small enough to scroll.
class OnForm : public ::testing::Test {
protected:
  void SetUp() override {
    // The form is created without an owner and so has to be deleted by the test, while the grid is
    // given the form as its owner.
    Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 640, 480);
    Grid = new TWatchGrid(Form);
    // Owner and parent are set separately: the owner governs the lifetime, the parent is the
    // control the grid is shown in.
    Grid->SetParent(Form);
    Grid->SetBounds(10, 10, 400, 300);
    // 30 columns of 60 pixels need 1800 pixels in a view 400 wide, and 50 rows of 20 need 1000 in
    // one 300 high, so the grid can scroll both ways.
    Grid->SetColCount(30);
    Grid->SetRowCount(50);
    Grid->SetDefaultColWidth(60);
    Grid->SetDefaultRowHeight(20);
  }
  // Deletes the grid along with the form that owns it. Googletest runs this even after a fatal
  // failure in SetUp, where Form may still be null, which delete accepts.
  void TearDown() override { delete Form; }

  TForm* Form = nullptr;
  TWatchGrid* Grid = nullptr;
};

TEST_F(OnForm, ScrollingTheViewRunsTheSubclassOverride) {
  // Setting up the grid may already have reported moves, so only the increase is tested.
  const int Before = Grid->Moves;
  Grid->SetTopRow(10);
  EXPECT_GT(Grid->Moves, Before);
  EXPECT_EQ(Grid->LastSender, Grid);
}

TEST_F(OnForm, FixedRowsAndColumnsAreAlwaysVisible) {
  // The visibility checks below rely on row 0 and column 0 being the only fixed ones.
  ASSERT_EQ(Grid->GetFixedRows(), 1);
  ASSERT_EQ(Grid->GetFixedCols(), 1);
  Grid->SetTopRow(20);
  Grid->SetLeftCol(12);
  ASSERT_EQ(Grid->GetTopRow(), 20);
  ASSERT_EQ(Grid->GetLeftCol(), 12);
  // These counts leave out the fixed row and column: the last visible row is TopRow + Rows - 1.
  // With 13 visible rows, 20 to 32 are visible and 33 is not.
  const int Rows = Grid->GetVisibleRowCount();
  const int Cols = Grid->GetVisibleColCount();
  ASSERT_GT(Rows, 0);
  ASSERT_GT(Cols, 0);

  EXPECT_TRUE(Grid->IsRowVisible(0));
  EXPECT_FALSE(Grid->IsRowVisible(19));
  EXPECT_TRUE(Grid->IsRowVisible(20));
  EXPECT_TRUE(Grid->IsRowVisible(20 + Rows - 1));
  EXPECT_FALSE(Grid->IsRowVisible(20 + Rows));

  EXPECT_TRUE(Grid->IsColVisible(0));
  // Column 1 comes right after the fixed column, but LeftCol is 12, so columns 1 to 11 are
  // scrolled out of view.
  EXPECT_FALSE(Grid->IsColVisible(1));
  EXPECT_FALSE(Grid->IsColVisible(11));
  EXPECT_TRUE(Grid->IsColVisible(12));
  EXPECT_TRUE(Grid->IsColVisible(12 + Cols - 1));
  EXPECT_FALSE(Grid->IsColVisible(12 + Cols));
}

TEST_F(OnForm, FixedRowsReadsWhatTheInheritedGridHolds) {
  Grid->SetFixedRows(2);
  EXPECT_EQ(Grid->GetFixedRows(), 2);
  // The qualified call goes past the grid's own accessor and reads the base class, which would
  // expose a second copy of the value that has fallen out of step.
  EXPECT_EQ(Grid->TCustomGrid::GetFixedRows(), 2);
  // Row 1 is now the second fixed row, so it has to count as visible as well.
  EXPECT_TRUE(Grid->IsRowVisible(1));
}

TEST_F(OnForm, ClearEmptiesTheGridAndSelectsNothing) {
  Grid->SetColCount(10);
  Grid->SetRowCount(10);
  // Mixes fields that Clear resets (Text, Style, UserData1, Checked) with fields it keeps
  // (MaxLength, UserData4, Font), each set to a recognisable value.
  TCell First;
  First.Text = "first";
  First.Style = stComboBox;
  First.MaxLength = 12;
  First.UserData4 = 7;
  First.UserData1 = 3;
  First.Checked = true;
  First.Font->SetSize(19);
  Grid->SetCell(0, 0, &First);
  // Written straight into the grid's cell after SetCell, so that the value is in place when Clear
  // runs.
  Grid->GetCell(0, 0)->DisplayText = "shown";
  Grid->GetCell(5, 5)->Text = "elsewhere";

  Grid->Clear();

  // The platform decides what a count of 0 turns into. A plain grid given the same request
  // supplies the expected counts, so the test does not depend on a particular minimum.
  TDrawGrid Plain(nullptr);
  Plain.SetRowCount(0);
  Plain.SetColCount(0);
  EXPECT_EQ(Grid->GetRowCount(), Plain.GetRowCount());
  EXPECT_EQ(Grid->GetColCount(), Plain.GetColCount());
  EXPECT_EQ(Grid->GetCells().size(),
            static_cast<std::size_t>((Grid->GetRowCount() + 1) * (Grid->GetColCount() + 1)));
  // Position (0, 0) still exists after Clear because the store keeps its extra row and column.
  TCell* Cell = Grid->GetCell(0, 0);
  ASSERT_NE(Cell, nullptr);
  EXPECT_TRUE(Cell->Text.IsEmpty());
  EXPECT_EQ(Cell->Style, TCell().Style);
  EXPECT_EQ(Cell->UserData1, 0);
  EXPECT_FALSE(Cell->Checked);
  // What a cleared cell keeps.
  EXPECT_EQ(Cell->MaxLength, 12);
  // UserData1 is reset but UserData4 survives: code that reuses a cleared cell must set the kept
  // fields itself.
  EXPECT_EQ(Cell->UserData4, 7);
  EXPECT_EQ(Cell->Font->GetSize(), 19);
  EXPECT_EQ(Cell->DisplayText, "shown");
  // All four edges at -1 lie outside the grid, which stands for no selection.
  EXPECT_TRUE(Grid->GetSelection() == (TGridRect{-1, -1, -1, -1}));
  // A new grid starts with this flag false; here, after cells have been set and cleared, it is
  // true.
  EXPECT_TRUE(Grid->GetStoreReady());
}

// A grid on a form with an edit editor open on cell (1, 1) and text typed
// into it, and a log of the removal's reports with what the cell held then.
class LiveEditor : public ::testing::Test {
protected:
  void SetUp() override {
    Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 640, 480);
    Grid = new TWatchGrid(Form);
    Grid->SetParent(Form);
    Grid->SetBounds(10, 10, 400, 300);
    Grid->SetColCount(10);
    Grid->SetRowCount(10);
    // Both handlers read the grid's counts at the moment of the report. That is what lets a test
    // prove that the editor was removed before a count changed.
    Grid->OnExitCell = [this](TDrawGridSE*, TObject*, TCell& Zelle, int ACol, int ARow) {
      Log.push_back({"exit", Zelle.Text, ACol, ARow, Grid->GetRowCount(), Grid->GetColCount()});
    };
    Grid->OnDeleteCellComponent = [this](TDrawGridSE*, TCell& Zelle, int ACol, int ARow) {
      Log.push_back({"delete", Zelle.Text, ACol, ARow, Grid->GetRowCount(), Grid->GetColCount()});
    };
    // The style has to be set before the cell is activated, because activation is what opens the
    // editor.
    Grid->GetCell(1, 1)->Style = stEdit;
    Grid->SetActiveCell(1, 1);
    ASSERT_NE(Grid->GetEdit(), nullptr);
    TestInput::TypeText(Form, "typed");
    ASSERT_EQ(Grid->GetEdit()->GetText(), "typed");
    // The cell is still empty while the editor holds the text, so a report carrying "typed" can
    // only come after the editor has been written back.
    ASSERT_TRUE(Grid->GetCell(1, 1)->Text.IsEmpty()) << "the editor only reports until it goes";
    // Drops reports made while the editor was opened, so that Log[0] is the first report of the
    // removal under test.
    Log.clear();
  }
  void TearDown() override { delete Form; }

  struct TReport {
    std::string Event;
    AnsiString Text;
    int Col, Row, RowCount, ColCount;
  };
  // The first removal's two reports carry the typed text and came while
  // the counts were still 10 x 10; later removals (every count change runs
  // one) find no editor and only report.
  void ExpectRemovedBeforeTheCountsChanged() {
    // Protects the accesses to Log[0] and Log[1]. A fatal failure here leaves only this helper;
    // the calling test goes on.
    ASSERT_GE(Log.size(), 2u);
    EXPECT_EQ(Log[0].Event, "exit");
    EXPECT_EQ(Log[1].Event, "delete");
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(Log[i].Event);
      EXPECT_EQ(Log[i].Text, "typed");
      EXPECT_EQ(Log[i].Col, 1);
      EXPECT_EQ(Log[i].Row, 1);
      EXPECT_EQ(Log[i].RowCount, 10);
      EXPECT_EQ(Log[i].ColCount, 10);
    }
    // Further removals must not report "exit" again: a host that stores data in OnExitCell would
    // otherwise handle the same cell twice.
    for (std::size_t i = 2; i < Log.size(); ++i) EXPECT_EQ(Log[i].Event, "delete");
    EXPECT_EQ(Grid->GetEdit(), nullptr);
  }

  TForm* Form = nullptr;
  TWatchGrid* Grid = nullptr;
  std::vector<TReport> Log;
};

TEST_F(LiveEditor, ClearWritesTheEditorBackBeforeTheCountsDrop) {
  Grid->Clear();
  ExpectRemovedBeforeTheCountsChanged();
  // The editor must also be gone from the grid's owned components, not just from GetEdit.
  EXPECT_EQ(Grid->GetComponentCount(), 0);
  TDrawGrid Plain(nullptr);
  Plain.SetRowCount(0);
  Plain.SetColCount(0);
  EXPECT_EQ(Grid->GetRowCount(), Plain.GetRowCount());
  EXPECT_EQ(Grid->GetColCount(), Plain.GetColCount());
  EXPECT_TRUE(Grid->GetSelection() == (TGridRect{-1, -1, -1, -1}));
}

TEST_F(LiveEditor, SettingACountWritesTheEditorBackFirst) {
  // Both setters share one fixture, so each pass has to leave a 10 x 10 grid behind for the next.
  for (const bool Rows : {true, false}) {
    SCOPED_TRACE(Rows ? "SetRowCount" : "SetColCount");
    // The first pass uses the editor opened by SetUp. By the second it has been removed, so a new
    // one is opened; emptying the cell first makes sure that "typed" comes from the new editor and
    // not from the pass before.
    if (!Grid->GetEdit()) {
      Grid->GetCell(1, 1)->Text = "";
      Grid->SetActiveCell(1, 1);
      ASSERT_NE(Grid->GetEdit(), nullptr);
      TestInput::TypeText(Form, "typed");
      // The restoring calls at the end of the last pass also logged reports, which would push the
      // awaited two out of places 0 and 1.
      Log.clear();
    }
    if (Rows) Grid->SetRowCount(12);
    else Grid->SetColCount(8);
    ExpectRemovedBeforeTheCountsChanged();
    // Growing the rows keeps the cell at its place; the stride change of a
    // new ColCount moves it to where its index (12) now points.
    const TCell* Written = Rows ? Grid->GetCell(1, 1) : Grid->GetCell(12 % 9, 12 / 9);
    // With 10 columns the stride is 11, so cell (1, 1) has index 1 * 11 + 1 = 12. With 8 columns
    // the stride is 9, and index 12 is column 12 % 9 = 3 of row 12 / 9 = 1.
    ASSERT_NE(Written, nullptr);
    EXPECT_EQ(Written->Text, "typed");
    // Brings back the counts that ExpectRemovedBeforeTheCountsChanged compares with; without it
    // the second pass would report 12 rows.
    Grid->SetRowCount(10);
    Grid->SetColCount(10);
  }
}

// Painting is off between BeginUpdate and EndUpdate; EndUpdate itself asks
// for no repaint, and properties that go straight to a member ask for none.
TEST(Repaints, EndUpdateAndDirectPropertiesAskForNone) {
  class TCountingGrid : public TDrawGridSE {
  public:
    using TDrawGridSE::TDrawGridSE;
    // Counts each request and then passes it on. Calls made by the base constructor do not reach
    // this override, so counting starts at 0 with the finished grid.
    void Invalidate() override {
      ++Repaints;
      TDrawGridSE::Invalidate();
    }
    int Repaints = 0;
  } Grid(nullptr);
  Grid.BeginUpdate();
  Grid.EndUpdate();
  // Each value differs from the new grid's default, so a setter that skips equal values cannot
  // pass by doing nothing.
  Grid.SetColorCell(clRed);
  Grid.SetColorCellReadOnly(clYellow);
  Grid.SetAutoSize(true);
  Grid.SetShowCellHint(true);
  Grid.SetSpinEditOverflowBeep(false);
  Grid.SetSpinEditUnderflowBeep(false);
  Grid.SetColChangeFirstRowOnly(false);
  EXPECT_EQ(Grid.Repaints, 0);
}

TEST(UpdateFlag, IsAFlagNotACounter) {
  TDrawGridSE Grid(nullptr);
  Grid.BeginUpdate();
  Grid.BeginUpdate();
  EXPECT_TRUE(Grid.GetUpdating());
  // One EndUpdate undoes both BeginUpdate calls. Nested update blocks therefore do not work: the
  // inner end already clears the flag for the outer one.
  Grid.EndUpdate();
  EXPECT_FALSE(Grid.GetUpdating());
}

TEST(Hints, SetTheGridsValueAndThePlatformsTogether) {
  TDrawGridSE Grid(nullptr);
  // Through this reference GetHint and GetShowHint are looked up in TControl, so each value can be
  // read from the grid's side and the platform's side.
  TControl& AsControl = Grid;
  Grid.SetHint("x");
  EXPECT_EQ(Grid.GetHint(), "x");
  EXPECT_EQ(AsControl.GetHint(), "x");
  Grid.SetShowHint(true);
  EXPECT_TRUE(Grid.GetShowHint());
  EXPECT_TRUE(AsControl.GetShowHint());
  Grid.SetShowHint(false);
  EXPECT_FALSE(AsControl.GetShowHint());
}

TEST(TextProperty, CopiesTheStringsIntoTheGridsOwnList) {
  TDrawGridSE Grid(nullptr);
  // Kept to show later that SetText fills the existing list and does not swap it for another.
  TStringList* Own = Grid.GetText();
  auto* Given = new TStringList;
  Given->Add("alpha");
  Given->Add("beta");
  Grid.SetText(Given);
  delete Given;  // the grid keeps no reference to it
  ASSERT_EQ(Grid.GetText(), Own);
  ASSERT_EQ(Own->GetCount(), 2);
  EXPECT_EQ(Own->Get(1), "beta");

  // Emptying the list before copying would lose both strings here, because source and target are
  // the same object.
  Grid.SetText(Own);  // its own list: nothing to copy
  EXPECT_EQ(Own->GetCount(), 2);
  // Null empties the list; the list object itself stays, and Own remains valid.
  Grid.SetText(nullptr);
  EXPECT_EQ(Own->GetCount(), 0);
}

TEST(DirectProperties, ChangeOnlyTheirMember) {
  TDrawGridSE Grid(nullptr);
  // Sets every property away from its default before reading any back, so a setter that wrote to a
  // neighbour's member would show up in the checks.
  Grid.SetColorCell(clRed);
  Grid.SetColorCellReadOnly(clYellow);
  Grid.SetAutoSize(true);
  Grid.SetShowCellHint(true);
  Grid.SetSpinEditOverflowBeep(false);
  Grid.SetSpinEditUnderflowBeep(false);
  Grid.SetColChangeFirstRowOnly(false);
  EXPECT_EQ(Grid.GetColorCell(), clRed);
  EXPECT_EQ(Grid.GetColorCellReadOnly(), clYellow);
  EXPECT_TRUE(Grid.GetAutoSize());
  EXPECT_TRUE(Grid.GetShowCellHint());
  EXPECT_FALSE(Grid.GetSpinEditOverflowBeep());
  EXPECT_FALSE(Grid.GetSpinEditUnderflowBeep());
  EXPECT_FALSE(Grid.GetColChangeFirstRowOnly());
}

}  // namespace
