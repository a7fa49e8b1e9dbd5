// Editor value forwarding, driven by real input into open editors: each
// change or click reaches the host's event with the editor as Sender and the
// stored cell still holding its old value, through the grid's virtual
// handlers; the combo box's hint rule; the spin edit's bounds with their
// beeps and the focus coming back to the grid after the posted message.
#include <functional>

#include "tests/grid/EditorGridFixture.h"

namespace {

// Records which of the grid's virtual handlers ran, then lets the grid's own
// forwarding do its work.
class TForwardingProbe : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;
  void ComboBoxChange(TObject* S) override {
    Calls.push_back("ComboBoxChange");
    TDrawGridSE::ComboBoxChange(S);
  }
  void EditChange(TObject* S) override {
    Calls.push_back("EditChange");
    TDrawGridSE::EditChange(S);
  }
  void EllipseEditChange(TObject* S) override {
    Calls.push_back("EllipseEditChange");
    TDrawGridSE::EllipseEditChange(S);
  }
  void SpinEditChange(TObject* S) override {
    Calls.push_back("SpinEditChange");
    TDrawGridSE::SpinEditChange(S);
  }
  void CheckBoxClick(TObject* S) override {
    Calls.push_back("CheckBoxClick");
    TDrawGridSE::CheckBoxClick(S);
  }
  void EllipseClick(TObject* S) override {
    Calls.push_back("EllipseClick");
    TDrawGridSE::EllipseClick(S);
  }
  std::vector<std::string> Calls;
};

class Forwarding : public EditorGridFixture {
protected:
  TDrawGridSE* MakeGrid(TComponent* Owner) override { return Probe = new TForwardingProbe(Owner); }
  TForwardingProbe* Probe = nullptr;
};

const char* const ForwardedEvents[] = {"editChange", "comboChange",   "ellipseChange",
                                       "spinChange", "checkBoxClick", "ellipseClick"};

struct TForwardCase {
  const char* Name;
  TCellStyle Style;
  std::function<void()> Act;
  const char* Event;    // the host's event
  const char* Handler;  // the grid's virtual handler behind it
  int Times;
};

TEST_F(Forwarding, EachChangeReachesTheHostWithTheOldStoredCell) {
  const TForwardCase Cases[] = {
      {"typing in an edit", stEdit, [this] { Type("ab"); }, "editChange", "EditChange", 2},
      {"typing in an ellipsis edit", stEllipseEdit, [this] { Type("ab"); }, "ellipseChange", "EllipseEditChange",
       2},
      {"clicking the ellipsis button", stEllipseEdit,
       [this] {
         TControl* B = Grid->GetEditBtn()->GetButton();
         ClickControl(B, B->GetWidth() / 2, B->GetHeight() / 2);
       },
       "ellipseClick", "EllipseClick", 1},
      {"typing in a spin edit", stSpinEdit, [this] { Type("3"); }, "spinChange", "SpinEditChange", 1},
      {"clicking a spin arrow", stSpinEdit,
       [this] {
         TControl* U = Grid->GetSpinEdit()->GetUpDown();
         ClickControl(U, U->GetWidth() / 2, 2);
       },
       "spinChange", "SpinEditChange", 1},
      {"Space on a check box", stCheckBox, [this] { Press(VK_SPACE); }, "checkBoxClick", "CheckBoxClick", 1},
      {"Down in a combo box", stComboBox, [this] { Press(VK_DOWN); }, "comboChange", "ComboBoxChange", 1},
  };
  for (const TForwardCase& K : Cases) {
    SCOPED_TRACE(K.Name);
    TCell* C = SetUpCell(1, 2, K.Style, "1");
    for (const char* s : {"1", "2", "3"}) C->Items->Add(s);
    C->ItemIndex = 0;
    C->Position = 1;
    Grid->SetActiveCell(1, 2);
    TControl* E = Editor();
    ASSERT_NE(E, nullptr);
    Log.clear();
    Probe->Calls.clear();

    K.Act();

    EXPECT_EQ(Count(K.Event), K.Times);
    for (const char* Other : ForwardedEvents) {
      if (std::string(Other) == K.Event) continue;
      EXPECT_EQ(Count(Other), 0) << Other;
    }
    EXPECT_EQ(Probe->Calls, std::vector<std::string>(K.Times, K.Handler));
    for (const TCellEventRecord& e : Log) {
      if (e.Name != K.Event) continue;
      EXPECT_EQ(e.Sender, E);
      EXPECT_EQ(e.Cell, Grid->GetCell(1, 2));
      EXPECT_EQ(e.Col, 1);
      EXPECT_EQ(e.Row, 2);
      // The stored cell keeps the value it was loaded with.
      EXPECT_EQ(e.Text, "1");
      EXPECT_EQ(e.ItemIndex, 0);
      EXPECT_FALSE(e.Checked);
      EXPECT_EQ(e.Position, 1);
    }
    Grid->DeleteZellenKomponente();
    C->Items->Clear();
    EXPECT_TRUE(Reported.empty()) << Reported.front();
  }
}

// --- The combo box's hint ----------------------------------------------------------

const char* const LongItem = "A rather long item text that does not fit";

TEST_F(Forwarding, TheComboBoxShowsATooWideChoiceAsItsHint) {
  TCell* C = SetUpCell(1, 2, stComboBox, "");
  C->Items->Add("ab");
  C->Items->Add(LongItem);
  C->Hint = "cell hint";
  for (bool CellShowHint : {false, true}) {
    for (bool ShowCellHint : {false, true}) {
      SCOPED_TRACE(std::string("cell ShowHint ") + (CellShowHint ? "on" : "off") + ", ShowCellHint " +
                   (ShowCellHint ? "on" : "off"));
      C->ShowHint = CellShowHint;
      Grid->SetShowCellHint(ShowCellHint);
      C->ItemIndex = 1;
      Grid->SetActiveCell(1, 2);
      TDrawGridSEComboBox* Box = Grid->GetComboBox();
      ASSERT_NE(Box, nullptr);
      // Loading: the long choice is the hint, shown whatever the settings.
      EXPECT_EQ(Box->GetHint(), LongItem);
      EXPECT_TRUE(Box->GetShowHint());

      // Choosing the short item: the cell's hint, shown by ShowCellHint.
      Press(VK_UP);
      ASSERT_EQ(Box->GetItemIndex(), 0);
      EXPECT_EQ(Box->GetHint(), "cell hint");
      EXPECT_EQ(Box->GetShowHint(), ShowCellHint);

      Press(VK_DOWN);
      EXPECT_EQ(Box->GetHint(), LongItem);
      EXPECT_TRUE(Box->GetShowHint());
      Grid->DeleteZellenKomponente();

      // Loading a short choice: the cell's hint, shown by the cell's ShowHint.
      C->ItemIndex = 0;
      Grid->SetActiveCell(1, 2);
      EXPECT_EQ(Grid->GetComboBox()->GetHint(), "cell hint");
      EXPECT_EQ(Grid->GetComboBox()->GetShowHint(), CellShowHint);
      Grid->DeleteZellenKomponente();
    }
  }
}

// The item's text is compared with the box's client width less the 20
// pixels of its button: a text exactly as wide still fits, one pixel less
// room makes it the hint. Loading and choosing apply the same test.
TEST_F(Forwarding, TheComboHintTestLeavesTheButtonsWidthFree) {
  TCell* C = SetUpCell(1, 2, stComboBox, "");
  C->Items->Add("ab");
  C->Items->Add("Measured item");
  C->ItemIndex = 1;
  C->Hint = "cell hint";
  C->ShowHint = false;
  Grid->SetShowCellHint(false);
  Grid->SetActiveCell(1, 2);
  ASSERT_NE(Grid->GetComboBox(), nullptr);
  const int Frame = Grid->GetComboBox()->GetWidth() - Grid->GetComboBox()->GetClientWidth();
  Grid->DeleteZellenKomponente();
  const int TextWidth = Grid->GetCanvas()->TextWidth("Measured item");
  ASSERT_EQ(Grid->GetComboButtonWidth(), 20);

  for (int Room : {0, -1}) {
    SCOPED_TRACE(Room == 0 ? "exactly as wide as the room" : "one pixel wider");
    Grid->SetColWidths(1, TextWidth + 20 + Frame + Room);
    const bool Cut = Room < 0;
    Grid->SetActiveCell(1, 2);
    TDrawGridSEComboBox* Box = Grid->GetComboBox();
    ASSERT_NE(Box, nullptr);
    ASSERT_EQ(Box->GetClientWidth() - 20 + (Cut ? 1 : 0), TextWidth);
    EXPECT_EQ(Box->GetHint(), Cut ? "Measured item" : "cell hint");
    EXPECT_EQ(Box->GetShowHint(), Cut);
    Press(VK_UP);
    Press(VK_DOWN);
    ASSERT_EQ(Box->GetItemIndex(), 1);
    EXPECT_EQ(Box->GetHint(), Cut ? "Measured item" : "cell hint");
    EXPECT_EQ(Box->GetShowHint(), Cut);
    Grid->DeleteZellenKomponente();
  }
}

// With nothing selected (typed text in a drop-down combo) the width test
// measures what the box shows: the typed text.
TEST_F(Forwarding, TypedComboTextIsMeasuredWhenNothingIsSelected) {
  TCell* C = SetUpCell(1, 2, stComboBox, "");
  C->Items->Add("ab");
  C->ComboStyle = csDropDown;
  C->Hint = "cell hint";
  Grid->SetActiveCell(1, 2);
  TDrawGridSEComboBox* Box = Grid->GetComboBox();
  ASSERT_NE(Box, nullptr);
  Type("typed words far too wide");
  ASSERT_EQ(Box->GetItemIndex(), -1);
  EXPECT_EQ(Box->GetHint(), "typed words far too wide");
  EXPECT_TRUE(Box->GetShowHint());
  EXPECT_GT(Count("comboChange"), 0);
  Retype("x");
  EXPECT_EQ(Box->GetHint(), "cell hint");
}

// --- Spin bounds ---------------------------------------------------------------

// The spin edit's change handler is wired before its value is loaded, so a
// load that changes the shown number already reports it.
TEST_F(Forwarding, LoadingASpinEditCanReportAChange) {
  TCell* C = SetUpCell(1, 2, stSpinEdit, "9");
  C->Max = 50;
  C->Position = 9;
  Log.clear();
  Probe->Calls.clear();
  Grid->SetActiveCell(1, 2);
  ASSERT_NE(Grid->GetSpinEdit(), nullptr);
  ASSERT_GT(Count("spinChange"), 0);
  EXPECT_EQ(First("spinChange")->Sender, Grid->GetSpinEdit());
  EXPECT_EQ(First("spinChange")->Col, 1);
  EXPECT_EQ(First("spinChange")->Row, 2);
}

struct TBoundCase {
  const char* Name;
  bool Over;
  bool Beep;
  bool HostHandler;
};

TEST_F(Forwarding, ASpinBoundBeepsReportsAndHandsTheFocusBackToTheGrid) {
  const TBoundCase Cases[] = {
      {"overflow with beep", true, true, true},
      {"overflow without beep", true, false, true},
      {"underflow with beep", false, true, true},
      {"underflow without beep", false, false, true},
      {"overflow without a host handler", true, true, false},
  };
  for (const TBoundCase& K : Cases) {
    SCOPED_TRACE(K.Name);
    TCell* C = SetUpCell(1, 2, stSpinEdit, K.Over ? "5" : "0");
    C->Min = 0;
    C->Max = 5;
    C->Position = K.Over ? 5 : 0;
    Grid->SetSpinEditOverflowBeep(K.Over ? K.Beep : !K.Beep);
    Grid->SetSpinEditUnderflowBeep(K.Over ? !K.Beep : K.Beep);
    Grid->SetActiveCell(1, 2);
    TRaSpinEdit* Spin = Grid->GetSpinEdit();
    ASSERT_NE(Spin, nullptr);
    ASSERT_EQ(Focused(), Spin->GetEdit());
    const TSpinEditBoundEvent Saved = K.Over ? Grid->OnSpinEditOverflow : Grid->OnSpinEditUnderflow;
    TWinControl* FocusDuringEvent = nullptr;
    TSpinEditBoundEvent Handler = [&](TDrawGridSE* G, TObject* Sender, TCell& Z, int Col, int Row, double V) {
      FocusDuringEvent = Focused();
      Saved(G, Sender, Z, Col, Row, V);
    };
    (K.Over ? Grid->OnSpinEditOverflow : Grid->OnSpinEditUnderflow) = K.HostHandler ? Handler : nullptr;
    ClearMessageBeepLog();
    Log.clear();

    TControl* U = Spin->GetUpDown();
    ClickControl(U, U->GetWidth() / 2, K.Over ? 2 : U->GetHeight() - 3);

    EXPECT_EQ(MessageBeepLog(), K.Beep ? std::vector<UINT>{MB_ICONQUESTION} : std::vector<UINT>{});
    if (K.HostHandler) {
      ASSERT_EQ(Count(K.Over ? "overflow" : "underflow"), 1);
      const TCellEventRecord& e = *First(K.Over ? "overflow" : "underflow");
      EXPECT_EQ(e.Sender, Spin);
      EXPECT_EQ(e.Cell, Grid->GetCell(1, 2));
      EXPECT_EQ(e.Col, 1);
      EXPECT_EQ(e.Row, 2);
      EXPECT_EQ(e.NewValue, K.Over ? 6.0 : -1.0);
      EXPECT_EQ(e.Position, K.Over ? 5 : 0);
      // The focus moves only once the posted message arrives.
      EXPECT_EQ(FocusDuringEvent, Spin->GetEdit());
    }
    EXPECT_EQ(Count(K.Over ? "underflow" : "overflow"), 0);
    EXPECT_EQ(Focused(), Grid);
    EXPECT_EQ(PostedMessageCount(), 0u);
    EXPECT_EQ(Grid->GetSpinEdit(), Spin) << "the editor stays open";

    (K.Over ? Grid->OnSpinEditOverflow : Grid->OnSpinEditUnderflow) = Saved;
    Grid->DeleteZellenKomponente();
    EXPECT_TRUE(Reported.empty()) << Reported.front();
  }
}

// The posted message finds no spin edit when the editor is gone by then,
// and then leaves the focus where it is.
TEST_F(Forwarding, ThePostedFocusMessageDoesNothingOnceTheSpinEditIsGone) {
  SetUpCell(1, 2, stSpinEdit, "0");
  SetUpCell(2, 2, stEdit, "next");
  Grid->SetActiveCell(1, 2);
  ASSERT_NE(Grid->GetSpinEdit(), nullptr);
  Grid->SpinEditUnderflow(Grid->GetSpinEdit(), -1);
  ASSERT_EQ(PostedMessageCount(), 1u);
  MSG Posted{};
  ASSERT_TRUE(PeekPostedMessage(Posted, false));
  EXPECT_EQ(Posted.hwnd, Grid->GetHandle());
  EXPECT_EQ(Posted.message, WM_GRIDSETFOCUS);
  EXPECT_EQ(Posted.wParam, 0u);
  EXPECT_EQ(Posted.lParam, 0);
  Grid->SetActiveCell(2, 2);
  Type("x");  // delivers the posted message
  EXPECT_EQ(PostedMessageCount(), 0u);
  ASSERT_NE(Grid->GetEdit(), nullptr);
  EXPECT_EQ(Focused(), Grid->GetEdit());
  EXPECT_EQ(Grid->GetEdit()->GetText(), "x");
}

}  // namespace
