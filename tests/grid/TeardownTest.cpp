// Editors and the grid's lifetime: destroying the grid while an in-place
// editor exists reaches neither the released store nor the host's handlers,
// and an editor that someone else destroys leaves its member null.
#include <gtest/gtest.h>

#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/grid/DrawGridSE.h"

namespace {

enum TEditorKind { ekComboBox, ekEdit, ekEditBtn, ekSpinEdit, ekCheckBox };
const TEditorKind AllKinds[] = {ekComboBox, ekEdit, ekEditBtn, ekSpinEdit, ekCheckBox};

// Opens editors the way the activation does: owned by the grid and stored
// in the member of their kind, with the destroy notification bound to
// something that reads the grid's cells.
class TEditorGrid : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;

  TComponent* Open(TEditorKind Kind, const TNotifyEvent& OnDestroy) {
    switch (Kind) {
      case ekComboBox: return Arm(FComboBox = new TDrawGridSEComboBox(this), OnDestroy);
      case ekEdit: return Arm(FEdit = new TDrawGridSEEdit(this), OnDestroy);
      case ekEditBtn: return Arm(FEditBtn = new TEditBtn(this), OnDestroy);
      case ekSpinEdit: return Arm(FSpinEdit = new TRaSpinEdit(this), OnDestroy);
      case ekCheckBox: return Arm(FCheckBox = new TDrawGridSECheckBox(this), OnDestroy);
    }
    return nullptr;
  }
  // What the grid's getter of that kind answers.
  TComponent* Member(TEditorKind Kind) const {
    switch (Kind) {
      case ekComboBox: return GetComboBox();
      case ekEdit: return GetEdit();
      case ekEditBtn: return GetEditBtn();
      case ekSpinEdit: return GetSpinEdit();
      case ekCheckBox: return GetCheckBox();
    }
    return nullptr;
  }

private:
  template <class TEditor>
  static TComponent* Arm(TEditor* Editor, const TNotifyEvent& OnDestroy) {
    Editor->OnDestroy = OnDestroy;
    return Editor;
  }
};

TEST(Teardown, DestroyingTheGridWithAnOpenEditorFiresNoCellEvent) {
  for (TEditorKind Kind : AllKinds) {
    SCOPED_TRACE(AnsiString("editor kind ") + static_cast<int>(Kind));
    auto* Grid = new TEditorGrid(nullptr);
    Grid->SetColCount(3);
    Grid->SetRowCount(3);
    int DestroyCalls = 0;
    int HostCalls = 0;
    Grid->OnExitCell = [&](TDrawGridSE*, TObject*, TCell&, int, int) { ++HostCalls; };
    Grid->OnDeleteCellComponent = [&](TDrawGridSE*, TCell&, int, int) { ++HostCalls; };
    // Were it still armed when the editor goes, this would read the store of
    // a grid that is already gone (and the sanitizers would say so).
    Grid->Open(Kind, [&, Grid](TObject*) {
      ++DestroyCalls;
      Grid->GetCell(1, 1)->Text = "late";
    });

    delete Grid;
    EXPECT_EQ(DestroyCalls, 0);
    EXPECT_EQ(HostCalls, 0);
  }
}

TEST(Teardown, AnEditorDestroyedElsewhereIsForgotten) {
  for (TEditorKind Kind : AllKinds) {
    SCOPED_TRACE(AnsiString("editor kind ") + static_cast<int>(Kind));
    TEditorGrid Grid(nullptr);
    int DestroyCalls = 0;
    TComponent* Editor = Grid.Open(Kind, [&](TObject*) { ++DestroyCalls; });
    TComponent* Other = Grid.Open(Kind == ekEdit ? ekCheckBox : ekEdit, nullptr);
    ASSERT_EQ(Grid.Member(Kind), Editor);

    delete Editor;  // not by the grid: its own notification still runs
    EXPECT_EQ(DestroyCalls, 1);
    EXPECT_EQ(Grid.Member(Kind), nullptr);
    EXPECT_EQ(Grid.GetComponentCount(), 1);
    EXPECT_EQ(Grid.GetComponents(0), Other);
  }
}

TEST(Teardown, AnOwnerDestroyingTheGridReleasesItsEditorFirst) {
  auto* Owner = new TComponent(nullptr);
  auto* Grid = new TEditorGrid(Owner);
  Grid->SetColCount(2);
  Grid->SetRowCount(2);
  int DestroyCalls = 0;
  Grid->Open(ekEdit, [&, Grid](TObject*) {
    ++DestroyCalls;
    Grid->GetCell(0, 0);
  });
  delete Owner;
  EXPECT_EQ(DestroyCalls, 0);
}

}  // namespace
