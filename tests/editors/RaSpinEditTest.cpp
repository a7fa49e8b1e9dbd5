// TRaSpinEdit standing alone on a form, in both modes: stepping by clicks on
// the arrows and by the arrow keys, bounds and wrapping with their reports,
// reading and writing the number with the locale's separators, leaving the
// control, and the layout and wiring of its parts.
#include <climits>
#include <cmath>
#include <functional>

#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "drawgridse/platform/graphics/TFont.h"
#include "tests/editors/CompositeInitialValues.h"
#include "tests/editors/EditorTestForm.h"

namespace {

// One reported value beyond a bound, with what the up-down held meanwhile.
struct TBoundReport {
  std::string Kind;
  TObject* Sender;
  // The value that passed the bound, as the event hands it over and before any clamping or
  // wrapping: 150 for a typed 150 with Max 100.
  double Value;
  // Read while the handler runs, which shows the order of reporting and clamping: 150 when leaving
  // above a Max of 100, but already 10 when leaving below a Min of 10.
  short PositionInside;
};

class SpinEditTest : public EditorTestForm {
protected:
  void SetUp() override {
    EditorTestForm::SetUp();
    // The settings are shared by the whole process and several tests change the separators, so
    // they are saved here and put back in TearDown. Without that a comma as decimal separator
    // would leak into later tests.
    SavedSettings = FormatSettings();
    FormatSettings().DecimalSeparator = '.';
    FormatSettings().ThousandSeparator = ',';
    Spin = new TRaSpinEdit(Form);
    Spin->SetParent(Form);
    // Giving the bounds is what lays out the parts; until then the edit and the up-down have no
    // parent and cannot be clicked.
    Spin->SetBounds(10, 20, 120, 24);
    Other = Place<TDrawGridSEEdit>(10, 150, 100, 24);
    Spin->OnOverflow = BoundRecorder("Overflow");
    Spin->OnUnderflow = BoundRecorder("Underflow");
    // The four events are members of one type, so pointers to members let a single loop wire them.
    // Each is logged under its own name, in the order fired.
    for (auto [name, ev] :
         {std::pair{"Enter", &TRaSpinEdit::OnEnter}, std::pair{"Exit", &TRaSpinEdit::OnExit},
          std::pair{"Click", &TRaSpinEdit::OnClick}, std::pair{"Change", &TRaSpinEdit::OnChange}})
      Spin->*ev = Log.Recorder(name);
  }
  void TearDown() override {
    // Restoring here also keeps SetUp repeatable: when a test calls TearDown and SetUp by hand,
    // the second save again takes the original settings.
    FormatSettings() = SavedSettings;
    EditorTestForm::TearDown();
  }

  TSpinValueEvent BoundRecorder(const std::string& Kind) {
    // Spin is looked up when the event fires, not when the recorder is made. Its up-down must
    // exist at that moment, because its position is read.
    return TSpinValueEvent([this, Kind](TObject* Sender, double Value) {
      Bounds.push_back({Kind, Sender, Value, Spin->GetUpDown()->GetPosition()});
    });
  }

  // Decimal mode loaded as the grid loads it: the fields, then the text.
  void LoadDecimal(double Value, int Decimals, const AnsiString& Text) {
    // The mode is switched first and the text set last, so the text given is what the edit shows.
    // Value and Text may disagree on purpose, such as 12.3456 with "12.34".
    Spin->SetCommaShow(true);
    Spin->CommaPostDecimalMax = Decimals;
    Spin->CommaPosition = Value;
    Spin->SetText(Text);
    // Loading may fire events of its own, which are dropped here so that a test sees only what its
    // input causes. Bounds is not cleared.
    Log.Clear();
  }

  void ClickArrow(bool Up) {
    const TRect r = Spin->GetUpDown()->GetBoundsRect();
    const TPoint origin = Spin->GetUpDown()->GetFormOffset();
    // Aims at the middle of the upper or the lower half. For an up-down 22 pixels high that is 22
    // / 4 = 5 or 22 * 3 / 4 = 16, clear of the border between the arrows at 11. The form offset
    // turns this into the form coordinates Click takes.
    TestInput::Click(Form, origin.x + r.Width() / 2, origin.y + (Up ? r.Height() / 4 : r.Height() * 3 / 4));
  }
  void ClickUp(int Times = 1) {
    for (int i = 0; i < Times; ++i) ClickArrow(true);
  }
  void ClickDown(int Times = 1) {
    for (int i = 0; i < Times; ++i) ClickArrow(false);
  }
  // The user replaces the whole text of the edit.
  void TypeOver(const AnsiString& Text) {
    Spin->GetEdit()->SetFocus();
    // With everything selected the first typed character replaces the old text. The characters
    // arrive one by one, so the control also sees each unfinished number on the way.
    Spin->GetEdit()->SelectAll();
    TestInput::TypeText(Form, Text);
  }
  // The click moves the focus to Other, and that makes the spin edit check its bounds and fire
  // Exit.
  void Leave() { ClickOn(Other); }

  std::vector<std::string> BoundKinds() const {
    std::vector<std::string> kinds;
    for (const auto& b : Bounds) kinds.push_back(b.Kind);
    return kinds;
  }

  TFormatSettings SavedSettings;
  TRaSpinEdit* Spin = nullptr;
  TDrawGridSEEdit* Other = nullptr;
  TEventLog Log;
  // In the order fired. Tests that load or click several times either count on the sum or clear it
  // themselves.
  std::vector<TBoundReport> Bounds;
};

// --- Layout and wiring -----------------------------------------------------------

TEST_F(SpinEditTest, DecimalModePlacesTheArrowsInsideTheFrame) {
  Spin->SetCommaShow(true);
  // The parts are siblings of the spin edit and not its children. Their bounds are therefore in
  // the form's coordinates, and they have to be moved and destroyed along with it.
  EXPECT_EQ(Spin->GetEdit()->GetParent(), Form);
  EXPECT_EQ(Spin->GetUpDown()->GetParent(), Form);
  // The control covers 10..130 by 20..44. One pixel of frame puts the edit at 11, 21 with a height
  // of 24 - 2 = 22. Its width is 120 - 15 for the arrows - 3 = 102, so the arrows run from 113 to
  // 128, two pixels short of the right edge.
  EXPECT_EQ(Spin->GetEdit()->GetBoundsRect(), TRect(11, 21, 11 + 102, 21 + 22));
  EXPECT_EQ(Spin->GetUpDown()->GetBoundsRect(), TRect(113, 21, 113 + 15, 21 + 22));
  EXPECT_EQ(Spin->GetUpDown()->GetAssociate(), nullptr);
  EXPECT_EQ(Spin->GetBevelOuter(), bvLowered);
  EXPECT_EQ(Spin->GetBevelKind(), bkSoft);
}

TEST_F(SpinEditTest, IntegerModeBindsTheArrowsToTheEdit) {
  EXPECT_EQ(Spin->GetUpDown()->GetAssociate(), Spin->GetEdit());
  EXPECT_EQ(Spin->GetUpDown()->GetWidth(), 15);
  // The arrow keys reach the control through the edit's OnArrrowUpDown, so the up-down must not
  // act on them as well.
  EXPECT_FALSE(Spin->GetUpDown()->GetArrowKeys());
  Spin->SetCommaShow(true);
  EXPECT_EQ(Spin->GetUpDown()->GetAssociate(), nullptr);
  Spin->SetCommaShow(false);
  EXPECT_EQ(Spin->GetUpDown()->GetAssociate(), Spin->GetEdit());
}

TEST_F(SpinEditTest, BeforeTheFirstLayoutOnlyTheKeysAreWired) {
  auto* fresh = new TRaSpinEdit(Form);
  fresh->SetParent(Form);
  fresh->OnChange = Log.Recorder("Change");
  // The text can be set and read before the edit has a parent, but the change is not reported,
  // because that wiring comes with the first layout.
  fresh->SetText("12");
  EXPECT_EQ(fresh->GetText(), "12");
  EXPECT_EQ(fresh->GetEdit()->GetParent(), nullptr);
  EXPECT_EQ(fresh->GetUpDown()->GetParent(), nullptr);
  EXPECT_EQ(fresh->GetUpDown()->GetAssociate(), nullptr);
  EXPECT_FALSE(fresh->GetUpDown()->OnChangingEx.Assigned());
  EXPECT_TRUE(fresh->GetEdit()->OnTabDown.Assigned());
  EXPECT_TRUE(fresh->GetEdit()->OnArrrowUpDown.Assigned());
  EXPECT_TRUE(Log.Events.empty());
  delete fresh;
}

// Made in code, the control starts with ParentFont off although a form
// file's default is on, and without a size; the rest agrees with the
// declared defaults.
TEST_F(SpinEditTest, ANewControlHoldsItsInitialValues) {
  auto* fresh = new TRaSpinEdit(Form);
  // The lookup is dereferenced unchecked, so def may be called only with names TRaSpinEdit
  // publishes. Defaults are stored as text, which is why the values below are turned into strings
  // before they are compared.
  auto def = [](const char* Name) { return FindPublishedProperty("TRaSpinEdit", Name)->Default; };
  auto text = [](bool b) { return AnsiString(b ? "true" : "false"); };
  ExpectCompositeInitialValues(fresh, "TRaSpinEdit");
  EXPECT_EQ(AnsiString(fresh->GetMin()), def("Min"));
  EXPECT_EQ(AnsiString(fresh->GetMax()), def("Max"));
  EXPECT_EQ(AnsiString(fresh->GetPosition()), def("Position"));
  EXPECT_EQ(AnsiString(fresh->GetIncrement()), def("Increment"));
  EXPECT_EQ(text(fresh->GetThousands()), def("Thousands"));
  EXPECT_EQ(text(fresh->GetWrap()), def("Wrap"));
  EXPECT_EQ(text(fresh->GetCommaShow()), def("CommaShow"));
  EXPECT_EQ(AnsiString(fresh->CommaPostDecimalMax), def("CommaPostDecimalMax"));
  EXPECT_EQ(FloatToStr(fresh->CommaMax), def("CommaMax"));
  EXPECT_EQ(FloatToStr(fresh->CommaMin), def("CommaMin"));
  EXPECT_EQ(FloatToStr(fresh->CommaPosition), def("CommaPosition"));
  EXPECT_EQ(fresh->GetCommaPostDecimalMax(), 2);
  EXPECT_EQ(fresh->GetCommaPosition(), 0.0);
  EXPECT_EQ(fresh->GetCommaMin(), 0.0);
  // Several decimal tests rely on this range of 0 to 1000 without setting it.
  EXPECT_EQ(fresh->GetCommaMax(), 1000.0);
  for (const char* name : {"OnEnter", "OnExit", "OnClick", "OnChange", "OnOverflow", "OnUnderflow", "OnTabDown",
                           "OnDestroy", "Text", "Hint", "Font"})
    EXPECT_EQ(def(name), "none") << name;
  // The mirrors start where the up-down starts.
  TUpDown* ud = fresh->GetUpDown();
  // The spin edit keeps its own copies of these settings, which getters go on answering from once
  // the up-down is gone. The two sets must therefore agree from the beginning.
  EXPECT_EQ(ud->GetMin(), fresh->GetMin());
  EXPECT_EQ(ud->GetMax(), fresh->GetMax());
  EXPECT_EQ(ud->GetPosition(), fresh->GetPosition());
  EXPECT_EQ(ud->GetIncrement(), fresh->GetIncrement());
  EXPECT_EQ(ud->GetThousands(), fresh->GetThousands());
  EXPECT_EQ(ud->GetWrap(), fresh->GetWrap());
  delete fresh;
}

TEST_F(SpinEditTest, AFontGivenBeforeTheBoundsStaysOnTheEdit) {
  auto* fresh = new TRaSpinEdit(Form);
  fresh->SetParent(Form);
  TFont font;
  font.SetName("DejaVu Serif");
  // Five more than the form's size, so a font taken over from the parent cannot pass for the one
  // that was set.
  font.SetSize(Form->GetFont()->GetSize() + 5);
  fresh->SetFont(&font);
  fresh->SetBounds(10, 60, 120, 24);
  fresh->SetCommaShow(true);
  EXPECT_EQ(fresh->GetEdit()->GetFont()->GetSize(), font.GetSize());
  // The edit gets its parent only with the bounds, after the font. With ParentFont on it would
  // take the form's font at that point and lose this one.
  EXPECT_FALSE(fresh->GetEdit()->GetParentFont());
  delete fresh;
}

TEST_F(SpinEditTest, TabInTheEditIsTheSpinEditsTab) {
  Spin->OnTabDown = Log.KeyRecorder();
  // The spin edit passes the focus on to its inner edit, which is the control that receives the
  // keys.
  Spin->SetFocus();
  EXPECT_EQ(Focused(), Spin->GetEdit());
  Press(VK_TAB, Shifts({ssShift}));
  ASSERT_EQ(Log.Keys.size(), 1u);
  // The edit reports the key first; the spin edit has to pass it on with itself as Sender, so a
  // handler never deals with the inner part.
  EXPECT_EQ(Log.Keys[0].Sender, Spin);
  EXPECT_EQ(Log.Keys[0].Key, VK_TAB);
  EXPECT_EQ(Log.Keys[0].Shift, Shifts({ssShift}));
}

TEST_F(SpinEditTest, DestroyIsAnnouncedWhileDeleting) {
  std::vector<bool> seen;
  Spin->OnDestroy = TNotifyEvent([this, &seen](TObject* Sender) {
    EXPECT_EQ(Sender, Spin);
    seen.push_back(Spin->Deleting());
  });
  // The focus is put inside first, so the deletion also has to cope with a focused inner edit.
  Spin->SetFocus();
  delete Spin;
  EXPECT_EQ(seen, std::vector<bool>{true});
  // Only Other is left. The edit and the up-down are the form's children too, so a part left
  // behind would raise the count.
  EXPECT_EQ(Form->GetControlCount(), 1);
  ClickOn(Other);
}

// --- Integer mode ------------------------------------------------------------------

TEST_F(SpinEditTest, IntegerClicksStepByIncrementAndReportTheClick) {
  Spin->SetIncrement(5);
  Spin->SetPosition(10);
  // Setting the position may be logged, so the count starts after it.
  Log.Clear();
  ClickUp();
  EXPECT_EQ(Spin->GetText(), "15");
  EXPECT_EQ(Spin->GetPosition(), 15);
  ClickDown(2);
  // 10 + 5 is 15, then two steps down give 5.
  EXPECT_EQ(Spin->GetPosition(), 5);
  for (const auto& e : Log.Events) EXPECT_EQ(e.second, Spin);
  // One click up and two down.
  EXPECT_EQ(Log.Count("Click"), 3);
  EXPECT_TRUE(Bounds.empty());
}

TEST_F(SpinEditTest, IntegerArrowKeysStepByOneWhateverTheIncrement) {
  Spin->SetIncrement(10);
  Spin->SetPosition(50);
  Spin->SetFocus();
  Press(VK_UP);
  Press(VK_UP);
  // Two presses take 50 to 52; if the keys used the Increment of 10 the text would be 70.
  EXPECT_EQ(Spin->GetText(), "52");
  Press(VK_DOWN);
  EXPECT_EQ(Spin->GetPosition(), 51);
  EXPECT_EQ(Spin->GetUpDown()->GetPosition(), 51);
}

TEST_F(SpinEditTest, TypedIntegerKeepsThePositionInStep) {
  TypeOver("42");
  EXPECT_EQ(Spin->GetPosition(), 42);
  EXPECT_EQ(Spin->GetText(), "42");
  ClickUp();
  // The step starts from the typed 42, which shows that typing has moved the up-down too and not
  // just the text.
  EXPECT_EQ(Spin->GetPosition(), 43);
}

// Text on its way to a number is left as the user types it.
TEST_F(SpinEditTest, IntegerTextIsNotRewrittenWhileTyping) {
  // Makes -7 a legal value, so leaving the control has nothing to report.
  Spin->SetMin(-10);
  Spin->SetPosition(4);
  Spin->SetFocus();
  Spin->GetEdit()->SetSelStart(1);
  Press(VK_BACK);
  // The empty text, like the lone minus typed next, is no number yet. Writing a position back at
  // either moment would put digits in the user's way.
  EXPECT_EQ(Spin->GetText(), "");
  TestInput::TypeText(Form, "-7");
  EXPECT_EQ(Spin->GetText(), "-7");
  EXPECT_EQ(Spin->GetPosition(), -7);
  Leave();
  EXPECT_TRUE(Bounds.empty());
  EXPECT_EQ(Spin->GetText(), "-7");
}

// The handler still sees the excessive position; afterwards the edit shows Max.
TEST_F(SpinEditTest, LeavingAboveMaxReportsThenClamps) {
  TypeOver("150");
  Leave();
  ASSERT_EQ(Bounds.size(), 1u);
  EXPECT_EQ(Bounds[0].Kind, "Overflow");
  EXPECT_EQ(Bounds[0].Sender, Spin);
  EXPECT_EQ(Bounds[0].Value, 150);
  EXPECT_EQ(Bounds[0].PositionInside, 150);
  EXPECT_EQ(Spin->GetText(), "100");
  EXPECT_EQ(Spin->GetUpDown()->GetPosition(), 100);
  EXPECT_EQ(Spin->GetPosition(), 100);
}

// Below Min the position is already Min when the handler runs.
TEST_F(SpinEditTest, LeavingBelowMinClampsThenReports) {
  Spin->SetMin(10);
  // Wrapping is for steps only in integer mode: a typed 5 below Min 10 ends at 10 and not at Max.
  Spin->SetWrap(true);
  TypeOver("5");
  Leave();
  ASSERT_EQ(Bounds.size(), 1u);
  EXPECT_EQ(Bounds[0].Kind, "Underflow");
  EXPECT_EQ(Bounds[0].Value, 5);
  EXPECT_EQ(Bounds[0].PositionInside, 10);
  EXPECT_EQ(Spin->GetText(), "10");
}

TEST_F(SpinEditTest, AClickBeyondMaxIsReportedBeforeTheUpDownClampsOrWraps) {
  Spin->SetPosition(100);
  ClickUp();
  ASSERT_EQ(Bounds.size(), 1u);
  EXPECT_EQ(Bounds[0].Kind, "Overflow");
  EXPECT_EQ(Bounds[0].Value, 101);
  // The report comes while the up-down still holds 100; the value 101 exists only in the event.
  EXPECT_EQ(Bounds[0].PositionInside, 100);
  EXPECT_EQ(Spin->GetPosition(), 100);
  Spin->SetWrap(true);
  ClickUp();
  EXPECT_EQ(BoundKinds(), (std::vector<std::string>{"Overflow", "Overflow"}));
  // With Wrap on the same step is still reported, and only where it ends changes: 101 goes to Min
  // 0, and the -1 after it back to Max 100.
  EXPECT_EQ(Spin->GetPosition(), 0);
  ClickDown();
  EXPECT_EQ(Bounds.back().Kind, "Underflow");
  EXPECT_EQ(Bounds.back().Value, -1);
  EXPECT_EQ(Spin->GetPosition(), 100);
}

TEST_F(SpinEditTest, MovingBetweenEditAndArrowsIsNoExit) {
  ClickOn(Spin->GetEdit());
  ClickUp();
  // Clicking the arrows leaves the focus in the edit, so the moves between the two parts are made
  // by hand below.
  EXPECT_EQ(Focused(), Spin->GetEdit());
  Spin->GetUpDown()->SetFocus();
  Spin->GetEdit()->SetFocus();
  Spin->GetUpDown()->SetFocus();
  EXPECT_EQ(Log.Count("Exit"), 0);
  Leave();
  EXPECT_EQ(Log.Count("Exit"), 1);
  EXPECT_EQ(Log.Names().back(), "Exit");
  EXPECT_EQ(Log.Events.back().second, Spin);
}

TEST_F(SpinEditTest, MirrorSettersFollowTheUpDownAndDoNothingWithoutIt) {
  Spin->SetMax(50);
  Spin->SetMin(-5);
  Spin->SetWrap(true);
  Spin->SetThousands(false);
  EXPECT_EQ(Spin->GetUpDown()->GetMax(), 50);
  EXPECT_EQ(Spin->GetUpDown()->GetMin(), -5);
  EXPECT_TRUE(Spin->GetUpDown()->GetWrap());
  EXPECT_FALSE(Spin->GetUpDown()->GetThousands());
  EXPECT_EQ(Spin->GetMax(), 50);

  // The up-down goes with a parent the spin edit has since left.
  auto* panel = Place<TWinControl>(200, 0, 150, 100);
  Spin->SetParent(panel);
  // Changing the bounds lays the parts out again and moves them into the panel. The next line then
  // moves the spin edit alone, so deleting the panel takes the edit and the up-down with it.
  Spin->SetLeft(0);
  Spin->SetParent(Form);
  delete panel;
  // The getters must answer null here and not hand out pointers to destroyed parts.
  ASSERT_EQ(Spin->GetUpDown(), nullptr);
  ASSERT_EQ(Spin->GetEdit(), nullptr);
  Spin->SetMax(70);
  Spin->SetPosition(3);
  Spin->SetIncrement(4);
  // Without the up-down the setters change nothing, so Max stays at the 50 set above and not 70.
  EXPECT_EQ(Spin->GetMax(), 50);
  EXPECT_EQ(Spin->GetPosition(), 0);
  EXPECT_EQ(Spin->GetIncrement(), 1);
  EXPECT_EQ(Spin->GetText(), "0");
  // Switching the mode and resizing both normally lay out the parts; without any they must pass
  // quietly.
  Spin->SetCommaShow(true);
  Spin->SetWidth(90);
}

// --- Decimal mode ------------------------------------------------------------------

TEST_F(SpinEditTest, DecimalClicksStepInUnitsOfTheLastDecimal) {
  struct Case {
    double Start;
    int Decimals, Increment;
    const char* Text;
    bool Up;
    const char* After;
    double Value;
  };
  // A step is Increment times the unit of the last decimal: 5 with one decimal is 0.5, so 1.0
  // becomes 1.5, and 20 with three decimals is 0.020, so 2.500 becomes 2.480. Without decimals the
  // unit is 1.
  const Case cases[] = {
      {12.34, 2, 1, "12.34", true, "12.35", 12.35},
      {1.0, 1, 5, "1.0", true, "1.5", 1.5},
      {7, 0, 3, "7", true, "10", 10},
      {7, 0, 3, "7", false, "4", 4},
      {2.5, 3, 20, "2.500", false, "2.480", 2.48},
  };
  for (const Case& c : cases) {
    Spin->SetIncrement(c.Increment);
    LoadDecimal(c.Start, c.Decimals, c.Text);
    // Remembered because decimal mode uses the up-down only for its arrows; the number itself
    // lives in CommaPosition.
    const short position = Spin->GetUpDown()->GetPosition();
    ClickArrow(c.Up);
    EXPECT_EQ(Spin->GetText(), c.After) << c.Text;
    EXPECT_DOUBLE_EQ(Spin->CommaPosition, c.Value) << c.Text;
    EXPECT_EQ(Spin->GetUpDown()->GetPosition(), position) << "the up-down's own position stays";
    // The up-down refused its own move, so it reports no click.
    EXPECT_EQ(Log.Names(), std::vector<std::string>{"Change"}) << c.Text;
  }
  EXPECT_TRUE(Bounds.empty());
}

TEST_F(SpinEditTest, DecimalStepsStartFromTheShownNumber) {
  // The field and the text differ on purpose. A step from the field would give 12.3556, shown as
  // 12.36; a step from the text gives 12.35.
  LoadDecimal(12.3456, 2, "12.34");
  ClickUp();
  EXPECT_EQ(Spin->GetText(), "12.35");
  EXPECT_DOUBLE_EQ(Spin->CommaPosition, 12.35);
}

// Only the noise of binary fractions is taken off a step: digits the user
// typed beyond the shown decimals stay in the value.
TEST_F(SpinEditTest, DecimalStepsKeepTypedDigitsBeyondTheShownDecimals) {
  LoadDecimal(12, 2, "12.00");
  TypeOver("12.345");
  ClickUp();
  // 12.345 + 0.01 is 12.355. Rounding the value to the two shown decimals would lose the typed 5
  // in the third place.
  EXPECT_DOUBLE_EQ(Spin->CommaPosition, 12.355);
  TypeOver("7.5");
  Spin->CommaPostDecimalMax = 0;
  ClickDown();
  // Without decimals the step is a whole 1, so 7.5 goes to 6.5 and keeps its half.
  EXPECT_DOUBLE_EQ(Spin->CommaPosition, 6.5);
  EXPECT_TRUE(Bounds.empty());
}

// The decimal settings read and written as properties are the same fields.
TEST_F(SpinEditTest, DecimalPropertiesAreTheFields) {
  Spin->SetCommaShow(true);
  Spin->SetCommaMin(-2.5);
  Spin->SetCommaMax(2.5);
  Spin->SetCommaPostDecimalMax(1);
  Spin->SetCommaPosition(2.4);
  EXPECT_EQ(Spin->CommaMin, -2.5);
  EXPECT_EQ(Spin->CommaMax, 2.5);
  EXPECT_EQ(Spin->CommaPostDecimalMax, 1);
  EXPECT_EQ(Spin->GetCommaPosition(), 2.4);
  Spin->SetText("2.4");
  // The first click goes from 2.4 to 2.5, exactly the bound and allowed; the second would reach
  // 2.6, which is reported and brought back to 2.5.
  ClickUp(2);
  EXPECT_EQ(Spin->GetText(), "2.5");
  ASSERT_EQ(BoundKinds(), std::vector<std::string>{"Overflow"});
  EXPECT_DOUBLE_EQ(Bounds[0].Value, 2.6);
  EXPECT_EQ(Spin->GetCommaPosition(), 2.5);
}

TEST_F(SpinEditTest, DecimalValuesUseTheLocalesSeparators) {
  FormatSettings().DecimalSeparator = ',';
  FormatSettings().ThousandSeparator = '.';
  Spin->SetIncrement(5);
  LoadDecimal(1.0, 1, "1,0");
  ClickUp();
  EXPECT_EQ(Spin->GetText(), "1,5");
  // The default bound of 1000 would clamp the number loaded next.
  Spin->CommaMax = 5e6;
  LoadDecimal(1234567.5, 1, "1.234.567,5");
  ClickUp();
  // 1234567.5 + 0.5 carries into the whole part; the text has to be read with its dots as group
  // separators for that to come out right.
  EXPECT_EQ(Spin->GetText(), "1.234.568,0");
  EXPECT_DOUBLE_EQ(Spin->CommaPosition, 1234568.0);
}

// French groups with a narrow no-break space (U+202F) and others with
// U+00A0: separators of more than a byte are written and read back whole.
TEST_F(SpinEditTest, SeparatorsOfMoreThanOneByteWriteAndReadBack) {
  FormatSettings().DecimalSeparator = ',';
  FormatSettings().ThousandSeparator = "\xE2\x80\xAF";
  Spin->CommaMax = 1e8;
  // The literals are split because a hex escape takes every hex digit that follows: written
  // together, \xAF and 234 would be read as one escape.
  LoadDecimal(1234567.5, 1,
              "1\xE2\x80\xAF"
              "234\xE2\x80\xAF"
              "567,5");
  ClickUp();
  EXPECT_EQ(Spin->GetText(),
            "1\xE2\x80\xAF"
            "234\xE2\x80\xAF"
            "567,6");
  EXPECT_DOUBLE_EQ(Spin->CommaPosition, 1234567.6);
  TypeOver(
      "12\xE2\x80\xAF"
      "345\xE2\x80\xAF"
      "678,25");
  Leave();
  // Leaving reads the typed text back. If only one byte of the three-byte separator were skipped,
  // the rest would make it no number and the old value would return.
  EXPECT_DOUBLE_EQ(Spin->CommaPosition, 12345678.25);
  EXPECT_TRUE(Bounds.empty());
  // A decimal point of more than a byte, too (U+00B7, a middle dot).
  FormatSettings().DecimalSeparator = "\xC2\xB7";
  FormatSettings().ThousandSeparator = "\xC2\xA0";
  LoadDecimal(2.5, 1,
              "2\xC2\xB7"
              "5");
  // One decimal and the default Increment of 1 make a step of 0.1.
  ClickUp();
  EXPECT_EQ(Spin->GetText(),
            "2\xC2\xB7"
            "6");
}

TEST_F(SpinEditTest, ThousandsSeparatorsAboveAMillionReadBack) {
  Spin->CommaMax = 1e8;
  LoadDecimal(1234567.89, 2, "1,234,567.89");
  ClickUp();
  EXPECT_EQ(Spin->GetText(), "1,234,567.90");
  EXPECT_DOUBLE_EQ(Spin->CommaPosition, 1234567.90);
  TypeOver("12,345,678.5");
  Leave();
  EXPECT_DOUBLE_EQ(Spin->CommaPosition, 12345678.5);
  // On exit the text is written anew with two decimals, so the typed .5 becomes .50.
  EXPECT_EQ(Spin->GetText(), "12,345,678.50");
  EXPECT_TRUE(Bounds.empty());
  Spin->SetThousands(false);
  ClickDown();
  // 12345678.50 - 0.01, now written without group separators.
  EXPECT_EQ(Spin->GetText(), "12345678.49");
}

TEST_F(SpinEditTest, AValueOnTheBoundStaysOneBeyondIsReportedAndClamped) {
  Spin->SetThousands(false);
  LoadDecimal(999.99, 2, "999.99");
  ClickUp();
  EXPECT_EQ(Spin->GetText(), "1000.00");
  // The bound itself belongs to the range: 999.99 + 0.01 gives 1000.00 without a report. Only the
  // next step, to 1000.01, is one too many.
  EXPECT_TRUE(Bounds.empty());
  ClickUp();
  ASSERT_EQ(Bounds.size(), 1u);
  EXPECT_EQ(Bounds[0].Kind, "Overflow");
  EXPECT_EQ(Bounds[0].Sender, Spin);
  EXPECT_DOUBLE_EQ(Bounds[0].Value, 1000.01);
  EXPECT_EQ(Spin->GetText(), "1000.00");
  EXPECT_DOUBLE_EQ(Spin->CommaPosition, 1000.0);
}

TEST_F(SpinEditTest, WrapJumpsToTheOppositeBound) {
  Spin->SetWrap(true);
  Spin->CommaMin = -1;
  LoadDecimal(999.99, 2, "999.99");
  // The first click lands on 1000.00, the second would make 1000.01 and jumps to CommaMin. One
  // step down from there, to -1.01, jumps back to CommaMax.
  ClickUp(2);
  EXPECT_EQ(Spin->GetText(), "-1.00");
  ASSERT_EQ(BoundKinds(), std::vector<std::string>{"Overflow"});
  EXPECT_DOUBLE_EQ(Bounds[0].Value, 1000.01);
  ClickDown();
  EXPECT_EQ(BoundKinds(), (std::vector<std::string>{"Overflow", "Underflow"}));
  EXPECT_DOUBLE_EQ(Bounds[1].Value, -1.01);
  EXPECT_EQ(Spin->GetText(), "1,000.00");
}

TEST_F(SpinEditTest, AStepOntoABoundIsNoOverflowDespiteBinaryFractions) {
  Spin->CommaMax = 0.3;
  // In binary 0.2 + 0.1 is slightly more than 0.3, so comparing the raw sum with CommaMax would
  // report an overflow for a step that ends exactly on the bound.
  LoadDecimal(0.2, 1, "0.2");
  ClickUp();
  EXPECT_EQ(Spin->GetText(), "0.3");
  EXPECT_TRUE(Bounds.empty());
}

TEST_F(SpinEditTest, LeavingDecimalModeBoundsTheTypedValue) {
  LoadDecimal(5, 2, "5.00");
  TypeOver("2500");
  Leave();
  ASSERT_EQ(BoundKinds(), std::vector<std::string>{"Overflow"});
  EXPECT_DOUBLE_EQ(Bounds[0].Value, 2500);
  EXPECT_EQ(Spin->GetText(), "1,000.00");
  Spin->SetWrap(true);
  TypeOver("-3");
  Leave();
  EXPECT_EQ(Bounds.back().Kind, "Underflow");
  EXPECT_DOUBLE_EQ(Bounds.back().Value, -3);
  // With Wrap on, a typed -3 below CommaMin 0 goes to the opposite bound on leaving, unlike
  // integer mode, where leaving clamps to the near one.
  EXPECT_EQ(Spin->GetText(), "1,000.00");
  EXPECT_DOUBLE_EQ(Spin->CommaPosition, 1000);
}

TEST_F(SpinEditTest, LettersAreReplacedByTheLastValidValueOnExit) {
  LoadDecimal(12.5, 2, "12.50");
  TypeOver("12x");
  // Typing fires changes of its own; after this the log holds only what leaving does, first the
  // rewritten text and then the exit.
  Log.Clear();
  Leave();
  EXPECT_EQ(Spin->GetText(), "12.50");
  EXPECT_DOUBLE_EQ(Spin->CommaPosition, 12.5);
  EXPECT_TRUE(Bounds.empty());
  EXPECT_EQ(Log.Names(), (std::vector<std::string>{"Change", "Exit"}));
}

TEST_F(SpinEditTest, LettersDropAClicksStep) {
  LoadDecimal(3, 1, "3.0");
  TypeOver("abc");
  ClickUp();
  // The click finds no number to start from, so it only brings back the last valid value. The next
  // click steps from there to 3.1.
  EXPECT_EQ(Spin->GetText(), "3.0");
  EXPECT_DOUBLE_EQ(Spin->CommaPosition, 3);
  EXPECT_TRUE(Bounds.empty());
  ClickUp();
  EXPECT_EQ(Spin->GetText(), "3.1");
}

// Decimal mode has no position to move: a key goes the way of a click.
TEST_F(SpinEditTest, DecimalArrowKeysStepLikeTheArrows) {
  Spin->SetIncrement(2);
  LoadDecimal(1.5, 1, "1.5");
  Spin->SetFocus();
  const short position = Spin->GetUpDown()->GetPosition();
  Press(VK_UP);
  EXPECT_EQ(Spin->GetText(), "1.7");
  Press(VK_DOWN);
  Press(VK_DOWN);
  // Two units of the last decimal are 0.2: 1.5 goes up to 1.7, then down to 1.5 and 1.3.
  EXPECT_EQ(Spin->GetText(), "1.3");
  EXPECT_EQ(Spin->GetUpDown()->GetPosition(), position);
}

// --- Both modes ----------------------------------------------------------------------

// The up arrow adds Increment in either mode: a negative one steps the value
// down, and the extreme ones land on the bound they pass, with the same
// report in both modes.
TEST_F(SpinEditTest, BothModesStepByIncrementWithItsSign) {
  struct Case {
    int Increment;
    bool Up;
    const char* Integer;  // the text afterwards, Max 100
    const char* Decimal;  // the text afterwards, CommaMax 1000, no decimals
    const char* Report;
  };
  // The extreme increments do not fit an int sum: 50 + INT_MAX overflows, and so does negating
  // INT_MIN for a step down. The step has to be worked out in a wider type to land on the right
  // bound.
  const Case cases[] = {
      {-5, true, "45", "45", ""},
      {-5, false, "55", "55", ""},
      {INT_MAX, true, "100", "1,000", "Overflow"},
      {INT_MAX, false, "0", "0", "Underflow"},
      {INT_MIN, true, "0", "0", "Underflow"},
      {INT_MIN, false, "100", "1,000", "Overflow"},
  };
  for (const Case& c : cases) {
    for (const bool decimal : {false, true}) {
      SCOPED_TRACE(std::to_string(c.Increment) + (c.Up ? " up" : " down") + (decimal ? " decimal" : " integer"));
      Spin->SetIncrement(c.Increment);
      if (decimal) {
        LoadDecimal(50, 0, "50");
      } else {
        // The round before may have left decimal mode on, and SetPosition is meant for the integer
        // position.
        Spin->SetCommaShow(false);
        Spin->SetPosition(50);
      }
      // Cleared after loading, so only the click's own report is compared.
      Bounds.clear();
      ClickArrow(c.Up);
      EXPECT_EQ(Spin->GetText(), decimal ? c.Decimal : c.Integer);
      EXPECT_EQ(BoundKinds(), *c.Report ? std::vector<std::string>{c.Report} : std::vector<std::string>{});
    }
  }
}

// The Up key goes the way of the up arrow in decimal mode, negative
// Increment included; in integer mode it moves by one and stops at the end
// of the 16 bits rather than wrapping around.
TEST_F(SpinEditTest, ArrowKeysFollowTheirModesRuleToTheEnds) {
  Spin->SetIncrement(-5);
  LoadDecimal(50, 0, "50");
  Spin->SetFocus();
  Press(VK_UP);
  // Up adds the Increment of -5, so 50 becomes 45.
  EXPECT_EQ(Spin->GetText(), "45");

  Spin->SetCommaShow(false);
  Spin->SetMin(-32768);
  Spin->SetMax(32767);
  Spin->SetPosition(32767);
  // 32767 + 1 kept in 16 bits would turn into -32768, so the key has to stop before the sum is
  // stored.
  Press(VK_UP);
  EXPECT_EQ(Spin->GetPosition(), 32767);
  Spin->SetPosition(-32768);
  Press(VK_DOWN);
  EXPECT_EQ(Spin->GetPosition(), -32768);
}

TEST_F(SpinEditTest, EnteringDecimalModeFiresEnterWithTheSpinEdit) {
  LoadDecimal(1, 0, "1");
  ClickOn(Spin->GetEdit());
  // Checked fatally because the first entry is read next. LoadDecimal cleared the log, so that
  // entry comes from this click.
  ASSERT_FALSE(Log.Events.empty());
  EXPECT_EQ(Log.Events[0].first, "Enter");
  EXPECT_EQ(Log.Events[0].second, Spin);
  EXPECT_EQ(Spin->GetUpDown()->GetAssociate(), nullptr);
}

TEST_F(SpinEditTest, ADisabledSpinEditTakesNoInput) {
  Spin->SetPosition(5);
  Spin->SetEnabled(false);
  // A click that got through would make 6, and the typed 9 would change the text as well.
  ClickUp();
  ClickOn(Spin->GetEdit());
  TestInput::TypeText(Form, "9");
  EXPECT_EQ(Spin->GetText(), "5");
  EXPECT_EQ(Spin->GetPosition(), 5);
}

// A handler of a bound report may destroy the spin edit (the grid's host
// destroying the grid): the control stops at once, in either mode and
// whichever way the bound was passed.
TEST_F(SpinEditTest, ABoundsHandlerMayDestroyTheControl) {
  struct TCase {
    const char* Name;
    // The lambdas capture the fixture and read Spin only when called, so they drive the control
    // made by the SetUp inside the loop and not the one that existed when the table was built.
    std::function<void()> Drive;
  };
  const TCase Cases[] = {
      {"integer, a click beyond Max",
       [this] {
         Spin->SetPosition(100);
         ClickUp();
       }},
      {"integer, leaving above Max",
       [this] {
         TypeOver("150");
         Leave();
       }},
      {"integer, leaving below Min",
       [this] {
         Spin->SetMin(10);
         TypeOver("5");
         Leave();
       }},
      {"decimal, a click beyond CommaMax",
       [this] {
         LoadDecimal(1000, 1, "1000.0");
         // With one decimal the step goes to 1000.1, just past the default CommaMax of 1000.
         ClickUp();
       }},
      {"decimal, Down below CommaMin",
       [this] {
         LoadDecimal(0, 1, "0.0");
         Spin->SetFocus();
         Press(VK_DOWN);
       }},
      {"decimal, leaving above CommaMax",
       [this] {
         LoadDecimal(1, 1, "1.0");
         TypeOver("2000");
         Leave();
       }},
  };
  for (const TCase& K : Cases) {
    SCOPED_TRACE(K.Name);
    // Every case needs a fresh form and spin edit, as the one before destroyed its own. The
    // framework's own TearDown then clears up after the last case.
    TearDown();
    SetUp();
    // Follows the control and turns empty when it is destroyed, so the handler can delete through
    // it and the checks below can ask it without touching a dead pointer.
    TControlRef alive(Spin);
    int reports = 0;
    const TSpinValueEvent destroy([&](TObject*, double) {
      ++reports;
      // This runs inside the spin edit's own event. After it returns, the control must not touch
      // its members, clamp the value or fire anything further.
      delete alive.Get();
    });
    Spin->OnOverflow = destroy;
    Spin->OnUnderflow = destroy;
    K.Drive();
    // Exactly one: zero would mean the bound was never passed, and two that the control carried on
    // after its destruction.
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(alive);
    // The object is gone, so the fixture's pointer is cleared until the next SetUp fills it again.
    Spin = nullptr;
    // The form goes on.
    ClickOn(Other);
    // Typing has to reach Other, which shows that the focus did not stay with the destroyed edit.
    TestInput::TypeText(Form, "7");
    EXPECT_EQ(Other->GetText(), AnsiString("7"));
  }
}

}  // namespace
