#pragma once
// TTimer: a component that fires OnTimer every Interval milliseconds while
// Enabled, on the application's clock (virtual when headless).
#include "drawgridse/platform/core/Events.h"
#include "drawgridse/platform/core/TComponent.h"

namespace dgse {

class TTimer : public TComponent {
public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  Cardinal GetInterval() const { return FInterval; }
  void SetInterval(Cardinal Value);

  TNotifyEvent OnTimer;

protected:
  virtual void Timer();

private:
  void UpdateTimer();

  bool FEnabled = true;
  Cardinal FInterval = 1000;
  int FTimerId = 0;
};

}  // namespace dgse
