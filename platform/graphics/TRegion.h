#pragma once
// TRegion: a set of pixels made of rectangles, for the damage a form has to
// repaint and the clip of a paint. A value type over cairo_region_t, which
// keeps the rectangles disjoint and sorted in bands (so a pixel is never
// counted twice, whatever overlapped on the way in).
//
// Coordinates are whatever the owner uses (a form's client pixels, a
// canvas's); rectangles are half-open as TRect is. An empty rectangle adds
// nothing and removes nothing.
#include <vector>

#include "drawgridse/platform/core/Types.h"

typedef struct _cairo_region cairo_region_t;

namespace dgse {

class TRegion {
public:
  TRegion();
  explicit TRegion(const TRect& Rect);
  TRegion(const TRegion& Other);
  TRegion(TRegion&& Other) noexcept;
  TRegion& operator=(const TRegion& Other);
  TRegion& operator=(TRegion&& Other) noexcept;
  ~TRegion();

  bool IsEmpty() const;
  // The smallest rectangle that holds every pixel; empty for an empty region.
  TRect GetExtents() const;
  int GetRectCount() const;
  TRect GetRect(int Index) const;
  std::vector<TRect> GetRects() const;
  // Whether any pixel of Rect is in the region.
  bool Intersects(const TRect& Rect) const;
  // Whether every pixel of Rect is in the region (an empty Rect: true).
  bool Covers(const TRect& Rect) const;
  bool Contains(const TPoint& P) const;
  bool operator==(const TRegion& Other) const;

  void Clear();
  void Union(const TRect& Rect);
  void Union(const TRegion& Other);
  void Subtract(const TRect& Rect);
  void Subtract(const TRegion& Other);
  void Intersect(const TRect& Rect);
  void Intersect(const TRegion& Other);
  void Offset(int DX, int DY);

private:
  cairo_region_t* FRegion;
};

}  // namespace dgse
