#pragma once
// TFlagGuard: sets a control's flag for the lifetime of a scope and restores
// its old value on every path out, exceptions included. The controls use it
// for re-entrancy and "this happens because of ..." flags.
//
// Host code can run inside the scope (an event handler, the focus moving)
// and may destroy the control that holds the flag. The guard keeps a weak
// reference to that control and leaves the flag alone once it is gone, so
// no write reaches the freed control.
#include "drawgridse/platform/controls/TControlRef.h"

namespace dgse {

class TFlagGuard {
public:
  TFlagGuard(TControl* Owner, bool& Flag, bool Value = true) : FOwner(Owner), FFlag(Flag), FOld(Flag) {
    FFlag = Value;
  }
  ~TFlagGuard() {
    if (FOwner) FFlag = FOld;
  }
  TFlagGuard(const TFlagGuard&) = delete;
  TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
  TControlRef FOwner;
  bool& FFlag;
  bool FOld;
};

}  // namespace dgse
