#include "drawgridse/platform/graphics/TImageSurface.h"

#include <cairo.h>

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "drawgridse/platform/graphics/TGraphic.h"

namespace dgse {

TImageSurface::TImageSurface(int Width, int Height) { SetSize(Width, Height); }

TImageSurface::~TImageSurface() {
  if (FSurface) cairo_surface_destroy(FSurface);
}

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

void FreePixels(void* Pixels) { std::free(Pixels); }

// A window's surface is written whole at every full repaint, several
// megabytes of it: in 4 KiB pages a paint of a large window spends much of
// its time on address translation, in 2 MiB pages next to none. So a large
// surface's memory is its own block, aligned to and advised as huge pages
// before anything is written there. A hint only: where the system has no
// transparent huge pages, nothing changes. Null when there is no memory.
cairo_surface_t* LargeSurface(int Width, int Height) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, Width);
  if (stride <= 0) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(Height);
  const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* pixels = std::aligned_alloc(kHugePage, rounded);
  if (!pixels) return nullptr;
#ifdef MADV_HUGEPAGE
  madvise(pixels, rounded, MADV_HUGEPAGE);
#endif
  std::memset(pixels, 0, bytes);  // a new surface is transparent black
  cairo_surface_t* surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels),
                                                                 CAIRO_FORMAT_ARGB32, Width, Height, stride);
  static const cairo_user_data_key_t kPixelsKey{};
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(surface, &kPixelsKey, pixels, FreePixels) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    std::free(pixels);
    return nullptr;
  }
  return surface;
}

}  // namespace

void TImageSurface::SetSize(int Width, int Height) {
  if (FSurface) cairo_surface_destroy(FSurface);
  FSurface = nullptr;
  if (static_cast<long long>(Width) * Height * 4 >= static_cast<long long>(kHugePage))
    FSurface = LargeSurface(Width, Height);
  // Small, or no block of its own to be had: Cairo's own memory.
  if (!FSurface) FSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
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
