#pragma once
// TDemoForm: the demo's one window. A TDrawGridSE shows a small record in
// two groups with a cell of every style; a list below it shows the events
// as they fire; a standalone TRaSpinEdit and TEditBtn sit beside the grid,
// a check box switches the grid between its classic and its spreadsheet
// keys, and a "Save" button commits the open editor and lists the stored
// cells (on the form and on the output stream).
//
//   +--------------------------------------------+----------------------+
//   | grid: Field       | Value        | Style   | TRaSpinEdit [3  |^v] |
//   |   [-] Person                               | TEditBtn [.....|...] |
//   |       Name        | Ada          | edit    | [x] Spreadsheet keys |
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
class TCheckBox;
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
    drGreeting,
    drRowCount
  };
  static constexpr int FieldCol = 0;
  static constexpr int ValueCol = 1;
  static constexpr int StyleCol = 2;
  // The greeting row's text, in five scripts (UTF-8): Γειά Привет 你好 مرحبا 👋
  static constexpr const char* kGreeting =
      "\xCE\x93\xCE\xB5\xCE\xB9\xCE\xAC \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 "
      "\xE4\xBD\xA0\xE5\xA5\xBD \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xF0\x9F\x91\x8B";

  explicit TDemoForm(TComponent* AOwner);

  TDrawGridSE* GetGrid() const { return FGrid; }
  TRaSpinEdit* GetSpinEdit() const { return FSpinEdit; }
  TEditBtn* GetEditBtn() const { return FEditBtn; }
  TButton* GetSaveButton() const { return FSaveButton; }
  // Checked: the grid's spreadsheet keys (KeyboardModel kmSpreadsheet).
  TCheckBox* GetKeyModelBox() const { return FKeyModelBox; }

  // Commits the open editor into its cell (DeleteZellenKomponente), then
  // writes the listing of the stored values to the output stream and keeps
  // it for GetListing.
  void Save();
  AnsiString GetListing() const { return FListing; }
  // Where Save writes; null writes nowhere. Standard output at first.
  void SetOutput(std::ostream* Out) { FOut = Out; }

  // A value cell's stored value as the listing shows it: "text", "text"
  // (value n) for a combo box, the position of an integer spin edit, the
  // text and number of a decimal one, checked or unchecked.
  AnsiString DescribeValue(const TCell& Cell) const;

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
  // The editor's value, or the stored cell's when the grid itself changed
  // it (a paste or a cut: Sender is the grid).
  void ReportCell(const std::string& Name, TObject* Sender, const TCell& Zelle, int ACol, int ARow);
  static AnsiString EditorValue(TObject* Sender);

  // The grid's events.
  void GroupTitleClick(TObject* Sender, TCell& Zelle, int ACol, int ARow, int State);
  void EllipseClick(TObject* Sender, TCell& Zelle, int ACol, int ARow);
  void SpinBound(const char* Name, TObject* Sender, int ACol, int ARow, double NewValue);
  void CellCommitted(TDrawGridSE* Grid, TCell& Zelle, int ACol, int ARow);
  void PasteRejected(TDrawGridSE* Grid, TCell& Zelle, int ACol, int ARow, const AnsiString& Value,
                     TPasteRejection Reason);

  // The next of a few file names, for the "..." buttons.
  AnsiString NextFileName();
  // A "..." button's work: the next name in Editor, the focus in its edit.
  void TakeFileName(TEditBtn* Editor);

  TDrawGridSE* FGrid = nullptr;
  TDemoLabel* FEventLabel = nullptr;
  TDemoLabel* FListingLabel = nullptr;
  int FRepeats = 1;  // how often the newest event came in a row
  TRaSpinEdit* FSpinEdit = nullptr;
  TEditBtn* FEditBtn = nullptr;
  TButton* FSaveButton = nullptr;
  TCheckBox* FKeyModelBox = nullptr;
  std::vector<TDemoEvent> FEvents;
  AnsiString FListing;
  std::ostream* FOut;
  int FNextFile = 0;
  int FRowHeight = 0;  // every row's: the combo box's height
};
