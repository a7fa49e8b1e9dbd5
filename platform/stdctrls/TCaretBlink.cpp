/*
 * Drives a caret's shown or hidden state from a repeating application timer and invalidates the
 * control at each change. Start, Stop and Restart pass through KillTimer or Start, so at most one
 * timer runs, and FTimerId doubles as the running flag.
 */
#include "drawgridse/platform/stdctrls/TCaretBlink.h"

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TControl.h"

namespace dgse {

TCaretBlink::~TCaretBlink() { KillTimer(); }

void TCaretBlink::Start() {
  KillTimer();
  FVisible = true;
  if (Application)
    FTimerId = Application->SetTimer(
        kBlinkMs, [this] { Toggle(); }, true, FControl);
  FControl->Invalidate();
}

void TCaretBlink::Stop() {
  KillTimer();
  FVisible = false;
  FControl->Invalidate();
}

void TCaretBlink::Restart() {
  if (GetRunning()) Start();
}

void TCaretBlink::Toggle() {
  FVisible = !FVisible;
  FControl->Invalidate();
}

void TCaretBlink::KillTimer() {
  // The id is cleared even when the application object is already gone, so GetRunning turns false.
  if (FTimerId != 0 && Application) Application->KillTimer(FTimerId);
  FTimerId = 0;
}

}  // namespace dgse
