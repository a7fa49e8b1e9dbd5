// Editors and the grid's lifetime: destroying the grid while an in-place
// editor exists reaches neither the released store nor the host's handlers,
// and an editor that someone else destroys leaves its member null.
#include <gtest/gtest.h>

#include "editors/TDrawGridSECheckBox.h"
#include "editors/TDrawGridSEEdit.h"
#include "grid/DrawGridSE.h"

namespace {

// Opens editors the way the activation does: owned by the grid, with the
// destroy notification bound to something that reads the grid's cells.
class TEditorGrid : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;
  TDrawGridSEEdit* OpenEdit(TNotifyEvent OnDestroy) {
    FEdit = new TDrawGridSEEdit(this);
    FEdit->OnDestroy = OnDestroy;
    return FEdit;
  }
  TDrawGridSECheckBox* OpenCheckBox(TNotifyEvent OnDestroy) {
    FCheckBox = new TDrawGridSECheckBox(this);
    FCheckBox->OnDestroy = OnDestroy;
    return FCheckBox;
  }
};

TEST(Teardown, DestroyingTheGridWithAnOpenEditorFiresNoCellEvent) {
  auto* Grid = new TEditorGrid(nullptr);
  Grid->SetColCount(3);
  Grid->SetRowCount(3);
  int DestroyCalls = 0;
  int HostCalls = 0;
  Grid->OnExitCell = [&](TDrawGridSE*, TObject*, TCell&, int, int) { ++HostCalls; };
  Grid->OnDeleteCellComponent = [&](TDrawGridSE*, TCell&, int, int) { ++HostCalls; };
  // Were it still armed when the editor goes, this would read the store of a
  // grid that is already gone (and AddressSanitizer would say so).
  Grid->OpenEdit([&, Grid](TObject*) {
    ++DestroyCalls;
    Grid->GetCell(1, 1)->Text = "late";
  });

  delete Grid;
  EXPECT_EQ(DestroyCalls, 0);
  EXPECT_EQ(HostCalls, 0);
}

TEST(Teardown, AnEditorDestroyedElsewhereIsForgotten) {
  TEditorGrid Grid(nullptr);
  int DestroyCalls = 0;
  TDrawGridSEEdit* Edit = Grid.OpenEdit([&](TObject*) { ++DestroyCalls; });
  TDrawGridSECheckBox* Box = Grid.OpenCheckBox(nullptr);
  ASSERT_EQ(Grid.GetEdit(), Edit);
  ASSERT_EQ(Grid.GetCheckBox(), Box);

  delete Edit;  // not by the grid: its own notification still runs
  EXPECT_EQ(DestroyCalls, 1);
  EXPECT_EQ(Grid.GetEdit(), nullptr);
  EXPECT_EQ(Grid.GetCheckBox(), Box);

  delete Box;
  EXPECT_EQ(Grid.GetCheckBox(), nullptr);
}

TEST(Teardown, AnOwnerDestroyingTheGridReleasesItsEditorFirst) {
  auto* Owner = new TComponent(nullptr);
  auto* Grid = new TEditorGrid(Owner);
  Grid->SetColCount(2);
  Grid->SetRowCount(2);
  int DestroyCalls = 0;
  Grid->OpenEdit([&, Grid](TObject*) {
    ++DestroyCalls;
    Grid->GetCell(0, 0);
  });
  delete Owner;
  EXPECT_EQ(DestroyCalls, 0);
}

}  // namespace
