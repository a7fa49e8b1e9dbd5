/*
 * Implements set operations on pixels by handing them to a cairo region, converting between
 * edge-based rectangles and Cairo's origin and size. Empty operands are mostly settled before
 * Cairo is called, which also keeps the null handle of a moved-from region away from it. Changes
 * that may need memory pass their status through Check, so failure surfaces as std::bad_alloc.
 */
#include "drawgridse/platform/graphics/TRegion.h"

#include <cairo.h>

#include <new>
#include <utility>

namespace dgse {

namespace {

cairo_rectangle_int_t ToCairo(const TRect& R) {
  return cairo_rectangle_int_t{R.Left, R.Top, R.Width(), R.Height()};
}

// Right and bottom are exclusive: x 10 with width 30 gives Left 10 and Right 40.
TRect FromCairo(const cairo_rectangle_int_t& R) { return TRect(R.x, R.y, R.x + R.width, R.y + R.height); }

// Cairo reports running out of memory through the region's status; the
// toolkit reports it as the language does.
void Check(cairo_status_t Status) {
  if (Status != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
}

}  // namespace

TRegion::TRegion() : FRegion(cairo_region_create()) {}

// The delegated constructor has finished by the time Union runs, so the destructor still frees the
// region if Union throws.
TRegion::TRegion(const TRect& Rect) : TRegion() { Union(Rect); }

TRegion::TRegion(const TRegion& Other) : FRegion(cairo_region_copy(Other.FRegion)) {
  Check(cairo_region_status(FRegion));
}

TRegion::TRegion(TRegion&& Other) noexcept : FRegion(std::exchange(Other.FRegion, nullptr)) {}

TRegion& TRegion::operator=(const TRegion& Other) {
  if (this != &Other) {
    // Copying first means that a throw leaves this region as it was; after the swap, the copy
    // frees the old one.
    TRegion copy(Other);
    std::swap(FRegion, copy.FRegion);
  }
  return *this;
}

TRegion& TRegion::operator=(TRegion&& Other) noexcept {
  // Other receives this region's old contents rather than becoming empty, and frees them in its
  // own time.
  std::swap(FRegion, Other.FRegion);
  return *this;
}

TRegion::~TRegion() {
  if (FRegion) cairo_region_destroy(FRegion);
}

// A moved-from region has no cairo region; every query treats it as empty
// and every change makes one first.
bool TRegion::IsEmpty() const { return !FRegion || cairo_region_is_empty(FRegion); }

TRect TRegion::GetExtents() const {
  if (IsEmpty()) return TRect();
  cairo_rectangle_int_t r;
  cairo_region_get_extents(FRegion, &r);
  return FromCairo(r);
}

int TRegion::GetRectCount() const { return FRegion ? cairo_region_num_rectangles(FRegion) : 0; }

// Index runs from 0 to GetRectCount() - 1, and the region must not be a moved-from one, since
// FRegion is passed on untested.
TRect TRegion::GetRect(int Index) const {
  cairo_rectangle_int_t r;
  cairo_region_get_rectangle(FRegion, Index, &r);
  return FromCairo(r);
}

std::vector<TRect> TRegion::GetRects() const {
  std::vector<TRect> rects;
  const int n = GetRectCount();
  rects.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) rects.push_back(GetRect(i));
  return rects;
}

bool TRegion::Intersects(const TRect& Rect) const {
  if (Rect.IsEmpty() || IsEmpty()) return false;
  const cairo_rectangle_int_t r = ToCairo(Rect);
  // A partial overlap counts as well as a full one; Covers accepts only the full one.
  return cairo_region_contains_rectangle(FRegion, &r) != CAIRO_REGION_OVERLAP_OUT;
}

bool TRegion::Covers(const TRect& Rect) const {
  // Tested before the region's own emptiness, so even an empty region covers an empty Rect.
  if (Rect.IsEmpty()) return true;
  if (IsEmpty()) return false;
  const cairo_rectangle_int_t r = ToCairo(Rect);
  return cairo_region_contains_rectangle(FRegion, &r) == CAIRO_REGION_OVERLAP_IN;
}

bool TRegion::Contains(const TPoint& P) const {
  return !IsEmpty() && cairo_region_contains_point(FRegion, P.x, P.y);
}

bool TRegion::operator==(const TRegion& Other) const {
  // Settled by emptiness first, so a moved-from region equals one that was cleared, though only
  // one has a handle.
  if (IsEmpty() || Other.IsEmpty()) return IsEmpty() == Other.IsEmpty();
  return cairo_region_equal(FRegion, Other.FRegion);
}

void TRegion::Clear() {
  // The swap gives this region a fresh handle even if it had none, which both Union methods rely
  // on.
  TRegion empty;
  std::swap(FRegion, empty.FRegion);
}

void TRegion::Union(const TRect& Rect) {
  if (Rect.IsEmpty()) return;
  if (!FRegion) Clear();
  const cairo_rectangle_int_t r = ToCairo(Rect);
  Check(cairo_region_union_rectangle(FRegion, &r));
}

void TRegion::Union(const TRegion& Other) {
  if (Other.IsEmpty()) return;
  if (!FRegion) Clear();
  Check(cairo_region_union(FRegion, Other.FRegion));
}

void TRegion::Subtract(const TRect& Rect) {
  if (Rect.IsEmpty() || IsEmpty()) return;
  const cairo_rectangle_int_t r = ToCairo(Rect);
  Check(cairo_region_subtract_rectangle(FRegion, &r));
}

void TRegion::Subtract(const TRegion& Other) {
  if (Other.IsEmpty() || IsEmpty()) return;
  Check(cairo_region_subtract(FRegion, Other.FRegion));
}

void TRegion::Intersect(const TRect& Rect) {
  if (IsEmpty()) return;
  // Unlike in Union and Subtract, an empty Rect has an effect here: no pixel lies in both, so the
  // region is emptied.
  if (Rect.IsEmpty()) {
    Clear();
    return;
  }
  const cairo_rectangle_int_t r = ToCairo(Rect);
  Check(cairo_region_intersect_rectangle(FRegion, &r));
}

void TRegion::Intersect(const TRegion& Other) {
  if (IsEmpty()) return;
  if (Other.IsEmpty()) {
    Clear();
    return;
  }
  Check(cairo_region_intersect(FRegion, Other.FRegion));
}

void TRegion::Offset(int DX, int DY) {
  if (!IsEmpty()) cairo_region_translate(FRegion, DX, DY);
}

}  // namespace dgse
