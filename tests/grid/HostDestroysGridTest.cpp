// A host handler may destroy the grid, or the form the grid lies on, from
// inside the grid's own events, and may resize the grid while the user
// clicks into its editor: nothing may touch the freed grid, editor or form
// once the handler returns. Driven by real input (clicks, typing, Tab, the
// focus leaving the grid); run under AddressSanitizer these tests catch
// any use after the destruction. TForm::Release is the deferred way.
#include "tests/grid/EditorGridFixture.h"

#include <functional>

#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/stdctrls/TEdit.h"

namespace {

class HostDestroysGrid;

// One way to a grid event: the cells and state it needs, the handler that
// destroys, and the user's input that makes the event fire.
struct TDestroyCase {
  std::string Name;
  std::function<void(HostDestroysGrid&)> Prepare;
  std::function<void(HostDestroysGrid&)> Arm;
  std::function<void(HostDestroysGrid&)> Drive;
};

class HostDestroysGrid : public EditorGridFixture {
protected:
  void SetUp() override {
    EditorGridFixture::SetUp();
    FormRef = Form;
    GridRef = Grid;
    Other = new TEdit(Form);
    Other->SetParent(Form);
    Other->SetBounds(600, 400, 100, 21);
    Calls = 0;
  }
  void TearDown() override {
    if (!FormRef) Form = nullptr;  // a handler destroyed it
    EditorGridFixture::TearDown();
  }

  // The handler's deed: the grid alone, its whole form, or the form
  // released (destroyed by the loop once the handler has returned).
  enum TDeed { dDeleteGrid, dDeleteForm, dReleaseForm };
  void DestroyVictim() {
    ++Calls;
    switch (Deed) {
      case dDeleteGrid: delete GridRef.Get(); break;
      case dDeleteForm: delete FormRef.Get(); break;
      case dReleaseForm: FormRef.As<TForm>()->Release(); break;
    }
  }

  void OpenSpin(const char* Text, short Position) {
    TCell* C = SetUpCell(1, 2, stSpinEdit, Text);
    C->Min = 0;
    C->Max = 5;
    C->Position = Position;
    Grid->SetActiveCell(1, 2);
    ASSERT_NE(Grid->GetSpinEdit(), nullptr);
  }
  void OpenEdit() {
    SetUpCell(1, 2, stEdit, "old");
    SetUpCell(2, 2, stEdit, "next");
    Grid->SetActiveCell(1, 2);
    ASSERT_NE(Grid->GetEdit(), nullptr);
  }

  // The seven events a host may destroy the grid from, each by the ways a
  // user reaches it.
  std::vector<TDestroyCase> Cases() {
    using F = HostDestroysGrid;
    const auto cellEvent = [](F& T) {
      return TCellEvent([&T](TObject*, TCell&, int, int) { T.DestroyVictim(); });
    };
    const auto gridCellEvent = [](F& T) {
      return TGridCellEvent([&T](TDrawGridSE*, TObject*, TCell&, int, int) { T.DestroyVictim(); });
    };
    const auto boundEvent = [](F& T) {
      return TSpinEditBoundEvent([&T](TDrawGridSE*, TObject*, TCell&, int, int, double) { T.DestroyVictim(); });
    };
    const auto nothing = [](F&) {};
    const auto editCell = [](F& T) { T.SetUpCell(1, 2, stEdit, "a"); };
    const auto openEdit = [](F& T) { T.OpenEdit(); };
    const auto clickCell12 = [](F& T) { T.ClickCell(1, 2); };
    const auto tab = [](F& T) { T.Press(VK_TAB); };
    std::vector<TDestroyCase> Cases = {
        {"OnEnterCell, a click on a text cell", nothing, [=](F& T) { T.Grid->OnEnterCell = cellEvent(T); },
         clickCell12},
        {"OnEnterCell, Tab from an editor to the next cell", openEdit,
         [=](F& T) { T.Grid->OnEnterCell = cellEvent(T); }, tab},
        {"OnExitCell, Tab", openEdit, [=](F& T) { T.Grid->OnExitCell = gridCellEvent(T); }, tab},
        {"OnExitCell, a press on a column border", openEdit, [=](F& T) { T.Grid->OnExitCell = gridCellEvent(T); },
         [](F& T) {
           const TRect R = T.Grid->CellRect(2, 0);
           const TPoint P = T.ToForm(R.Right, R.Top + R.Height() / 2);
           TestInput::MouseMove(T.Form, P.x, P.y);
           ASSERT_TRUE(T.Grid->GetOverColBorder());
           TestInput::Click(T.Form, P.x, P.y);
         }},
        {"OnExit, a click on another control", clickCell12, [=](F& T) { T.Grid->OnExit = gridCellEvent(T); },
         [](F& T) { T.ClickControl(T.Other, 10, 10); }},
        {"OnExit, the opening editor taking the focus", editCell,
         [=](F& T) { T.Grid->OnExit = gridCellEvent(T); }, clickCell12},
        {"OnSpinEditChange, typing into a spin edit", [](F& T) { T.OpenSpin("1", 1); },
         [=](F& T) { T.Grid->OnSpinEditChange = cellEvent(T); }, [](F& T) { T.Type("3"); }},
        {"OnEnterCellCheckBoxStyle, a click on a check-box cell",
         [](F& T) { T.SetUpCell(1, 2, stCheckBox, "box"); },
         [=](F& T) { T.Grid->OnEnterCellCheckBoxStyle = cellEvent(T); }, clickCell12},
        {"OnGroupTitleClick, a click on a title's box",
         [](F& T) { T.SetUpCell(2, 3, stGroupTitle, "group")->GroupState = 1; },
         [](F& T) {
           T.Grid->OnGroupTitleClick =
               TGroupTitleClickEvent([&T](TObject*, TCell&, int, int, int) { T.DestroyVictim(); });
         },
         [](F& T) {
           const TRect R = T.Grid->CellRect(2, 3);
           const TPoint P = T.ToForm(R.Left + 5, R.Top + R.Height() / 2);
           TestInput::Click(T.Form, P.x, P.y);
         }},
        {"OnSpinEditOverflow, a click on the up arrow at Max", [](F& T) { T.OpenSpin("5", 5); },
         [=](F& T) { T.Grid->OnSpinEditOverflow = boundEvent(T); },
         [](F& T) {
           TControl* U = T.Grid->GetSpinEdit()->GetUpDown();
           T.ClickControl(U, U->GetWidth() / 2, 2);
         }},
        {"OnSpinEditOverflow, a number past Max left by Tab", [](F& T) { T.OpenSpin("1", 1); },
         [=](F& T) { T.Grid->OnSpinEditOverflow = boundEvent(T); },
         [](F& T) {
           T.Retype("9");
           T.Press(VK_TAB);
         }},
        {"OnSpinEditOverflow, a number past Max scrolled out of view",
         [](F& T) {
           T.Grid->SetRowCount(40);
           T.OpenSpin("1", 1);
         },
         [=](F& T) { T.Grid->OnSpinEditOverflow = boundEvent(T); },
         [](F& T) {
           T.Retype("9");
           const TPoint P = T.ToForm(200, 150);
           TestInput::Wheel(T.Form, P.x, P.y, -WHEEL_DELTA);
         }},
        // No focus moves: the host's shortcut commits the open editor, and
        // the spin edit takes the typed number only then.
        {"OnSpinEditOverflow, a decimal past Max committed by the host's shortcut",
         [](F& T) {
           TCell* C = T.SetUpCell(1, 2, stSpinEdit, "1");
           C->CommaShow = true;
           C->CommaMax = 10;
           T.Grid->SetActiveCell(1, 2);
           T.Form->SetKeyPreview(true);
           T.Form->OnKeyDown = TKeyEvent([&T](TObject*, Word& Key, TShiftState Shift) {
             if (Key == 'S' && Shift.Contains(ssCtrl)) T.Grid->DeleteZellenKomponente();
           });
         },
         [=](F& T) { T.Grid->OnSpinEditOverflow = boundEvent(T); },
         [](F& T) {
           T.Retype("99");
           T.Press('S', TShiftState() << ssCtrl);
         }},
        {"OnSpinEditChange, a click on a spin-edit cell, whose load reports changes",
         [](F& T) { T.SetUpCell(1, 2, stSpinEdit, "4")->Position = 4; },
         [=](F& T) { T.Grid->OnSpinEditChange = cellEvent(T); }, clickCell12},
    };
    // Every editor's opening and removal.
    for (TCellStyle Style : {stEdit, stComboBox, stEllipseEdit, stSpinEdit, stCheckBox}) {
      const auto styledCell = [Style](F& T) { T.SetUpCell(1, 2, Style, "1"); };
      Cases.push_back({std::string("OnEnterCell, a click on a ") + StyleName(Style) + " cell", styledCell,
                       [=](F& T) { T.Grid->OnEnterCell = cellEvent(T); }, clickCell12});
      Cases.push_back({std::string("OnExitCell, a click away from a ") + StyleName(Style) + " cell",
                       [=](F& T) {
                         styledCell(T);
                         T.Grid->SetActiveCell(1, 2);
                       },
                       [=](F& T) { T.Grid->OnExitCell = gridCellEvent(T); }, [](F& T) { T.ClickCell(3, 4); }});
    }
    return Cases;
  }

  TControlRef FormRef;
  TControlRef GridRef;
  TEdit* Other = nullptr;
  TDeed Deed = dDeleteGrid;
  int Calls = 0;
};

}  // namespace

namespace {

using HostDestroysGridTest = HostDestroysGrid;

TEST_F(HostDestroysGridTest, AHandlerMayDestroyTheGridOrItsForm) {
  const std::pair<TDeed, const char*> Deeds[] = {{dDeleteGrid, "deleting the grid"},
                                                 {dDeleteForm, "deleting the form"},
                                                 {dReleaseForm, "releasing the form"}};
  for (const TDestroyCase& K : Cases()) {
    for (const auto& [D, DeedName] : Deeds) {
      SCOPED_TRACE(K.Name + ", " + DeedName);
      TearDown();
      SetUp();
      Deed = D;
      K.Prepare(*this);
      K.Arm(*this);
      const int ControlsBefore = Form->GetControlCount();
      K.Drive(*this);
      Application->ProcessMessages();

      // A released form lives on to the end of the input, and its grid may
      // fire the event again meanwhile.
      if (D == dReleaseForm) EXPECT_GE(Calls, 1);
      else EXPECT_EQ(Calls, 1);
      EXPECT_FALSE(GridRef);
      EXPECT_EQ(static_cast<bool>(FormRef), D == dDeleteGrid);
      EXPECT_TRUE(Reported.empty()) << Reported.front();
      EXPECT_EQ(PostedMessageCount(), 0u);
      if (D != dDeleteGrid) continue;
      // The grid went with every part of its editor; the form goes on.
      EXPECT_LE(Form->GetControlCount(), ControlsBefore - 1);
      EXPECT_EQ(Form->GetControlCount(), 1);
      ClickControl(Other, 10, 10);
      EXPECT_TRUE(Other->Focused());
      Press(VK_TAB);
      Type("x");
      EXPECT_EQ(Other->GetText(), AnsiString("x"));
    }
  }
}

// The host resizes or clears the grid from OnEnterCell while the user
// clicks back into the open editor: the focus that the click takes fires
// OnEnterCell, and the editor is destroyed inside its own button press.
TEST_F(HostDestroysGridTest, ResizingFromOnEnterCellWhileTheEditorIsClicked) {
  struct TOperation {
    const char* Name;
    std::function<void(TDrawGridSE*)> Run;
  };
  const TOperation Operations[] = {
      {"SetRowCount", [](TDrawGridSE* G) { G->SetRowCount(3); }},
      {"SetColCount", [](TDrawGridSE* G) { G->SetColCount(2); }},
      {"Clear", [](TDrawGridSE* G) { G->Clear(); }},
  };
  for (TCellStyle Style : {stEdit, stComboBox, stEllipseEdit, stSpinEdit}) {
    for (const TOperation& Op : Operations) {
      SCOPED_TRACE(std::string(StyleName(Style)) + ", " + Op.Name);
      TearDown();
      SetUp();
      SetUpCell(1, 2, Style, "1");
      Grid->GetCell(1, 2)->ComboStyle = csDropDown;
      Grid->SetActiveCell(1, 2);
      TControlRef Opened(Editor());
      ASSERT_TRUE(Opened);
      // The focus to the grid (a click on a fixed cell), the editor open.
      const TRect Fixed = Grid->CellRect(1, 0);
      const TPoint P = ToForm(Fixed.Left + 10, Fixed.Top + 5);
      TestInput::Click(Form, P.x, P.y);
      ASSERT_EQ(Focused(), Grid);
      ASSERT_TRUE(Opened);
      int Entered = 0;
      Grid->OnEnterCell = TCellEvent([&](TObject*, TCell&, int, int) {
        ++Entered;
        Op.Run(Grid);
      });

      ClickControl(FocusTarget(Opened.Get()), 8, 8);

      EXPECT_GE(Entered, 1);
      EXPECT_FALSE(Opened) << "the resize removed the editor";
      EXPECT_EQ(OpenEditors(), 0);
      EXPECT_TRUE(Reported.empty()) << Reported.front();
      Grid->OnEnterCell = nullptr;
      // The grid goes on: grown again, a click opens a new editor.
      Grid->SetColCount(kCols);
      Grid->SetRowCount(kRows);
      SetUpCell(2, 3, stEdit, "again");
      ClickCell(2, 3);
      ASSERT_NE(Grid->GetEdit(), nullptr);
      EXPECT_EQ(Grid->GetEdit()->GetText(), AnsiString("again"));
      EXPECT_EQ(Focused(), Grid->GetEdit());
    }
  }
}

}  // namespace
