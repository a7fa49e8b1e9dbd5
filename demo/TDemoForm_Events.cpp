// The demo form's handlers: every grid event it shows goes through Report
// into the event list (GetEvents) and the label under the grid.
//
//   editor change / click  -> ReportCell (the editor's value: the stored
//                             cell still holds the old one)
//   "..." clicked           -> EllipseClick -> TakeFileName: a new file name
//                             in the editor (which reports its own change),
//                             the focus back in its edit
//   spin past a bound       -> SpinBound
//   group box clicked       -> GroupTitleClick -> SetFolded
//   editor removed          -> CellCommitted (the stored value)
//   a paste or cut changed a cell -> ReportCell with the grid as Sender:
//                             the stored value
//   a pasted value refused  -> PasteRejected
//   Save                    -> DeleteZellenKomponente -> listing
#include <ostream>
#include <vector>

#include "demo/TDemoForm.h"
#include "demo/TDemoLabel.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "drawgridse/platform/stdctrls/TCustomCheckBox.h"
#include "drawgridse/using.h"

void TDemoForm::WireGridEvents() {
  FGrid->OnEditChange = [this](TObject* Sender, TCell& Zelle, int ACol, int ARow) {
    ReportCell("OnEditChange", Sender, Zelle, ACol, ARow);
  };
  FGrid->OnComboBoxChange = [this](TObject* Sender, TCell& Zelle, int ACol, int ARow) {
    ReportCell("OnComboBoxChange", Sender, Zelle, ACol, ARow);
  };
  FGrid->OnEllipseEditChange = [this](TObject* Sender, TCell& Zelle, int ACol, int ARow) {
    ReportCell("OnEllipseEditChange", Sender, Zelle, ACol, ARow);
  };
  FGrid->OnSpinEditChange = [this](TObject* Sender, TCell& Zelle, int ACol, int ARow) {
    ReportCell("OnSpinEditChange", Sender, Zelle, ACol, ARow);
  };
  FGrid->OnCheckBoxClick = [this](TObject* Sender, TCell& Zelle, int ACol, int ARow) {
    ReportCell("OnCheckBoxClick", Sender, Zelle, ACol, ARow);
  };
  FGrid->OnEllipseClick = TCellEvent(this, &TDemoForm::EllipseClick);
  FGrid->OnGroupTitleClick = TGroupTitleClickEvent(this, &TDemoForm::GroupTitleClick);
  FGrid->OnSpinEditOverflow = [this](TDrawGridSE*, TObject* Sender, TCell&, int ACol, int ARow, double NewValue) {
    SpinBound("OnSpinEditOverflow", Sender, ACol, ARow, NewValue);
  };
  FGrid->OnSpinEditUnderflow = [this](TDrawGridSE*, TObject* Sender, TCell&, int ACol, int ARow,
                                      double NewValue) {
    SpinBound("OnSpinEditUnderflow", Sender, ACol, ARow, NewValue);
  };
  FGrid->OnDeleteCellComponent = TDeleteCellComponentEvent(this, &TDemoForm::CellCommitted);
  FGrid->OnPasteRejected = TPasteRejectedEvent(this, &TDemoForm::PasteRejected);
}

// --- Reporting -------------------------------------------------------------------

// An event that comes again for the same cell (a key typed after another)
// takes the place of its line, with the count, so that the list keeps room
// for the others.
void TDemoForm::Report(const std::string& Name, int ACol, int ARow, const AnsiString& Value) {
  const bool again = !FEvents.empty() && FEvents.back().Name == Name && FEvents.back().Col == ACol &&
                     FEvents.back().Row == ARow;
  FRepeats = again ? FRepeats + 1 : 1;
  FEvents.push_back(TDemoEvent{Name, ACol, ARow, Value});
  AnsiString line(Name);
  if (ACol >= 0) line += AnsiString(" (") + ACol + "," + ARow + ")";
  if (!Value.IsEmpty()) line += AnsiString(": ") + Value;
  if (FRepeats > 1) line += AnsiString("  (") + FRepeats + " times)";
  if (again) FEventLabel->ReplaceLastLine(line);
  else FEventLabel->AddLine(line);
}

void TDemoForm::ReportCell(const std::string& Name, TObject* Sender, const TCell& Zelle, int ACol, int ARow) {
  Report(Name, ACol, ARow, Sender == FGrid ? DescribeValue(Zelle) : EditorValue(Sender));
}

int TDemoForm::CountEvents(const std::string& Name) const {
  int n = 0;
  for (const TDemoEvent& e : FEvents) n += e.Name == Name;
  return n;
}

// The value an editor shows now.
AnsiString TDemoForm::EditorValue(TObject* Sender) {
  if (auto* check = dynamic_cast<TCustomCheckBox*>(Sender)) return check->GetChecked() ? "checked" : "unchecked";
  if (auto* control = dynamic_cast<TControl*>(Sender)) return AnsiString("\"") + control->GetText() + "\"";
  return AnsiString();
}

AnsiString TDemoForm::NextFileName() {
  static const char* const names[] = {"chapter-1.txt", "chapter-2.txt", "appendix.txt"};
  const char* name = names[FNextFile];
  FNextFile = (FNextFile + 1) % 3;
  return name;
}

// --- Grid events -------------------------------------------------------------------

// A "..." button stands for a file chooser; the demo picks the next name.
void TDemoForm::EllipseClick(TObject* Sender, TCell& Zelle, int ACol, int ARow) {
  ReportCell("OnEllipseClick", Sender, Zelle, ACol, ARow);
  if (auto* editor = dynamic_cast<TEditBtn*>(Sender)) TakeFileName(editor);
}

// As a file chooser closing would: the name in the edit, and the focus back
// from the button to the edit, the caret after the name, so that typing
// goes on there.
void TDemoForm::TakeFileName(TEditBtn* Editor) {
  TControlRef alive(Editor);
  Editor->SetText(NextFileName());
  if (!alive || !Editor->CanFocus()) return;
  Editor->SetFocus();
  if (TDrawGridSEEdit* edit = alive ? Editor->GetEdit() : nullptr) edit->SetSelStart(edit->GetText().Length());
}

void TDemoForm::GroupTitleClick(TObject*, TCell& Zelle, int ACol, int ARow, int) {
  const bool fold = !IsFolded(ARow);
  SetFolded(ARow, fold);
  Report("OnGroupTitleClick", ACol, ARow, Zelle.Text + (fold ? " folded" : " unfolded"));
}

void TDemoForm::SpinBound(const char* Name, TObject*, int ACol, int ARow, double NewValue) {
  Report(Name, ACol, ARow, FloatToStr(NewValue));
}

void TDemoForm::CellCommitted(TDrawGridSE*, TCell& Zelle, int ACol, int ARow) {
  Report("OnDeleteCellComponent", ACol, ARow, DescribeValue(Zelle));
}

void TDemoForm::PasteRejected(TDrawGridSE*, TCell&, int ACol, int ARow, const AnsiString& Value,
                              TPasteRejection Reason) {
  static const char* const reasons[] = {"outside the grid", "not editable", "disabled",     "read-only",
                                        "too long",         "no number",    "no such item", "no yes or no"};
  Report("OnPasteRejected", ACol, ARow, AnsiString("\"") + Value + "\" " + reasons[Reason]);
}

// --- Save ------------------------------------------------------------------------

AnsiString TDemoForm::DescribeValue(const TCell& Cell) const {
  // A folded cell keeps its own style aside while it shows as plain text.
  const auto style = Cell.UserFlag ? static_cast<TCellStyle>(Cell.UserData1) : Cell.Style;
  switch (style) {
    case stComboBox: {
      AnsiString text = AnsiString("\"") + Cell.Text + "\"";
      if (Cell.ItemIndex >= 0 && Cell.ItemIndex < static_cast<int>(Cell.WertList.size()))
        text += AnsiString(" (value ") + Cell.WertList.begin()[Cell.ItemIndex].Wert + ")";
      return text;
    }
    case stSpinEdit:
      if (Cell.CommaShow)
        return AnsiString("\"") + Cell.Text + "\" (" +
               FloatToStrF(Cell.CommaPosition, ffFixed, 15, Cell.CommaPostDecimalMax) + ")";
      return AnsiString(static_cast<int>(Cell.Position));
    case stCheckBox: return Cell.Checked ? "checked" : "unchecked";
    default: return AnsiString("\"") + Cell.Text + "\"";
  }
}

void TDemoForm::Save() {
  FGrid->DeleteZellenKomponente();
  AnsiString listing("Stored cells:\n");
  std::vector<AnsiString> lines;
  for (int row = FGrid->GetFixedRows(); row < FGrid->GetRowCount(); ++row) {
    const TCell* field = FGrid->GetCell(FieldCol, row);
    const TCell* value = FGrid->GetCell(ValueCol, row);
    if (!field || !value || field->Style == stGroupTitle) continue;
    AnsiString name = field->Text;
    while (name.Length() < 12) name += ' ';
    listing += AnsiString("  ") + name + DescribeValue(*value) + "\n";
    lines.push_back(field->Text + ": " + DescribeValue(*value));
  }
  FListing = listing;
  FListingLabel->SetLines(lines);
  if (FOut) *FOut << listing.c_str() << std::flush;
  Report("Save", -1, -1, AnsiString("stored cells listed"));
}
