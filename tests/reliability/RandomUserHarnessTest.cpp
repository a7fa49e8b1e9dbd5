// The random user's own parts: its step lines read back, its shrinker finds
// the smallest failing list, and its invariants stay quiet on a correct
// edit but speak when a value is lost, an editor is misplaced or a second
// editor exists.
#include <gtest/gtest.h>

#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/platform/core/Messages.h"
#include "reliability/TActionShrinker.h"
#include "reliability/TRandomAction.h"
#include "reliability/TRandomUserHost.h"
#include "reliability/TRandomUserInvariants.h"

namespace {

TEST(RandomUserHarness, StepLinesReadBackAsTheSameSteps) {
  for (int k = 0; k < static_cast<int>(TActionKind::Count); ++k) {
    const TRandomAction A =
        TRandomAction::Of(static_cast<TActionKind>(k), k, -k, 100 * k, -7,
                          k == static_cast<int>(TActionKind::TypeText) ? "a \"b\"\\ \xE9\n\x01" : "");
    TRandomAction B;
    ASSERT_TRUE(TRandomAction::Parse(A.ToString(), B)) << A.ToString();
    EXPECT_EQ(B.ToString(), A.ToString());
    EXPECT_EQ(B.Text, A.Text);
  }
  TRandomAction Ignored;
  EXPECT_FALSE(TRandomAction::Parse("NoSuchStep 1 2 3 4", Ignored));
  EXPECT_FALSE(TRandomAction::Parse("TypeText 0 0 0 0 \"open", Ignored));
}

TEST(RandomUserHarness, ShrinkerKeepsOnlyTheStepsTheFailureNeeds) {
  TActionList Steps;
  for (int i = 0; i < 60; ++i) Steps.push_back(TRandomAction::Of(TActionKind::Time, i));
  // Fails while steps 13 and 41 are both there, in this order.
  auto Fails = [](const TActionList& L) {
    int Seen = 0;
    for (const TRandomAction& A : L) {
      if (A.A == 13 && Seen == 0) Seen = 1;
      if (A.A == 41 && Seen == 1) Seen = 2;
    }
    return Seen == 2;
  };
  TActionShrinker Shrinker(Fails, 1000);
  const TActionList Shrunk = Shrinker.Shrink(Steps);
  ASSERT_EQ(Shrunk.size(), 2u);
  EXPECT_EQ(Shrunk[0].A, 13);
  EXPECT_EQ(Shrunk[1].A, 41);
  EXPECT_LT(Shrinker.GetReplays(), 100);
}

// A world whose cell (1, 1) is an edit cell holding "old", with the
// editor open on it.
class RandomUserInvariantsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Host = new TRandomUserHost(7);
    TDrawGridSE* G = Host->GetGrid();
    G->SetAutoSize(false);
    TCell* C = G->GetCell(1, 1);
    C->Clear();
    C->Style = stEdit;
    C->Text = "old";
    Host->GetShadow().Reset(G);
    Host->Run(TRandomAction::Of(TActionKind::SetActiveCell, 1, 1), 0);
    ASSERT_NE(G->GetEdit(), nullptr);
    Host->Run(TRandomAction::Of(TActionKind::TypeText, 0, 0, 0, 0, "new"), 1);
    ASSERT_EQ(G->GetEdit()->GetText(), "new");
  }
  void TearDown() override { delete Host; }

  TRandomUserHost* Host = nullptr;
};

TEST_F(RandomUserInvariantsTest, HoldForAnEditWrittenBack) {
  EXPECT_FALSE(TRandomUserInvariants::Check(*Host)) << TRandomUserInvariants::Check(*Host).Detail;
  Host->Run(TRandomAction::Of(TActionKind::Key, VK_TAB), 2);
  EXPECT_EQ(Host->GetGrid()->GetCell(1, 1)->Text, "new");
  const TInvariantFinding F = TRandomUserInvariants::Check(*Host);
  EXPECT_FALSE(F) << F.Invariant << ": " << F.Detail;
}

TEST_F(RandomUserInvariantsTest, ReportAnEditorGoneWithoutItsValue) {
  // Destroyed by someone other than the grid's removal: nothing writes
  // the typed text back.
  delete Host->GetGrid()->GetEdit();
  Host->Run(TRandomAction::Of(TActionKind::Time, 10), 2);
  const TInvariantFinding F = TRandomUserInvariants::Check(*Host);
  EXPECT_EQ(F.Invariant, "values");
  EXPECT_NE(F.Detail.find("\"old\", expected \"new\""), std::string::npos) << F.Detail;
}

TEST_F(RandomUserInvariantsTest, ReportAnEditorAwayFromItsCell) {
  TControl* E = Host->GetGrid()->GetEdit();
  E->SetLeft(E->GetLeft() + 30);
  const TInvariantFinding F = TRandomUserInvariants::Check(*Host);
  EXPECT_EQ(F.Invariant, "place") << F.Detail;
}

TEST_F(RandomUserInvariantsTest, ReportASecondEditor) {
  new TDrawGridSEEdit(Host->GetGrid());
  const TInvariantFinding F = TRandomUserInvariants::Check(*Host);
  EXPECT_EQ(F.Invariant, "editors") << F.Detail;
}

TEST_F(RandomUserInvariantsTest, LeaveAnEditorAloneWhileTheHostsSizesWaitForResizeAktivFeld) {
  Host->Run(TRandomAction::Of(TActionKind::ColWidth, 0, 10), 2);
  EXPECT_TRUE(Host->EditorGeometryStale());
  EXPECT_FALSE(TRandomUserInvariants::Check(*Host));
  Host->Run(TRandomAction::Of(TActionKind::ResizeEditor), 3);
  const TInvariantFinding F = TRandomUserInvariants::Check(*Host);
  EXPECT_FALSE(F) << F.Invariant << ": " << F.Detail;
}

// Clear shrinks the store in two steps (RowCount, then ColCount), and the
// view's move in the second (the fixed column goes) runs a handler that
// grows the rows again: the cells past the first step's store come back as
// default cells, and the model must know. (RowCount 1 takes the fixed row
// first, so that the first step moves no view.)
TEST(RandomUserHarness, TheModelFollowsAStoreAHandlerGrowsInsideClear) {
  TRandomUserHost Host(7);
  Host.Run(TRandomAction::Of(TActionKind::SetRowCount, 1), 0);
  Host.Run(TRandomAction::Of(TActionKind::SetRowCount, 12), 1);
  // Cells of a style other than a default cell's.
  for (int Row = 0; Row < 12; ++Row) Host.GetGrid()->GetCell(1, Row)->Style = stCheckBox;
  Host.GetShadow().Reset(Host.GetGrid());
  Host.Run(TRandomAction::Of(TActionKind::Handler, heTopLeftChanged, hbSetRowCount, 23, 0), 3);
  Host.Run(TRandomAction::Of(TActionKind::Clear), 4);
  ASSERT_EQ(Host.GetGrid()->GetRowCount(), 23) << "the handler ran inside Clear";
  const TInvariantFinding F = TRandomUserInvariants::Check(Host);
  EXPECT_FALSE(F) << F.Invariant << ": " << F.Detail;
}

}  // namespace
