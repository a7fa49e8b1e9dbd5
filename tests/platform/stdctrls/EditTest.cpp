// TEdit driven by real input: typing, keys, clipboard, mouse, focus, caret
// and what it paints.
#include <algorithm>
#include <climits>

#include "StdCtrlsTestSupport.h"
#include "drawgridse/platform/stdctrls/TEdit.h"

namespace {

class EditTest : public StdCtrlsTest {
protected:
  void SetUp() override {
    StdCtrlsTest::SetUp();
    Edit = Place<TEdit>(10, 10, 121, 21);
    Edit->OnChange = [this](TObject* Sender) {
      EXPECT_EQ(Sender, Edit);
      Log.push_back(Edit->GetText().ToStdString());
    };
    Edit->SetFocus();
  }
  TEdit* Edit = nullptr;
};

TEST_F(EditTest, TypingChangesTextAndFiresOnChangePerKey) {
  Type("Ab 1");
  EXPECT_EQ(Edit->GetText(), "Ab 1");
  EXPECT_TRUE(Edit->GetModified());
  EXPECT_EQ(Log, (TLog{"A", "Ab", "Ab ", "Ab 1"}));
  EXPECT_EQ(Edit->GetSelStart(), 4);
}

TEST_F(EditTest, TypedBytesAreWindows1252) {
  // Characters without a key arrive as WM_CHAR alone, byte for byte.
  Type("\xE4\x80");
  EXPECT_EQ(Edit->GetText(), "\xE4\x80");
}

TEST_F(EditTest, ProgramTextFiresOnChangeAndClearsModified) {
  Type("x");
  Log.clear();
  Edit->SetText("hello");
  EXPECT_EQ(Log, TLog{"hello"});
  EXPECT_FALSE(Edit->GetModified());
  // The same text again is no change.
  Edit->SetText("hello");
  EXPECT_EQ(Log.size(), 1u);
  EXPECT_EQ(Edit->GetSelStart(), 0);
  EXPECT_EQ(Edit->GetSelLength(), 0);
}

TEST_F(EditTest, MaxLengthStopsTypingAndCutsPastes) {
  Edit->SetMaxLength(4);
  Type("abcdef");
  EXPECT_EQ(Edit->GetText(), "abcd");
  EXPECT_EQ(Log.size(), 4u);
  Press(VK_LEFT, TShiftState() << ssShift);  // select "d"
  Clipboard()->SetAsText("XYZ");
  Press('V', TShiftState() << ssCtrl);
  EXPECT_EQ(Edit->GetText(), "abcX");
  // The program may set a longer text; the limit is for the user.
  Edit->SetText("longer text");
  EXPECT_EQ(Edit->GetText(), "longer text");
}

TEST_F(EditTest, ReadOnlyKeepsTextButAllowsMovingAndCopying) {
  Edit->SetText("fixed");
  Edit->SetReadOnly(true);
  Log.clear();
  Type("zz");
  Press(VK_BACK);
  Press(VK_DELETE);
  Clipboard()->SetAsText("paste");
  Press('V', TShiftState() << ssCtrl);
  Press('X', TShiftState() << ssCtrl);
  EXPECT_EQ(Edit->GetText(), "fixed");
  EXPECT_TRUE(Log.empty());
  EXPECT_FALSE(Edit->GetModified());
  Press(VK_END, TShiftState() << ssShift);
  Press('C', TShiftState() << ssCtrl);
  EXPECT_EQ(Clipboard()->GetAsText(), "fixed");
}

TEST_F(EditTest, CaretKeysSelectAndDelete) {
  Edit->SetText("one two three");
  struct Step {
    Word Key;
    TShiftState Shift;
    int SelStart, SelLength;
    const char* Text;
  };
  const TShiftState shift = TShiftState() << ssShift, ctrl = TShiftState() << ssCtrl;
  const Step steps[] = {
      {VK_END, {}, 13, 0, "one two three"},
      {VK_LEFT, ctrl, 8, 0, "one two three"},          // start of "three"
      {VK_LEFT, ctrl + shift, 4, 4, "one two three"},  // "two " selected
      {VK_DELETE, {}, 4, 0, "one three"},
      {VK_RIGHT, ctrl, 9, 0, "one three"},
      {VK_BACK, {}, 8, 0, "one thre"},
      {VK_HOME, shift, 0, 8, "one thre"},
      {VK_RIGHT, {}, 8, 0, "one thre"},  // a selection collapses to its end
      {VK_LEFT, shift, 7, 1, "one thre"},
      {VK_BACK, {}, 7, 0, "one thr"},
      {VK_HOME, {}, 0, 0, "one thr"},
      {VK_DELETE, {}, 0, 0, "ne thr"},
  };
  for (const Step& s : steps) {
    Press(s.Key, s.Shift);
    SCOPED_TRACE(s.Text);
    EXPECT_EQ(Edit->GetSelStart(), s.SelStart);
    EXPECT_EQ(Edit->GetSelLength(), s.SelLength);
    EXPECT_EQ(Edit->GetText(), s.Text);
  }
}

TEST_F(EditTest, ClipboardKeysAndUndo) {
  Type("copy me");
  const TShiftState ctrl = TShiftState() << ssCtrl;
  Press('A', ctrl);
  EXPECT_EQ(Edit->GetSelLength(), 7);
  Press('C', ctrl);
  EXPECT_EQ(Clipboard()->GetAsText(), "copy me");
  Press('X', ctrl);
  EXPECT_EQ(Edit->GetText(), "");
  Press('V', ctrl);
  Press('V', ctrl);
  EXPECT_EQ(Edit->GetText(), "copy mecopy me");
  // A pasted text keeps its first line only.
  Clipboard()->SetAsText("one\r\ntwo");
  Press(VK_INSERT, TShiftState() << ssShift);
  EXPECT_EQ(Edit->GetText(), "copy mecopy meone");
  Press('Z', ctrl);
  EXPECT_EQ(Edit->GetText(), "copy mecopy me");
  Press('Z', ctrl);
  EXPECT_EQ(Edit->GetText(), "copy me");
  EXPECT_TRUE(Edit->GetModified());
}

TEST_F(EditTest, SelectionProperties) {
  Edit->SetText("abcdef");
  Edit->SetSelStart(2);
  Edit->SetSelLength(3);
  EXPECT_EQ(Edit->GetSelText(), "cde");
  Log.clear();
  Edit->SetSelText("X");
  EXPECT_EQ(Edit->GetText(), "abXf");
  EXPECT_EQ(Log, TLog{"abXf"});
  Edit->SelectAll();
  EXPECT_EQ(Edit->GetSelLength(), 4);
  Edit->SetSelLength(99);
  EXPECT_EQ(Edit->GetSelLength(), 4);
}

// The host's "select from here to the end" idiom: a length of INT_MAX from
// anywhere in the text ends at the text's end.
TEST_F(EditTest, AnyHugeSelectionEndsAtTheText) {
  Edit->SetText("abcdef");
  for (int start : {0, 3, 6, INT_MAX}) {
    SCOPED_TRACE(start);
    Edit->SetSelStart(start);
    Edit->SetSelLength(INT_MAX);
    const int from = std::min(start, 6);
    EXPECT_EQ(Edit->GetSelStart(), from);
    EXPECT_EQ(Edit->GetSelLength(), 6 - from);
  }
}

TEST_F(EditTest, AutoSelectOnTabButNotOnClick) {
  auto* other = Place<TEdit>(10, 50, 121, 21);
  Edit->SetText("first");
  other->SetText("second");
  Press(VK_TAB);
  ASSERT_TRUE(other->Focused());
  EXPECT_EQ(other->GetSelLength(), 6);
  // A click gives the focus with the caret where the mouse is.
  ClickAt(12, 20);
  ASSERT_TRUE(Edit->Focused());
  EXPECT_EQ(Edit->GetSelLength(), 0);
  EXPECT_EQ(Edit->GetSelStart(), 0);
  ClickAt(125, 20);
  EXPECT_EQ(Edit->GetSelStart(), 5);
  // Without AutoSelect, tabbing in keeps the caret.
  other->SetAutoSelect(false);
  other->SetSelStart(2);
  Press(VK_TAB);
  EXPECT_EQ(other->GetSelLength(), 0);
}

TEST_F(EditTest, MouseDragAndDoubleClickSelect) {
  Edit->SetText("word another");
  const int left = 10 + 2 + 1;  // edit left, border, text margin
  TestInput::MouseDown(Form, left, 20);
  TestInput::MouseMove(Form, 125, 20);
  TestInput::MouseUp(Form, 125, 20);
  EXPECT_EQ(Edit->GetSelStart(), 0);
  EXPECT_EQ(Edit->GetSelLength(), 12);
  TestInput::DblClick(Form, left + 3, 20);
  EXPECT_EQ(Edit->GetSelText(), "word ");
}

TEST_F(EditTest, DialogCodeIsThatOfTheDesktopEdit) {
  EXPECT_EQ(Edit->Perform(WM_GETDLGCODE, 0, 0), DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL);
  // Up and Down move the caret like Left and Right instead of the focus.
  Edit->SetText("ab");
  Press(VK_DOWN);
  EXPECT_TRUE(Edit->Focused());
  EXPECT_EQ(Edit->GetSelStart(), 1);
  Press(VK_UP);
  EXPECT_EQ(Edit->GetSelStart(), 0);
}

TEST_F(EditTest, CaretBlinksWhileFocused) {
  EXPECT_TRUE(Edit->GetCaretVisible());
  TestInput::AdvanceTime(TCaretBlink::kBlinkMs);
  EXPECT_FALSE(Edit->GetCaretVisible());
  TestInput::AdvanceTime(TCaretBlink::kBlinkMs);
  EXPECT_TRUE(Edit->GetCaretVisible());
  TestInput::AdvanceTime(TCaretBlink::kBlinkMs);
  ASSERT_FALSE(Edit->GetCaretVisible());
  // A key shows it again at once.
  Type("a");
  EXPECT_TRUE(Edit->GetCaretVisible());
  // Losing the focus hides it.
  auto* other = Place<TEdit>(10, 50, 121, 21);
  other->SetFocus();
  EXPECT_FALSE(Edit->GetCaretVisible());
}

TEST_F(EditTest, CaretPixelsFollowTheBlink) {
  // Empty edit: the caret is the only dark thing inside the client area.
  const TRect inside(13, 13, 10 + 121 - 2, 10 + 21 - 2);
  const int on = CountPixels(inside, clWindowText);
  EXPECT_GT(on, 8);
  TestInput::AdvanceTime(TCaretBlink::kBlinkMs);
  EXPECT_EQ(CountPixels(inside, clWindowText), 0);
}

TEST_F(EditTest, LongTextScrollsWithTheCaret) {
  Type("a fairly long line of text that is wider than the box");
  EXPECT_GT(Edit->GetScrollOffset(), 0);
  Press(VK_HOME);
  EXPECT_EQ(Edit->GetScrollOffset(), 0);
  Press(VK_END);
  const int atEnd = Edit->GetScrollOffset();
  EXPECT_GT(atEnd, 0);
  // Deleting from the end never leaves empty space right of the text.
  Press(VK_HOME, TShiftState() << ssShift);
  Press(VK_DELETE);
  EXPECT_EQ(Edit->GetScrollOffset(), 0);
}

TEST_F(EditTest, PaintsSunkenBorderWindowBackgroundAndText) {
  Edit->SetText("Text");
  Application->FocusControl(Form);                 // no caret, no selection
  EXPECT_EQ(Pixel(10, 10), Rgb(clBtnShadow));      // outer edge, top-left
  EXPECT_EQ(Pixel(11, 11), Rgb(cl3DDkShadow));     // inner edge
  EXPECT_EQ(Pixel(130, 30), Rgb(clBtnHighlight));  // outer edge, bottom-right
  EXPECT_EQ(Pixel(120, 20), Rgb(clWindow));
  const TRect text(13, 12, 60, 29);
  EXPECT_GT(CountPixels(text, clWindowText), 10);
  Edit->SetEnabled(false);
  EXPECT_EQ(CountPixels(text, clWindowText), 0);
  EXPECT_GT(CountPixels(text, clGrayText), 10);
}

TEST_F(EditTest, SelectionIsHighlightedOnlyWhileFocused) {
  Edit->SetText("select me");
  Edit->SelectAll();
  const TRect text(13, 12, 60, 29);
  EXPECT_GT(CountPixels(text, clHighlight), 50);
  Application->FocusControl(Form);
  EXPECT_EQ(CountPixels(text, clHighlight), 0);
  Edit->SetHideSelection(false);
  EXPECT_GT(CountPixels(text, clHighlight), 50);
}

}  // namespace
