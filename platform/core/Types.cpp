/*
 * Implements the rectangle operations declared beside TRect, using its half-open edges and its
 * IsEmpty test.
 */
#include "drawgridse/platform/core/Types.h"

#include <algorithm>

namespace dgse {

bool IntersectRect(TRect& dst, const TRect& a, const TRect& b) {
  // Built in a local first, so dst may be a or b. Rectangles that merely touch do not intersect:
  // right edge 10 against left edge 10 gives zero width, and dst becomes all zeros.
  TRect r(std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom));
  if (r.IsEmpty()) {
    dst = TRect();
    return false;
  }
  dst = r;
  return true;
}

bool UnionRect(TRect& dst, const TRect& a, const TRect& b) {
  // An empty rectangle adds nothing, whatever its coordinates; otherwise its corners would stretch
  // the result.
  if (a.IsEmpty()) {
    dst = b;
    return !b.IsEmpty();
  }
  if (b.IsEmpty()) {
    dst = a;
    return true;
  }
  dst = TRect(std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
              std::max(a.Bottom, b.Bottom));
  return true;
}

bool PtInRect(const TRect& r, const TPoint& p) { return r.Contains(p); }
// Each side moves, so the width grows by 2 * dx; negative values shrink the rectangle.
void InflateRect(TRect& r, int dx, int dy) {
  r.Left -= dx;
  r.Top -= dy;
  r.Right += dx;
  r.Bottom += dy;
}
void OffsetRect(TRect& r, int dx, int dy) {
  r.Left += dx;
  r.Right += dx;
  r.Top += dy;
  r.Bottom += dy;
}

}  // namespace dgse
