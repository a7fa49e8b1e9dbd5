#pragma once
// TDemoSession: the demo played without a display. It drives a TDemoForm
// through the toolkit's test input (the same path real input takes: clicks,
// keys, Tab), writes a PNG of the form after each step and prints its path.
//
// Steps, in order (each named in its picture's file name):
//   start          the form as it opens
//   click-name     a click on the Name cell opens its edit
//   type-name      End, then " Lovelace" typed: OnEditChange per key
//   tab-to-born    Tab stores the name and moves on (over the labels) to
//                  the read-only Born cell
//   tab-to-role    Tab to the Role combo box, whose editor opens
//   pick-role      Down chooses the next role: OnComboBoxChange
//   tab-to-notes   Tab to the Notes file cell (edit with "...")
//   click-dots     its "..." button: OnEllipseClick, a new file name
//   click-copies   a click on the Copies spin edit (integer, max 5)
//   step-copies    the up arrow twice: 5, then past Max: OnSpinEditOverflow
//   step-scale     the Scale spin edit (decimal) stepped up: 1.26
//   click-print    the Print cell opens its check box
//   toggle-print   a click on the check box: OnCheckBoxClick
//   standalone     the standalone spin edit's up arrow and the edit
//                  button's "..."
//   fold-person    a click on the Person title's box folds the group
//   unfold-person  a second click unfolds it
//   edit-name-again  the Name cell once more, ", Countess" typed
//   save           the Save button: the open editor is committed and the
//                  stored cells are printed
//
// The spreadsheet tour, played after it (RunSpreadsheetTour), goes on with
// the pictures' numbers:
//   spreadsheet-on    the "Spreadsheet keys" box ticked
//   up-to-name        a click on Born, then Up: the Name cell's edit opens
//   return-commits    " Byron" typed, Return: stored, and down to Born
//   escape-reverts    Down to Role, "E" picks Engineer, Escape: back to
//                     the stored role, the combo box still open
//   copy-born         Up to Born, Ctrl+C: its text on the clipboard
//   paste-notes       Down twice to Notes file, Ctrl+V: the text pasted in
//   wheel-copies      Down to Copies (over the Settings title), the wheel
//                     down: one less
//   click-print-box   a click on the Print cell's box: checked at once
//   spreadsheet-off   the box unticked: the classic keys again
//
// A step that throws, or during which the application reports an exception,
// counts as failed; the session goes on with the next step either way.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "drawgridse/platform/core/AnsiString.h"
#include "drawgridse/platform/core/Types.h"
#include "drawgridse/using.h"

namespace dgse {
class Exception;
class TControl;
class TObject;
}  // namespace dgse
class TDemoForm;

class TDemoSession {
public:
  // Pictures go to OutDir (created when missing); paths and failures are
  // written to Out.
  TDemoSession(TDemoForm* Form, std::filesystem::path OutDir, std::ostream& Out);

  // Plays every step; the number of steps that failed.
  int Run();
  // Plays the spreadsheet tour's steps; the number that failed.
  int RunSpreadsheetTour();

  const std::vector<std::filesystem::path>& GetPictures() const { return FPictures; }
  // "<step>: <message>" for each failure.
  const std::vector<std::string>& GetFailures() const { return FFailures; }

private:
  struct TStep {
    const char* Name;
    void (TDemoSession::*Action)();
  };
  static const std::vector<TStep>& Steps();
  static const std::vector<TStep>& SpreadsheetSteps();
  int Play(const std::vector<TStep>& Steps);
  void RunStep(const TStep& Step, int Number);
  void Picture(const TStep& Step, int Number);
  void Fail(const char* Step, const std::string& Message);
  void ApplicationException(TObject* Sender, Exception* E);

  // The steps.
  void Start();
  void ClickName();
  void TypeName();
  void TabToBorn();
  void TabToRole();
  void PickRole();
  void TabToNotes();
  void ClickDots();
  void ClickCopies();
  void StepCopies();
  void StepScale();
  void ClickPrint();
  void TogglePrint();
  void FoldPerson();
  void UnfoldPerson();
  void EditNameAgain();
  void Standalone();
  void Save();
  // The spreadsheet tour.
  void SpreadsheetOn();
  void UpToName();
  void ReturnCommits();
  void EscapeReverts();
  void CopyBorn();
  void PasteNotes();
  void WheelCopies();
  void ClickPrintBox();
  void SpreadsheetOff();

  // Input helpers, in the form's client coordinates.
  void ClickCell(int ACol, int ARow);
  // X pixels right of the cell's left edge, halfway down.
  void ClickCellAt(int ACol, int ARow, int X);
  void ClickControl(TControl* Control);
  // The upper half of a spin edit's arrows.
  void ClickUpArrow(TControl* UpDown);
  void Tab();
  void Key(Word VKey, TShiftState Shift = TShiftState());
  // Throws unless the current cell is (ACol, ARow).
  void ExpectCurrent(int ACol, int ARow);
  TPoint CellPoint(int ACol, int ARow, int X);

  TDemoForm* FForm;
  std::filesystem::path FOutDir;
  std::ostream& FOut;
  const char* FCurrentStep = "";
  std::vector<std::filesystem::path> FPictures;
  std::vector<std::string> FFailures;
  // The Name cell's text before the tour's edit.
  AnsiString FNameBefore;
};
