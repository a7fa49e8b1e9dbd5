#include "drawgridse/platform/controls/TControlRef.h"

#include <unordered_map>

#include "drawgridse/platform/controls/TControl.h"

namespace dgse {

namespace {

struct TLiveControls {
  std::unordered_map<const TControl*, std::uint64_t> Serials;
  std::uint64_t Next = 1;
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
  return serial;
}

void TControlRef::Unregister(TControl* AControl) { Live().Serials.erase(AControl); }

bool TControlRef::IsLive(const TControl* AControl) { return AControl && Live().Serials.count(AControl) != 0; }

TControlRef::TControlRef(TControl* AControl) {
  if (!AControl) return;
  const auto& serials = Live().Serials;
  const auto it = serials.find(AControl);
  if (it == serials.end()) return;
  FControl = AControl;
  FSerial = it->second;
}

TControl* TControlRef::Get() const {
  if (!FControl) return nullptr;
  const auto& serials = Live().Serials;
  const auto it = serials.find(FControl);
  return it != serials.end() && it->second == FSerial ? FControl : nullptr;
}

}  // namespace dgse
