/*
 * Forwards capture calls to the application, which holds the state; without one, reads give null
 * and writes do nothing.
 */
#include "drawgridse/platform/controls/TMouse.h"

#include "drawgridse/platform/controls/TApplication.h"

namespace dgse {

TControl* TMouse::GetCapture() const { return Application ? Application->GetCaptureControl() : nullptr; }

void TMouse::SetCapture(TControl* Control) {
  if (Application) Application->SetCaptureControl(Control);
}

}  // namespace dgse
