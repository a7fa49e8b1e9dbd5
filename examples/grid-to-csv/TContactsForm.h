#pragma once
// TContactsForm: a grid of contacts with a cell of each editing style, and
// a Save button that writes the stored cells to a CSV file.
//
//   +--------------------------------------------------------------------+
//   | Id | Name    | Role      | Visits | Rate | Subscribed | Notes file |
//   |  1 | Ada     | Engineer  |      3 | 1.50 | [x]        | ada.txt    |
//   |  2 | ...                                                           |
//   +--------------------------------------------------------------------+
//   [ Save ]
//
// Id is read-only text, the heading row is text on the fixed colour; Name
// is an edit, Role a combo box, Visits an integer spin edit, Rate a decimal
// one, Subscribed a check box and Notes file an edit with a "..." button.
#include <string>

#include <drawgridse/grid/DrawGridSE.h>
#include <drawgridse/platform/controls/TForm.h>
#include <drawgridse/using.h>


namespace dgse {
class TButton;
}  // namespace dgse
class TContactsForm : public TForm {
public:
  enum TColumn { colId, colName, colRole, colVisits, colRate, colSubscribed, colNotes, colCount };
  static constexpr int kContacts = 3;

  TContactsForm(TComponent* AOwner, std::string CsvPath);

  TDrawGridSE* GetGrid() const { return FGrid; }
  TButton* GetSaveButton() const { return FSaveButton; }
  // Whether the last Save wrote the file.
  bool GetSaved() const { return FSaved; }

  // Commits the open editor into its cell, then writes every stored cell's
  // value (heading row first) to the CSV file.
  void Save();

private:
  void CreateGrid();
  void FillCells();
  void AddContact(int ARow, const char* Name, int Role, short Visits, double Rate, bool Subscribed);

  std::string FCsvPath;
  TDrawGridSE* FGrid = nullptr;
  TButton* FSaveButton = nullptr;
  bool FSaved = false;
};
