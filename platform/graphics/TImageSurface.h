#pragma once
// TImageSurface: an ARGB32 image surface that is owned, the pixels a window
// is painted into. A form keeps one the size of its client area; canvases
// bind to its handle for a paint (TCanvas::BeginPaint) and the backend
// presents it, so the controls never make or free a surface themselves.
//
// A new surface starts transparent black; making one of another size drops
// the old pixels. Canvases still bound to the old surface keep it alive
// (they hold their own reference) until they unbind.
#include "drawgridse/platform/core/AnsiString.h"
#include "drawgridse/platform/core/Types.h"

typedef struct _cairo_surface cairo_surface_t;

namespace dgse {

class TImageSurface {
public:
  TImageSurface() = default;
  // A surface of that size at once.
  TImageSurface(int Width, int Height);
  ~TImageSurface();
  TImageSurface(const TImageSurface&) = delete;
  TImageSurface& operator=(const TImageSurface&) = delete;

  // Replaces the surface by a new one of Width x Height, whatever size it
  // had.
  void SetSize(int Width, int Height);
  // 0 x 0 until a size is set.
  int GetWidth() const;
  int GetHeight() const;
  bool HandleAllocated() const { return FSurface != nullptr; }
  // What canvases bind to and the backend presents; null until a size is set.
  cairo_surface_t* GetHandle() const { return FSurface; }

  // Completes pending drawing, so that the pixels can be read from memory
  // (the backend's present, a file).
  void Flush();
  // Copies the pixels of Dest's size from Dest offset by (-DX, -DY) to
  // Dest, both inside the surface (a scroll moves what is painted).
  void MovePixels(const TRect& Dest, int DX, int DY);
  // Flushes and writes the pixels as a PNG file; raises EFCreateError when
  // the file cannot be written or there is no surface yet.
  void SaveToPng(const AnsiString& FileName);

private:
  cairo_surface_t* FSurface = nullptr;
};

}  // namespace dgse
