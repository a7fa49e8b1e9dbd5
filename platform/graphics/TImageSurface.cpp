#include "drawgridse/platform/graphics/TImageSurface.h"

#include <cairo.h>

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

void TImageSurface::SaveToPng(const AnsiString& FileName) {
  Flush();
  if (!FSurface || cairo_surface_write_to_png(FSurface, FileName.c_str()) != CAIRO_STATUS_SUCCESS)
    throw EFCreateError("Cannot create file \"" + FileName + "\"");
}

}  // namespace dgse
