#include "drawgridse/platform/controls/TControlRef.h"

#include <unordered_map>

#include "drawgridse/platform/controls/TControl.h"

namespace dgse {

namespace {

struct TLiveControls {
  std::unordered_map<const TControl*, std::uint64_t> Serials;
  std::uint64_t Next = 1;
  // The control looked up last and its serial: a paint asks after the same
  // control for every cell, and a hash look-up each time cost more than
  // the question is worth.
  const TControl* Last = nullptr;
  std::uint64_t LastSerial = 0;

  // AControl's serial; 0 when it is not live.
  std::uint64_t SerialOf(const TControl* AControl) {
    if (AControl == Last) return LastSerial;
    const auto it = Serials.find(AControl);
    if (it == Serials.end()) return 0;
    Last = AControl;
    LastSerial = it->second;
    return LastSerial;
  }
};

// Never destroyed: the application still looks its forms up at exit, when
// it closes their windows, after function statics made later are gone.
TLiveControls& Live() {
  static TLiveControls& live = *new TLiveControls;
  return live;
}

}  // namespace

std::uint64_t TControlRef::Register(TControl* AControl) {
  TLiveControls& live = Live();
  const std::uint64_t serial = live.Next++;
  live.Serials[AControl] = serial;
  if (live.Last == AControl) live.LastSerial = serial;
  return serial;
}

void TControlRef::Unregister(TControl* AControl) {
  TLiveControls& live = Live();
  live.Serials.erase(AControl);
  if (live.Last == AControl) live.Last = nullptr;
}

bool TControlRef::IsLive(const TControl* AControl) { return AControl && Live().SerialOf(AControl) != 0; }

TControlRef::TControlRef(TControl* AControl) {
  if (!AControl) return;
  const std::uint64_t serial = Live().SerialOf(AControl);
  if (!serial) return;
  FControl = AControl;
  FSerial = serial;
}

TControl* TControlRef::Get() const {
  if (!FControl) return nullptr;
  return Live().SerialOf(FControl) == FSerial ? FControl : nullptr;
}

}  // namespace dgse
