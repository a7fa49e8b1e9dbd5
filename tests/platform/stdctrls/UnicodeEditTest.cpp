// The edit with text in any script, driven as a user drives it: typed
// through the input path, moved over, selected, deleted, limited, copied and
// pasted, composed by an input method; positions are byte offsets that
// always fall between whole characters.
#include "StdCtrlsTestSupport.h"
#include "drawgridse/platform/backends/THeadlessBackend.h"
#include "drawgridse/platform/core/TextBoundaries.h"
#include "drawgridse/platform/graphics/TFontEngine.h"
#include "drawgridse/platform/stdctrls/TEdit.h"

namespace {

// "Größe日本Ж" and friends, spelled out.
const char* const kMixed =
    "Gr\xC3\xB6\xC3\x9F"
    "e\xE6\x97\xA5\xE6\x9C\xAC\xD0\x96";
const char* const kThumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";  // thumbs up, skin tone
const char* const kEAcute = "e\xCC\x81";                        // e + combining acute

class UnicodeEditTest : public StdCtrlsTest {
protected:
  void SetUp() override {
    StdCtrlsTest::SetUp();
    Edit = Place<TEdit>(10, 10, 200, 21);
    Edit->OnChange = [this](TObject*) { Log.push_back(Edit->GetText().ToStdString()); };
    Edit->SetFocus();
  }
  std::string Text() const { return Edit->GetText().ToStdString(); }
  // Widths in the edit's font.
  int Width(const char* T) { return TFontEngine::Get().TextWidth(*Edit->GetFont(), T); }
  TEdit* Edit = nullptr;
};

// The window path's text and the headless path's are the same bytes: each
// character one change, stored as the UTF-8 it was typed as.
TEST_F(UnicodeEditTest, TypedTextIsStoredAsUtf8OneChangePerCharacter) {
  Type(kMixed);
  EXPECT_EQ(Text(), kMixed);
  EXPECT_EQ(Log.size(), 8u);
  EXPECT_EQ(Log[2], "Gr\xC3\xB6");
  Log.clear();
  Type(kThumb);
  Type(kEAcute);
  EXPECT_EQ(Text(), std::string(kMixed) + kThumb + kEAcute);
  EXPECT_EQ(Log.size(), 2u) << "an emoji with its modifier and a letter with its accent: one change each";
}

TEST_F(UnicodeEditTest, CaretSelectionAndDeletionTakeWholeCharacters) {
  Edit->SetText(std::string("a") + kThumb + kEAcute + "\xE6\x97\xA5");  // a 👍🏽 é 日
  Press(VK_END);
  EXPECT_EQ(Edit->GetSelStart(), 1 + 8 + 3 + 3);
  const struct {
    Word Key;
    TShiftState Shift;
    int SelStart, SelLength;
    std::string Text;
  } steps[] = {
      {VK_LEFT, {}, 12, 0, std::string("a") + kThumb + kEAcute + "\xE6\x97\xA5"},
      {VK_LEFT, TShiftState() << ssShift, 9, 3, std::string("a") + kThumb + kEAcute + "\xE6\x97\xA5"},
      {VK_LEFT, TShiftState() << ssShift, 1, 11, std::string("a") + kThumb + kEAcute + "\xE6\x97\xA5"},
      {VK_RIGHT, {}, 12, 0, std::string("a") + kThumb + kEAcute + "\xE6\x97\xA5"},
      {VK_BACK, {}, 9, 0, std::string("a") + kThumb + "\xE6\x97\xA5"},
      {VK_BACK, {}, 1, 0, "a\xE6\x97\xA5"},
      {VK_DELETE, {}, 1, 0, "a"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Text);
    Press(s.Key, s.Shift);
    EXPECT_EQ(Edit->GetSelStart(), s.SelStart);
    EXPECT_EQ(Edit->GetSelLength(), s.SelLength);
    EXPECT_EQ(Text(), s.Text);
  }
  // Undo brings the characters back whole.
  Press('Z', TShiftState() << ssCtrl);
  EXPECT_EQ(Text(), "a\xE6\x97\xA5");
  // A program's selection inside a character widens to the whole one.
  Edit->SetText(kMixed);
  Edit->SetSelStart(3);
  EXPECT_EQ(Edit->GetSelStart(), 2);
  EXPECT_EQ(Edit->GetSelLength(), 0);
  Edit->SetSelLength(3);
  EXPECT_EQ(Edit->GetSelText(), "\xC3\xB6\xC3\x9F");
}

TEST_F(UnicodeEditTest, MaxLengthCountsCharactersNotBytes) {
  Edit->SetMaxLength(4);
  Type("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7\xE3\x81\x99");  // 日本語です
  EXPECT_EQ(Text(), "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7");
  // An accent joins the letter before it and takes no room of its own.
  Edit->SetText("ab");
  Edit->SetSelStart(2);
  Type("c");
  Type("\xCC\x81");
  Type("d");
  EXPECT_EQ(Text(),
            "abc\xCC\x81"
            "d");
  Type("e");
  EXPECT_EQ(Text(),
            "abc\xCC\x81"
            "d");
  // A paste takes the whole characters there is room for.
  Edit->SetText("ab");
  Edit->SetSelStart(2);
  Clipboard()->SetAsText(std::string(kThumb) + kThumb + "x");
  Press('V', TShiftState() << ssCtrl);
  EXPECT_EQ(Text(), std::string("ab") + kThumb + kThumb);
}

TEST_F(UnicodeEditTest, ClipboardCarriesTheTextWhole) {
  Type(kMixed);
  Press(VK_HOME);
  for (int i = 0; i < 3; ++i) Press(VK_RIGHT);
  Press(VK_END, TShiftState() << ssShift);
  Press('X', TShiftState() << ssCtrl);
  EXPECT_EQ(Clipboard()->GetAsText(),
            "\xC3\x9F"
            "e\xE6\x97\xA5\xE6\x9C\xAC\xD0\x96");
  EXPECT_EQ(Text(), "Gr\xC3\xB6");
  Press(VK_HOME);
  Press('V', TShiftState() << ssCtrl);
  EXPECT_EQ(Text(),
            "\xC3\x9F"
            "e\xE6\x97\xA5\xE6\x9C\xAC\xD0\x96"
            "Gr\xC3\xB6");
}

TEST_F(UnicodeEditTest, MouseAndDoubleClickLandBetweenCharacters) {
  Edit->SetText("\xE6\x97\xA5\xE6\x9C\xAC \xD0\x96\xD0\xB8\xD0\xB7\xD0\xBD\xD1\x8C");  // 日本 Жизнь
  const int left = 10 + 2 + 1;
  const int wide = Width("\xE6\x97\xA5");
  // Left of a wide letter's middle the caret goes before it, right of it after.
  ClickAt(left + wide / 2 - 2, 20);
  EXPECT_EQ(Edit->GetSelStart(), 0);
  ClickAt(left + wide / 2 + 2, 20);
  EXPECT_EQ(Edit->GetSelStart(), 3);
  TestInput::DblClick(Form, left + 2, 20);
  EXPECT_EQ(Edit->GetSelText(), "\xE6\x97\xA5\xE6\x9C\xAC ");
  for (int x = left; x < left + 120; x += 3) {
    ClickAt(x, 20);
    ASSERT_TRUE(TextBoundaries::IsCharacterBoundary(Edit->GetText().view(), Edit->GetSelStart())) << x;
  }
}

// Bytes that are no UTF-8 are kept as they came, shown as U+FFFD, and
// stepped over one by one.
TEST_F(UnicodeEditTest, IllFormedBytesAreKeptShownAndSteppedOver) {
  Edit->SetText(
      "a\xFF"
      "b");
  Press(VK_HOME);
  Press(VK_RIGHT);
  Press(VK_RIGHT);
  EXPECT_EQ(Edit->GetSelStart(), 2);
  EXPECT_EQ(Text(),
            "a\xFF"
            "b");
  auto* shown = Place<TEdit>(10, 60, 200, 21);
  shown->SetText(
      "a\xEF\xBF\xBD"
      "b");
  Edit->SetFocus();
  Press(VK_HOME);
  shown->SetFocus();
  Press(VK_HOME);
  Form->PaintNow();
  // Both edits unfocused-looking apart from the caret: compare the text area.
  int differ = 0;
  for (int y = 3; y < 18; ++y)
    for (int x = 14; x < 60; ++x) differ += Pixel(x, 10 + y) != Pixel(x, 60 + y);
  EXPECT_LE(differ, 15) << "the caret alone may differ";
  shown->SetSelStart(4);
  Press(VK_BACK);
  EXPECT_EQ(shown->GetText(), "ab");
}

// A key whose character is more than a byte (a keyboard layout's ö) gives
// WM_CHAR byte by byte; the edit types the character once it is whole.
TEST_F(UnicodeEditTest, ACharacterThatComesByteByByteIsTypedWhole) {
  Application->InputKeyDown(Form, 0xDE, "\xC3\xB6", false);
  Application->ProcessMessages();
  Application->InputKeyUp(Form, 0xDE);
  EXPECT_EQ(Text(), "\xC3\xB6");
  EXPECT_EQ(Log.size(), 1u);
}

// An input method composes at the caret (shown, underlined, not stored),
// and its commit is one change, however many characters it holds. Its
// candidate window is placed at the caret.
TEST_F(UnicodeEditTest, AnInputMethodComposesAtTheCaretAndCommitsOnce) {
  auto* backend = dynamic_cast<THeadlessBackend*>(Application->GetBackend());
  ASSERT_NE(backend, nullptr);
  Type("ab");
  Log.clear();
  Form->PaintNow();
  const TRect before = backend->GetTextInputRect();
  const int inkBefore = CountNear(TRect(12, 12, 208, 29), clWindowText);
  TestInput::Compose(Form, "\xE3\x81\xAB\xE3\x81\xBB");  // にほ
  EXPECT_EQ(Text(), "ab");
  EXPECT_TRUE(Log.empty());
  EXPECT_GT(CountNear(TRect(12, 12, 208, 29), clWindowText), inkBefore + 20) << "the composition is drawn";
  // Underlined: a row of text colour under the composed characters.
  const int from = 13 + Width("ab");
  const int to = from + Width("\xE3\x81\xAB\xE3\x81\xBB");
  int underline = 0;
  for (int y = 14; y < 29; ++y)
    underline = std::max(underline, CountPixels(TRect(from, y, to, y + 1), clWindowText));
  EXPECT_GE(underline, to - from - 1);
  const TRect during = backend->GetTextInputRect();
  EXPECT_EQ(during.Left, before.Left + Width("\xE3\x81\xAB\xE3\x81\xBB"));
  EXPECT_EQ(backend->GetTextInputWindow(), Form->GetBackendWindow());

  TestInput::CommitText(Form, "\xE6\x97\xA5\xE6\x9C\xAC");  // 日本
  EXPECT_EQ(Text(), "ab\xE6\x97\xA5\xE6\x9C\xAC");
  EXPECT_EQ(Log.size(), 1u);
  EXPECT_EQ(Edit->GetSelStart(), 8);
  // A composition withdrawn leaves the text as it was.
  TestInput::Compose(Form, "x");
  TestInput::Compose(Form, "");
  EXPECT_EQ(Text(), "ab\xE6\x97\xA5\xE6\x9C\xAC");
}

// A control that knows nothing of input methods gets the commit as
// characters, byte by byte, as its key-press handler expects them.
TEST_F(UnicodeEditTest, AControlWithoutInputMethodSupportGetsTheCommitAsCharacters) {
  auto* plain = Place<TWinControl>(10, 60, 50, 20);
  plain->SetTabStop(true);
  std::string got;
  plain->OnKeyPress = [&](TObject*, char& Key) { got += Key; };
  plain->SetFocus();
  TestInput::CommitText(Form, "\xD0\x96z");
  EXPECT_EQ(got, "\xD0\x96z");
}

}  // namespace
