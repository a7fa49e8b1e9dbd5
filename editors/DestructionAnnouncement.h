#pragma once
// The first step of each editor control's BeforeDestruction: Deleting turns
// true, then OnDestroy fires, so that an owner's handler already finds the
// control going away and neither reads nor frees it again. The base class's
// BeforeDestruction runs after this.
#include "drawgridse/platform/core/Events.h"

namespace dgse {

inline void AnnounceDestruction(TObject* Sender, bool& Deleting, const TNotifyEvent& OnDestroy) {
  Deleting = true;
  if (OnDestroy) OnDestroy(Sender);
}

}  // namespace dgse
