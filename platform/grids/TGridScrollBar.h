#pragma once
// TGridScrollBar: one classic scroll bar that the grid draws in its frame:
// two arrow buttons, the track with its page areas and the thumb.
//
//   vertical:  [^] arrow (LineUp)        horizontal: [<][page][thumb][page][>]
//              page area (PageUp)
//              [thumb]
//              page area (PageDown)
//              [v] arrow (LineDown)
//
// It knows its rectangle, its range and position (in scroll units, 0..Max)
// and which part is held down; the grid turns a press on a part into the
// matching WM_VSCROLL / WM_HSCROLL code. Geometry queries are const and need
// no window.
#include "drawgridse/platform/core/Types.h"

namespace dgse {

class TCanvas;

enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollBarPart { sbpNone, sbpLineUp, sbpPageUp, sbpThumb, sbpPageDown, sbpLineDown };

class TGridScrollBar {
public:
  // Breadth of a bar (width of a vertical one), as the classic desktop's.
  static constexpr int Size = 16;
  static constexpr int MinThumb = 8;

  explicit TGridScrollBar(TScrollBarKind AKind) : FKind(AKind) {}

  TScrollBarKind GetKind() const { return FKind; }
  // Where the bar lies, in the coordinates the grid paints and hit-tests in.
  TRect GetBounds() const { return FBounds; }
  void SetBounds(const TRect& Value) { FBounds = Value; }
  // Range 0..Max; Page is how much one view shows (sizes the thumb).
  int GetMax() const { return FMax; }
  int GetPage() const { return FPage; }
  int GetPosition() const { return FPosition; }
  void SetRange(int AMax, int APage);
  void SetPosition(int Value);
  bool GetEnabled() const { return FMax > 0; }

  TScrollBarPart GetPressed() const { return FPressed; }
  void SetPressed(TScrollBarPart Value) { FPressed = Value; }

  // --- Geometry ---
  TScrollBarPart PartAt(const TPoint& P) const;
  TRect PartRect(TScrollBarPart Part) const;
  // The position whose thumb starts at Offset pixels into the track.
  int PositionForThumbStart(int Offset) const;
  // Offset of the thumb's start into the track, for the current position.
  int ThumbStart() const;
  // Where in the thumb a press at P grabbed it, and the position that puts
  // the thumb so that the same spot lies under P again (thumb dragging).
  int ThumbGrabAt(const TPoint& P) const;
  int PositionForThumbAt(const TPoint& P, int Grab) const;
  int ThumbLength() const;
  int TrackLength() const;

  void Paint(TCanvas* Canvas) const;

private:
  int Along(const TPoint& P) const;
  int Breadth() const;
  int Length() const;
  int ButtonLength() const;
  TRect Span(int From, int To) const;  // along the bar, from the bar's start
  void PaintButton(TCanvas* Canvas, TScrollBarPart Part) const;
  void PaintThumb(TCanvas* Canvas) const;

  TScrollBarKind FKind;
  TRect FBounds;
  int FMax = 0;
  int FPage = 1;
  int FPosition = 0;
  TScrollBarPart FPressed = sbpNone;
};

}  // namespace dgse
