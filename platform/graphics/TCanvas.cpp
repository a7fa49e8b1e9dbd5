// TCanvas: GDI pixel rules on a Cairo image surface.
//
// Map of this file:
//   binding        Bind / Unbind, BeginPaint / EndPaint, SetSurface
//   clipping       ToDevice, ClippedDevice, the clip accessors, ApplyClip
//   pixels         BeginDirect / EndDirect around every direct write,
//                  FillDevice, PlotDevice, GetPixels / SetPixels
//   shapes         FillRect, FrameRect, Rectangle, Ellipse, lines
//                  (DrawThinLine: Bresenham with the pen's dash and mode;
//                  DrawWideLine: Cairo)
//   text           Face, DrawText (behind TextOut and TextRect): a text's
//                  kept mask (TTextMasks) or each run's glyph coverage added
//                  up, blended in with Pixman's arithmetic; Cairo for colour
//                  glyphs and what has no mask; measuring
//   pictures       Draw, StretchDraw, DrawSurface
//   state          SaveState / RestoreState
//   PNG            SaveToPNG
//
// Rectangles, lines and pixels are written straight into the surface's
// memory: that is what makes them land exactly on GDI's pixels, and it is
// faster than building Cairo paths for one-pixel shapes. Text is blended in
// directly as well, with Cairo's own glyph coverage and the arithmetic its
// Pixman compositing uses, so its pixels are Cairo's to the bit, without
// Cairo's cost for every string. Cairo draws colour glyphs, ellipses, wide
// lines and glyphs too large to keep; the surface is flushed before and
// marked dirty after every direct write so the two never see stale pixels.
#include "drawgridse/platform/graphics/TCanvas.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/graphics/TFontEngine.h"
#include "drawgridse/platform/graphics/TGraphic.h"
#include "drawgridse/platform/graphics/TRegion.h"
#include "drawgridse/platform/graphics/TTextMasks.h"

namespace dgse {

struct TCanvas::TSavedState {
  TFont Font;
  TBrush Brush;
  TPen Pen;
  TPoint PenPos;
  TRect Clip;
};

namespace {

std::uint32_t OpaquePixel(TColor Color) {
  const TColor rgb = ColorToRGB(Color);
  return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(rgb)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(rgb)) << 8) | static_cast<std::uint32_t>(GetBValue(rgb));
}

// wmemset stores 32-bit units here, with the C library's vectorised code;
// std::fill_n would be the portable spelling of the same.
static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
void Fill32(std::uint32_t* Dst, std::size_t Count, std::uint32_t Value) {
  std::wmemset(reinterpret_cast<wchar_t*>(Dst), static_cast<wchar_t>(Value), Count);
}

// Count pixels of Value stored past the caches: for a fill larger than they
// are, which nothing reads back soon, this spares reading each line in
// before it is written over.
void Stream32(std::uint32_t* Dst, std::size_t Count, std::uint32_t Value) {
#if defined(__SSE2__)
  while (Count && reinterpret_cast<std::uintptr_t>(Dst) % 16) {
    *Dst++ = Value;
    --Count;
  }
  const __m128i four = _mm_set1_epi32(static_cast<int>(Value));
  for (; Count >= 4; Count -= 4, Dst += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(Dst), four);
#endif
  for (; Count; --Count) *Dst++ = Value;
}

// Premultiplied S "over" D.
std::uint32_t PixelOver(std::uint32_t S, std::uint32_t D) {
  const std::uint32_t a = S >> 24;
  if (a == 255) return S;
  if (a == 0) return D;
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 24; shift += 8) {
    const std::uint32_t sc = (S >> shift) & 0xFFu, dc = (D >> shift) & 0xFFu;
    out |= std::min<std::uint32_t>(255u, sc + (dc * (255u - a) + 127u) / 255u) << shift;
  }
  return out;
}

// Count source pixels over Dst; a row all opaque, as a picture's mostly
// is, is copied as it is.
void CopyRowOver(const std::uint32_t* Src, std::uint32_t* Dst, int Count, bool SrcOpaque) {
  const auto n = static_cast<std::size_t>(Count);
  if (SrcOpaque) {
    for (std::size_t i = 0; i < n; ++i) Dst[i] = Src[i] | 0xFF000000u;
    return;
  }
  std::uint32_t alpha = 0xFF000000u;
  for (std::size_t i = 0; i < n; ++i) alpha &= Src[i];
  if (alpha == 0xFF000000u) {
    std::memcpy(Dst, Src, n * sizeof(std::uint32_t));
    return;
  }
  for (std::size_t i = 0; i < n; ++i) Dst[i] = PixelOver(Src[i], Dst[i]);
}

// Fills this large or larger go past the caches.
constexpr std::size_t kStreamedFill = 1u << 18;
// Rows this narrow or narrower are stored pixel by pixel.
constexpr std::size_t kNarrowFill = 4;

TRect Intersect(const TRect& a, const TRect& b) {
  TRect r(std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom));
  if (r.IsEmpty()) return TRect();
  return r;
}

TRect SurfaceRect(cairo_surface_t* s) {
  return TRect(0, 0, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
}

TRect Normalized(int X1, int Y1, int X2, int Y2) {
  return TRect(std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2));
}

// On/off runs of the one-pixel dash styles, starting with "on".
struct TDashPattern {
  std::array<int, 6> Runs{};
  int Count = 0;
};

TDashPattern DashPattern(TPenStyle Style) {
  switch (Style) {
    case psDash: return {{18, 6}, 2};
    case psDot: return {{3, 3}, 2};
    case psDashDot: return {{9, 6, 3, 6}, 4};
    case psDashDotDot: return {{9, 3, 3, 3, 3, 3}, 6};
    default: return {{1}, 0};
  }
}

// Pixman's 8-bit arithmetic on the four channels of a pixel at once (two
// at a time, in the 0x00ff00ff lanes): x * a / 255 rounded, and the
// saturated sum; exact to the bit with its SIMD paths, which is what makes
// a blended glyph the pixel Cairo would have made.
std::uint32_t MulLanes(std::uint32_t Lanes, std::uint32_t A) {
  std::uint32_t t = (Lanes & 0xFF00FFu) * A + 0x800080u;
  return ((t + ((t >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
}

std::uint32_t AddLanes(std::uint32_t X, std::uint32_t Y) {
  std::uint32_t t = X + Y;
  t |= 0x10000100u - ((t >> 8) & 0xFF00FFu);
  return t & 0xFF00FFu;
}

// Source Src (premultiplied) in Coverage over Dest: Pixman's "over" with a
// solid source and an A8 mask.
std::uint32_t InOver(std::uint32_t Src, std::uint32_t Coverage, std::uint32_t Dest) {
  const std::uint32_t inRB = MulLanes(Src, Coverage);
  const std::uint32_t inAG = MulLanes(Src >> 8, Coverage);
  const std::uint32_t rest = 255u - (inAG >> 16);
  const std::uint32_t rb = AddLanes(MulLanes(Dest, rest), inRB);
  const std::uint32_t ag = AddLanes(MulLanes(Dest >> 8, rest), inAG);
  return rb | (ag << 8);
}

#if defined(__SSE2__)
// The same on four pixels at once, as Pixman's SSE2 code computes it: the
// channels in 16-bit lanes, x * a / 255 as ((x * a + 128) * 257) >> 16.
inline __m128i MulUn8(__m128i X, __m128i A) {
  return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(X, A), _mm_set1_epi16(0x80)), _mm_set1_epi16(0x101));
}

// Src (two pixels' channels in 16-bit lanes) in Coverage over Dest; the
// sum saturates in the low byte of each lane, as Pixman's does.
inline __m128i InOver2(__m128i Src, __m128i Coverage, __m128i Dest) {
  const __m128i rest = _mm_xor_si128(Coverage, _mm_set1_epi16(0xFF));
  return _mm_adds_epu8(MulUn8(Src, Coverage), MulUn8(Dest, rest));
}

// Four coverage bytes blended into four pixels.
inline void InOver4(std::uint32_t* Dest, std::uint32_t Coverage4, __m128i Src16) {
  const __m128i zero = _mm_setzero_si128();
  __m128i m = _mm_cvtsi32_si128(static_cast<int>(Coverage4));
  m = _mm_unpacklo_epi8(m, m);
  m = _mm_unpacklo_epi16(m, m);
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Dest));
  const __m128i lo = InOver2(Src16, _mm_unpacklo_epi8(m, zero), _mm_unpacklo_epi8(d, zero));
  const __m128i hi = InOver2(Src16, _mm_unpackhi_epi8(m, zero), _mm_unpackhi_epi8(d, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(Dest), _mm_packus_epi16(lo, hi));
}
#endif

// Width x Height coverage bytes (CoverageStride apart) blended into as many
// pixels (Stride apart) in the opaque colour Pixel. Runs of no coverage are
// passed over four pixels at a time, and so are runs of full coverage,
// which take the colour itself. Room is how many pixels of each row's
// memory there are from Dst on: a last group of four that fits it is
// blended whole, its coverage past Width taken as none, which leaves those
// pixels as they were.
void BlendRows(const std::uint8_t* Coverage, int CoverageStride, std::uint32_t* Dst, int Stride, int Width,
               int Height, int Room, std::uint32_t Pixel) {
#if defined(__SSE2__)
  const __m128i src16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(Pixel)), _mm_setzero_si128());
#endif
  for (int y = 0; y < Height; ++y, Coverage += CoverageStride, Dst += Stride) {
    const std::uint8_t* cov = Coverage;
    std::uint32_t* row = Dst;
    int x = 0;
    for (; x + 4 <= Width; x += 4, cov += 4) {
      std::uint32_t four;
      std::memcpy(&four, cov, 4);
      if (four == 0) continue;
      if (four == 0xFFFFFFFFu) {
        row[x] = row[x + 1] = row[x + 2] = row[x + 3] = Pixel;
        continue;
      }
#if defined(__SSE2__)
      InOver4(row + x, four, src16);
#else
      for (int i = 0; i < 4; ++i)
        if (cov[i]) row[x + i] = cov[i] == 255 ? Pixel : InOver(Pixel, cov[i], row[x + i]);
#endif
    }
    if (x == Width) continue;
#if defined(__SSE2__)
    if (x + 4 <= Room) {
      std::uint32_t four = 0;
      std::memcpy(&four, cov, static_cast<std::size_t>(Width - x));
      if (four) InOver4(row + x, four, src16);
      continue;
    }
#endif
    for (; x < Width; ++x, ++cov)
      if (*cov) row[x] = *cov == 255 ? Pixel : InOver(Pixel, *cov, row[x]);
  }
}

void SetSourceColor(cairo_t* cr, TColor Color) {
  const TColor rgb = ColorToRGB(Color);
  cairo_set_source_rgb(cr, GetRValue(rgb) / 255.0, GetGValue(rgb) / 255.0, GetBValue(rgb) / 255.0);
}

}  // namespace

// ---------------------------------------------------------------- binding

TCanvas::TCanvas() = default;

TCanvas::TCanvas(cairo_surface_t* Surface) { SetSurface(Surface); }

TCanvas::~TCanvas() { Unbind(); }

void TCanvas::Bind(cairo_surface_t* Surface, TPoint Origin, const TRect& DeviceClip) {
  assert(cairo_surface_get_type(Surface) == CAIRO_SURFACE_TYPE_IMAGE);
  assert(cairo_image_surface_get_format(Surface) == CAIRO_FORMAT_ARGB32 ||
         cairo_image_surface_get_format(Surface) == CAIRO_FORMAT_RGB24);
  FSurface = cairo_surface_reference(Surface);
  FPixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(Surface));
  FStride = cairo_image_surface_get_stride(Surface) / 4;
  FContext = cairo_create(Surface);
  cairo_set_antialias(FContext, CAIRO_ANTIALIAS_NONE);
  FOrigin = Origin;
  FBaseClip = Intersect(DeviceClip, SurfaceRect(Surface));
  FClip = FBaseClip;
  FRegion.clear();
  FContextClipValid = false;
}

void TCanvas::Unbind() {
  if (!FSurface) return;
  while (FStateDepth > 0) RestoreState();
  cairo_destroy(FContext);
  cairo_surface_flush(FSurface);
  cairo_surface_destroy(FSurface);
  FContext = nullptr;
  FSurface = nullptr;
  FPixels = nullptr;
  FStride = 0;
  FOrigin = TPoint();
  FBaseClip = FClip = TRect();
  FRegion.clear();
}

void TCanvas::BeginPaint(cairo_surface_t* Surface, TPoint Origin, const TRect& Clip) {
  // Held across the unbinding: the new surface may be the one bound now.
  cairo_surface_t* keep = Surface ? cairo_surface_reference(Surface) : nullptr;
  Unbind();
  if (keep) {
    TRect deviceClip = Clip;
    OffsetRect(deviceClip, Origin.x, Origin.y);
    Bind(keep, Origin, deviceClip);
    cairo_surface_destroy(keep);
  }
}

void TCanvas::BeginPaint(cairo_surface_t* Surface, TPoint Origin, const TRegion& Clip) {
  BeginPaint(Surface, Origin, Clip.GetExtents());
  if (!FSurface || Clip.GetRectCount() < 2) return;
  for (TRect r : Clip.GetRects()) {
    r = Intersect(ToDevice(r), FBaseClip);
    if (!r.IsEmpty()) FRegion.push_back(r);
  }
}

void TCanvas::EndPaint() { Unbind(); }

void TCanvas::SetSurface(cairo_surface_t* Surface) {
  if (Surface) BeginPaint(Surface, TPoint(), SurfaceRect(Surface));
  else Unbind();
}

void TCanvas::RequireSurface() const {
  if (!FSurface) throw EInvalidOperation("Canvas does not allow drawing");
}

cairo_t* TCanvas::GetContext() {
  RequireSurface();
  ApplyClip();
  return FContext;
}

void TCanvas::Changed() {
  if (FSurface) cairo_surface_mark_dirty(FSurface);
}

// ---------------------------------------------------------------- clipping

TRect TCanvas::ToDevice(const TRect& R) const {
  TRect d = R;
  OffsetRect(d, FOrigin.x, FOrigin.y);
  return d;
}

TRect TCanvas::ClippedDevice(const TRect& R) const { return Intersect(ToDevice(R), FClip); }

TRect TCanvas::GetClipRect() const {
  TRect r = FClip;
  OffsetRect(r, -FOrigin.x, -FOrigin.y);
  return r;
}

TRegion TCanvas::GetClipRegion() const {
  TRegion region;
  if (FRegion.empty()) {
    region.Union(FClip);
  } else {
    for (const TRect& r : FRegion) region.Union(Intersect(r, FClip));
  }
  region.Offset(-FOrigin.x, -FOrigin.y);
  return region;
}

bool TCanvas::RectVisible(const TRect& Rect) const {
  const TRect d = ClippedDevice(Rect);
  if (d.IsEmpty()) return false;
  if (FRegion.empty()) return true;
  for (const TRect& r : FRegion)
    if (!Intersect(d, r).IsEmpty()) return true;
  return false;
}

bool TCanvas::InRegion(int X, int Y) const {
  if (FRegion.empty()) return true;
  const TPoint p(X, Y);
  for (const TRect& r : FRegion)
    if (r.Contains(p)) return true;
  return false;
}

void TCanvas::IntersectClipRect(const TRect& Rect) {
  FClip = ClippedDevice(Rect);
  FContextClipValid = false;
}

void TCanvas::SetClipRect(const TRect& Rect) {
  FClip = Intersect(ToDevice(Rect), FBaseClip);
  FContextClipValid = false;
}

void TCanvas::ResetClipRect() {
  FClip = FBaseClip;
  FContextClipValid = false;
}

void TCanvas::ApplyClip() {
  if (FContextClipValid) return;
  cairo_reset_clip(FContext);
  if (FRegion.empty()) {
    cairo_rectangle(FContext, FClip.Left, FClip.Top, FClip.Width(), FClip.Height());
  } else {
    for (const TRect& region : FRegion) {
      const TRect r = Intersect(region, FClip);
      if (!r.IsEmpty()) cairo_rectangle(FContext, r.Left, r.Top, r.Width(), r.Height());
    }
  }
  cairo_clip(FContext);
  FContextClipValid = true;
}

// ---------------------------------------------------------------- pixels

void TCanvas::BeginDirect() { cairo_surface_flush(FSurface); }

void TCanvas::EndDirect(const TRect& DeviceRect) {
  if (!DeviceRect.IsEmpty())
    cairo_surface_mark_dirty_rectangle(FSurface, DeviceRect.Left, DeviceRect.Top, DeviceRect.Width(),
                                       DeviceRect.Height());
}

// DeviceRect lies within FClip already; a region binding fills only its
// rectangles' share.
void TCanvas::FillDevice(const TRect& DeviceRect, TColor Color) {
  if (DeviceRect.IsEmpty()) return;
  const std::uint32_t pixel = OpaquePixel(Color);
  BeginDirect();
  if (FRegion.empty()) {
    FillDeviceRun(DeviceRect, pixel);
  } else {
    for (const TRect& r : FRegion) FillDeviceRun(Intersect(DeviceRect, r), pixel);
  }
  EndDirect(DeviceRect);
}

void TCanvas::FillDeviceRun(const TRect& DeviceRect, std::uint32_t Pixel) {
  if (DeviceRect.IsEmpty()) return;
  std::uint32_t* row = Pixels() + static_cast<std::ptrdiff_t>(DeviceRect.Top) * Stride() + DeviceRect.Left;
  const std::size_t width = static_cast<std::size_t>(DeviceRect.Width());
  if (width * static_cast<std::size_t>(DeviceRect.Height()) >= kStreamedFill) {
    for (int y = DeviceRect.Top; y < DeviceRect.Bottom; ++y, row += Stride()) Stream32(row, width, Pixel);
#if defined(__SSE2__)
    _mm_sfence();
#endif
    return;
  }
  if (DeviceRect.Width() == Stride()) {  // whole rows: one run
    Fill32(row, static_cast<std::size_t>(DeviceRect.Height()) * static_cast<std::size_t>(Stride()), Pixel);
  } else if (width <= kNarrowFill) {  // a grid line down the view: a call per pixel would cost more than it
    for (int y = DeviceRect.Top; y < DeviceRect.Bottom; ++y, row += Stride())
      for (std::size_t x = 0; x < width; ++x) row[x] = Pixel;
  } else {
    for (int y = DeviceRect.Top; y < DeviceRect.Bottom; ++y, row += Stride())
      Fill32(row, static_cast<std::size_t>(DeviceRect.Width()), Pixel);
  }
}

void TCanvas::PlotDevice(int X, int Y, std::uint32_t Pixel) {
  if (!FClip.Contains(TPoint(X, Y)) || !InRegion(X, Y)) return;
  std::uint32_t& dst = Pixels()[static_cast<std::ptrdiff_t>(Y) * Stride() + X];
  switch (FPen.GetMode()) {
    case pmCopy: dst = Pixel; break;
    case pmNot: dst = 0xFF000000u | ~dst; break;
    case pmXor: dst = 0xFF000000u | ((dst ^ Pixel) & 0xFFFFFFu); break;
    case pmNotXor: dst = 0xFF000000u | (~(dst ^ Pixel) & 0xFFFFFFu); break;
  }
}

TColor TCanvas::GetPixels(int X, int Y) const {
  if (!FSurface) return CLR_INVALID;
  const TPoint p(X + FOrigin.x, Y + FOrigin.y);
  if (!SurfaceRect(FSurface).Contains(p)) return CLR_INVALID;
  cairo_surface_flush(FSurface);
  const std::uint32_t v = Pixels()[static_cast<std::ptrdiff_t>(p.y) * Stride() + p.x];
  unsigned a = v >> 24;
  if (cairo_image_surface_get_format(FSurface) == CAIRO_FORMAT_RGB24) a = 255;
  if (a == 0) return clBlack;
  auto channel = [&](int shift) { return static_cast<int>((((v >> shift) & 0xFFu) * 255u + a / 2) / a); };
  return RGB(channel(16), channel(8), channel(0));
}

void TCanvas::SetPixels(int X, int Y, TColor Color) {
  RequireSurface();
  const TRect cell = ClippedDevice(TRect(X, Y, X + 1, Y + 1));
  FillDevice(cell, Color);
}

// ---------------------------------------------------------------- shapes

void TCanvas::FillRect(const TRect& Rect) {
  RequireSurface();
  if (FBrush.GetStyle() == bsClear) return;
  FillDevice(ClippedDevice(Rect), FBrush.GetColor());
}

void TCanvas::FillChecked(const TRect& Rect, TColor Even, TColor Odd) {
  RequireSurface();
  const TRect d = ClippedDevice(Rect);
  if (d.IsEmpty()) return;
  const std::uint32_t even = OpaquePixel(Even), odd = OpaquePixel(Odd);
  // Two pixels at a time, the row's pair starting with its first pixel's
  // colour.
  auto fill = [&](const TRect& Part) {
    for (int y = Part.Top; y < Part.Bottom; ++y) {
      std::uint32_t* row = Pixels() + static_cast<std::ptrdiff_t>(y) * Stride() + Part.Left;
      const bool oddFirst = (Part.Left + y) & 1;
      const std::uint32_t first = oddFirst ? odd : even, second = oddFirst ? even : odd;
      const int w = Part.Width();
      int x = 0;
      for (; x + 2 <= w; x += 2) {
        row[x] = first;
        row[x + 1] = second;
      }
      if (x < w) row[x] = first;
    }
  };
  BeginDirect();
  if (FRegion.empty()) {
    fill(d);
  } else {
    for (const TRect& r : FRegion) fill(Intersect(d, r));
  }
  EndDirect(d);
}

void TCanvas::FrameRect(const TRect& Rect) {
  RequireSurface();
  if (Rect.IsEmpty() || FBrush.GetStyle() == bsClear) return;
  const TColor c = FBrush.GetColor();
  FillDevice(ClippedDevice(TRect(Rect.Left, Rect.Top, Rect.Right, Rect.Top + 1)), c);
  FillDevice(ClippedDevice(TRect(Rect.Left, Rect.Bottom - 1, Rect.Right, Rect.Bottom)), c);
  FillDevice(ClippedDevice(TRect(Rect.Left, Rect.Top, Rect.Left + 1, Rect.Bottom)), c);
  FillDevice(ClippedDevice(TRect(Rect.Right - 1, Rect.Top, Rect.Right, Rect.Bottom)), c);
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  RequireSurface();
  const TRect r = Normalized(X1, Y1, X2, Y2);
  if (r.IsEmpty()) return;
  const bool outlined = FPen.GetStyle() != psClear;
  // Without a pen GDI leaves the right column and bottom row unfilled.
  if (FBrush.GetStyle() != bsClear)
    FillDevice(ClippedDevice(outlined ? r : TRect(r.Left, r.Top, r.Right - 1, r.Bottom - 1)), FBrush.GetColor());
  if (!outlined) return;
  const TPoint saved = FPenPos;
  // A wide pen is drawn inside the rectangle, one nested frame per pixel.
  for (int i = 0; i < FPen.GetWidth() && i * 2 < std::min(r.Width(), r.Height()); ++i) {
    const int l = r.Left + i, t = r.Top + i, rr = r.Right - 1 - i, b = r.Bottom - 1 - i;
    FDashStep = 0;
    const TPoint o = FOrigin;
    if (t == b) {
      DrawThinLine(l + o.x, t + o.y, rr + o.x + 1, t + o.y);
      continue;
    }
    if (l == rr) {
      DrawThinLine(l + o.x, t + o.y, l + o.x, b + o.y + 1);
      continue;
    }
    DrawThinLine(l + o.x, t + o.y, rr + o.x, t + o.y);
    DrawThinLine(rr + o.x, t + o.y, rr + o.x, b + o.y);
    DrawThinLine(rr + o.x, b + o.y, l + o.x, b + o.y);
    DrawThinLine(l + o.x, b + o.y, l + o.x, t + o.y);
  }
  FPenPos = saved;
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  RequireSurface();
  const TRect r = Normalized(X1, Y1, X2, Y2);
  if (r.IsEmpty()) return;
  const TRect d = ToDevice(r);
  ApplyClip();
  cairo_t* cr = FContext;
  auto path = [&](double inset) {
    cairo_save(cr);
    cairo_translate(cr, (d.Left + d.Right) / 2.0, (d.Top + d.Bottom) / 2.0);
    cairo_scale(cr, std::max(0.5, d.Width() / 2.0 - inset), std::max(0.5, d.Height() / 2.0 - inset));
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
  };
  if (FBrush.GetStyle() != bsClear) {
    path(0);
    SetSourceColor(cr, FBrush.GetColor());
    cairo_fill(cr);
  }
  if (FPen.GetStyle() != psClear) {
    const double w = FPen.GetWidth();
    path(w / 2.0);
    SetSourceColor(cr, FPen.GetColor());
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  }
}

void TCanvas::MoveTo(int X, int Y) {
  FPenPos = TPoint(X, Y);
  FDashStep = 0;
}

void TCanvas::LineTo(int X, int Y) {
  RequireSurface();
  const TPoint from = FPenPos;
  if (FPen.GetStyle() != psClear) {
    const int x0 = from.x + FOrigin.x, y0 = from.y + FOrigin.y, x1 = X + FOrigin.x, y1 = Y + FOrigin.y;
    if (FPen.GetWidth() > 1) DrawWideLine(x0, y0, x1, y1);
    else DrawThinLine(x0, y0, x1, y1);
  }
  FPenPos = TPoint(X, Y);
}

void TCanvas::Polyline(const std::vector<TPoint>& Points) {
  // As GDI's Polyline: PenPos is neither used nor changed.
  if (Points.empty()) return;
  RequireSurface();
  const TPoint saved = FPenPos;
  MoveTo(Points.front().x, Points.front().y);
  for (std::size_t i = 1; i < Points.size(); ++i) LineTo(Points[i].x, Points[i].y);
  FPenPos = saved;
}

bool TCanvas::DashOn() {
  const TDashPattern p = DashPattern(FPen.GetStyle());
  if (p.Count == 0) return true;
  int period = 0;
  for (int i = 0; i < p.Count; ++i) period += p.Runs[static_cast<std::size_t>(i)];
  int pos = FDashStep++ % period;
  for (int i = 0; i < p.Count; ++i) {
    pos -= p.Runs[static_cast<std::size_t>(i)];
    if (pos < 0) return i % 2 == 0;
  }
  return true;
}

// Bresenham from (X0, Y0) up to, not including, (X1, Y1), in device pixels.
// The dash pattern runs on across the segments of one figure.
void TCanvas::DrawThinLine(int X0, int Y0, int X1, int Y1) {
  const std::uint32_t pixel = OpaquePixel(FPen.GetColor());
  const int dx = std::abs(X1 - X0), sx = X0 < X1 ? 1 : -1;
  const int dy = -std::abs(Y1 - Y0), sy = Y0 < Y1 ? 1 : -1;
  int err = dx + dy, x = X0, y = Y0;
  BeginDirect();
  while (x != X1 || y != Y1) {
    if (DashOn()) PlotDevice(x, y, pixel);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  EndDirect(
      Intersect(TRect(std::min(X0, X1), std::min(Y0, Y1), std::max(X0, X1) + 1, std::max(Y0, Y1) + 1), FClip));
}

// Pens wider than one pixel draw solid in copy mode, as GDI's cosmetic pens
// do, centred on the line with round ends.
void TCanvas::DrawWideLine(int X0, int Y0, int X1, int Y1) {
  ApplyClip();
  cairo_t* cr = FContext;
  SetSourceColor(cr, FPen.GetColor());
  cairo_set_line_width(cr, FPen.GetWidth());
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  cairo_move_to(cr, X0 + 0.5, Y0 + 0.5);
  cairo_line_to(cr, X1 + 0.5, Y1 + 0.5);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------- text

const TFontFace& TCanvas::Face() {
  if (!FFace || FFaceGeneration != TFontEngine::GetGeneration() || FFaceHeight != FFont.GetHeight() ||
      FFaceStyle != FFont.GetStyle() || FFaceName != FFont.GetName()) {
    FFace = &TFontEngine::Get().Resolve(FFont);
    FFaceGeneration = TFontEngine::GetGeneration();
    FFaceName = FFont.GetName();
    FFaceHeight = FFont.GetHeight();
    FFaceStyle = FFont.GetStyle();
  }
  return *FFace;
}

int TCanvas::TextWidth(const AnsiString& Text) { return TFontEngine::Get().TextWidth(Face(), Text.view()); }

int TCanvas::TextFitCount(const AnsiString& Text, int MaxWidth) {
  return TFontEngine::Get().FitLength(Face(), Text.view(), MaxWidth);
}

int TCanvas::EllipsisWidth() { return TFontEngine::Get().EllipsisWidth(Face()); }

void TCanvas::TextCaretPositions(const AnsiString& Text, std::vector<int>& Out) {
  TFontEngine::Get().CaretPositions(Face(), Text.view(), Out);
}

int TCanvas::TextHeight(const AnsiString&) { return Face().Height(); }

TSize TCanvas::TextExtent(const AnsiString& Text) { return TSize{TextWidth(Text), TextHeight(Text)}; }

void TCanvas::TextOut(int X, int Y, const AnsiString& Text) {
  RequireSurface();
  const int width = TextWidth(Text);
  const TRect cell(X, Y, X + width, Y + Face().Height());
  DrawText(X, Y, Text, &cell);
  MoveTo(X + width, Y);
}

void TCanvas::TextRect(const TRect& Rect, int X, int Y, const AnsiString& Text) {
  RequireSurface();
  const TRect savedClip = FClip;
  IntersectClipRect(Rect);
  DrawText(X, Y, Text, &Rect);
  FClip = savedClip;
  FContextClipValid = false;
}

// Text at (X, Y) in canvas coordinates, the background Opaque filled first
// unless the brush is clear, then glyphs, underline and strike-out in the
// font colour; everything within the current clip.
void TCanvas::DrawText(int X, int Y, const AnsiString& Text, const TRect* Opaque) {
  const TFontFace& face = Face();
  TFilled filled;
  if (Opaque && FBrush.GetStyle() != bsClear) {
    filled = TFilled{ClippedDevice(*Opaque), OpaquePixel(FBrush.GetColor())};
    FillDevice(filled.Rect, FBrush.GetColor());
  }
  if (Text.IsEmpty() || FClip.IsEmpty()) return;
  const int dx = X + FOrigin.x, baseline = Y + FOrigin.y + face.Ascent;
  int end;
  if (const TTextMasks::TMask* kept = KeptText(face, Text, dx)) {
    BlendMask(*kept, dx, baseline, nullptr, filled.Rect.IsEmpty() ? nullptr : &filled);
    end = dx + kept->Advance;
  } else {
    end = TFontEngine::Get().ToGlyphs(face, Text.view(), dx, baseline, FClip.Left, FClip.Right, FGlyphs);
    DrawGlyphs();
  }
  const TFontStyles style = FFont.GetStyle();
  if (!style.Contains(fsUnderline) && !style.Contains(fsStrikeOut)) return;
  // The lines run under the whole text, or on past the clip where the
  // layout stopped.
  const int thick = face.UnderlineThickness;
  if (style.Contains(fsUnderline)) {
    const int top = baseline + face.UnderlineOffset;
    FillDevice(Intersect(TRect(dx, top, end, top + thick), FClip), FFont.GetColor());
  }
  if (style.Contains(fsStrikeOut)) {
    const int top = baseline - face.StrikeOutOffset;
    FillDevice(Intersect(TRect(dx, top, end, top + thick), FClip), FFont.GetColor());
  }
}

// Text's kept mask, when the layout from X would keep every glyph: none
// before the clip nor past it out of its reach (so the mask is what a
// layout for this paint would compose).
const TTextMasks::TMask* TCanvas::KeptText(const TFontFace& Face, const AnsiString& Text, int X) {
  if (Face.Color) return nullptr;
  const TTextMasks::TMask* kept = TTextMasks::For(Face).Get(Text.view());
  if (!kept) return nullptr;
  const int reach = 2 * Face.EmPixels + 2;
  return X + reach > FClip.Left && X + kept->Advance < FClip.Right + reach ? kept : nullptr;
}

// One run per face in FGlyphs: the font's own glyphs and those of its
// fallbacks, each blended in or, in colour or without masks, drawn by
// Cairo, in the order Cairo would draw them.
void TCanvas::DrawGlyphs() {
  bool sourceSet = false;
  for (const TGlyphRun& run : FGlyphs.Runs) {
    if (!run.Face->Color &&
        TTextMasks::Compose(run.Face->Scaled, FGlyphs.Glyphs.data() + run.First, run.Count, FRunMask, FPlaced)) {
      BlendMask(FRunMask, 0, 0, &FPlaced);
      continue;
    }
    if (!sourceSet) {
      ApplyClip();
      SetSourceColor(FContext, FFont.GetColor());
      sourceSet = true;
    }
    cairo_set_scaled_font(FContext, run.Face->Scaled);
    cairo_show_glyphs(FContext, FGlyphs.Glyphs.data() + run.First, static_cast<int>(run.Count));
  }
}

// A run's mask, its origin moved by (DX, DY), in the font colour, as Cairo
// composites the run: all at once when it finds the glyphs overlap,
// otherwise glyph by glyph, which differs only where glyphs share a pixel
// (then Placed has the glyphs' own masks). Cairo keeps what it draws to the
// ink boxes' extent and to the clip, except when it composites glyph by
// glyph and that extent lies in one rectangle of the clip: then it sets no
// clip at all. That matters only for a glyph that FreeType made bold or
// slanted itself, whose pixels may reach beyond its box. Under, when given,
// is the fill the text was just drawn over.
void TCanvas::BlendMask(const TTextMasks::TMask& Mask, int DX, int DY,
                        const std::vector<TTextMasks::TPlacedGlyph>* Placed, const TFilled* Under) {
  if (Mask.Ink.IsEmpty() || Mask.Box.IsEmpty()) return;
  TRect ink = Mask.Ink, box = Mask.Box;
  OffsetRect(ink, DX, DY);
  OffsetRect(box, DX, DY);
  const bool clipped = Mask.Overlap || !InOneClipRect(ink);
  const TRect part = Intersect(box, clipped ? Intersect(ink, FClip) : SurfaceRect(FSurface));
  if (part.IsEmpty()) return;
  const std::uint32_t pixel = OpaquePixel(FFont.GetColor());
  BeginDirect();
  // A text over one colour takes its sprite; the fill it was just drawn
  // over tells that colour without reading the pixels.
  std::uint32_t background = 0;
  bool oneColor = false;
  if (!Placed) {
    oneColor = Under && WithinFill(part, *Under);
    if (oneColor) background = Under->Pixel;
    else oneColor = OneColor(part, background);
  }
  const std::uint32_t* sprite = oneColor ? Sprite(Mask, pixel, background) : nullptr;
  if (sprite) {
    CopySprite(sprite, box, part, clipped);
  } else if (Mask.Overlap || !Mask.Shared || !Placed) {
    BlendCoverage(Mask.Coverage.data(), Mask.Stride, box, part, clipped, pixel);
  } else {
    for (const TTextMasks::TPlacedGlyph& p : *Placed)
      BlendCoverage(p.Mask->Coverage.data(), p.Mask->Stride, p.Rect, part, clipped, pixel);
  }
  EndDirect(part);
}

// Whether every pixel of Rect (device pixels, on the surface) is Pixel's,
// the first one's.
bool TCanvas::OneColor(const TRect& Rect, std::uint32_t& Pixel) const {
  const std::uint32_t* row = Pixels() + static_cast<std::ptrdiff_t>(Rect.Top) * Stride() + Rect.Left;
  Pixel = row[0];
  const int w = Rect.Width();
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(static_cast<int>(Pixel));
#endif
  for (int y = Rect.Top; y < Rect.Bottom; ++y, row += Stride()) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 16 <= w; x += 16) {
      const auto* p = reinterpret_cast<const __m128i*>(row + x);
      const __m128i same = _mm_and_si128(
          _mm_and_si128(_mm_cmpeq_epi32(_mm_loadu_si128(p), four), _mm_cmpeq_epi32(_mm_loadu_si128(p + 1), four)),
          _mm_and_si128(_mm_cmpeq_epi32(_mm_loadu_si128(p + 2), four),
                        _mm_cmpeq_epi32(_mm_loadu_si128(p + 3), four)));
      if (_mm_movemask_epi8(same) != 0xFFFF) return false;
    }
    for (; x + 4 <= w; x += 4) {
      const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(p, four)) != 0xFFFF) return false;
    }
#endif
    for (; x < w; ++x)
      if (row[x] != Pixel) return false;
  }
  return true;
}

// Whether Rect (device pixels) lies in what Fill wrote: a fill through a
// region wrote only its rectangles' share (and Fill lies within the clip).
bool TCanvas::WithinFill(const TRect& Rect, const TFilled& Fill) const {
  return Intersect(Rect, Fill.Rect) == Rect && InOneClipRect(Rect);
}

// Mask's sprite in Color over Background, made now if it has none; null
// when the kept masks have no room for it.
const std::uint32_t* TCanvas::Sprite(const TTextMasks::TMask& Mask, std::uint32_t Color,
                                     std::uint32_t Background) {
  for (const TTextMasks::TSprite& s : Mask.Sprites)
    if (!s.Pixels.empty() && s.Color == Color && s.Background == Background) return s.Pixels.data();
  TTextMasks::TSprite& s = Mask.Sprites[Mask.NextSprite];
  const int w = Mask.Box.Width(), h = Mask.Box.Height();
  const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  if (s.Pixels.empty() && !TTextMasks::Reserve(count * sizeof(std::uint32_t))) return nullptr;
  s.Pixels.assign(count, Background);
  BlendRows(Mask.Coverage.data(), Mask.Stride, s.Pixels.data(), w, w, h, w, Color);
  s.Color = Color;
  s.Background = Background;
  Mask.NextSprite = 1 - Mask.NextSprite;
  return s.Pixels.data();
}

// Sprite (Box's pixels) copied where Part meets, when Clipped, the paint's
// region.
void TCanvas::CopySprite(const std::uint32_t* Sprite, const TRect& Box, const TRect& Part, bool Clipped) {
  auto copy = [&](const TRect& r) {
    if (r.IsEmpty()) return;
    const std::uint32_t* src =
        Sprite + static_cast<std::ptrdiff_t>(r.Top - Box.Top) * Box.Width() + (r.Left - Box.Left);
    std::uint32_t* dst = Pixels() + static_cast<std::ptrdiff_t>(r.Top) * Stride() + r.Left;
    for (int y = r.Top; y < r.Bottom; ++y, src += Box.Width(), dst += Stride())
      std::memcpy(dst, src, static_cast<std::size_t>(r.Width()) * sizeof(std::uint32_t));
  };
  if (FRegion.empty() || !Clipped) {
    copy(Part);
  } else {
    for (const TRect& r : FRegion) copy(Intersect(Part, r));
  }
}

// Whether Rect (device pixels) lies inside the clip and, for a paint
// through a region, inside one of its rectangles.
bool TCanvas::InOneClipRect(const TRect& Rect) const {
  if (Intersect(Rect, FClip) != Rect) return false;
  if (FRegion.empty()) return true;
  for (const TRect& r : FRegion)
    if (Intersect(Rect, r) == Rect) return true;
  return false;
}

// Coverage (Stride bytes a row, its first byte over Box's top left corner)
// blended in where Box meets Within and, when Clipped, the paint's region.
void TCanvas::BlendCoverage(const std::uint8_t* Coverage, int Stride, const TRect& Box, const TRect& Within,
                            bool Clipped, std::uint32_t Pixel) {
  const TRect clipped = Intersect(Box, Within);
  if (FRegion.empty() || !Clipped) {
    BlendCoverageRows(Coverage, Stride, Box, clipped, Pixel);
  } else {
    for (const TRect& r : FRegion) BlendCoverageRows(Coverage, Stride, Box, Intersect(clipped, r), Pixel);
  }
}

void TCanvas::BlendCoverageRows(const std::uint8_t* Coverage, int CoverageStride, const TRect& Box,
                                const TRect& Part, std::uint32_t Pixel) {
  if (Part.IsEmpty()) return;
  const std::uint8_t* cov =
      Coverage + static_cast<std::ptrdiff_t>(Part.Top - Box.Top) * CoverageStride + (Part.Left - Box.Left);
  std::uint32_t* row = Pixels() + static_cast<std::ptrdiff_t>(Part.Top) * Stride() + Part.Left;
  BlendRows(cov, CoverageStride, row, Stride(), Part.Width(), Part.Height(), Stride() - Part.Left, Pixel);
}

// ---------------------------------------------------------------- pictures

void TCanvas::Draw(int X, int Y, const TGraphic* Graphic) {
  if (!Graphic || Graphic->GetEmpty()) return;
  RequireSurface();
  Graphic->Draw(this, TRect(X, Y, X + Graphic->GetWidth(), Y + Graphic->GetHeight()));
}

void TCanvas::StretchDraw(const TRect& Rect, const TGraphic* Graphic) {
  if (!Graphic || Graphic->GetEmpty()) return;
  RequireSurface();
  Graphic->Draw(this, Rect);
}

void TCanvas::DrawSurface(const TRect& Dest, cairo_surface_t* Source, bool UseTransparent,
                          TColor TransparentColor) {
  RequireSurface();
  const TRect src = SurfaceRect(Source);
  const TRect dest = ToDevice(Dest);
  const TRect target = Intersect(dest, FClip);
  if (target.IsEmpty() || src.IsEmpty()) return;
  cairo_surface_flush(Source);
  BeginDirect();
  if (FRegion.empty()) {
    BlitSurface(target, dest, Source, UseTransparent, TransparentColor);
  } else {
    for (const TRect& r : FRegion)
      BlitSurface(Intersect(target, r), dest, Source, UseTransparent, TransparentColor);
  }
  EndDirect(target);
}

// The pixels of Target (device pixels, within Dest) from Source scaled
// onto Dest.
void TCanvas::BlitSurface(const TRect& Target, const TRect& Dest, cairo_surface_t* Source, bool UseTransparent,
                          TColor TransparentColor) {
  if (Target.IsEmpty()) return;
  const TRect src = SurfaceRect(Source);
  const auto* srcPixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(Source));
  const int srcStride = cairo_image_surface_get_stride(Source) / 4;
  const bool srcOpaque = cairo_image_surface_get_format(Source) == CAIRO_FORMAT_RGB24;
  const std::uint32_t key = OpaquePixel(TransparentColor) & 0xFFFFFFu;
  // A picture drawn at its own size needs no scaling of its coordinates.
  const bool unscaled = src.Width() == Dest.Width() && src.Height() == Dest.Height();
  if (unscaled && !UseTransparent) {
    for (int y = Target.Top; y < Target.Bottom; ++y)
      CopyRowOver(srcPixels + static_cast<std::ptrdiff_t>(y - Dest.Top) * srcStride + (Target.Left - Dest.Left),
                  Pixels() + static_cast<std::ptrdiff_t>(y) * Stride() + Target.Left, Target.Width(), srcOpaque);
    return;
  }
  for (int y = Target.Top; y < Target.Bottom; ++y) {
    const int sy = unscaled
                       ? y - Dest.Top
                       : static_cast<int>(static_cast<long long>(y - Dest.Top) * src.Height() / Dest.Height());
    std::uint32_t* row = Pixels() + static_cast<std::ptrdiff_t>(y) * Stride();
    for (int x = Target.Left; x < Target.Right; ++x) {
      const int sx = unscaled
                         ? x - Dest.Left
                         : static_cast<int>(static_cast<long long>(x - Dest.Left) * src.Width() / Dest.Width());
      std::uint32_t s = srcPixels[static_cast<std::ptrdiff_t>(sy) * srcStride + sx];
      if (srcOpaque) s |= 0xFF000000u;
      if (UseTransparent && (s & 0xFFFFFFu) == key) continue;
      row[x] = PixelOver(s, row[x]);
    }
  }
}

// ---------------------------------------------------------------- state

void TCanvas::SaveState() {
  if (FStateDepth == static_cast<int>(FStates.size())) FStates.push_back(std::make_unique<TSavedState>());
  TSavedState& s = *FStates[static_cast<std::size_t>(FStateDepth++)];
  s.Font.Assign(&FFont);
  s.Brush.Assign(&FBrush);
  s.Pen.Assign(&FPen);
  s.PenPos = FPenPos;
  s.Clip = FClip;
}

void TCanvas::RestoreState() {
  if (FStateDepth == 0) return;
  TSavedState& s = *FStates[static_cast<std::size_t>(--FStateDepth)];
  FFont.Assign(&s.Font);
  FBrush.Assign(&s.Brush);
  FPen.Assign(&s.Pen);
  FPenPos = s.PenPos;
  FClip = Intersect(s.Clip, FBaseClip);
  FContextClipValid = false;
}

// ---------------------------------------------------------------- PNG

bool TCanvas::SaveToPNG(const AnsiString& FileName) const {
  if (!FSurface) return false;
  TRect area = FBaseClip;
  OffsetRect(area, -FOrigin.x, -FOrigin.y);
  return SaveToPNG(FileName, area);
}

bool TCanvas::SaveToPNG(const AnsiString& FileName, const TRect& Area) const {
  if (!FSurface) return false;
  const TRect d = Intersect(ToDevice(Area), SurfaceRect(FSurface));
  if (d.IsEmpty()) return false;
  cairo_surface_flush(FSurface);
  if (d == SurfaceRect(FSurface))
    return cairo_surface_write_to_png(FSurface, FileName.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_t* part =
      cairo_image_surface_create(cairo_image_surface_get_format(FSurface), d.Width(), d.Height());
  const int srcStride = cairo_image_surface_get_stride(FSurface);
  const int dstStride = cairo_image_surface_get_stride(part);
  const unsigned char* src = cairo_image_surface_get_data(FSurface);
  unsigned char* dst = cairo_image_surface_get_data(part);
  for (int y = 0; y < d.Height(); ++y)
    std::memcpy(dst + static_cast<std::ptrdiff_t>(y) * dstStride,
                src + static_cast<std::ptrdiff_t>(d.Top + y) * srcStride + d.Left * 4,
                static_cast<std::size_t>(d.Width()) * 4);
  cairo_surface_mark_dirty(part);
  const bool ok = cairo_surface_write_to_png(part, FileName.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(part);
  return ok;
}

}  // namespace dgse
