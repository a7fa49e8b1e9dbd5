#pragma once
// What of a form other controls hide. Every control the paint pass paints
// covers its whole visible rectangle (its frame is painted, its client area
// filled with its colour unless it is csOpaque, which promises the same),
// so a control hides, pixel for pixel, what lies below it there.
//
//   CoverAbove(C)     the controls painted after C that overlap it: its
//                     later siblings and those of each of its parents
//   CoverOfChildren(C) C's visible children
//
// Both in form coordinates, each control cut to what its parents show.
#include "drawgridse/platform/graphics/TRegion.h"

namespace dgse {

class TControl;

TRegion CoverAbove(const TControl* Control);
TRegion CoverOfChildren(const TControl* Control);

}  // namespace dgse
