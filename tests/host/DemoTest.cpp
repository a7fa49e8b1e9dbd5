// The demo's form driven as the demo drives it: the scripted session plays
// on the headless backend, and afterwards the stored cells, the events the
// form saw and the pictures must show that every step did its work.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "demo/TDemoForm.h"
#include "demo/TDemoSession.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TestInput.h"
#include "platform/core/Messages.h"
#include "platform/core/SysUtils.h"

namespace {

class DemoTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetAsyncKeyStates();
    ClearPostedMessages();
    Saved = FormatSettings();
    FormatSettings().DecimalSeparator = '.';
    FormatSettings().ThousandSeparator = ',';
    Form = new TDemoForm(nullptr);
    Form->SetOutput(&Out);
  }
  void TearDown() override {
    delete Form;
    FormatSettings() = Saved;
    ResetAsyncKeyStates();
  }

  TCell* Value(int ARow) { return Form->GetGrid()->GetCell(TDemoForm::ValueCol, ARow); }
  // The value of the last event of that name, or "(none)".
  std::string LastValue(const std::string& Name) {
    std::string value = "(none)";
    for (const TDemoEvent& e : Form->GetEvents())
      if (e.Name == Name) value = e.Value.ToStdString();
    return value;
  }

  TDemoForm* Form = nullptr;
  std::ostringstream Out;
  TFormatSettings Saved;
};

TEST_F(DemoTest, ScriptedSessionStoresEveryEditAndReportsItsEvents) {
  const std::filesystem::path dir = std::filesystem::path(DGSE_BINARY_DIR) / "demo-session";
  std::filesystem::remove_all(dir);
  TDemoSession session(Form, dir, Out);
  std::string failures;
  const int failed = session.Run();
  for (const std::string& f : session.GetFailures()) failures += f + "\n";
  EXPECT_EQ(failed, 0) << failures;

  // One picture per step, written and announced.
  ASSERT_EQ(session.GetPictures().size(), 18u);
  for (const auto& png : session.GetPictures()) {
    EXPECT_TRUE(std::filesystem::is_regular_file(png)) << png;
    EXPECT_GT(std::filesystem::file_size(png), 1000u) << png;
    EXPECT_NE(Out.str().find(std::filesystem::absolute(png).string()), std::string::npos) << png;
  }

  // Save committed the open edit; Tab and clicks committed the others.
  TDrawGridSE* grid = Form->GetGrid();
  EXPECT_EQ(grid->GetEdit(), nullptr);
  EXPECT_EQ(Value(TDemoForm::drName)->Text, "Ada Lovelace, Countess");
  EXPECT_EQ(Value(TDemoForm::drRole)->ItemIndex, 1);
  EXPECT_EQ(Value(TDemoForm::drRole)->Text, "Writer");
  EXPECT_EQ(Value(TDemoForm::drNotes)->Text, "chapter-1.txt");
  EXPECT_EQ(Value(TDemoForm::drCopies)->Position, 5);  // held at Max after the overflow
  EXPECT_EQ(Value(TDemoForm::drCopies)->Text, "5");
  EXPECT_NEAR(Value(TDemoForm::drScale)->CommaPosition, 1.26, 1e-9);
  EXPECT_TRUE(Value(TDemoForm::drPrint)->Checked);
  EXPECT_EQ(Value(TDemoForm::drBorn)->Text, "10 December 1815");

  // Folded and unfolded again: heights and styles are back.
  EXPECT_FALSE(Form->IsFolded(TDemoForm::drPersonTitle));
  EXPECT_GT(grid->GetRowHeights(TDemoForm::drName), 0);
  EXPECT_EQ(Value(TDemoForm::drName)->Style, stEdit);
  EXPECT_FALSE(Value(TDemoForm::drName)->UserFlag);

  // The events, one per keystroke for the typing (" Lovelace", ", Countess").
  EXPECT_EQ(Form->CountEvents("OnEditChange"), 19);
  EXPECT_EQ(LastValue("OnComboBoxChange"), "\"Writer\"");
  EXPECT_EQ(Form->CountEvents("OnEllipseClick"), 1);
  EXPECT_EQ(LastValue("OnEllipseEditChange"), "\"chapter-1.txt\"");
  EXPECT_EQ(LastValue("OnSpinEditOverflow"), "6");
  EXPECT_EQ(Form->CountEvents("OnSpinEditUnderflow"), 0);
  EXPECT_EQ(LastValue("OnSpinEditChange"), "\"1.26\"");
  EXPECT_EQ(Form->CountEvents("OnCheckBoxClick"), 1);  // loading the box is no click
  EXPECT_EQ(Form->CountEvents("OnGroupTitleClick"), 2);
  EXPECT_EQ(LastValue("TRaSpinEdit.OnChange"), "\"4\"");
  EXPECT_EQ(LastValue("TEditBtn.OnChange"), "\"chapter-2.txt\"");

  const std::string listing = Form->GetListing().ToStdString();
  EXPECT_NE(listing.find("Name        \"Ada Lovelace, Countess\""), std::string::npos) << listing;
  EXPECT_NE(listing.find("Role        \"Writer\" (value 20)"), std::string::npos) << listing;
  EXPECT_NE(Out.str().find(listing), std::string::npos);
}

TEST_F(DemoTest, TabPassesOverAFoldedGroup) {
  Form->Show();
  TDrawGridSE* grid = Form->GetGrid();
  const TRect title = grid->CellRect(TDemoForm::FieldCol, TDemoForm::drPersonTitle);
  const TPoint origin = grid->GetClientFormOffset();
  TestInput::Click(Form, origin.x + title.Left + 6, origin.y + (title.Top + title.Bottom) / 2);
  ASSERT_TRUE(Form->IsFolded(TDemoForm::drPersonTitle));
  EXPECT_EQ(grid->GetRowHeights(TDemoForm::drNotes), 0);
  // Off the box zone, so that reaching the next title by Tab is no click on it.
  TestInput::MouseMove(Form, origin.x + title.Left + 60, origin.y + title.Top + 2);

  TestInput::PressKey(Form, VK_TAB);
  EXPECT_EQ(grid->GetRow(), TDemoForm::drSettingsTitle);
  EXPECT_EQ(grid->GetEdit(), nullptr);
  TestInput::PressKey(Form, VK_TAB);
  EXPECT_EQ(grid->GetRow(), TDemoForm::drCopies);
  EXPECT_NE(grid->GetSpinEdit(), nullptr);

  // Save lists a folded cell by its own style and value.
  Form->Save();
  EXPECT_NE(Form->GetListing().ToStdString().find("Name        \"Ada\""), std::string::npos);
  EXPECT_NE(Form->GetListing().ToStdString().find("Copies      4"), std::string::npos);
}

}  // namespace
