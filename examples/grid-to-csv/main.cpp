// grid_to_csv: a host of the installed DrawGridSE package. A form with a
// grid of contacts and a Save button that writes the stored cells to a CSV
// file (the first argument, else contacts.csv).
//
// With a display the form opens in a window: edit, press Save, close it.
// Headless (no display, or DGSE_BACKEND=headless) it plays a short script
// through the toolkit's TestInput, the way a host's own tests can: it
// appends to the first name, picks the next role, ticks the check box,
// clicks Save while the check box is still open and ends: 0 when the file
// was written and nothing went wrong on the way, 1 when not.
#include <iostream>
#include <string>

#include <drawgridse/editors/TDrawGridSECheckBox.h>
#include <drawgridse/platform/controls/TApplication.h>
#include <drawgridse/platform/controls/TestInput.h>
#include <drawgridse/platform/core/DrawGridSEVersion.h>
#include <drawgridse/platform/stdctrls/TButton.h>
#include <drawgridse/using.h>
#include "TContactsForm.h"

namespace {

TPoint CellCentre(TContactsForm* Form, int ACol, int ARow) {
  TDrawGridSE* grid = Form->GetGrid();
  const TRect r = grid->CellRect(ACol, ARow);
  const TPoint origin = grid->GetClientFormOffset();
  return TPoint(origin.x + (r.Left + r.Right) / 2, origin.y + (r.Top + r.Bottom) / 2);
}

void ClickCell(TContactsForm* Form, int ACol, int ARow) {
  const TPoint p = CellCentre(Form, ACol, ARow);
  TestInput::Click(Form, p.x, p.y);
}

void ClickControl(TContactsForm* Form, TControl* Control) {
  const TPoint p = Control->GetFormOffset();
  TestInput::Click(Form, p.x + Control->GetWidth() / 2, p.y + Control->GetHeight() / 2);
}

// What a user would do, step by step; false with a message when a step
// did not open what it should.
bool PlayScript(TContactsForm* Form) {
  // Anything the loop caught (a handler's exception, a bitmap that would
  // not load) fails the script, as it would a host's own test.
  std::string reported;
  Application->OnException = [&reported](TObject*, Exception* E) {
    if (reported.empty()) reported = E->GetMessage().ToStdString();
  };
  Form->Show();
  Application->ProcessMessages();

  ClickCell(Form, TContactsForm::colName, 1);  // the edit opens over the cell
  TestInput::PressKey(Form, VK_END);
  TestInput::TypeText(Form, " Lovelace");

  ClickCell(Form, TContactsForm::colRole, 2);  // the combo box: the next role
  TestInput::PressKey(Form, VK_DOWN);

  ClickCell(Form, TContactsForm::colSubscribed, 3);  // the check box opens ...
  TDrawGridSECheckBox* box = Form->GetGrid()->GetCheckBox();
  if (!box) {
    std::cerr << "grid_to_csv: the Subscribed cell opened no check box\n";
    return false;
  }
  ClickControl(Form, box);  // ... and a click ticks it

  ClickControl(Form, Form->GetSaveButton());
  if (!reported.empty()) {
    std::cerr << "grid_to_csv: the application reported: " << reported << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string csvPath = argc > 1 ? argv[1] : "contacts.csv";
  std::cout << "grid_to_csv with DrawGridSE " << DrawGridSEVersion() << std::endl;

  Application->Initialize();
  TContactsForm* form = new TContactsForm(Application, csvPath);
  Application->SetMainForm(form);

  int result = 0;
  if (Application->GetBackend()->IsHeadless()) {
    result = PlayScript(form) && form->GetSaved() ? 0 : 1;
  } else {
    Application->Run();
  }
  if (form->GetSaved()) std::cout << "saved " << csvPath << std::endl;
  delete form;
  Application->SetBackend(nullptr);
  return result;
}
