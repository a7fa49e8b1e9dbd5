/*
 * Answers queries by asking the application on each call and stores only the cursor. Without an
 * application, sizes and counts are 0 and pointers null.
 */
#include "drawgridse/platform/controls/TScreen.h"

#include "drawgridse/platform/controls/TApplication.h"

namespace dgse {

void TScreen::SetCursor(TCursor Value) {
  if (FCursor == Value) return;
  FCursor = Value;
  if (Application) Application->UpdateCursor();
}

int TScreen::GetWidth() const { return Application ? Application->GetBackend()->GetScreenSize().x : 0; }
int TScreen::GetHeight() const { return Application ? Application->GetBackend()->GetScreenSize().y : 0; }

TWinControl* TScreen::GetActiveControl() const {
  return Application ? Application->GetFocusedControl() : nullptr;
}

TForm* TScreen::GetActiveForm() const { return Application ? Application->GetActiveForm() : nullptr; }

int TScreen::GetFormCount() const {
  if (!Application) return 0;
  int n = 0;
  for (const TControlRef& ref : Application->GetForms())
    if (ref) ++n;
  return n;
}

// Index counts live forms only: with a destroyed form between two live ones, 1 gives the last. A
// negative or too large Index gives null.
TForm* TScreen::GetForms(int Index) const {
  if (!Application) return nullptr;
  for (const TControlRef& ref : Application->GetForms())
    if (ref && Index-- == 0) return ref.As<TForm>();
  return nullptr;
}

}  // namespace dgse
