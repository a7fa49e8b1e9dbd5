// TEditBtn standing alone on a form: its layout, its forwarded properties,
// and its events driven by typing, clicks and focus moves.
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/graphics/TFont.h"
#include "tests/editors/CompositeInitialValues.h"
#include "tests/editors/EditorTestForm.h"

namespace {

// Drives a TEditBtn through real clicks, keys and focus moves and compares what it reports with a
// log. Its edit and button are not its children but lie beside it on the same parent, and a change
// of bounds is what places them there and connects most of their events. SetUp therefore gives the
// box its parent before its bounds. Whatever happens in a part must reach the log with the
// composite as sender, and tests clear the log after steps whose events they don't want to count.
class EditBtnTest : public EditorTestForm {
protected:
  void SetUp() override {
    EditorTestForm::SetUp();
    Box = new TEditBtn(Form);
    Box->SetParent(Form);
    Box->SetLeft(10);
    Box->SetTop(20);
    Box->SetWidth(100);
    Box->SetHeight(24);
    Other = Place<TDrawGridSEEdit>(10, 150, 100, 24);
    // Pairs each logged name with a pointer to the event member, so that one loop hooks up all
    // four. The names must match those passed to ExpectOnlyFromBox.
    for (auto [name, ev] : {std::pair{"Enter", &TEditBtn::OnEnter}, std::pair{"Exit", &TEditBtn::OnExit},
                            std::pair{"Click", &TEditBtn::OnClick}, std::pair{"Change", &TEditBtn::OnChange}})
      Box->*ev = Log.Recorder(name);
    Box->OnTabDown = Log.KeyRecorder();
  }

  // Compares the whole sequence, so an extra, missing or misplaced event fails as well. The log
  // keeps growing until it is cleared, which is why later calls in a test repeat the earlier
  // names.
  void ExpectOnlyFromBox(const std::vector<std::string>& Names) {
    EXPECT_EQ(Log.Names(), Names);
    for (const auto& e : Log.Events) EXPECT_EQ(e.second, Box) << e.first;
  }

  TEditBtn* Box = nullptr;
  TDrawGridSEEdit* Other = nullptr;
  TEventLog Log;
};

TEST_F(EditBtnTest, PartsLieBesideTheCompositeOnItsParent) {
  TDrawGridSEEdit* edit = Box->GetEdit();
  TDrawGridSEButton* button = Box->GetButton();
  EXPECT_EQ(edit->GetParent(), Form);
  EXPECT_EQ(button->GetParent(), Form);
  // The box is at (10, 20) and measures 100 by 24. The edit starts one pixel inside it and is 100
  // - 18 = 82 wide and 24 - 2 = 22 high. The button starts at 10 + 100 - 16 = 94, which leaves one
  // pixel between the two.
  EXPECT_EQ(edit->GetBoundsRect(), TRect(11, 21, 11 + 82, 21 + 22));
  EXPECT_EQ(button->GetBoundsRect(), TRect(94, 22, 94 + 15, 22 + 20));
  EXPECT_EQ(button->GetCaption(), "...");
  EXPECT_TRUE(button->GetFont()->GetStyle().Contains(fsBold));
  EXPECT_EQ(Box->GetBevelInner(), bvNone);
  EXPECT_EQ(Box->GetBevelOuter(), bvLowered);
  EXPECT_EQ(Box->GetBevelKind(), bkSoft);
}

TEST_F(EditBtnTest, BoundsMoveThePartsAtOnceButParentAloneDoesNot) {
  Box->SetWidth(150);
  EXPECT_EQ(Box->GetEdit()->GetWidth(), 132);
  EXPECT_EQ(Box->GetButton()->GetLeft(), 10 + 150 - 16);
  auto* panel = Place<TWinControl>(200, 0, 150, 100);
  // Changing the parent alone leaves the parts where they were. They follow with the next change
  // of bounds, here SetTop, so code that moves a composite must set its bounds afterwards.
  Box->SetParent(panel);
  EXPECT_EQ(Box->GetEdit()->GetParent(), Form);
  EXPECT_EQ(Box->GetButton()->GetParent(), Form);
  Box->SetTop(5);
  EXPECT_EQ(Box->GetEdit()->GetParent(), panel);
  EXPECT_EQ(Box->GetButton()->GetParent(), panel);
  EXPECT_EQ(Box->GetEdit()->GetTop(), 6);
}

TEST_F(EditBtnTest, BeforeTheFirstBoundsOnlyTabIsWired) {
  auto* fresh = new TEditBtn(Form);
  fresh->SetParent(Form);
  fresh->OnChange = Log.Recorder("Change");
  fresh->SetText("abc");
  EXPECT_EQ(fresh->GetText(), "abc");
  EXPECT_EQ(fresh->GetEdit()->GetParent(), nullptr);
  EXPECT_EQ(fresh->GetButton()->GetParent(), nullptr);
  EXPECT_FALSE(fresh->GetButton()->OnClick.Assigned());
  EXPECT_TRUE(fresh->GetEdit()->OnTabDown.Assigned());
  EXPECT_TRUE(fresh->GetButton()->OnTabDown.Assigned());
  // SetText did reach the edit, but its change event is not connected before the first bounds, so
  // the handler on OnChange stays silent.
  EXPECT_TRUE(Log.Events.empty());
  delete fresh;
}

// A composite made in code starts with its own initial values: ParentFont
// off although a form file's default is on, and no size until its user gives
// one; the rest agrees with the declared defaults.
TEST_F(EditBtnTest, ANewCompositeHoldsItsInitialValues) {
  auto* fresh = new TEditBtn(Form);
  auto def = [](const char* Name) { return FindPublishedProperty("TEditBtn", Name)->Default; };
  // The registry holds defaults as text, so a bool is turned into "true" or "false" before it is
  // compared.
  auto text = [](bool b) { return AnsiString(b ? "true" : "false"); };
  ExpectCompositeInitialValues(fresh, "TEditBtn");
  EXPECT_EQ(text(fresh->GetModified()), def("Modified"));
  EXPECT_EQ(def("Cursor"), "crDefault");
  for (const char* name :
       {"Font", "Text", "Hint", "ShowHint", "OnEnter", "OnExit", "OnClick", "OnChange", "OnTabDown", "OnDestroy"})
    EXPECT_EQ(def(name), "none") << name;
  // Inherited from the controls the composite is made of.
  EXPECT_EQ(FindPublishedProperty("TEditBtn", "Enabled")->Default, "true");
  EXPECT_EQ(FindPublishedProperty("TEditBtn", "TabStop")->Default, "false");
  delete fresh;
}

// The parts are laid out with the composite's ParentFont, off from the start,
// so the font given before the first bounds stays on them.
TEST_F(EditBtnTest, AFontGivenBeforeTheBoundsStaysOnTheParts) {
  auto* fresh = new TEditBtn(Form);
  fresh->SetParent(Form);
  TFont font;
  font.SetName("DejaVu Serif");
  // Five more than the form's size, so the parts cannot pass the check by having taken the
  // parent's font.
  font.SetSize(Form->GetFont()->GetSize() + 5);
  fresh->SetFont(&font);
  fresh->SetBounds(10, 60, 120, 24);
  EXPECT_EQ(fresh->GetEdit()->GetFont()->GetSize(), font.GetSize());
  EXPECT_EQ(fresh->GetButton()->GetFont()->GetSize(), font.GetSize());
  EXPECT_FALSE(fresh->GetEdit()->GetParentFont());
  // Switched on, the parts follow the parent's font again.
  fresh->SetParentFont(true);
  EXPECT_EQ(fresh->GetEdit()->GetFont()->GetSize(), Form->GetFont()->GetSize());
  delete fresh;
}

TEST_F(EditBtnTest, TypingEntersAndChangesUnderTheCompositesName) {
  ClickOn(Box->GetEdit());
  TestInput::TypeText(Form, "ab");
  EXPECT_EQ(Box->GetText(), "ab");
  EXPECT_TRUE(Box->GetModified());
  // Two typed characters give two changes, after the single Enter from the click.
  ExpectOnlyFromBox({"Enter", "Change", "Change"});
}

TEST_F(EditBtnTest, ClickingTheButtonClicksTheCompositeClickingTheFrameNothing) {
  ClickOn(Box->GetButton());
  ExpectOnlyFromBox({"Click"});
  // The focus leaves the box before the log is cleared, so an event from that move is not mistaken
  // for one from the frame.
  Other->SetFocus();
  Log.Clear();
  // The edit begins at (11, 21), so y = 20 and x = 10 both hit the one-pixel frame and neither of
  // the parts.
  TestInput::Click(Form, 60, 20);  // the frame's top line, above the edit
  TestInput::Click(Form, 10, 30);  // its left line
  EXPECT_TRUE(Log.Events.empty());
  EXPECT_EQ(Focused(), Other);
}

TEST_F(EditBtnTest, TabInEitherPartIsTheCompositesTab) {
  Box->SetFocus();
  Press(VK_TAB, Shifts({ssShift}));
  // The click puts the focus back into the composite, this time on the button, wherever the first
  // Tab left it.
  ClickOn(Box->GetButton());
  Press(VK_TAB, Shifts({ssCtrl}));
  ASSERT_EQ(Log.Keys.size(), 2u);
  EXPECT_EQ(Log.Keys[0].Sender, Box);
  EXPECT_EQ(Log.Keys[0].Key, VK_TAB);
  EXPECT_EQ(Log.Keys[0].Shift, Shifts({ssShift}));
  EXPECT_EQ(Log.Keys[1].Sender, Box);
  EXPECT_EQ(Log.Keys[1].Shift, Shifts({ssCtrl}));
}

TEST_F(EditBtnTest, UpAndDownInTheEditDoNothing) {
  Box->SetText("abc");
  Box->SetFocus();
  // The caret stands between "a" and "b", with room on both sides, so a step in either direction
  // would show.
  Box->GetEdit()->SetSelStart(1);
  Log.Clear();
  Press(VK_UP);
  Press(VK_DOWN);
  EXPECT_EQ(Box->GetEdit()->GetSelStart(), 1);
  EXPECT_EQ(Box->GetText(), "abc");
  EXPECT_TRUE(Log.Keys.empty());
  EXPECT_TRUE(Log.Events.empty());
}

TEST_F(EditBtnTest, ExitFiresOnlyWhenTheFocusLeftBothParts) {
  ClickOn(Box->GetEdit());
  ClickOn(Box->GetButton());
  // Going from the edit to the button stays within the composite, so there is no Exit between the
  // two events.
  ExpectOnlyFromBox({"Enter", "Click"});
  ClickOn(Box->GetEdit());
  // Returning to the edit gives a second Enter although no Exit came before it. Handlers must not
  // rely on the two arriving in pairs.
  ExpectOnlyFromBox({"Enter", "Click", "Enter"});
  ClickOn(Other);
  ExpectOnlyFromBox({"Enter", "Click", "Enter", "Exit"});
  Log.Clear();
  ClickOn(Box->GetButton());
  ClickOn(Other);
  // Entering by the button gives a Click but no Enter, yet leaving from there still gives an Exit.
  ExpectOnlyFromBox({"Click", "Exit"});
}

TEST_F(EditBtnTest, SetFocusPutsTheCaretInTheEdit) {
  Other->SetFocus();
  Box->SetFocus();
  EXPECT_EQ(Focused(), Box->GetEdit());
  EXPECT_TRUE(Box->GetEdit()->GetCaretVisible());
}

TEST_F(EditBtnTest, ColourStaysOffTheButtonTheRestReachesIt) {
  // On a grey form the box keeps the window colour it starts with.
  EXPECT_EQ(Box->GetColor(), clWindow);
  EXPECT_FALSE(Box->TWinControl::GetParentColor());
  TDrawGridSEButton* button = Box->GetButton();
  // Read before the box is coloured, so the check below compares the button with its own earlier
  // colour and not with a fixed one.
  const TColor buttonColor = button->GetColor();
  Box->SetColor(clYellow);
  EXPECT_EQ(Box->GetColor(), clYellow);
  EXPECT_EQ(Box->GetEdit()->GetColor(), clYellow);
  EXPECT_EQ(button->GetColor(), buttonColor);
  Box->SetParentColor(true);
  EXPECT_TRUE(Box->GetParentColor());
  EXPECT_TRUE(Box->GetEdit()->GetParentColor());
  EXPECT_FALSE(button->GetParentColor());

  TFont font;
  font.SetName("DejaVu Serif");
  font.SetSize(12);
  Box->SetFont(&font);
  Box->SetCursor(crHandPoint);
  Box->SetShowHint(true);
  Box->SetHint("pick a file");
  // The casts give the initializer list one element type, since the edit and the button are of
  // different classes.
  for (TWinControl* part : {static_cast<TWinControl*>(Box->GetEdit()), static_cast<TWinControl*>(button)}) {
    EXPECT_EQ(part->GetFont()->GetSize(), 12);
    EXPECT_EQ(part->GetCursor(), crHandPoint);
    EXPECT_TRUE(part->GetShowHint());
    EXPECT_EQ(part->GetHint(), "pick a file");
  }
  Box->SetVisible(false);
  EXPECT_FALSE(Box->GetVisible());
  EXPECT_FALSE(Box->GetEdit()->GetVisible());
  EXPECT_FALSE(button->GetVisible());
}

TEST_F(EditBtnTest, EditSettingsAreForwardedAndKeptForTheNextLayout) {
  Box->SetReadOnly(true);
  Box->SetMaxLength(4);
  EXPECT_TRUE(Box->GetEdit()->GetReadOnly());
  EXPECT_EQ(Box->GetEdit()->GetMaxLength(), 4);
  Box->SetModified(true);
  EXPECT_TRUE(Box->GetEdit()->GetModified());
  Box->SetReadOnly(false);
  // Moving the box lays the parts out again. That must keep the latest settings, ReadOnly off and
  // a MaxLength of 4, and not bring back older ones.
  Box->SetLeft(12);
  EXPECT_FALSE(Box->GetEdit()->GetReadOnly());
  EXPECT_EQ(Box->GetEdit()->GetMaxLength(), 4);
  Box->SetFocus();
  TestInput::TypeText(Form, "123456");
  EXPECT_EQ(Box->GetText(), "1234");
}

TEST_F(EditBtnTest, ADisabledCompositeTakesNoInput) {
  Box->SetEnabled(false);
  EXPECT_FALSE(Box->GetEdit()->GetEnabled());
  EXPECT_FALSE(Box->GetButton()->GetEnabled());
  // Neither click may give a part the focus, otherwise the text typed next would arrive in the
  // edit.
  ClickOn(Box->GetButton());
  ClickOn(Box->GetEdit());
  TestInput::TypeText(Form, "x");
  EXPECT_EQ(Box->GetText(), "");
  EXPECT_TRUE(Log.Events.empty());
}

TEST_F(EditBtnTest, DestroyIsAnnouncedWhileDeleting) {
  // Collects one entry per call, so the comparison with a single true also shows that OnDestroy
  // fires exactly once. The handler runs inside the delete below, while this vector still exists.
  std::vector<bool> seen;
  Box->OnDestroy = TNotifyEvent([this, &seen](TObject* Sender) {
    EXPECT_EQ(Sender, Box);
    seen.push_back(Box->Deleting());
  });
  EXPECT_FALSE(Box->Deleting());
  ClickOn(Box->GetEdit());
  delete Box;
  EXPECT_EQ(seen, std::vector<bool>{true});
  // The parts went with it, and so did their handlers.
  EXPECT_EQ(Form->GetControlCount(), 1);
  // Moves the focus once more after the edit that held it is gone, which must not reach a handler
  // of the deleted box.
  ClickOn(Other);
}

TEST_F(EditBtnTest, PartsDestroyedWithTheirParentAreForgotten) {
  auto* panel = Place<TWinControl>(200, 0, 150, 100);
  Box->SetParent(panel);
  // The new bounds bring the parts onto the panel, and the next line moves just the box back to
  // the form. Deleting the panel thus destroys the parts while the box lives on.
  Box->SetLeft(0);
  Box->SetParent(Form);
  delete panel;
  EXPECT_EQ(Box->GetEdit(), nullptr);
  EXPECT_EQ(Box->GetButton(), nullptr);
  // Without an edit the text reads as "0", not as an empty string.
  EXPECT_EQ(Box->GetText(), "0");
  EXPECT_FALSE(Box->GetModified());
  // With both parts gone, these three calls must simply return; nothing is checked beyond getting
  // through them.
  Box->SetText("x");
  Box->SetWidth(120);
  Box->SetFocus();
}

}  // namespace
