// The grid's frame: the state of a new grid, its published properties and
// their registered defaults, the six inherited events that stay wired to the
// grid's own handlers, Clear, the update flag, hints, FixedRows and the
// visibility of rows and columns in a scrolled view.
#include <gtest/gtest.h>

#include "grid/DrawGridSE.h"
#include "platform/controls/TForm.h"
#include "platform/core/PropertyRegistry.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TFont.h"

namespace {

// Counts the scroll reports instead of moving an editor: shows that the
// inherited OnTopLeftChanged runs the subclass's override.
class TWatchGrid : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;
  void GitterBewegung(TObject* Sender) override {
    ++Moves;
    LastSender = Sender;
  }
  int Moves = 0;
  TObject* LastSender = nullptr;
};

TEST(NewGrid, HasTheDocumentedDefaults) {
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
  ASSERT_NE(Grid.GetText(), nullptr);
  EXPECT_EQ(Grid.GetText()->GetCount(), 0);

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
  TGridOptions Expected = Plain.GetOptions();
  Expected >> goEditing;
  EXPECT_TRUE(Grid.GetOptions() == Expected);
}

TEST(NewGrid, HasADefaultCellForEveryPositionOfThePlatformsCounts) {
  TDrawGridSE Grid(nullptr);
  TDrawGrid Plain(nullptr);
  EXPECT_EQ(Grid.GetRowCount(), Plain.GetRowCount());
  EXPECT_EQ(Grid.GetColCount(), Plain.GetColCount());
  ASSERT_EQ(Grid.GetCells().size(),
            static_cast<std::size_t>((Grid.GetRowCount() + 1) * (Grid.GetColCount() + 1)));
  const TCell Default;
  for (const TCell& Cell : Grid.GetCells()) {
    EXPECT_TRUE(Cell.Text.IsEmpty());
    EXPECT_EQ(Cell.Style, Default.Style);
    EXPECT_TRUE(Cell.Font->SameAttributes(*Default.Font));
    EXPECT_EQ(Cell.Items->GetCount(), 0);
  }
}

TEST(NewGrid, HasNoHandlerOfItsOwnAssigned) {
  TDrawGridSE Grid(nullptr);
  const bool Assigned[] = {
      Grid.OnComboBoxChange.Assigned(),  Grid.OnEditChange.Assigned(),
      Grid.OnEllipseEditChange.Assigned(), Grid.OnSpinEditChange.Assigned(),
      Grid.OnGroupTitleClick.Assigned(), Grid.OnEllipseClick.Assigned(),
      Grid.OnCheckBoxClick.Assigned(),   Grid.OnTopLeftChanged.Assigned(),
      Grid.OnMouseMove.Assigned(),       Grid.OnMouseDown.Assigned(),
      Grid.OnMouseUp.Assigned(),         Grid.OnEnter.Assigned(),
      Grid.OnEnterCell.Assigned(),       Grid.OnEnterCellCheckBoxStyle.Assigned(),
      Grid.OnExitCell.Assigned(),        Grid.OnExit.Assigned(),
      Grid.OnSpinEditOverflow.Assigned(), Grid.OnSpinEditUnderflow.Assigned(),
      Grid.OnDeleteCellComponent.Assigned()};
  static_assert(sizeof(Assigned) == 19);
  for (bool A : Assigned) EXPECT_FALSE(A);
}

TEST(PublishedProperties, AreRegisteredWithTheirDefaults) {
  const struct { const char* Name; const char* Type; const char* Default; } Expected[] = {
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
    ASSERT_TRUE(Found.has_value());
    EXPECT_EQ(Found->TypeName, E.Type);
    EXPECT_EQ(Found->Default, E.Default);
  }
}

TEST(InheritedEvents, StayWiredToTheGridsHandlers) {
  TDrawGridSE Grid(nullptr);
  TDrawGridSE* G = &Grid;
  // The host assigns every re-published event ...
  Grid.OnTopLeftChanged = [](TObject*) {};
  Grid.OnMouseMove = [](TObject*, TShiftState, int, int) {};
  Grid.OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) {};
  Grid.OnMouseUp = [](TObject*, TMouseButton, TShiftState, int, int) {};
  Grid.OnEnter = [](TObject*) {};
  Grid.OnExit = [](TDrawGridSE*, TObject*, TCell&, int, int) {};
  // ... and the inherited slots still run the grid's own handlers.
  EXPECT_TRUE(Grid.TCustomGrid::OnTopLeftChanged == TNotifyEvent(G, &TDrawGridSE::GitterBewegung));
  EXPECT_TRUE(Grid.TControl::OnMouseMove == TMouseMoveEvent(G, &TDrawGridSE::MausBewegung));
  EXPECT_TRUE(Grid.TControl::OnMouseDown == TMouseEvent(G, &TDrawGridSE::MausDown));
  EXPECT_TRUE(Grid.TControl::OnMouseUp == TMouseEvent(G, &TDrawGridSE::MausUp));
  EXPECT_TRUE(Grid.TWinControl::OnEnter == TNotifyEvent(G, &TDrawGridSE::EnterTabelle));
  EXPECT_TRUE(Grid.TWinControl::OnExit == TNotifyEvent(G, &TDrawGridSE::ExitTabelle));
  EXPECT_FALSE(Grid.TControl::OnMouseDown == TMouseEvent(G, &TDrawGridSE::MausUp));
}

TEST(InheritedEvents, TopLeftChangedRunsTheSubclassOverride) {
  TWatchGrid Grid(nullptr);
  Grid.TCustomGrid::OnTopLeftChanged(&Grid);
  EXPECT_EQ(Grid.Moves, 1);
  EXPECT_EQ(Grid.LastSender, &Grid);
}

// A grid on a form, with a view small enough to scroll.
class OnForm : public ::testing::Test {
protected:
  void SetUp() override {
    Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 640, 480);
    Grid = new TWatchGrid(Form);
    Grid->SetParent(Form);
    Grid->SetBounds(10, 10, 400, 300);
    Grid->SetColCount(30);
    Grid->SetRowCount(50);
    Grid->SetDefaultColWidth(60);
    Grid->SetDefaultRowHeight(20);
  }
  void TearDown() override { delete Form; }

  TForm* Form = nullptr;
  TWatchGrid* Grid = nullptr;
};

TEST_F(OnForm, ScrollingTheViewRunsTheSubclassOverride) {
  const int Before = Grid->Moves;
  Grid->SetTopRow(10);
  EXPECT_GT(Grid->Moves, Before);
  EXPECT_EQ(Grid->LastSender, Grid);
}

TEST_F(OnForm, FixedRowsAndColumnsAreAlwaysVisible) {
  ASSERT_EQ(Grid->GetFixedRows(), 1);
  ASSERT_EQ(Grid->GetFixedCols(), 1);
  Grid->SetTopRow(20);
  Grid->SetLeftCol(12);
  ASSERT_EQ(Grid->GetTopRow(), 20);
  ASSERT_EQ(Grid->GetLeftCol(), 12);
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
  EXPECT_FALSE(Grid->IsColVisible(1));
  EXPECT_FALSE(Grid->IsColVisible(11));
  EXPECT_TRUE(Grid->IsColVisible(12));
  EXPECT_TRUE(Grid->IsColVisible(12 + Cols - 1));
  EXPECT_FALSE(Grid->IsColVisible(12 + Cols));
}

TEST_F(OnForm, FixedRowsReadsWhatTheInheritedGridHolds) {
  Grid->SetFixedRows(2);
  EXPECT_EQ(Grid->GetFixedRows(), 2);
  EXPECT_EQ(Grid->TCustomGrid::GetFixedRows(), 2);
  EXPECT_TRUE(Grid->IsRowVisible(1));
}

TEST_F(OnForm, ClearEmptiesTheGridAndSelectsNothing) {
  Grid->SetColCount(10);
  Grid->SetRowCount(10);
  TCell First;
  First.Text = "first";
  First.Style = stComboBox;
  First.MaxLength = 12;
  First.UserData4 = 7;
  First.UserData1 = 3;
  First.Checked = true;
  First.Font->SetSize(19);
  Grid->SetCell(0, 0, &First);
  Grid->GetCell(0, 0)->DisplayText = "shown";
  Grid->GetCell(5, 5)->Text = "elsewhere";

  Grid->Clear();

  TDrawGrid Plain(nullptr);
  Plain.SetRowCount(0);
  Plain.SetColCount(0);
  EXPECT_EQ(Grid->GetRowCount(), Plain.GetRowCount());
  EXPECT_EQ(Grid->GetColCount(), Plain.GetColCount());
  EXPECT_EQ(Grid->GetCells().size(),
            static_cast<std::size_t>((Grid->GetRowCount() + 1) * (Grid->GetColCount() + 1)));
  TCell* Cell = Grid->GetCell(0, 0);
  ASSERT_NE(Cell, nullptr);
  EXPECT_TRUE(Cell->Text.IsEmpty());
  EXPECT_EQ(Cell->Style, TCell().Style);
  EXPECT_EQ(Cell->UserData1, 0);
  EXPECT_FALSE(Cell->Checked);
  // What a cleared cell keeps.
  EXPECT_EQ(Cell->MaxLength, 12);
  EXPECT_EQ(Cell->UserData4, 7);
  EXPECT_EQ(Cell->Font->GetSize(), 19);
  EXPECT_EQ(Cell->DisplayText, "shown");
  EXPECT_TRUE(Grid->GetSelection() == (TGridRect{-1, -1, -1, -1}));
  EXPECT_TRUE(Grid->GetStoreReady());
}

TEST(UpdateFlag, IsAFlagNotACounter) {
  TDrawGridSE Grid(nullptr);
  Grid.BeginUpdate();
  Grid.BeginUpdate();
  EXPECT_TRUE(Grid.GetUpdating());
  Grid.EndUpdate();
  EXPECT_FALSE(Grid.GetUpdating());
}

TEST(Hints, SetTheGridsValueAndThePlatformsTogether) {
  TDrawGridSE Grid(nullptr);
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
  TStringList* Own = Grid.GetText();
  auto* Given = new TStringList;
  Given->Add("alpha");
  Given->Add("beta");
  Grid.SetText(Given);
  delete Given;  // the grid keeps no reference to it
  ASSERT_EQ(Grid.GetText(), Own);
  ASSERT_EQ(Own->GetCount(), 2);
  EXPECT_EQ(Own->Get(1), "beta");

  Grid.SetText(Own);  // its own list: nothing to copy
  EXPECT_EQ(Own->GetCount(), 2);
  Grid.SetText(nullptr);
  EXPECT_EQ(Own->GetCount(), 0);
}

TEST(DirectProperties, ChangeOnlyTheirMember) {
  TDrawGridSE Grid(nullptr);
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
