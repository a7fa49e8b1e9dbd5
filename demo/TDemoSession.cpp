// The scripted session: the steps are listed in TDemoSession.h; Steps()
// below holds them in their order with the function of each.
//
//   Run -> [application exceptions recorded] -> for each step:
//            RunStep: the step's input (through TestInput), then the
//                     checks that it did what it should -> Picture
//       -> the old OnException back
#include "demo/TDemoSession.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "demo/TDemoForm.h"
#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/platform/controls/ControlMessages.h"
#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TClipboard.h"
#include "drawgridse/platform/controls/TestInput.h"
#include "drawgridse/platform/stdctrls/TButton.h"
#include "drawgridse/platform/stdctrls/TCheckBox.h"
#include "drawgridse/using.h"

namespace {

// Puts the application's exception handler back on every path.
class TExceptionHandlerScope {
public:
  TExceptionHandlerScope(TExceptionEvent Handler) : FSaved(Application->OnException) {
    Application->OnException = Handler;
  }
  ~TExceptionHandlerScope() { Application->OnException = FSaved; }
  TExceptionHandlerScope(const TExceptionHandlerScope&) = delete;
  TExceptionHandlerScope& operator=(const TExceptionHandlerScope&) = delete;

private:
  TExceptionEvent FSaved;
};

// Thrown by a step whose check did not hold; as a std::exception it is caught in RunStep and
// becomes a failure entry.
class ESessionStep : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Hands the control back unchanged when it is there, so a check and a use fit in one expression; a
// null pointer becomes a failure naming What.
template <class T>
T* Require(T* Control, const char* What) {
  if (!Control) throw ESessionStep(std::string(What) + " is not open");
  return Control;
}

}  // namespace

// Form and Out are borrowed, not owned, and must outlive the session.
TDemoSession::TDemoSession(TDemoForm* Form, std::filesystem::path OutDir, std::ostream& Out)
    : FForm(Form), FOutDir(std::move(OutDir)), FOut(Out) {}

// The order is part of the script: steps start from the cell, editor and values their predecessors
// left, as type-name needs the edit opened by click-name. The names are string literals, so the
// pointers kept in TStep and FCurrentStep stay valid.
const std::vector<TDemoSession::TStep>& TDemoSession::Steps() {
  static const std::vector<TStep> steps = {
      {"start", &TDemoSession::Start},
      {"click-name", &TDemoSession::ClickName},
      {"type-name", &TDemoSession::TypeName},
      {"tab-to-born", &TDemoSession::TabToBorn},
      {"tab-to-role", &TDemoSession::TabToRole},
      {"pick-role", &TDemoSession::PickRole},
      {"tab-to-notes", &TDemoSession::TabToNotes},
      {"click-dots", &TDemoSession::ClickDots},
      {"click-copies", &TDemoSession::ClickCopies},
      {"step-copies", &TDemoSession::StepCopies},
      {"step-scale", &TDemoSession::StepScale},
      {"click-print", &TDemoSession::ClickPrint},
      {"toggle-print", &TDemoSession::TogglePrint},
      {"standalone", &TDemoSession::Standalone},
      {"fold-person", &TDemoSession::FoldPerson},
      {"unfold-person", &TDemoSession::UnfoldPerson},
      {"edit-name-again", &TDemoSession::EditNameAgain},
      {"save", &TDemoSession::Save},
  };
  return steps;
}

// These depend on each other too: copy-born presses Up from the Role cell where escape-reverts
// ended, and return-commits compares with the text up-to-name kept.
const std::vector<TDemoSession::TStep>& TDemoSession::SpreadsheetSteps() {
  static const std::vector<TStep> steps = {
      {"spreadsheet-on", &TDemoSession::SpreadsheetOn},
      {"up-to-name", &TDemoSession::UpToName},
      {"return-commits", &TDemoSession::ReturnCommits},
      {"escape-reverts", &TDemoSession::EscapeReverts},
      {"copy-born", &TDemoSession::CopyBorn},
      {"paste-notes", &TDemoSession::PasteNotes},
      {"wheel-copies", &TDemoSession::WheelCopies},
      {"click-print-box", &TDemoSession::ClickPrintBox},
      {"spreadsheet-off", &TDemoSession::SpreadsheetOff},
  };
  return steps;
}

int TDemoSession::Run() { return Play(Steps()); }

int TDemoSession::RunSpreadsheetTour() { return Play(SpreadsheetSteps()); }

// The pictures are numbered on from those of an earlier tour.
int TDemoSession::Play(const std::vector<TStep>& Steps) {
  // An exception caught by the application's loop does not reach the catch in RunStep, so this
  // handler turns it into a failure. The scope restores the old handler even when
  // create_directories throws.
  TExceptionHandlerScope scope(TExceptionEvent(this, &TDemoSession::ApplicationException));
  std::filesystem::create_directories(FOutDir);
  int failed = 0;
  for (const TStep& step : Steps) {
    // Comparing the list's size counts a step once however many messages it adds: an action and a
    // picture that both fail give two entries but add 1 to failed.
    const std::size_t before = FFailures.size();
    // Counts pictures saved, not steps: after 18 pictures from the first tour, the next tour
    // starts at demo-18. A picture that could not be saved leaves its number to the next step.
    RunStep(step, static_cast<int>(FPictures.size()));
    failed += FFailures.size() != before;
  }
  FCurrentStep = "";
  return failed;
}

// The action and the picture have separate try blocks, so a failed step still gets a picture of
// the state it left, and neither failure stops the tour.
void TDemoSession::RunStep(const TStep& Step, int Number) {
  FCurrentStep = Step.Name;
  try {
    (this->*Step.Action)();
  } catch (const std::exception& e) {
    Fail(Step.Name, e.what());
  }
  try {
    Picture(Step, Number);
  } catch (const std::exception& e) {
    Fail(Step.Name, std::string("no picture: ") + e.what());
  }
}

void TDemoSession::Picture(const TStep& Step, int Number) {
  char name[80];
  std::snprintf(name, sizeof name, "demo-%02d-%s.png", Number, Step.Name);
  const std::filesystem::path path = FOutDir / name;
  TestInput::SavePng(FForm, path.string().c_str());
  FPictures.push_back(path);
  FOut << std::filesystem::absolute(path).string() << std::endl;
}

void TDemoSession::Fail(const char* Step, const std::string& Message) {
  FFailures.push_back(std::string(Step) + ": " + Message);
  FOut << "step " << Step << " failed: " << Message << std::endl;
}

// What the application's loop caught while a step ran: the step failed,
// though the loop itself went on.
void TDemoSession::ApplicationException(TObject*, Exception* E) {
  Fail(FCurrentStep, E->GetMessage().ToStdString());
}

// --- Steps -------------------------------------------------------------------------

void TDemoSession::Start() {
  FForm->Show();
  Application->ProcessMessages();
}

void TDemoSession::ClickName() {
  ClickCell(TDemoForm::ValueCol, TDemoForm::drName);
  Require(FForm->GetGrid()->GetEdit(), "the Name cell's edit");
}

void TDemoSession::TypeName() {
  // Relies on click-name having left the edit open; without it the keys would go elsewhere, so the
  // step fails first.
  Require(FForm->GetGrid()->GetEdit(), "the Name cell's edit");
  // Moves the caret to the end, so the text is appended instead of inserted where the click put
  // the caret.
  TestInput::PressKey(FForm, VK_END);
  TestInput::TypeText(FForm, " Lovelace");
}

void TDemoSession::TabToBorn() {
  Tab();
  ExpectCurrent(TDemoForm::ValueCol, TDemoForm::drBorn);
}

void TDemoSession::TabToRole() {
  Tab();
  ExpectCurrent(TDemoForm::ValueCol, TDemoForm::drRole);
  Require(FForm->GetGrid()->GetComboBox(), "the Role cell's combo box");
}

void TDemoSession::PickRole() {
  Require(FForm->GetGrid()->GetComboBox(), "the Role cell's combo box");
  TestInput::PressKey(FForm, VK_DOWN);
}

void TDemoSession::TabToNotes() {
  Tab();
  ExpectCurrent(TDemoForm::ValueCol, TDemoForm::drNotes);
  Require(FForm->GetGrid()->GetEditBtn(), "the Notes file cell's edit with button");
}

void TDemoSession::ClickDots() {
  TEditBtn* editor = Require(FForm->GetGrid()->GetEditBtn(), "the Notes file cell's edit with button");
  ClickControl(editor->GetButton());
}

void TDemoSession::ClickCopies() {
  ClickCell(TDemoForm::ValueCol, TDemoForm::drCopies);
  Require(FForm->GetGrid()->GetSpinEdit(), "the Copies cell's spin edit");
}

void TDemoSession::StepCopies() {
  // 4 -> 5 (the maximum), then a step past it.
  for (int i = 0; i < 2; ++i) {
    // Asked for anew on each pass, so the second click does not rely on a pointer from before the
    // first.
    TRaSpinEdit* editor = Require(FForm->GetGrid()->GetSpinEdit(), "the Copies cell's spin edit");
    ClickUpArrow(editor->GetUpDown());
  }
}

void TDemoSession::StepScale() {
  ClickCell(TDemoForm::ValueCol, TDemoForm::drScale);
  TRaSpinEdit* editor = Require(FForm->GetGrid()->GetSpinEdit(), "the Scale cell's spin edit");
  ClickUpArrow(editor->GetUpDown());
}

void TDemoSession::ClickPrint() {
  ClickCell(TDemoForm::ValueCol, TDemoForm::drPrint);
  Require(FForm->GetGrid()->GetCheckBox(), "the Print cell's check box");
}

void TDemoSession::TogglePrint() {
  ClickControl(Require(FForm->GetGrid()->GetCheckBox(), "the Print cell's check box"));
}

void TDemoSession::Standalone() {
  ClickUpArrow(FForm->GetSpinEdit()->GetUpDown());
  ClickControl(FForm->GetEditBtn()->GetButton());
}

void TDemoSession::FoldPerson() {
  // 6 pixels in from the left edge hits the title's fold box, which is not at the middle that
  // ClickCell aims at.
  ClickCellAt(TDemoForm::FieldCol, TDemoForm::drPersonTitle, 6);
  if (!FForm->IsFolded(TDemoForm::drPersonTitle)) throw ESessionStep("the Person group did not fold");
}

void TDemoSession::UnfoldPerson() {
  ClickCellAt(TDemoForm::FieldCol, TDemoForm::drPersonTitle, 6);
  if (FForm->IsFolded(TDemoForm::drPersonTitle)) throw ESessionStep("the Person group did not unfold");
}

void TDemoSession::EditNameAgain() {
  ClickCell(TDemoForm::ValueCol, TDemoForm::drName);
  Require(FForm->GetGrid()->GetEdit(), "the Name cell's edit");
  TestInput::PressKey(FForm, VK_END);
  TestInput::TypeText(FForm, ", Countess");
}

void TDemoSession::Save() { ClickControl(FForm->GetSaveButton()); }

// --- The spreadsheet tour ----------------------------------------------------------

void TDemoSession::SpreadsheetOn() {
  // Lets this tour run without the first one, which would have shown the form.
  if (!FForm->GetVisible()) Start();
  ClickControl(FForm->GetKeyModelBox());
  if (FForm->GetGrid()->GetKeyboardModel() != kmSpreadsheet) throw ESessionStep("the grid kept its classic keys");
}

void TDemoSession::UpToName() {
  ClickCell(TDemoForm::ValueCol, TDemoForm::drBorn);
  Key(VK_UP);
  ExpectCurrent(TDemoForm::ValueCol, TDemoForm::drName);
  // Kept as read from the fresh editor; return-commits expects this text plus its own addition,
  // whatever the first tour left in the cell.
  FNameBefore = Require(FForm->GetGrid()->GetEdit(), "the Name cell's edit")->GetText();
}

void TDemoSession::ReturnCommits() {
  Key(VK_END);
  TestInput::TypeText(FForm, " Byron");
  Key(VK_RETURN);
  ExpectCurrent(TDemoForm::ValueCol, TDemoForm::drBorn);
  // Read from the stored cell, not from an editor: with "Ada" kept before, it must hold "Ada
  // Byron".
  const AnsiString stored = FForm->GetGrid()->GetCell(TDemoForm::ValueCol, TDemoForm::drName)->Text;
  if (stored != FNameBefore + " Byron") throw ESessionStep("Return stored \"" + stored.ToStdString() + "\"");
}

void TDemoSession::EscapeReverts() {
  Key(VK_DOWN);
  TDrawGridSEComboBox* combo = Require(FForm->GetGrid()->GetComboBox(), "the Role cell's combo box");
  // Nothing has been typed yet, so the editor still shows the stored role; this is what Escape
  // must bring back.
  const AnsiString stored = combo->GetText();
  TestInput::TypeText(FForm, "E");
  if (combo->GetText() != "Engineer") throw ESessionStep("typing E did not pick Engineer");
  Key(VK_ESCAPE);
  // Fetched again instead of reusing the earlier pointer, which also checks that Escape left a
  // combo box open.
  combo = Require(FForm->GetGrid()->GetComboBox(), "the Role cell's combo box");
  if (combo->GetText() != stored) throw ESessionStep("Escape left \"" + combo->GetText().ToStdString() + "\"");
}

void TDemoSession::CopyBorn() {
  Key(VK_UP);
  ExpectCurrent(TDemoForm::ValueCol, TDemoForm::drBorn);
  Key('C', TShiftState() << ssCtrl);
  // The expected text is fixed in this script; paste-notes compares with the same literal, so the
  // two must be changed together.
  if (Clipboard()->GetAsText() != "10 December 1815") throw ESessionStep("the clipboard holds something else");
}

void TDemoSession::PasteNotes() {
  // Two presses, Born to Role to Notes file; ExpectCurrent then keeps the paste from landing in
  // another cell.
  Key(VK_DOWN);
  Key(VK_DOWN);
  ExpectCurrent(TDemoForm::ValueCol, TDemoForm::drNotes);
  Key('V', TShiftState() << ssCtrl);
  // Looks at the stored cell while it is still current, so the paste must be stored at once,
  // without leaving the cell.
  if (FForm->GetGrid()->GetCell(TDemoForm::ValueCol, TDemoForm::drNotes)->Text != "10 December 1815")
    throw ESessionStep("the Notes file cell did not take the pasted text");
}

void TDemoSession::WheelCopies() {
  Key(VK_DOWN);
  ExpectCurrent(TDemoForm::ValueCol, TDemoForm::drCopies);
  TRaSpinEdit* editor = Require(FForm->GetGrid()->GetSpinEdit(), "the Copies cell's spin edit");
  const short before = editor->GetPosition();
  const TPoint p = editor->GetEdit()->GetFormOffset();
  // Aims 8 pixels into the edit part at half its height; minus one WHEEL_DELTA is a single notch
  // towards the user. The check below is relative, so a position of 5 must become 4.
  TestInput::Wheel(FForm, p.x + 8, p.y + editor->GetEdit()->GetHeight() / 2, -WHEEL_DELTA);
  if (Require(FForm->GetGrid()->GetSpinEdit(), "the Copies cell's spin edit")->GetPosition() != before - 1)
    throw ESessionStep("the wheel did not step the spin edit down");
}

void TDemoSession::ClickPrintBox() {
  ClickCellAt(TDemoForm::ValueCol, TDemoForm::drPrint, 7);
  TDrawGridSECheckBox* box = Require(FForm->GetGrid()->GetCheckBox(), "the Print cell's check box");
  // The toggle is in the editor while the cell still holds the old value, so a difference between
  // the two shows that one click both opened the editor and switched it.
  const bool stored = FForm->GetGrid()->GetCell(TDemoForm::ValueCol, TDemoForm::drPrint)->Checked;
  if (box->GetChecked() == stored) throw ESessionStep("the click on the box did not toggle it");
}

void TDemoSession::SpreadsheetOff() {
  ClickControl(FForm->GetKeyModelBox());
  if (FForm->GetGrid()->GetKeyboardModel() != kmClassic) throw ESessionStep("the grid kept its spreadsheet keys");
}

// --- Input helpers -------------------------------------------------------------------

TPoint TDemoSession::CellPoint(int ACol, int ARow, int X) {
  TDrawGridSE* grid = FForm->GetGrid();
  const TRect r = grid->CellRect(ACol, ARow);
  // A cell out of view has an empty rectangle; throwing here keeps the click from hitting whatever
  // lies at that point.
  if (r.IsEmpty())
    throw ESessionStep("cell (" + std::to_string(ACol) + "," + std::to_string(ARow) + ") is not in view");
  const TPoint origin = grid->GetClientFormOffset();
  // CellRect is relative to the grid, the click to the form: origin (10, 20), Left 100, Top 40,
  // Bottom 60 and X 6 give (116, 70).
  return TPoint(origin.x + r.Left + X, origin.y + (r.Top + r.Bottom) / 2);
}

void TDemoSession::ClickCell(int ACol, int ARow) {
  const TRect r = FForm->GetGrid()->CellRect(ACol, ARow);
  // A cell 120 wide is clicked 60 in. An empty rectangle needs no check here, as CellPoint asks
  // for it again and throws.
  ClickCellAt(ACol, ARow, r.Width() / 2);
}

void TDemoSession::ClickCellAt(int ACol, int ARow, int X) {
  const TPoint p = CellPoint(ACol, ARow, X);
  TestInput::Click(FForm, p.x, p.y);
}

void TDemoSession::ClickControl(TControl* Control) {
  const TPoint p = Control->GetFormOffset();
  TestInput::Click(FForm, p.x + Control->GetWidth() / 2, p.y + Control->GetHeight() / 2);
}

void TDemoSession::ClickUpArrow(TControl* UpDown) {
  const TPoint p = UpDown->GetFormOffset();
  // A quarter of the height is the middle of the upper arrow: 20 high gives 5, while half would
  // fall on the border between the arrows.
  TestInput::Click(FForm, p.x + UpDown->GetWidth() / 2, p.y + UpDown->GetHeight() / 4);
}

void TDemoSession::Tab() { TestInput::PressKey(FForm, VK_TAB); }

void TDemoSession::Key(Word VKey, TShiftState Shift) { TestInput::PressKey(FForm, VKey, Shift); }

void TDemoSession::ExpectCurrent(int ACol, int ARow) {
  TDrawGridSE* grid = FForm->GetGrid();
  if (grid->GetCol() == ACol && grid->GetRow() == ARow) return;
  throw ESessionStep("the current cell is (" + std::to_string(grid->GetCol()) + "," +
                     std::to_string(grid->GetRow()) + "), not (" + std::to_string(ACol) + "," +
                     std::to_string(ARow) + ")");
}
