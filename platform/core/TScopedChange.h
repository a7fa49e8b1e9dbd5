#pragma once
// TScopedChange: gives a variable a value for the lifetime of a scope and
// puts its old value back on every path out, exceptions included. The
// toolkit and the components use it for re-entrancy and "this happens
// because of ..." flags (TScopedFlag) and for an event set aside while the
// code that would fire it runs (TScopedAside).
//
// Host code can run inside the scope and may destroy the object that holds
// the variable. So the guard is given the holder's liveness: TOwnerRef is
// anything that answers true while the holder lives, as a weak reference
// does (the controls pass TControlRef, see TControlRef.h), and the guard
// leaves the variable alone once it answers false, so that no write reaches
// a freed object. State whose holder outlives the scope (a host object, a
// local) takes the default, TOutlivesScope, and no owner.
#include <type_traits>
#include <utility>

namespace dgse {

// The liveness of a holder that outlives every scope it guards.
struct TOutlivesScope {
  explicit operator bool() const { return true; }
};

template <class TValue, class TOwnerRef = TOutlivesScope>
class TScopedChange {
public:
  TScopedChange(TOwnerRef Owner, TValue& Target, TValue Value)
      : FOwner(std::move(Owner)), FTarget(Target), FOld(Target) {
    FTarget = std::move(Value);
  }
  // Without an owner only where none can go away: a null weak reference
  // would never put the old value back.
  TScopedChange(TValue& Target, TValue Value) requires std::is_same_v<TOwnerRef, TOutlivesScope>
      : TScopedChange(TOutlivesScope(), Target, std::move(Value)) {}
  ~TScopedChange() {
    if (FOwner) FTarget = std::move(FOld);
  }
  TScopedChange(const TScopedChange&) = delete;
  TScopedChange& operator=(const TScopedChange&) = delete;

private:
  TOwnerRef FOwner;
  TValue& FTarget;
  TValue FOld;
};

// A flag raised (or, given false, lowered) for a scope.
template <class TOwnerRef = TOutlivesScope>
class TScopedFlag : public TScopedChange<bool, TOwnerRef> {
public:
  TScopedFlag(TOwnerRef Owner, bool& Flag, bool Value = true)
      : TScopedChange<bool, TOwnerRef>(std::move(Owner), Flag, Value) {}
  explicit TScopedFlag(bool& Flag, bool Value = true) requires std::is_same_v<TOwnerRef, TOutlivesScope>
      : TScopedChange<bool, TOwnerRef>(Flag, Value) {}
};

// An event (a closure) unassigned for a scope, so that what the scope does
// does not reach its handler; a throwing handler elsewhere cannot leave the
// host's handler gone for good.
template <class TEvent, class TOwnerRef = TOutlivesScope>
class TScopedAside : public TScopedChange<TEvent, TOwnerRef> {
public:
  TScopedAside(TOwnerRef Owner, TEvent& Event)
      : TScopedChange<TEvent, TOwnerRef>(std::move(Owner), Event, TEvent()) {}
  explicit TScopedAside(TEvent& Event) requires std::is_same_v<TOwnerRef, TOutlivesScope>
      : TScopedChange<TEvent, TOwnerRef>(Event, TEvent()) {}
};

}  // namespace dgse
