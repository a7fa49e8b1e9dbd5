#pragma once
// TCanvas: drawing with font, brush and pen on a Cairo image surface, with
// the pixel rules of GDI.
//
// Binding. A canvas draws into an ARGB32 (or RGB24) Cairo image surface.
//   - TBitmap binds its own canvas to its own surface for good.
//   - TCanvas(Surface) binds at origin (0, 0), clipped to the whole surface.
//   - A control's paint: the controls layer owns the window's surface and
//     hands it over for one paint:
//         Canvas->BeginPaint(surface, Origin, Clip);  // Origin: device pixel of
//         ... DrawCell / Paint ...                    //   canvas point (0, 0);
//         Canvas->EndPaint();                         // Clip: canvas coordinates
//     Canvas coordinates are then control coordinates: (x, y) is device pixel
//     (Origin.x + x, Origin.y + y). Nothing outside Clip (nor outside the
//     surface) is touched, and no clip set during the paint can widen it.
//     BeginPaint takes a reference on the surface (ending any binding the
//     canvas had); EndPaint undoes any SaveState the paint left unbalanced,
//     flushes and drops the reference. Font, brush, pen
//     and PenPos survive from paint to paint, as a control's canvas does.
//     A paint of damaged parts only binds with a region instead of Clip:
//     nothing outside its rectangles is touched, GetClipRect is their
//     extent, and RectVisible tells a painter what it may skip.
// Drawing on a canvas that is not bound raises EInvalidOperation "Canvas does
// not allow drawing"; measuring text works on any canvas.
//
// Pixel rules (antialiasing is off for everything but glyphs):
//   - FillRect fills [Left, Right) x [Top, Bottom) with the brush.
//   - FrameRect draws the one-pixel border just inside the rectangle, with
//     the brush, as GDI does.
//   - Rectangle and Ellipse fill the inside with the brush (unless clear) and
//     outline it with the pen, inside [Left, Right) x [Top, Bottom).
//   - LineTo draws from PenPos up to, but not including, the end point, and
//     moves PenPos there.
//   - Text drawn at (X, Y) has the top-left of its cell at (X, Y): the
//     baseline is Y + ascent. TextOut and TextRect fill the text's background
//     with the brush unless the brush is clear; TextRect fills all of Rect.
//     Only the glyphs that can reach the clip are laid out, so drawing a
//     long text costs what is shown of it (TextOut still measures it all,
//     for PenPos).
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "drawgridse/platform/core/TPersistent.h"
#include "drawgridse/platform/core/Types.h"
#include "drawgridse/platform/graphics/TBrush.h"
#include "drawgridse/platform/graphics/TFont.h"
#include "drawgridse/platform/graphics/TFontEngine.h"
#include "drawgridse/platform/graphics/TPen.h"
#include "drawgridse/platform/graphics/TTextMasks.h"

namespace dgse {

class TGraphic;
class TRegion;

struct TSize {
  int cx = 0;
  int cy = 0;
  bool operator==(const TSize&) const = default;
};

// GetPixels of a point outside the surface.
constexpr TColor CLR_INVALID = static_cast<TColor>(0xFFFFFFFFu);

class TCanvas : public TPersistent {
public:
  TCanvas();
  explicit TCanvas(cairo_surface_t* Surface);
  ~TCanvas() override;

  // --- binding (see the file comment) ---
  void BeginPaint(cairo_surface_t* Surface, TPoint Origin, const TRect& Clip);
  void BeginPaint(cairo_surface_t* Surface, TPoint Origin, const TRegion& Clip);
  void EndPaint();
  // Binds for good: origin (0, 0), the whole surface; null unbinds.
  void SetSurface(cairo_surface_t* Surface);
  cairo_surface_t* GetSurface() const { return FSurface; }
  bool HandleAllocated() const { return FSurface != nullptr; }
  TPoint GetOrigin() const { return FOrigin; }
  // The Cairo context on the surface, in device pixels (identity matrix) and
  // clipped to the current clip; for drawing this class does not offer.
  // Call Changed() when done, so that later pixel operations see the result.
  cairo_t* GetContext();
  void Changed();

  // --- drawing tools ---
  TFont* GetFont() { return &FFont; }
  void SetFont(TFont* Value) { FFont.Assign(Value); }
  TBrush* GetBrush() { return &FBrush; }
  void SetBrush(TBrush* Value) { FBrush.Assign(Value); }
  TPen* GetPen() { return &FPen; }
  void SetPen(TPen* Value) { FPen.Assign(Value); }
  TPoint GetPenPos() const { return FPenPos; }
  void SetPenPos(TPoint Value) { MoveTo(Value.x, Value.y); }

  // --- shapes ---
  void MoveTo(int X, int Y);
  void LineTo(int X, int Y);
  void Polyline(const std::vector<TPoint>& Points);
  void FillRect(const TRect& Rect);
  // Fills Rect with a checkerboard of two colours in whole pixels, Even
  // where the surface pixel's x + y is even (a 2 x 2 pattern brush, aligned
  // to the surface as the desktop aligns one).
  void FillChecked(const TRect& Rect, TColor Even, TColor Odd);
  void FrameRect(const TRect& Rect);
  void Rectangle(int X1, int Y1, int X2, int Y2);
  void Rectangle(const TRect& Rect) { Rectangle(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom); }
  void Ellipse(int X1, int Y1, int X2, int Y2);
  void Ellipse(const TRect& Rect) { Ellipse(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom); }

  // --- text (UTF-8; laid out by TFontEngine: shaped, with fallback fonts) ---
  // Moves PenPos to (X + TextWidth(Text), Y).
  void TextOut(int X, int Y, const AnsiString& Text);
  void TextRect(const TRect& Rect, int X, int Y, const AnsiString& Text);
  int TextWidth(const AnsiString& Text);
  // How many leading bytes of Text fit in MaxWidth pixels: the longest
  // prefix at most that wide that ends between two characters (grapheme
  // clusters), so a cut never splits one. It reads that prefix and a
  // little more, however long the text.
  int TextFitCount(const AnsiString& Text, int MaxWidth);
  // TextWidth("...") without measuring it again: the face remembers it.
  int EllipsisWidth();
  // The x of each byte offset of Text from its left end (see
  // TFontEngine::CaretPositions), in the canvas font.
  void TextCaretPositions(const AnsiString& Text, std::vector<int>& Out);
  int TextHeight(const AnsiString& Text);
  TSize TextExtent(const AnsiString& Text);

  // --- pictures ---
  void Draw(int X, int Y, const TGraphic* Graphic);
  void StretchDraw(const TRect& Rect, const TGraphic* Graphic);
  // Copies a whole surface's pixels scaled into Dest (canvas coordinates),
  // nearest pixel; pixels of Transparent colour (when given) are skipped.
  void DrawSurface(const TRect& Dest, cairo_surface_t* Source, bool UseTransparent = false,
                   TColor TransparentColor = clNone);

  // --- pixels ---
  // Reads ignore the clip; a point outside the surface reads CLR_INVALID.
  TColor GetPixels(int X, int Y) const;
  void SetPixels(int X, int Y, TColor Color);

  // --- clipping (canvas coordinates) ---
  // The extent of what may be drawn now.
  TRect GetClipRect() const;
  // What may be drawn now, pixel for pixel: the clip rectangle within the
  // binding's region.
  TRegion GetClipRegion() const;
  // Whether anything drawn in Rect could show.
  bool RectVisible(const TRect& Rect) const;
  // Narrows the clip to its intersection with Rect.
  void IntersectClipRect(const TRect& Rect);
  // The clip becomes Rect within the binding's own clip.
  void SetClipRect(const TRect& Rect);
  // Back to the binding's whole clip.
  void ResetClipRect();

  // --- state for nested painting: font, brush, pen, PenPos and clip ---
  void SaveState();
  // Does nothing when nothing is saved.
  void RestoreState();
  int GetSavedStateCount() const { return FStateDepth; }

  // Writes the canvas's area (the binding's clip; a bitmap's or surface's
  // whole surface) as PNG. False when it is unbound or the file cannot be written.
  [[nodiscard]] bool SaveToPNG(const AnsiString& FileName) const;
  // The same for a part, in canvas coordinates.
  [[nodiscard]] bool SaveToPNG(const AnsiString& FileName, const TRect& Area) const;

private:
  struct TSavedState;

  void Bind(cairo_surface_t* Surface, TPoint Origin, const TRect& DeviceClip);
  void Unbind();
  void RequireSurface() const;
  const TFontFace& Face();
  TRect ToDevice(const TRect& R) const;
  TRect ClippedDevice(const TRect& R) const;
  bool InRegion(int X, int Y) const;
  void FillDevice(const TRect& DeviceRect, TColor Color);
  void FillDeviceRun(const TRect& DeviceRect, std::uint32_t Pixel);
  void BlitSurface(const TRect& Target, const TRect& Dest, cairo_surface_t* Source, bool UseTransparent,
                   TColor TransparentColor);
  void PlotDevice(int X, int Y, std::uint32_t Pixel);
  void DrawThinLine(int X0, int Y0, int X1, int Y1);
  void DrawWideLine(int X0, int Y0, int X1, int Y1);
  bool DashOn();
  void DrawText(int X, int Y, const AnsiString& Text, const TRect* Opaque);
  const TTextMasks::TMask* KeptText(const TFontFace& Face, const AnsiString& Text, int X);
  void DrawGlyphs();
  // A fill just made, in device pixels, that text is drawn over.
  struct TFilled {
    TRect Rect;
    std::uint32_t Pixel = 0;
  };
  void BlendMask(const TTextMasks::TMask& Mask, int DX, int DY,
                 const std::vector<TTextMasks::TPlacedGlyph>* Placed, const TFilled* Under = nullptr);
  bool WithinFill(const TRect& Rect, const TFilled& Fill) const;
  bool InOneClipRect(const TRect& Rect) const;
  bool OneColor(const TRect& Rect, std::uint32_t& Pixel) const;
  const std::uint32_t* Sprite(const TTextMasks::TMask& Mask, std::uint32_t Color, std::uint32_t Background);
  void CopySprite(const std::uint32_t* Sprite, const TRect& Box, const TRect& Part, bool Clipped);
  void BlendCoverage(const std::uint8_t* Coverage, int Stride, const TRect& Box, const TRect& Within,
                     bool Clipped, std::uint32_t Pixel);
  void BlendCoverageRows(const std::uint8_t* Coverage, int CoverageStride, const TRect& Box, const TRect& Part,
                         std::uint32_t Pixel);
  void ApplyClip();
  // Taken from the surface once per binding: an image surface keeps its
  // memory for its life.
  std::uint32_t* Pixels() const { return FPixels; }
  int Stride() const { return FStride; }
  void BeginDirect();
  void EndDirect(const TRect& DeviceRect);

  TFont FFont;
  TBrush FBrush;
  TPen FPen;
  TPoint FPenPos;
  int FDashStep = 0;

  cairo_surface_t* FSurface = nullptr;
  std::uint32_t* FPixels = nullptr;  // FSurface's memory
  int FStride = 0;                   // in pixels
  cairo_t* FContext = nullptr;
  TPoint FOrigin;
  TRect FBaseClip;  // device pixels: the binding's clip
  TRect FClip;      // device pixels: FBaseClip narrowed by the painter
  // Device pixels: the disjoint rectangles of a region binding, FBaseClip
  // their extent; empty when the binding is the one rectangle FBaseClip.
  std::vector<TRect> FRegion;
  bool FContextClipValid = false;

  // The face resolved for FFont's attributes, looked up again only when
  // they change.
  const TFontFace* FFace = nullptr;
  unsigned FFaceGeneration = 0;
  AnsiString FFaceName;
  int FFaceHeight = 0;
  TFontStyles FFaceStyle;

  TTextGlyphs FGlyphs;  // reused by every text drawn
  // A run's mask and the glyphs placed over it, reused.
  TTextMasks::TMask FRunMask;
  std::vector<TTextMasks::TPlacedGlyph> FPlaced;

  std::vector<std::unique_ptr<TSavedState>> FStates;
  int FStateDepth = 0;
};

}  // namespace dgse
