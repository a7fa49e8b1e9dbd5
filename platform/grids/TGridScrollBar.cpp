/*
 * Turns a range, a page size and a position into pixel geometry along the bar, turns pixels back
 * into positions, and paints from the same geometry. Lengths are worked out from FBounds on each
 * call and nothing is cached, so new bounds or a new range count from the next query on. Span maps
 * distances along the bar to rectangles for both orientations. PartRect serves hit testing and
 * painting alike, which keeps what is drawn and what is hit in step. The setters do not repaint.
 */
#include "drawgridse/platform/grids/TGridScrollBar.h"

#include <algorithm>
#include <cstdint>

#include "drawgridse/platform/graphics/TCanvas.h"

namespace dgse {

// A page of at least 1 keeps the divisor FMax + FPage in ThumbLength above zero. The position is
// clamped again because the range may have shrunk below it.
void TGridScrollBar::SetRange(int AMax, int APage) {
  FMax = std::max(0, AMax);
  FPage = std::max(1, APage);
  FPosition = std::clamp(FPosition, 0, FMax);
}

void TGridScrollBar::SetPosition(int Value) { FPosition = std::clamp(Value, 0, FMax); }

int TGridScrollBar::Breadth() const { return FKind == sbVertical ? FBounds.Width() : FBounds.Height(); }

int TGridScrollBar::Length() const { return FKind == sbVertical ? FBounds.Height() : FBounds.Width(); }

// Square buttons, unless the bar is too short for two: 16 wide and 20 long gives two buttons of 10
// and no track.
int TGridScrollBar::ButtonLength() const { return std::min(Breadth(), Length() / 2); }

int TGridScrollBar::TrackLength() const { return std::max(0, Length() - 2 * ButtonLength()); }

// The thumb takes the page's share of the track. A bar 200 long and 16 wide has a track of 168;
// with Max 90 and Page 10 the thumb is 168 * 10 / 100 = 16. Zero means no thumb, which PartRect
// and Paint test for. The early return also guarantees MinThumb <= track, as std::clamp requires.
int TGridScrollBar::ThumbLength() const {
  const int track = TrackLength();
  if (!GetEnabled() || track < MinThumb) return 0;
  const long long len = static_cast<long long>(track) * FPage / (static_cast<long long>(FMax) + FPage);
  return std::clamp(static_cast<int>(len), MinThumb, track);
}

// The thumb travels over the track less its own length: with a track of 168 and a thumb of 16,
// position 45 of 90 starts at 152 * 45 / 90 = 76.
int TGridScrollBar::ThumbStart() const {
  const int free = TrackLength() - ThumbLength();
  if (FMax <= 0 || free <= 0) return 0;
  return static_cast<int>(static_cast<long long>(free) * FPosition / FMax);
}

int TGridScrollBar::PositionForThumbStart(int Offset) const {
  const int free = TrackLength() - ThumbLength();
  if (free <= 0) return FPosition;
  Offset = std::clamp(Offset, 0, free);
  // Adding free / 2 rounds to the nearest position: offset 77 with free 152 and Max 90 gives (6930
  // + 76) / 152 = 46, where plain division would give 45.
  return static_cast<int>((static_cast<long long>(Offset) * FMax + free / 2) / free);
}

int TGridScrollBar::Along(const TPoint& P) const {
  return FKind == sbVertical ? P.y - FBounds.Top : P.x - FBounds.Left;
}

// Take the grab once, at the press, and pass that same value to PositionForThumbAt during the
// drag; ThumbStart moves with the position.
int TGridScrollBar::ThumbGrabAt(const TPoint& P) const { return Along(P) - ButtonLength() - ThumbStart(); }

int TGridScrollBar::PositionForThumbAt(const TPoint& P, int Grab) const {
  return PositionForThumbStart(Along(P) - ButtonLength() - Grab);
}

TRect TGridScrollBar::Span(int From, int To) const {
  if (FKind == sbVertical) return TRect(FBounds.Left, FBounds.Top + From, FBounds.Right, FBounds.Top + To);
  return TRect(FBounds.Left + From, FBounds.Top, FBounds.Left + To, FBounds.Bottom);
}

TRect TGridScrollBar::PartRect(TScrollBarPart Part) const {
  const int button = ButtonLength();
  const int len = Length();
  const int thumb = ThumbLength();
  const int start = button + ThumbStart();
  switch (Part) {
    case sbpLineUp: return Span(0, button);
    case sbpLineDown: return Span(len - button, len);
    // Neighbouring parts share their edge coordinate, so the spans meet without a gap. At position
    // 0 start equals button and the upper page area has no length.
    case sbpPageUp: return thumb > 0 ? Span(button, start) : TRect();
    case sbpThumb: return thumb > 0 ? Span(start, start + thumb) : TRect();
    case sbpPageDown: return thumb > 0 ? Span(start + thumb, len - button) : TRect();
    case sbpNone: break;
  }
  return TRect();
}

TScrollBarPart TGridScrollBar::PartAt(const TPoint& P) const {
  if (!FBounds.Contains(P)) return sbpNone;
  for (TScrollBarPart part : {sbpLineUp, sbpLineDown, sbpThumb, sbpPageUp, sbpPageDown})
    if (PartRect(part).Contains(P)) return part;
  return sbpNone;
}

namespace {

// Leaves the brush at Color, so each drawing step sets the colour it needs.
void Fill(TCanvas* C, const TRect& R, TColor Color) {
  C->GetBrush()->SetColor(Color);
  C->FillRect(R);
}

// The raised edge of a classic push button: light and white at the top and
// left, grey and dark at the bottom and right; a pressed one is flat.
void PaintButtonFace(TCanvas* C, TRect R, bool Pressed) {
  if (R.IsEmpty()) return;
  if (Pressed) {
    Fill(C, R, clBtnShadow);
    InflateRect(R, -1, -1);
    Fill(C, R, clBtnFace);
    return;
  }
  // Each fill covers all but a one-pixel edge of the one before. On a 16 x 16 face dark shadow
  // stays in row and column 15, light in 0, shadow in 14, highlight in 1, and the face fills
  // 2..13.
  Fill(C, R, cl3DDkShadow);
  Fill(C, TRect(R.Left, R.Top, R.Right - 1, R.Bottom - 1), cl3DLight);
  Fill(C, TRect(R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1), clBtnShadow);
  Fill(C, TRect(R.Left + 1, R.Top + 1, R.Right - 2, R.Bottom - 2), clBtnHighlight);
  Fill(C, TRect(R.Left + 2, R.Top + 2, R.Right - 2, R.Bottom - 2), clBtnFace);
}

// The dithered track of the classic look: button face and white in a
// checkerboard (the dark shadow colour instead of white while pressed).
void PaintTrack(TCanvas* C, const TRect& R, bool Pressed) {
  if (R.IsEmpty()) return;
  C->FillChecked(R, clBtnFace, Pressed ? cl3DDkShadow : clBtnHighlight);
}

}  // namespace

void TGridScrollBar::PaintButton(TCanvas* Canvas, TScrollBarPart Part) const {
  const TRect r = PartRect(Part);
  const bool pressed = FPressed == Part;
  PaintButtonFace(Canvas, r, pressed);
  // The arrow: a filled triangle four rows deep, pointing along the bar.
  const int shift = pressed ? 1 : 0;
  const int cx = (r.Left + r.Right) / 2 + shift;
  const int cy = (r.Top + r.Bottom) / 2 + shift;
  const bool toStart = Part == sbpLineUp;
  auto drawArrow = [&](int dx, int dy, TColor color) {
    Canvas->GetBrush()->SetColor(color);
    for (int i = 0; i < 4; ++i) {
      // Row i is 2 * i + 1 pixels across. Towards the start the tip lies at -2 and the base at +1;
      // towards the end the tip lies at +1 and the base at -2.
      const int depth = toStart ? i - 2 : 1 - i;  // row offset from the centre
      const int half = i;                         // the tip row is one pixel wide
      if (FKind == sbVertical)
        Canvas->FillRect(TRect(cx - half + dx, cy + depth + dy, cx + half + 1 + dx, cy + depth + 1 + dy));
      else Canvas->FillRect(TRect(cx + depth + dx, cy - half + dy, cx + depth + 1 + dx, cy + half + 1 + dy));
    }
  };
  if (GetEnabled()) {
    drawArrow(0, 0, clBtnText);
  } else {
    // The light copy goes first so that the grey arrow covers it where they overlap.
    drawArrow(1, 1, clBtnHighlight);
    drawArrow(0, 0, clBtnShadow);
  }
}

void TGridScrollBar::PaintThumb(TCanvas* Canvas) const { PaintButtonFace(Canvas, PartRect(sbpThumb), false); }

void TGridScrollBar::Paint(TCanvas* Canvas) const {
  if (FBounds.IsEmpty()) return;
  const int button = ButtonLength();
  const TRect track = Span(button, Length() - button);
  if (ThumbLength() == 0) {
    PaintTrack(Canvas, track, false);
  } else {
    PaintTrack(Canvas, PartRect(sbpPageUp), FPressed == sbpPageUp);
    PaintTrack(Canvas, PartRect(sbpPageDown), FPressed == sbpPageDown);
    PaintThumb(Canvas);
  }
  PaintButton(Canvas, sbpLineUp);
  PaintButton(Canvas, sbpLineDown);
}

}  // namespace dgse
