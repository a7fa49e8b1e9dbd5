#include "platform/controls/TMouse.h"

#include "platform/controls/TApplication.h"

TControl* TMouse::GetCapture() const { return Application ? Application->GetCaptureControl() : nullptr; }

void TMouse::SetCapture(TControl* Control) {
  if (Application) Application->SetCaptureControl(Control);
}
