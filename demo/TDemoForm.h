#pragma once
// TDemoForm: the demo's one window. A TDrawGridSE shows a small record in
// two groups with a cell of every style; a list below it shows the events
// as they fire; a standalone TRaSpinEdit and TEditBtn sit beside the grid,
// and a "Save" button commits the open editor and lists the stored cells
// (on the form and on the output stream).
//
//   +--------------------------------------------+----------------------+
//   | grid: Field       | Value        | Style   | TRaSpinEdit [3  |^v] |
//   |   [-] Person                               | TEditBtn [.....|...] |
//   |       Name        | Ada          | edit    |                      |
//   |       ...                                  | [ Save ]             |
//   |   [-] Settings                             |                      |
//   |       ...                                  | Stored at the last   |
//   +--------------------------------------------+ Save: one line per   |
//   | Events (newest last)                       | value                |
//   +--------------------------------------------+----------------------+
//
// Folding: a click on a group title's box reaches OnGroupTitleClick, and
// the form folds or unfolds the rows under the title (up to the next title)
// by setting their heights to 0 or back. Tab walks all rows, hidden ones
// too, and passes over plain-text cells only; so while a group is folded its
// cells are plain text, their own style kept in UserData1 (UserFlag marks
// them), and unfolding gives the style back. An editor still open when rows
// fold is committed first (DeleteZellenKomponente), as the grid writes an
// editor's value only into a cell that still has the editor's style.
#include <iosfwd>
#include <string>
#include <vector>

#include "drawgridse/grid/TDrawGridSE.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/using.h"

namespace dgse {
class TButton;
class TEditBtn;
class TRaSpinEdit;
}  // namespace dgse
class TDemoLabel;

// One event as the form saw it: its name, the cell (-1, -1 for the
// standalone controls) and the value it reported.
struct TDemoEvent {
  std::string Name;
  int Col = -1;
  int Row = -1;
  AnsiString Value;
};

class TDemoForm : public TForm {
public:
  // The rows of the record; the value of each sits in ValueCol.
  enum TDemoRow {
    drHeader,
    drPersonTitle,
    drName,
    drBorn,
    drRole,
    drNotes,
    drSettingsTitle,
    drCopies,
    drScale,
    drPrint,
    drPrinter,
    drRowCount
  };
  static constexpr int FieldCol = 0;
  static constexpr int ValueCol = 1;
  static constexpr int StyleCol = 2;

  explicit TDemoForm(TComponent* AOwner);

  TDrawGridSE* GetGrid() const { return FGrid; }
  TRaSpinEdit* GetSpinEdit() const { return FSpinEdit; }
  TEditBtn* GetEditBtn() const { return FEditBtn; }
  TButton* GetSaveButton() const { return FSaveButton; }

  // Commits the open editor into its cell (DeleteZellenKomponente), then
  // writes the listing of the stored values to the output stream and keeps
  // it for GetListing.
  void Save();
  AnsiString GetListing() const { return FListing; }
  // Where Save writes; null writes nowhere. Standard output at first.
  void SetOutput(std::ostream* Out) { FOut = Out; }

  // The group title at ARow is folded (its rows hidden).
  bool IsFolded(int ARow);
  const std::vector<TDemoEvent>& GetEvents() const { return FEvents; }
  int CountEvents(const std::string& Name) const;

private:
  void CreateGrid();
  void FillCells();
  void CreateSideControls();
  void WireGridEvents();

  void SetRowCells(int ARow, const char* Field, TCell& Value, const char* StyleName);
  void SetGroupTitle(int ARow, const char* Title);
  void SetFolded(int TitleRow, bool Folded);
  // The rows from under a title up to the next title (or the end).
  void GroupRows(int TitleRow, int& First, int& Last);

  // Adds an event to the list and to the label.
  void Report(const std::string& Name, int ACol, int ARow, const AnsiString& Value);
  void ReportCell(const std::string& Name, TObject* Sender, int ACol, int ARow);
  static AnsiString EditorValue(TObject* Sender);

  // The grid's events.
  void GroupTitleClick(TObject* Sender, TCell& Zelle, int ACol, int ARow, int State);
  void EllipseClick(TObject* Sender, TCell& Zelle, int ACol, int ARow);
  void SpinBound(const char* Name, TObject* Sender, int ACol, int ARow, double NewValue);
  void CellCommitted(TDrawGridSE* Grid, TCell& Zelle, int ACol, int ARow);

  AnsiString DescribeValue(const TCell& Cell) const;
  // The next of a few file names, for the "..." buttons.
  AnsiString NextFileName();

  TDrawGridSE* FGrid = nullptr;
  TDemoLabel* FEventLabel = nullptr;
  TDemoLabel* FListingLabel = nullptr;
  int FRepeats = 1;  // how often the newest event came in a row
  TRaSpinEdit* FSpinEdit = nullptr;
  TEditBtn* FEditBtn = nullptr;
  TButton* FSaveButton = nullptr;
  std::vector<TDemoEvent> FEvents;
  AnsiString FListing;
  std::ostream* FOut;
  int FNextFile = 0;
};
