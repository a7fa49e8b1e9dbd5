/*
 * Defines small value types for pixel and grid geometry, plus the mouse button and shift state
 * types. Their coordinates start at zero and their equality compares field by field. The free
 * functions modify or fill a rectangle passed by reference, and those returning bool report
 * whether the result is non-empty or the point lies inside.
 */
#pragma once
// Plain geometry and input types shared by every layer.
#include <cstdint>

#include "drawgridse/platform/core/Set.h"

namespace dgse {

using Word = std::uint16_t;
using Byte = std::uint8_t;
using Cardinal = std::uint32_t;
using LongWord = std::uint32_t;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using BOOL = int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HINSTANCE = struct HINSTANCE__*;
using HWND = struct HWND__*;

struct TPoint {
  int x = 0;
  int y = 0;
  TPoint() = default;
  TPoint(int ax, int ay) : x(ax), y(ay) {}
  bool operator==(const TPoint&) const = default;
};

// Nothing puts the edges in order, so Width and Height go negative when Right < Left or Bottom <
// Top. IsEmpty treats such a rectangle as empty. Two empty rectangles with different coordinates
// still compare unequal.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  TRect() = default;
  TRect(int l, int t, int r, int b) : Left(l), Top(t), Right(r), Bottom(b) {}
  // br is the exclusive corner: (0,0) and (10,10) cover x and y from 0 to 9.
  TRect(const TPoint& tl, const TPoint& br) : Left(tl.x), Top(tl.y), Right(br.x), Bottom(br.y) {}
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  // Half-open: the right and bottom edges are outside, as in the original.
  bool Contains(const TPoint& p) const { return p.x >= Left && p.x < Right && p.y >= Top && p.y < Bottom; }
  TPoint TopLeft() const { return TPoint(Left, Top); }
  TPoint BottomRight() const { return TPoint(Right, Bottom); }
  bool operator==(const TRect&) const = default;
};

inline TRect Rect(int l, int t, int r, int b) { return TRect(l, t, r, b); }
inline TPoint Point(int x, int y) { return TPoint(x, y); }
bool IntersectRect(TRect& dst, const TRect& a, const TRect& b);
bool UnionRect(TRect& dst, const TRect& a, const TRect& b);
bool PtInRect(const TRect& r, const TPoint& p);
void InflateRect(TRect& r, int dx, int dy);
void OffsetRect(TRect& r, int dx, int dy);

struct TGridCoord {
  int X = 0;
  int Y = 0;
  bool operator==(const TGridCoord&) const = default;
};

// Kept apart from TRect, with no width, emptiness or containment helpers, so the half-open rule of
// TRect must not be assumed here.
struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const TGridRect&) const = default;
};

// TShiftState takes ssShift and ssDouble as its bounds, so an element added outside them needs the
// bounds changed too.
enum TShiftStateElement { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStateElement, ssShift, ssDouble>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

}  // namespace dgse
