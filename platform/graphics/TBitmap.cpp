/*
 * Keeps a bitmap's pixels in one Cairo surface that is either its own or shared read-only with the
 * resource cache and other bitmaps. Loading, resizing and assigning each build a complete new
 * surface and pass it to Replace, which swaps it in, rebinds the canvas and calls Changed. Shared
 * pixels are copied by Unshare just before a canvas or the surface is handed out. Reading, drawing
 * and saving use the shared pixels as they are.
 */
#include "drawgridse/platform/graphics/TBitmap.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/graphics/ImageDecoder.h"
#include "drawgridse/platform/graphics/Resources.h"

namespace dgse {

namespace {

// A w x h surface of opaque white.
cairo_surface_t* BlankSurface(int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(0, w), std::max(0, h));
  unsigned char* data = cairo_image_surface_get_data(s);
  // Setting every byte to 0xFF makes each pixel 0xFFFFFFFF, white at full alpha. A surface without
  // pixel memory gives null here and is left alone.
  if (data) std::memset(data, 0xFF, static_cast<std::size_t>(cairo_image_surface_get_stride(s)) * std::max(0, h));
  cairo_surface_mark_dirty(s);
  return s;
}

// Copies the top left area both surfaces have in common: from 10 x 4 into 6 x 8 it copies 6 x 4
// and leaves the lower rows of To as they were. Rows go one by one because the strides may differ.
void CopyPixels(cairo_surface_t* From, cairo_surface_t* To) {
  cairo_surface_flush(From);
  const int w = std::min(cairo_image_surface_get_width(From), cairo_image_surface_get_width(To));
  const int h = std::min(cairo_image_surface_get_height(From), cairo_image_surface_get_height(To));
  const unsigned char* src = cairo_image_surface_get_data(From);
  unsigned char* dst = cairo_image_surface_get_data(To);
  if (!src || !dst || w <= 0) return;
  const int ss = cairo_image_surface_get_stride(From), ds = cairo_image_surface_get_stride(To);
  for (int y = 0; y < h; ++y)
    std::memcpy(dst + static_cast<std::ptrdiff_t>(y) * ds, src + static_cast<std::ptrdiff_t>(y) * ss,
                static_cast<std::size_t>(w) * 4);
  cairo_surface_mark_dirty(To);
}

// The decoded pictures of the resources, by their bytes (which live as long
// as the program; a resource registered anew under a name has new bytes).
// Each holds one reference, dropped at exit.
class TDecodedResources {
public:
  ~TDecodedResources() {
    for (auto& [key, surface] : FSurfaces) cairo_surface_destroy(surface);
  }
  // A new reference to the picture of Res; null, with the reason in
  // Problem, when it is not a picture.
  cairo_surface_t* Get(const TResourceData& Res, std::string& Problem) {
    const auto key = std::make_pair(Res.Data, Res.Size);
    auto it = FSurfaces.find(key);
    if (it == FSurfaces.end()) {
      // A failed decode is not kept, so the next request for the same bytes decodes them again.
      cairo_surface_t* decoded = DecodeImage(Res.Data, Res.Size, Problem);
      if (!decoded) return nullptr;
      it = FSurfaces.emplace(key, decoded).first;
    }
    // The map keeps the reference DecodeImage made and the caller gets one more, so a bitmap may
    // destroy its surface without emptying the cache.
    return cairo_surface_reference(it->second);
  }

private:
  std::map<std::pair<const unsigned char*, std::size_t>, cairo_surface_t*> FSurfaces;
};

TDecodedResources& DecodedResources() {
  static TDecodedResources resources;
  return resources;
}

// The pixels every new bitmap starts with: none, shared until it gets a
// size or a canvas.
cairo_surface_t* EmptySurface() {
  struct THolder {
    cairo_surface_t* Surface = BlankSurface(0, 0);
    ~THolder() { cairo_surface_destroy(Surface); }
  };
  static THolder empty;
  return cairo_surface_reference(empty.Surface);
}

}  // namespace

TBitmap::TBitmap() : FSurface(EmptySurface()), FShared(true) {}

TBitmap::~TBitmap() {
  FCanvas.reset();
  cairo_surface_destroy(FSurface);
}

// The canvas object survives the swap, so pointers from GetCanvas stay valid, but SetSurface
// resets its origin and clip.
void TBitmap::Replace(cairo_surface_t* Surface) {
  cairo_surface_destroy(FSurface);
  FSurface = Surface;
  FShared = false;
  if (FCanvas) FCanvas->SetSurface(FSurface);
  Changed();
}

// Pixels and size stay the same, so Changed is not called. An existing canvas is not rebound here;
// a caller that has one must do that itself.
void TBitmap::Unshare() const {
  if (!FShared) return;
  cairo_surface_t* own = BlankSurface(GetWidth(), GetHeight());
  CopyPixels(FSurface, own);
  cairo_surface_destroy(FSurface);
  FSurface = own;
  FShared = false;
}

cairo_surface_t* TBitmap::GetSurface() const {
  Unshare();
  return FSurface;
}

void TBitmap::Assign(TPersistent* Source) {
  if (!Source) {
    Replace(BlankSurface(0, 0));
    return;
  }
  if (auto* src = dynamic_cast<TBitmap*>(Source)) {
    if (src == this) return;
    cairo_surface_t* copy = BlankSurface(src->GetWidth(), src->GetHeight());
    // Reads the source's surface directly, not through GetSurface, so a source that shares its
    // pixels goes on sharing them.
    CopyPixels(src->FSurface, copy);
    FTransparentColor = src->FTransparentColor;
    SetTransparent(src->GetTransparent());
    // Comes last, so that the Changed call in Replace finds the new colour and the new pixels both
    // in place.
    Replace(copy);
    return;
  }
  TGraphic::Assign(Source);
}

int TBitmap::GetWidth() const { return cairo_image_surface_get_width(FSurface); }
int TBitmap::GetHeight() const { return cairo_image_surface_get_height(FSurface); }
void TBitmap::SetWidth(int Value) { SetSize(Value, GetHeight()); }
void TBitmap::SetHeight(int Value) { SetSize(GetWidth(), Value); }

// Negative sides count as 0, and an unchanged size returns without a new surface or a Changed
// call.
void TBitmap::SetSize(int AWidth, int AHeight) {
  AWidth = std::max(0, AWidth);
  AHeight = std::max(0, AHeight);
  if (AWidth == GetWidth() && AHeight == GetHeight()) return;
  cairo_surface_t* next = BlankSurface(AWidth, AHeight);
  CopyPixels(FSurface, next);
  Replace(next);
}

TCanvas* TBitmap::GetCanvas() {
  Unshare();
  if (!FCanvas) FCanvas = std::make_unique<TCanvas>(FSurface);
  return FCanvas.get();
}

// A bitmap with a canvas keeps pixels of its own, since the canvas may
// draw on them.
void TBitmap::LoadFromResourceName(HINSTANCE Instance, const AnsiString& ResName) {
  const TResourceData* res = FindResource(Instance, ResName.c_str());
  if (!res) throw EResNotFound("Resource " + ResName + " not found");
  std::string problem;
  cairo_surface_t* decoded = DecodedResources().Get(*res, problem);
  if (!decoded) throw EInvalidGraphic("Bitmap image is not valid: " + AnsiString(problem));
  Replace(decoded);
  // Must follow Replace, which clears the flag; without it Unshare would return at once and leave
  // the canvas drawing on the cached picture.
  FShared = true;
  if (FCanvas) {
    Unshare();
    FCanvas->SetSurface(FSurface);
  }
}

void TBitmap::LoadFromMemory(const unsigned char* Data, std::size_t Size) {
  std::string problem;
  cairo_surface_t* decoded = DecodeImage(Data, Size, problem);
  if (!decoded) throw EInvalidGraphic("Bitmap image is not valid: " + AnsiString(problem));
  Replace(decoded);
}

void TBitmap::LoadFromFile(const AnsiString& FileName) {
  std::ifstream in(FileName.c_str(), std::ios::binary);
  if (!in) throw EFOpenError("Cannot open file \"" + FileName + "\"");
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An empty file arrives as size 0 and raises EInvalidGraphic. The old picture stays, since
  // Replace runs only after a successful decode.
  LoadFromMemory(bytes.data(), bytes.size());
}

void TBitmap::SaveToFile(const AnsiString& FileName) const {
  cairo_surface_flush(FSurface);
  if (GetWidth() == 0 || GetHeight() == 0 ||
      cairo_surface_write_to_png(FSurface, FileName.c_str()) != CAIRO_STATUS_SUCCESS)
    throw EFCreateError("Cannot create file \"" + FileName + "\"");
}

TColor TBitmap::GetTransparentColor() const {
  if (FTransparentColor != clDefault) return FTransparentColor;
  if (GetWidth() == 0 || GetHeight() == 0) return clNone;
  // The probe only reads, so shared pixels need no copy. For a height of 16 it reads the pixel at
  // (0, 15).
  TCanvas probe(FSurface);
  return probe.GetPixels(0, GetHeight() - 1);
}

void TBitmap::SetTransparentColor(TColor Value) {
  if (Value == FTransparentColor) return;
  FTransparentColor = Value;
  Changed();
}

void TBitmap::Draw(TCanvas* ACanvas, const TRect& Rect) const {
  const bool transparent = GetTransparent();
  ACanvas->DrawSurface(Rect, FSurface, transparent, transparent ? GetTransparentColor() : clNone);
}

}  // namespace dgse
