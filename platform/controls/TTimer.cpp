/*
 * Keeps at most one repeating timer registered with the application, which UpdateTimer cancels and
 * sets afresh when Enabled or Interval really changes.
 */
#include "drawgridse/platform/controls/TTimer.h"

#include "drawgridse/platform/controls/TApplication.h"

namespace dgse {

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) { UpdateTimer(); }

TTimer::~TTimer() {
  if (FTimerId && Application) Application->KillTimer(FTimerId);
}

void TTimer::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  UpdateTimer();
}

void TTimer::SetInterval(Cardinal Value) {
  if (FInterval == Value) return;
  FInterval = Value;
  UpdateTimer();
}

void TTimer::Timer() { OnTimer(this); }

void TTimer::UpdateTimer() {
  if (!Application) return;
  // The old timer goes first, since overwriting FTimerId would leave it firing with no id to stop
  // it by.
  if (FTimerId) Application->KillTimer(FTimerId);
  FTimerId = 0;
  // As in the original, an interval of 0 stops the timer.
  if (FEnabled && FInterval > 0)
    FTimerId = Application->SetTimer(
        static_cast<int>(FInterval), [this] { Timer(); }, true, this);
}

}  // namespace dgse
