#pragma once
// The bitmap guard of the cell painting: a check box or a group-title box is
// loaded into a bitmap of its own for one paint, and a failure while it
// exists (a resource that cannot be found, a picture that does not load)
// reaches the host as the grid's error 3 with the platform's message.
#include <memory>

#include "drawgridse/grid/TDrawGridSE.h"
#include "drawgridse/platform/graphics/TBitmap.h"

namespace dgse {

// Runs Paint(Bitmap) with a new bitmap, released on every way out before
// anything propagates. A platform exception raised while the bitmap exists
// becomes E_DrawGridSE 3; any other exception passes on unchanged, and so
// does a failure to make the bitmap at all, which is not a paint failing.
template <class TPaint>
void PaintWithBitmap(TPaint&& Paint) {
  auto Bitmap = std::make_unique<TBitmap>();
  try {
    Paint(*Bitmap);
  } catch (const Exception& E) {
    Bitmap.reset();
    throw TDrawGridSE::E_DrawGridSE(3, E.GetMessage());
  }
}

}  // namespace dgse
