// TUpDown driven by real input: steps within and beyond the bounds, Wrap,
// refused steps, auto-repeat, arrow keys and the associated edit.
#include <climits>

#include "StdCtrlsTestSupport.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "drawgridse/platform/stdctrls/TEdit.h"
#include "drawgridse/platform/stdctrls/TUpDown.h"

namespace {

class UpDownTest : public StdCtrlsTest {
protected:
  void SetUp() override {
    StdCtrlsTest::SetUp();
    Up = Place<TUpDown>(200, 10, 15, 22);
    Up->OnClick = [this](TObject* Sender, TUDBtnType Button) {
      EXPECT_EQ(Sender, Up);
      Log.push_back(std::string(Button == btNext ? "next " : "prev ") + std::to_string(Up->GetPosition()));
    };
    Up->OnChangingEx = [this](TObject*, bool& Allow, short NewValue, TUpDownDirection Direction) {
      const char* dir = Direction == updUp ? "up" : Direction == updDown ? "down" : "none";
      Asked.push_back(std::to_string(NewValue) + " " + dir);
      if (Refuse) Allow = false;
    };
  }
  void ClickNext(int Times = 1) {
    for (int i = 0; i < Times; ++i) ClickAt(207, 14);
  }
  void ClickPrev(int Times = 1) {
    for (int i = 0; i < Times; ++i) ClickAt(207, 28);
  }
  TUpDown* Up = nullptr;
  TLog Asked;
  bool Refuse = false;
};

TEST_F(UpDownTest, Defaults) {
  EXPECT_EQ(Up->GetMin(), 0);
  EXPECT_EQ(Up->GetMax(), 100);
  EXPECT_EQ(Up->GetPosition(), 0);
  EXPECT_EQ(Up->GetIncrement(), 1);
  EXPECT_TRUE(Up->GetThousands());
  EXPECT_FALSE(Up->GetWrap());
  EXPECT_TRUE(Up->GetArrowKeys());
  EXPECT_EQ(Up->GetAlignButton(), udRight);
  EXPECT_EQ(Up->GetOrientation(), udVertical);
  EXPECT_EQ(Up->GetAssociate(), nullptr);
}

TEST_F(UpDownTest, StepsStopAtTheBoundsWithoutWrap) {
  Up->SetMax(3);
  ClickNext(5);
  EXPECT_EQ(Up->GetPosition(), 3);
  // Every press asks with the proposed value; only real moves click.
  EXPECT_EQ(Asked, (TLog{"1 up", "2 up", "3 up", "4 up", "4 up"}));
  EXPECT_EQ(Log, (TLog{"next 1", "next 2", "next 3"}));
  Asked.clear();
  Log.clear();
  ClickPrev(5);
  EXPECT_EQ(Up->GetPosition(), 0);
  EXPECT_EQ(Asked, (TLog{"2 down", "1 down", "0 down", "-1 down", "-1 down"}));
  EXPECT_EQ(Log, (TLog{"prev 2", "prev 1", "prev 0"}));
}

TEST_F(UpDownTest, WrapJumpsToTheOppositeBoundWithoutCarry) {
  Up->SetMin(0);
  Up->SetMax(10);
  Up->SetWrap(true);
  Up->SetIncrement(4);
  const struct {
    bool Next;
    short Position;
  } steps[] = {{true, 4}, {true, 8}, {true, 0}, {false, 10}, {false, 6}, {false, 2}, {false, 10}};
  for (const auto& s : steps) {
    if (s.Next) ClickNext();
    else ClickPrev();
    EXPECT_EQ(Up->GetPosition(), s.Position);
  }
  EXPECT_EQ(Log.size(), 7u);
  EXPECT_EQ(Log[2], "next 0");
}

TEST_F(UpDownTest, RefusedStepsChangeNothing) {
  Up->SetPosition(5);
  Refuse = true;
  ClickNext(2);
  ClickPrev();
  EXPECT_EQ(Up->GetPosition(), 5);
  EXPECT_EQ(Asked, (TLog{"6 up", "6 up", "4 down"}));
  EXPECT_TRUE(Log.empty());
  // OnChanging refuses as well, and is asked first.
  Refuse = false;
  Up->OnChanging = [this](TObject*, bool& Allow) {
    Asked.push_back("changing");
    Allow = false;
  };
  Asked.clear();
  ClickNext();
  EXPECT_EQ(Asked, (TLog{"changing", "6 up"}));
  EXPECT_EQ(Up->GetPosition(), 5);
}

TEST_F(UpDownTest, ProgramPositionIsTakenAsGivenAndFiresNothing) {
  Up->SetPosition(500);
  EXPECT_EQ(Up->GetPosition(), 500);
  Up->SetPosition(-7);
  EXPECT_EQ(Up->GetPosition(), -7);
  EXPECT_TRUE(Asked.empty());
  EXPECT_TRUE(Log.empty());
  // The next step brings it back inside.
  ClickNext();
  EXPECT_EQ(Up->GetPosition(), 0);
}

TEST_F(UpDownTest, ZeroIncrementAsksWithNoDirection) {
  Up->SetIncrement(0);
  ClickNext();
  EXPECT_EQ(Asked, TLog{"0 none"});
  EXPECT_TRUE(Log.empty());
}

// The up arrow adds Increment and the down arrow takes it away, whatever its
// sign and size: a step lands on a bound rather than overflowing, and the
// value offered is the step's own, held within 16 bits.
TEST_F(UpDownTest, AnyIncrementStepsTowardsItsSignAndStopsAtTheBounds) {
  const struct {
    int Increment;
    bool Next;
    bool Wrap;
    short Position;
    const char* Asked;
  } steps[] = {
      {-5, true, false, 5, "5 down"},           {-5, false, false, 15, "15 up"},
      {INT_MAX, true, false, 100, "32767 up"},  {INT_MAX, false, false, 0, "-32768 down"},
      {INT_MIN, true, false, 0, "-32768 down"}, {INT_MIN, false, false, 100, "32767 up"},
      {INT_MAX, true, true, 0, "32767 up"},     {INT_MIN, true, true, 100, "-32768 down"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::to_string(s.Increment) + (s.Next ? " next" : " prev") + (s.Wrap ? " wrap" : ""));
    Up->SetWrap(s.Wrap);
    Up->SetIncrement(s.Increment);
    Up->SetPosition(10);
    Asked.clear();
    if (s.Next) ClickNext();
    else ClickPrev();
    EXPECT_EQ(Up->GetPosition(), s.Position);
    EXPECT_EQ(Asked, TLog{s.Asked});
  }
}

TEST_F(UpDownTest, HoldingAnArrowRepeatsOnTheApplicationClock) {
  TestInput::MouseDown(Form, 207, 14);
  EXPECT_EQ(Up->GetPosition(), 1);
  EXPECT_TRUE(Up->GetPushed(btNext));
  TestInput::AdvanceTime(TCustomUpDown::kRepeatDelay - 1);
  EXPECT_EQ(Up->GetPosition(), 1);
  TestInput::AdvanceTime(1);
  EXPECT_EQ(Up->GetPosition(), 2);
  TestInput::AdvanceTime(3 * TCustomUpDown::kRepeatInterval);
  EXPECT_EQ(Up->GetPosition(), 5);
  // Off the arrow the repeat pauses; back on it, it goes on.
  TestInput::MouseMove(Form, 300, 200);
  TestInput::AdvanceTime(5 * TCustomUpDown::kRepeatInterval);
  EXPECT_EQ(Up->GetPosition(), 5);
  EXPECT_FALSE(Up->GetPushed(btNext));
  TestInput::MouseMove(Form, 207, 14);
  TestInput::AdvanceTime(TCustomUpDown::kRepeatInterval);
  EXPECT_EQ(Up->GetPosition(), 6);
  TestInput::MouseUp(Form, 207, 14);
  TestInput::AdvanceTime(10 * TCustomUpDown::kRepeatInterval);
  EXPECT_EQ(Up->GetPosition(), 6);
}

TEST_F(UpDownTest, ArrowKeysStepWhileFocused) {
  Up->SetTabStop(true);
  Up->SetFocus();
  Press(VK_UP);
  Press(VK_UP);
  Press(VK_DOWN);
  EXPECT_EQ(Up->GetPosition(), 1);
  EXPECT_EQ(Up->Perform(WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
  Up->SetArrowKeys(false);
  EXPECT_EQ(Up->Perform(WM_GETDLGCODE, 0, 0), 0);
  Press(VK_UP);
  EXPECT_EQ(Up->GetPosition(), 1);
}

TEST_F(UpDownTest, HorizontalArrowsAreLeftPrevAndRightNext) {
  Up->SetOrientation(udHorizontal);
  Up->SetBounds(200, 10, 30, 15);
  ClickAt(222, 17);
  ClickAt(222, 17);
  ClickAt(205, 17);
  EXPECT_EQ(Log, (TLog{"next 1", "next 2", "prev 1"}));
}

class UpDownAssociateTest : public UpDownTest {
protected:
  void SetUp() override {
    UpDownTest::SetUp();
    Edit = Place<TEdit>(50, 100, 80, 21);
    Edit->OnChange = [this](TObject*) { Changes.push_back(Edit->GetText().ToStdString()); };
    Up->SetAssociate(Edit);
    Edit->SetFocus();
  }
  void ClickNextBeside() { ClickAt(Up->GetLeft() + 7, Up->GetTop() + 4); }
  void ClickPrevBeside() { ClickAt(Up->GetLeft() + 7, Up->GetTop() + Up->GetHeight() - 4); }
  void Retype(const char* Text) {
    Edit->SelectAll();
    Type(Text);
  }
  TEdit* Edit = nullptr;
  TLog Changes;
};

TEST_F(UpDownAssociateTest, SitsBesideTheAssociateWithItsHeight) {
  EXPECT_EQ(Up->GetLeft(), 130);
  EXPECT_EQ(Up->GetTop(), 100);
  EXPECT_EQ(Up->GetHeight(), 21);
  EXPECT_EQ(Up->GetWidth(), 15);
  EXPECT_EQ(Edit->GetWidth(), 80);
  Up->SetAlignButton(udLeft);
  EXPECT_EQ(Up->GetLeft(), 35);
  EXPECT_EQ(Edit->GetText(), "0");
}

TEST_F(UpDownAssociateTest, PositionIsShownWithThousandsSeparators) {
  const char sep = FormatSettings().ThousandSeparator;
  Up->SetPosition(12345);
  EXPECT_EQ(Edit->GetText(), AnsiString("12") + sep + "345");
  Up->SetThousands(false);
  Up->SetPosition(-2345);
  EXPECT_EQ(Edit->GetText(), "-2345");
  // Read back with or without separators.
  Edit->SetText(AnsiString("1") + sep + "000");
  EXPECT_EQ(Up->GetPosition(), 1000);
}

TEST_F(UpDownAssociateTest, StepsStartFromTheNumberTheUserTyped) {
  Retype("42");
  ClickNextBeside();
  EXPECT_EQ(Edit->GetText(), "43");
  EXPECT_EQ(Up->GetPosition(), 43);
  EXPECT_TRUE(Edit->Focused());
  // Beyond Max the typed value stands until a step brings it back.
  Retype("150");
  EXPECT_EQ(Up->GetPosition(), 150);
  EXPECT_EQ(Edit->GetText(), "150");
  ClickPrevBeside();
  EXPECT_EQ(Up->GetPosition(), 100);
  EXPECT_EQ(Edit->GetText(), "100");
  // Text that is no number leaves the position as it was.
  Retype("abc");
  EXPECT_EQ(Up->GetPosition(), 100);
  ClickPrevBeside();
  EXPECT_EQ(Edit->GetText(), "99");
  EXPECT_EQ(Asked.back(), "99 down");
}

TEST_F(UpDownAssociateTest, ANumberBeingTypedIsNeverRewritten) {
  // What a spin edit does on every change of its edit: hand the read-back
  // position to SetPosition again.
  Changes.clear();
  Edit->OnChange = [this](TObject*) {
    Changes.push_back(Edit->GetText().ToStdString());
    Up->SetPosition(Up->GetPosition());
  };
  Retype("1500");
  EXPECT_EQ(Edit->GetText(), "1500");
  EXPECT_EQ(Edit->GetSelStart(), 4);
  EXPECT_EQ(Changes, (TLog{"1", "15", "150", "1500"}));
  Retype("12a");
  EXPECT_EQ(Edit->GetText(), "12a");
  EXPECT_EQ(Up->GetPosition(), 12);
}

// Up and Down typed in the associate step the up-down, from the number the
// user typed, asking first; the edit's caret does not move. The edit's own
// OnKeyDown hears them first and may keep them, and without ArrowKeys,
// disabled, or once unbound, the up-down leaves them to the edit.
TEST_F(UpDownAssociateTest, ArrowKeysInTheAssociateStep) {
  Retype("7");
  Edit->SetSelStart(0);
  Press(VK_UP);
  Press(VK_UP);
  Press(VK_DOWN);
  EXPECT_EQ(Edit->GetText(), "8");
  EXPECT_EQ(Asked, (TLog{"8 up", "9 up", "8 down"}));
  EXPECT_EQ(Log, (TLog{"next 8", "next 9", "prev 8"}));
  Press(VK_END);
  Press(VK_LEFT);
  EXPECT_EQ(Edit->GetSelStart(), 0);  // other keys stay the edit's

  bool keep = true;
  Edit->OnKeyDown = [&keep](TObject*, Word& Key, TShiftState) {
    if (keep && Key == VK_UP) Key = 0;
  };
  Press(VK_UP);
  EXPECT_EQ(Up->GetPosition(), 8);
  keep = false;
  for (auto off :
       {+[](TUpDown*U, TEdit*) { U->SetArrowKeys(false); }, +[](TUpDown*U, TEdit*) { U->SetEnabled(false); },
        +[](TUpDown*U, TEdit*) { U->SetAssociate(nullptr); }}) {
    Up->SetArrowKeys(true);
    Up->SetEnabled(true);
    Up->SetAssociate(Edit);
    off(Up, Edit);
    Press(VK_UP);
    EXPECT_EQ(Up->GetPosition(), 8);
  }
  delete Up;
  Up = nullptr;
  Press(VK_UP);  // the edit no longer refers to the destroyed up-down
  EXPECT_EQ(Edit->GetText(), "8");
}

TEST_F(UpDownAssociateTest, WrapWithAnAssociate) {
  Up->SetWrap(true);
  Up->SetMax(5);
  Retype("5");
  ClickNextBeside();
  EXPECT_EQ(Edit->GetText(), "0");
  ClickPrevBeside();
  EXPECT_EQ(Edit->GetText(), "5");
  EXPECT_EQ(Log, (TLog{"next 0", "prev 5"}));
}

TEST_F(UpDownAssociateTest, AnAssociateThatGoesAwayIsDropped) {
  delete Edit;
  EXPECT_EQ(Up->GetAssociate(), nullptr);
  ClickAt(Up->GetLeft() + 7, Up->GetTop() + 4);
  EXPECT_EQ(Up->GetPosition(), 1);
}

TEST_F(UpDownTest, PaintsRaisedButtonsWithArrowsAndThePushedOne) {
  const TRect upper(200, 10, 215, 21);
  EXPECT_GT(CountPixels(upper, clBtnText), 5);
  EXPECT_EQ(Pixel(200, 10), Rgb(clBtnHighlight));
  EXPECT_EQ(Pixel(214, 20), Rgb(cl3DDkShadow));
  TestInput::MouseDown(Form, 207, 14);
  EXPECT_EQ(Pixel(200, 10), Rgb(clBtnShadow));
  TestInput::MouseUp(Form, 207, 14);
  Up->SetEnabled(false);
  EXPECT_EQ(CountPixels(upper, clBtnText), 0);
  EXPECT_GT(CountPixels(upper, clBtnShadow), 5);
}

}  // namespace
