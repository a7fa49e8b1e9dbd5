// The demo form: its controls, the record in the grid, and folding.
// The event handlers and the listing of Save are in TDemoForm_Events.cpp.
//
//   TDemoForm()   CreateGrid (counts, sizes) -> FillCells (one SetCell per
//                 cell, every style) -> CreateSideControls (standalone spin
//                 edit and edit with button, Save, the event list) ->
//                 WireGridEvents
//   group title clicked -> GroupTitleClick -> SetFolded: [folding: an open
//                 editor committed] -> row heights 0 or back, styles parked
//                 in UserData1 or given back
#include "demo/TDemoForm.h"

#include <iostream>

#include "demo/TDemoLabel.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "drawgridse/platform/core/TStringList.h"
#include "drawgridse/platform/graphics/TFont.h"
#include "drawgridse/platform/stdctrls/TButton.h"
#include "drawgridse/platform/stdctrls/TCheckBox.h"
#include "drawgridse/platform/stdctrls/TComboBox.h"
#include "drawgridse/using.h"

namespace {

constexpr int kFieldWidth = 110;
constexpr int kValueWidth = 190;
constexpr int kStyleWidth = 112;
constexpr int kMargin = 8;
constexpr int kSideLeft = 456;

// A combo box's height with Font: its row takes that height while its
// editor is open, so every row has it, and opening the combo moves nothing.
int ComboBoxHeight(TFont* Font) {
  auto* combo = new TComboBox(nullptr);
  combo->SetFont(Font);
  const int height = combo->GetHeight();
  delete combo;
  return height;
}

}  // namespace

TDemoForm::TDemoForm(TComponent* AOwner) : TForm(AOwner), FOut(&std::cout) {
  SetCaption("DrawGridSE demo");
  SetBounds(80, 60, 760, 470);
  CreateGrid();
  FillCells();
  CreateSideControls();
  WireGridEvents();
}

// --- Layout ------------------------------------------------------------------

void TDemoForm::CreateGrid() {
  FGrid = new TDrawGridSE(this);
  FGrid->SetParent(this);
  FGrid->SetColCount(3);
  FGrid->SetRowCount(drRowCount);
  FGrid->SetFixedCols(0);
  FGrid->SetFixedRows(1);
  FRowHeight = ComboBoxHeight(FGrid->GetFont());
  FGrid->SetDefaultRowHeight(FRowHeight);
  FGrid->SetColWidths(FieldCol, kFieldWidth);
  FGrid->SetColWidths(ValueCol, kValueWidth);
  FGrid->SetColWidths(StyleCol, kStyleWidth);
  // The client area holds every column and row with its grid line; the
  // single border adds two pixels on each side.
  const int line = FGrid->GetGridLineWidth();
  const int width = kFieldWidth + kValueWidth + kStyleWidth + 3 * line + 4;
  const int height = drRowCount * (FRowHeight + line) + 4;
  FGrid->SetBounds(kMargin, kMargin, width, height);
  FGrid->SetScrollBars(ssNone);
}

void TDemoForm::CreateSideControls() {
  const int labelHeight = 18;
  auto* spinLabel = new TDemoLabel(this);
  spinLabel->SetParent(this);
  spinLabel->SetBounds(kSideLeft, kMargin, 200, labelHeight);
  spinLabel->SetLine("TRaSpinEdit, standalone:");

  FSpinEdit = new TRaSpinEdit(this);
  FSpinEdit->SetParent(this);
  FSpinEdit->SetBounds(kSideLeft, kMargin + labelHeight + 2, 120, 24);
  FSpinEdit->SetMin(0);
  FSpinEdit->SetMax(10);
  FSpinEdit->SetPosition(3);
  FSpinEdit->OnChange = [this](TObject* Sender) { Report("TRaSpinEdit.OnChange", -1, -1, EditorValue(Sender)); };
  FSpinEdit->OnOverflow = [this](TObject*, double NewValue) {
    Report("TRaSpinEdit.OnOverflow", -1, -1, FloatToStr(NewValue));
  };
  FSpinEdit->OnUnderflow = [this](TObject*, double NewValue) {
    Report("TRaSpinEdit.OnUnderflow", -1, -1, FloatToStr(NewValue));
  };

  const int editBtnTop = kMargin + 2 * labelHeight + 40;
  auto* editBtnLabel = new TDemoLabel(this);
  editBtnLabel->SetParent(this);
  editBtnLabel->SetBounds(kSideLeft, editBtnTop - labelHeight - 2, 200, labelHeight);
  editBtnLabel->SetLine("TEditBtn, standalone:");

  FEditBtn = new TEditBtn(this);
  FEditBtn->SetParent(this);
  FEditBtn->SetBounds(kSideLeft, editBtnTop, 200, 24);
  FEditBtn->SetText("report.txt");
  FEditBtn->OnChange = [this](TObject* Sender) { Report("TEditBtn.OnChange", -1, -1, EditorValue(Sender)); };
  FEditBtn->OnClick = [this](TObject* Sender) {
    Report("TEditBtn.OnClick", -1, -1, EditorValue(Sender));
    TakeFileName(static_cast<TEditBtn*>(Sender));
  };

  FKeyModelBox = new TCheckBox(this);
  FKeyModelBox->SetParent(this);
  FKeyModelBox->SetBounds(kSideLeft, editBtnTop + 34, 200, 20);
  FKeyModelBox->SetCaption("Spreadsheet keys");
  FKeyModelBox->OnClick = [this](TObject*) {
    const bool spreadsheet = FKeyModelBox->GetChecked();
    FGrid->SetKeyboardModel(spreadsheet ? kmSpreadsheet : kmClassic);
    Report("KeyboardModel", -1, -1, spreadsheet ? "spreadsheet" : "classic");
  };

  FSaveButton = new TButton(this);
  FSaveButton->SetParent(this);
  FSaveButton->SetBounds(kSideLeft, editBtnTop + 64, 90, 28);
  FSaveButton->SetCaption("Save");
  FSaveButton->OnClick = [this](TObject*) { Save(); };

  FListingLabel = new TDemoLabel(this);
  FListingLabel->SetParent(this);
  const int listingTop = FSaveButton->GetTop() + FSaveButton->GetHeight() + 12;
  FListingLabel->SetBounds(kSideLeft, listingTop, GetClientWidth() - kSideLeft - kMargin,
                           GetClientHeight() - listingTop - kMargin);
  FListingLabel->SetTitle("Stored at the last Save:");
  FListingLabel->SetMaxLines(FListingLabel->LinesThatFit());

  FEventLabel = new TDemoLabel(this);
  FEventLabel->SetParent(this);
  const int top = FGrid->GetTop() + FGrid->GetHeight() + 10;
  FEventLabel->SetBounds(kMargin, top, FGrid->GetWidth(), GetClientHeight() - top - kMargin);
  FEventLabel->SetColor(clWindow);
  FEventLabel->SetFramed(true);
  FEventLabel->SetTitle("Events (newest last):");
  FEventLabel->SetMaxLines(FEventLabel->LinesThatFit());
}

// --- The record ----------------------------------------------------------------

void TDemoForm::FillCells() {
  TCell heading;
  heading.Style = stText;
  heading.Selectable = false;
  const char* headings[] = {"Field", "Value", "Style"};
  for (int col = FieldCol; col <= StyleCol; ++col) {
    heading.Text = headings[col];
    FGrid->SetCell(col, drHeader, &heading);
  }

  SetGroupTitle(drPersonTitle, "Person");
  TCell name;
  name.Style = stEdit;
  name.Text = "Ada";
  name.MaxLength = 40;
  SetRowCells(drName, "Name", name, "edit");

  TCell born;
  born.Style = stReadOnlyText;
  born.Text = "10 December 1815";
  SetRowCells(drBorn, "Born", born, "read-only text");

  TCell role;
  role.Style = stComboBox;
  role.AddObject("Mathematician", 10);
  role.AddObject("Writer", 20);
  role.AddObject("Engineer", 30);
  role.AddObjectItemIndex(10);
  SetRowCells(drRole, "Role", role, "combo box");

  TCell notes;
  notes.Style = stEllipseEdit;
  notes.Text = "notes.txt";
  SetRowCells(drNotes, "Notes file", notes, "edit, \"...\"");

  SetGroupTitle(drSettingsTitle, "Settings");
  TCell copies;
  copies.Style = stSpinEdit;
  copies.Min = 1;
  copies.Max = 5;
  copies.Position = 4;
  copies.Text = "4";
  SetRowCells(drCopies, "Copies", copies, "spin, integer");

  TCell scale;
  scale.Style = stSpinEdit;
  scale.CommaShow = true;
  scale.CommaMin = 0.5;
  scale.CommaMax = 2.0;
  scale.CommaPostDecimalMax = 2;
  scale.CommaPosition = 1.25;
  scale.Text = FloatToStrF(scale.CommaPosition, ffFixed, 15, 2);
  SetRowCells(drScale, "Scale", scale, "spin, decimal");

  TCell print;
  print.Style = stCheckBox;
  print.Text = "double-sided";
  SetRowCells(drPrint, "Print", print, "check box");

  TCell printer;
  printer.Style = stText;
  printer.Text = "Office, 2nd floor";
  printer.Selectable = false;
  SetRowCells(drPrinter, "Printer", printer, "fixed text");

  // Text is UTF-8: every script shows, each from a font that has it.
  TCell greeting;
  greeting.Style = stEdit;
  greeting.Text = kGreeting;
  greeting.MaxLength = 40;
  greeting.Hint = "Greek, Cyrillic, Chinese, Arabic and an emoji";
  greeting.ShowHint = true;
  SetRowCells(drGreeting, "Greeting", greeting, "edit, any script");
}

void TDemoForm::SetRowCells(int ARow, const char* Field, TCell& Value, const char* StyleName) {
  // Labels are plain text: Tab passes over them, and a click stays where it was.
  TCell label;
  label.Style = stText;
  label.Selectable = false;
  label.Text = Field;
  FGrid->SetCell(FieldCol, ARow, &label);
  FGrid->SetCell(ValueCol, ARow, &Value);
  label.Text = StyleName;
  label.ParentFont = false;
  label.Font->Assign(FGrid->GetFont());
  label.Font->SetColor(clGray);
  FGrid->SetCell(StyleCol, ARow, &label);
}

void TDemoForm::SetGroupTitle(int ARow, const char* Title) {
  TCell title;
  title.Style = stGroupTitle;
  title.Text = Title;
  title.GroupState = 2;  // the minus box: unfolded
  FGrid->SetCell(FieldCol, ARow, &title);
  TCell band;
  band.Style = stText;
  band.Selectable = false;
  FGrid->SetCell(ValueCol, ARow, &band);
  FGrid->SetCell(StyleCol, ARow, &band);
}

// --- Folding -------------------------------------------------------------------

void TDemoForm::GroupRows(int TitleRow, int& First, int& Last) {
  First = TitleRow + 1;
  Last = TitleRow;
  for (int row = First; row < FGrid->GetRowCount(); ++row) {
    const TCell* cell = FGrid->GetCell(FieldCol, row);
    if (!cell || cell->Style == stGroupTitle) break;
    Last = row;
  }
}

bool TDemoForm::IsFolded(int ARow) {
  const TCell* title = FGrid->GetCell(FieldCol, ARow);
  return title && title->Style == stGroupTitle && title->GroupState == 1;
}

// An editor still open is committed before rows fold: its cell is about to
// lose its height and, parked as plain text, the style its value is for, so
// the grid would take nothing from it afterwards.
void TDemoForm::SetFolded(int TitleRow, bool Folded) {
  if (!FGrid->GetCell(FieldCol, TitleRow) || IsFolded(TitleRow) == Folded) return;
  int activeCol = 0;
  int activeRow = 0;
  if (Folded && FGrid->GetActiveCell(activeCol, activeRow)) FGrid->DeleteZellenKomponente();
  TCell* title = FGrid->GetCell(FieldCol, TitleRow);
  if (!title) return;
  title->GroupState = Folded ? 1 : 2;
  int first = 0;
  int last = 0;
  GroupRows(TitleRow, first, last);
  for (int row = first; row <= last; ++row) {
    FGrid->SetRowHeights(row, Folded ? 0 : FRowHeight);
    for (int col = 0; col < FGrid->GetColCount(); ++col) {
      TCell* cell = FGrid->GetCell(col, row);
      if (!cell) continue;
      if (Folded && !cell->UserFlag) {
        cell->UserData1 = cell->Style;
        cell->UserFlag = true;
        cell->Style = stText;
      } else if (!Folded && cell->UserFlag) {
        cell->Style = static_cast<TCellStyle>(cell->UserData1);
        cell->UserFlag = false;
      }
    }
  }
  FGrid->Invalidate();
}
