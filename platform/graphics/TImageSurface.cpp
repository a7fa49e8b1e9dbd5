#include "drawgridse/platform/graphics/TImageSurface.h"

#include <cairo.h>

#include <cstddef>
#include <cstring>

#include "drawgridse/platform/graphics/TGraphic.h"

namespace dgse {

TImageSurface::TImageSurface(int Width, int Height) { SetSize(Width, Height); }

TImageSurface::~TImageSurface() {
  if (FSurface) cairo_surface_destroy(FSurface);
}

void TImageSurface::SetSize(int Width, int Height) {
  if (FSurface) cairo_surface_destroy(FSurface);
  FSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
}

int TImageSurface::GetWidth() const { return FSurface ? cairo_image_surface_get_width(FSurface) : 0; }

int TImageSurface::GetHeight() const { return FSurface ? cairo_image_surface_get_height(FSurface) : 0; }

void TImageSurface::Flush() {
  if (FSurface) cairo_surface_flush(FSurface);
}

// The rows go in the order that reads each source row before it is
// overwritten.
void TImageSurface::MovePixels(const TRect& Dest, int DX, int DY) {
  if (!FSurface || Dest.IsEmpty()) return;
  cairo_surface_flush(FSurface);
  unsigned char* data = cairo_image_surface_get_data(FSurface);
  const int stride = cairo_image_surface_get_stride(FSurface);
  const std::size_t bytes = static_cast<std::size_t>(Dest.Width()) * 4;
  auto row = [&](int Y) {
    unsigned char* to =
        data + static_cast<std::ptrdiff_t>(Y) * stride + static_cast<std::ptrdiff_t>(Dest.Left) * 4;
    const unsigned char* from =
        to - static_cast<std::ptrdiff_t>(DY) * stride - static_cast<std::ptrdiff_t>(DX) * 4;
    std::memmove(to, from, bytes);
  };
  if (DY > 0) {
    for (int y = Dest.Bottom - 1; y >= Dest.Top; --y) row(y);
  } else {
    for (int y = Dest.Top; y < Dest.Bottom; ++y) row(y);
  }
  cairo_surface_mark_dirty_rectangle(FSurface, Dest.Left, Dest.Top, Dest.Width(), Dest.Height());
}

void TImageSurface::SaveToPng(const AnsiString& FileName) {
  Flush();
  if (!FSurface || cairo_surface_write_to_png(FSurface, FileName.c_str()) != CAIRO_STATUS_SUCCESS)
    throw EFCreateError("Cannot create file \"" + FileName + "\"");
}

}  // namespace dgse
