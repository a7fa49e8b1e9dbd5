#pragma once
// TControlRef: a weak reference to a control. It answers null once the
// control is being destroyed, so state kept across calls (focus, capture,
// the control under the mouse, the hint's control, a paint pass's snapshot
// of children) never reaches a control that a handler destroyed meanwhile.
// Every control carries a serial number that is never reused, so a new
// control at a freed control's address is not mistaken for it.
#include <cstdint>

#include "drawgridse/platform/core/TScopedChange.h"

namespace dgse {

class TControl;

class TControlRef {
public:
  TControlRef() = default;
  TControlRef(TControl* AControl);  // NOLINT: converts like a pointer

  TControl* Get() const;
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(Get());
  }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const TControlRef& Other) const { return Get() == Other.Get(); }
  bool Refers(const TControl* AControl) const { return AControl && Get() == AControl; }
  void Reset() {
    FControl = nullptr;
    FSerial = 0;
  }

  // The registry of live controls: a control registers in its constructor
  // and leaves as its destruction begins.
  static std::uint64_t Register(TControl* AControl);
  static void Unregister(TControl* AControl);
  static bool IsLive(const TControl* AControl);

private:
  TControl* FControl = nullptr;
  std::uint64_t FSerial = 0;
};

// A control's flag raised for a scope: put back only while the control lives
// (platform/core/TScopedChange.h), as TFlagGuard(this, FFlag).
using TFlagGuard = TScopedFlag<TControlRef>;

}  // namespace dgse
