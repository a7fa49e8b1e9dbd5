// The contacts form: the grid's cells, one style per column, and Save.
#include "TContactsForm.h"

#include <drawgridse/platform/core/SysUtils.h>
#include <drawgridse/platform/core/TStringList.h>
#include <drawgridse/platform/stdctrls/TButton.h>
#include <drawgridse/using.h>
#include "TCsvFile.h"

namespace {

constexpr int kRowHeight = 22;
const char* const kHeadings[] = {"Id", "Name", "Role", "Visits", "Rate", "Subscribed", "Notes file"};
const int kWidths[] = {36, 130, 110, 64, 64, 90, 110};
const char* const kRoles[] = {"Engineer", "Writer", "Mathematician"};

// A cell's value as the host reads it: the field that holds it depends on
// the style (the editors write their value back there when the cell is
// left).
std::string CellValue(const TCell& Cell) {
  switch (Cell.Style) {
    case stSpinEdit:
      return Cell.CommaShow ? FloatToStrF(Cell.CommaPosition, ffFixed, 15, Cell.CommaPostDecimalMax).ToStdString()
                            : std::to_string(Cell.Position);
    case stCheckBox: return Cell.Checked ? "yes" : "no";
    case stComboBox:  // Text follows ItemIndex; ItemIndex says which item
    default: return Cell.Text.ToStdString();
  }
}

}  // namespace

TContactsForm::TContactsForm(TComponent* AOwner, std::string CsvPath)
    : TForm(AOwner), FCsvPath(std::move(CsvPath)) {
  SetCaption("Contacts");
  SetBounds(100, 80, 640, 190);
  CreateGrid();
  FillCells();

  FSaveButton = new TButton(this);
  FSaveButton->SetParent(this);
  FSaveButton->SetBounds(8, FGrid->GetTop() + FGrid->GetHeight() + 10, 90, 28);
  FSaveButton->SetCaption("Save");
  FSaveButton->OnClick = [this](TObject*) { Save(); };
}

void TContactsForm::CreateGrid() {
  FGrid = new TDrawGridSE(this);
  FGrid->SetParent(this);
  FGrid->SetColCount(colCount);
  FGrid->SetRowCount(kContacts + 1);
  FGrid->SetFixedCols(0);
  FGrid->SetFixedRows(1);
  FGrid->SetDefaultRowHeight(kRowHeight);
  FGrid->SetScrollBars(ssNone);
  int width = 4;
  for (int col = 0; col < colCount; ++col) {
    FGrid->SetColWidths(col, kWidths[col]);
    width += kWidths[col] + FGrid->GetGridLineWidth();
  }
  FGrid->SetBounds(8, 8, width, (kContacts + 1) * (kRowHeight + FGrid->GetGridLineWidth()) + 4);
}

void TContactsForm::FillCells() {
  TCell heading;
  heading.Style = stText;
  heading.Selectable = false;
  for (int col = 0; col < colCount; ++col) {
    heading.Text = kHeadings[col];
    FGrid->SetCell(col, 0, &heading);
  }
  AddContact(1, "Ada", 0, 3, 1.5, true);
  AddContact(2, "Mary", 1, 0, 0.75, false);
  AddContact(3, "Emmy", 2, 12, 2.0, false);
}

void TContactsForm::AddContact(int ARow, const char* Name, int Role, short Visits, double Rate, bool Subscribed) {
  TCell id;
  id.Style = stReadOnlyText;
  id.Text = AnsiString(ARow);
  FGrid->SetCell(colId, ARow, &id);

  TCell name;
  name.Style = stEdit;
  name.Text = Name;
  name.MaxLength = 40;
  FGrid->SetCell(colName, ARow, &name);

  TCell role;  // SetCell takes the text from the chosen item
  role.Style = stComboBox;
  for (const char* r : kRoles) role.Items->Add(r);
  role.ItemIndex = Role;
  FGrid->SetCell(colRole, ARow, &role);

  TCell visits;
  visits.Style = stSpinEdit;
  visits.Min = 0;
  visits.Max = 99;
  visits.Position = Visits;
  visits.Text = AnsiString(static_cast<int>(Visits));
  FGrid->SetCell(colVisits, ARow, &visits);

  TCell rate;
  rate.Style = stSpinEdit;
  rate.CommaShow = true;
  rate.CommaMin = 0.0;
  rate.CommaMax = 5.0;
  rate.CommaPostDecimalMax = 2;
  rate.CommaPosition = Rate;
  rate.Text = FloatToStrF(Rate, ffFixed, 15, 2);
  FGrid->SetCell(colRate, ARow, &rate);

  TCell subscribed;
  subscribed.Style = stCheckBox;
  subscribed.Checked = Subscribed;
  FGrid->SetCell(colSubscribed, ARow, &subscribed);

  TCell notes;
  notes.Style = stEllipseEdit;
  notes.Text = LowerCase(Name) + ".txt";
  FGrid->SetCell(colNotes, ARow, &notes);
}

void TContactsForm::Save() {
  // Until its cell is left the open editor holds the new value and the
  // stored cell the old one: commit it first.
  FGrid->DeleteZellenKomponente();
  TCsvFile csv;
  for (int row = 0; row < FGrid->GetRowCount(); ++row) {
    std::vector<std::string> fields;
    for (int col = 0; col < FGrid->GetColCount(); ++col) fields.push_back(CellValue(*FGrid->GetCell(col, row)));
    csv.AddRecord(fields);
  }
  FSaved = csv.Write(FCsvPath);
  SetCaption(FSaved ? AnsiString("Contacts - saved to ") + FCsvPath.c_str() : AnsiString("Contacts - not saved"));
}
