#pragma once
// TBitmap: a picture in memory (a Cairo ARGB32 image surface) with its own
// canvas. Loaded from the module's resources or from a BMP or PNG file;
// saved as PNG.
//
// A resource is decoded once per program run: the bitmaps loaded from it
// share the decoded pixels until one of them is drawn on or handed out
// (GetCanvas, GetSurface), which gives that one a copy of its own.
#include <cairo.h>

#include <cstddef>
#include <memory>

#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/graphics/TGraphic.h"

namespace dgse {

class TBitmap : public TGraphic {
public:
  TBitmap();
  ~TBitmap() override;

  // From another TBitmap: a copy of its pixels, size and transparency.
  // Null makes this bitmap empty.
  void Assign(TPersistent* Source) override;

  int GetWidth() const override;
  int GetHeight() const override;
  // Resizing keeps the pixels that remain inside and makes new ones white.
  void SetWidth(int Value) override;
  void SetHeight(int Value) override;
  void SetSize(int AWidth, int AHeight);

  // Bound to the bitmap's surface for the bitmap's whole life.
  TCanvas* GetCanvas();

  // Raises EResNotFound "Resource NAME not found" when the module has no
  // resource of that name, EInvalidGraphic when it is not a picture.
  void LoadFromResourceName(HINSTANCE Instance, const AnsiString& ResName);
  void LoadFromFile(const AnsiString& FileName) override;
  // Raises EInvalidGraphic "Bitmap image is not valid: <why>" for bytes that
  // are not a BMP or PNG picture, or whose header claims more pixels than
  // the limits allow or than the bytes hold; such a header is refused
  // before any pixel is decoded.
  void LoadFromMemory(const unsigned char* Data, std::size_t Size);
  // Writes a PNG file.
  void SaveToFile(const AnsiString& FileName) const override;

  // The colour a transparent bitmap leaves out; by default that of its
  // bottom-left pixel, as the class library's automatic mode.
  TColor GetTransparentColor() const;
  void SetTransparentColor(TColor Value);

  // The bitmap's own pixels (a shared resource picture is copied first).
  cairo_surface_t* GetSurface() const;

protected:
  void Draw(TCanvas* ACanvas, const TRect& Rect) const override;

private:
  // Takes over Surface (already referenced) as the bitmap's pixels.
  void Replace(cairo_surface_t* Surface);
  // Gives a bitmap that shares a resource's pixels a copy of its own.
  void Unshare() const;

  mutable cairo_surface_t* FSurface = nullptr;
  mutable bool FShared = false;  // FSurface is shared (a resource's, the empty one): read only
  std::unique_ptr<TCanvas> FCanvas;
  TColor FTransparentColor = clDefault;
};

}  // namespace dgse
