#pragma once
// TScreen: the global `Screen`: its size, the application-wide cursor (a
// value other than crDefault overrides every control's Cursor, as
// crHourGlass does in the original), the focused control and active form.
#include "drawgridse/platform/backends/Cursors.h"

namespace dgse {

class TForm;
class TWinControl;

class TScreen {
public:
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor Value);
  int GetWidth() const;
  int GetHeight() const;
  TWinControl* GetActiveControl() const;
  TForm* GetActiveForm() const;
  int GetFormCount() const;
  TForm* GetForms(int Index) const;

private:
  TCursor FCursor = 0;
};

extern TScreen* Screen;

}  // namespace dgse
