// TCustomGrid's scrolling: the scroll messages, the two scroll bars in the
// frame and the wheel.
//
//   WM_VSCROLL / WM_HSCROLL -> ScrollMessage -> MoveTopLeft (clamped; runs
//                                               TopLeftChanged)
//   press on a bar  -> ScrollBarPress: the part under the mouse
//                        arrow / page area: one step now (SendScroll, the
//                        message through Perform, as a real bar sends it),
//                        more after 400 ms and then every 50 ms while held
//                        over the same part
//                        thumb: grabbed; moves follow (SB_THUMBTRACK, which
//                        scrolls only with goThumbTracking)
//   release         -> ScrollBarRelease: SB_THUMBPOSITION for a thumb drag,
//                        SB_ENDSCROLL
//   the wheel       -> WheelScrollLines rows a notch (Shift: columns); the
//                      current cell stays
//
// Scroll units: a bar's range is the number of first cells the view can
// take (0 = the first scrollable one), scaled to at most 32767 units so that
// a position fits the 16 bits a scroll message carries.
#include <algorithm>

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/controls/TMouse.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/grids/TCustomGrid.h"

namespace dgse {

namespace {

constexpr int kMaxScrollUnits = 32767;
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 50;

int CodeForPart(TScrollBarPart Part) {
  switch (Part) {
    case sbpLineUp: return static_cast<int>(SB_LINEUP);
    case sbpLineDown: return static_cast<int>(SB_LINEDOWN);
    case sbpPageUp: return static_cast<int>(SB_PAGEUP);
    case sbpPageDown: return static_cast<int>(SB_PAGEDOWN);
    default: return -1;
  }
}

}  // namespace

// --- Messages --------------------------------------------------------------------

void TCustomGrid::WMVScroll(TMessage& Message) {
  ScrollMessage(sbVertical, LOWORD(Message.WParam), HIWORD(Message.WParam));
  Message.Result = 0;
}

void TCustomGrid::WMHScroll(TMessage& Message) {
  ScrollMessage(sbHorizontal, LOWORD(Message.WParam), HIWORD(Message.WParam));
  Message.Result = 0;
}

void TCustomGrid::ScrollMessage(TScrollBarKind Kind, int Code, int ThumbPos) {
  const bool vert = Kind == sbVertical;
  const int fixed = vert ? GetFixedRows() : GetFixedCols();
  const int page = vert ? GetVisibleRowCount() : GetVisibleColCount();
  int first = vert ? GetTopRow() : GetLeftCol();
  switch (static_cast<WPARAM>(Code)) {
    case SB_LINEUP: --first; break;
    case SB_LINEDOWN: ++first; break;
    case SB_PAGEUP: first -= page; break;
    case SB_PAGEDOWN: first += page; break;
    case SB_THUMBTRACK:
      if (!FOptions.Contains(goThumbTracking)) return;
      first = ScrollUnitsToFirst(Kind, ThumbPos);
      break;
    case SB_THUMBPOSITION: first = ScrollUnitsToFirst(Kind, ThumbPos); break;
    case SB_TOP: first = fixed; break;
    case SB_BOTTOM: first = vert ? GetRowCount() : GetColCount(); break;  // clamped to the last view
    default: return;
  }
  if (vert) MoveTopLeft(GetLeftCol(), first);
  else MoveTopLeft(first, GetTopRow());
}

void TCustomGrid::SendScroll(TScrollBarKind Kind, int Code, int ThumbPos) {
  const WPARAM w = static_cast<WPARAM>(Code & 0xFFFF) | (static_cast<WPARAM>(ThumbPos & 0xFFFF) << 16);
  Perform(Kind == sbVertical ? WM_VSCROLL : WM_HSCROLL, w, 0);
}

// --- Scroll units ------------------------------------------------------------------

namespace {

int Span(const TGridAxis& Axis, int Extent, int Line) { return Axis.MaxFirst(Extent, Line) - Axis.GetFixed(); }

}  // namespace

int TCustomGrid::ScrollUnits(TScrollBarKind Kind) const {
  const int span = Kind == sbVertical ? Span(FRows, GetClientHeight(), HorzLineWidth())
                                      : Span(FCols, GetClientWidth(), VertLineWidth());
  return std::min(span, kMaxScrollUnits);
}

int TCustomGrid::FirstToScrollUnits(TScrollBarKind Kind, int First) const {
  const bool vert = Kind == sbVertical;
  const int span = vert ? Span(FRows, GetClientHeight(), HorzLineWidth())
                        : Span(FCols, GetClientWidth(), VertLineWidth());
  const int offset = First - (vert ? GetFixedRows() : GetFixedCols());
  if (span <= kMaxScrollUnits) return offset;
  return static_cast<int>(static_cast<long long>(offset) * kMaxScrollUnits / span);
}

int TCustomGrid::ScrollUnitsToFirst(TScrollBarKind Kind, int Pos) const {
  const bool vert = Kind == sbVertical;
  const int span = vert ? Span(FRows, GetClientHeight(), HorzLineWidth())
                        : Span(FCols, GetClientWidth(), VertLineWidth());
  const int fixed = vert ? GetFixedRows() : GetFixedCols();
  const int units = std::min(span, kMaxScrollUnits);
  Pos = std::clamp(Pos, 0, std::max(units, 0));
  if (span <= kMaxScrollUnits) return fixed + Pos;
  return fixed + static_cast<int>((static_cast<long long>(Pos) * span + units / 2) / units);
}

// --- The bars ----------------------------------------------------------------------

// A bar shows while there is something to scroll in its direction. Showing
// one narrows the room for the other, so the answer is worked out until it
// settles (it only ever grows, so three rounds are enough).
void TCustomGrid::UpdateScrollBarVisibility() {
  const TRect border = TCustomControl::GetFrameInsets();
  const int w = GetWidth() - border.Left - border.Right;
  const int h = GetHeight() - border.Top - border.Bottom;
  const bool allowV = FScrollBars == ssVertical || FScrollBars == ssBoth;
  const bool allowH = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
  bool v = false;
  bool hz = false;
  for (int round = 0; round < 3; ++round) {
    const int cw = w - (v ? TGridScrollBar::Size : 0);
    const int ch = h - (hz ? TGridScrollBar::Size : 0);
    v = allowV && cw > 0 && ch > 0 && FRows.MaxFirst(ch, HorzLineWidth()) > GetFixedRows();
    const int cw2 = w - (v ? TGridScrollBar::Size : 0);
    hz = allowH && cw2 > 0 && ch > 0 && FCols.MaxFirst(cw2, VertLineWidth()) > GetFixedCols();
  }
  FVertShown = v;
  FHorzShown = hz;
}

TRect TCustomGrid::GetFrameInsets() const {
  TRect f = TCustomControl::GetFrameInsets();
  if (FVertShown) f.Right += TGridScrollBar::Size;
  if (FHorzShown) f.Bottom += TGridScrollBar::Size;
  return f;
}

bool TCustomGrid::IsScrollBarShown(TScrollBarKind Kind) const {
  return Kind == sbVertical ? FVertShown : FHorzShown;
}

const TGridScrollBar& TCustomGrid::GetScrollBar(TScrollBarKind Kind) const {
  return Kind == sbVertical ? FVertBar : FHorzBar;
}

// Bar rectangles in frame coordinates (the control's own top-left is 0, 0).
void TCustomGrid::PlaceScrollBars() {
  const TRect b = TCustomControl::GetFrameInsets();
  const int w = GetWidth();
  const int h = GetHeight();
  const int size = TGridScrollBar::Size;
  FVertBar.SetBounds(FVertShown
                         ? TRect(w - b.Right - size, b.Top, w - b.Right, h - b.Bottom - (FHorzShown ? size : 0))
                         : TRect());
  FHorzBar.SetBounds(FHorzShown
                         ? TRect(b.Left, h - b.Bottom - size, w - b.Right - (FVertShown ? size : 0), h - b.Bottom)
                         : TRect());
}

void TCustomGrid::UpdateScrollBars() {
  PlaceScrollBars();
  auto update = [&](TGridScrollBar& Bar, TScrollBarKind Kind, int First, int Visible, int Span) {
    const int units = ScrollUnits(Kind);
    const int page = Span <= kMaxScrollUnits
                         ? Visible
                         : std::max(1, static_cast<int>(static_cast<long long>(Visible) * units / Span));
    Bar.SetRange(units, page);
    // A thumb being dragged without thumb tracking stays where the mouse has it.
    if (!(FActiveBar == &Bar && Bar.GetPressed() == sbpThumb)) Bar.SetPosition(FirstToScrollUnits(Kind, First));
  };
  update(FVertBar, sbVertical, GetTopRow(), GetVisibleRowCount(),
         Span(FRows, GetClientHeight(), HorzLineWidth()));
  update(FHorzBar, sbHorizontal, GetLeftCol(), GetVisibleColCount(),
         Span(FCols, GetClientWidth(), VertLineWidth()));
}

void TCustomGrid::PaintFrame(TCanvas* ACanvas) {
  TCustomControl::PaintFrame(ACanvas);
  PlaceScrollBars();
  if (FVertShown) FVertBar.Paint(ACanvas);
  if (FHorzShown) FHorzBar.Paint(ACanvas);
  if (FVertShown && FHorzShown) {
    const TRect v = FVertBar.GetBounds();
    const TRect h = FHorzBar.GetBounds();
    ACanvas->GetBrush()->SetStyle(bsSolid);
    ACanvas->GetBrush()->SetColor(clBtnFace);
    ACanvas->FillRect(TRect(v.Left, h.Top, v.Right, h.Bottom));
  }
}

// --- The mouse on the bars -----------------------------------------------------------

TPoint TCustomGrid::ClientToFrame(const TPoint& ClientPos) const {
  const TRect f = GetFrameInsets();
  return TPoint(ClientPos.x + f.Left, ClientPos.y + f.Top);
}

bool TCustomGrid::IsInFrame(const TPoint& ClientPos) const {
  return ClientPos.x < 0 || ClientPos.y < 0 || ClientPos.x >= GetClientWidth() ||
         ClientPos.y >= GetClientHeight();
}

// A press on the frame belongs to the frame: a bar part scrolls, the border
// and the corner take it without effect. False for a press on the cells.
bool TCustomGrid::ScrollBarPress(const TPoint& ClientPos) {
  if (!IsInFrame(ClientPos)) return false;
  FFramePress = true;
  PlaceScrollBars();
  const TPoint q = ClientToFrame(ClientPos);
  TGridScrollBar* bar = nullptr;
  if (FVertShown && FVertBar.GetBounds().Contains(q)) bar = &FVertBar;
  else if (FHorzShown && FHorzBar.GetBounds().Contains(q)) bar = &FHorzBar;
  if (!bar || !bar->GetEnabled()) return true;
  const TScrollBarPart part = bar->PartAt(q);
  if (part == sbpNone) return true;
  FActiveBar = bar;
  FLastBarPoint = q;
  bar->SetPressed(part);
  SetGridState(gsScrolling);
  Invalidate();
  if (part == sbpThumb) {
    FThumbGrab = bar->ThumbGrabAt(q);
    return true;
  }
  TControlRef self(this);
  ScrollBarStep();
  if (self && FActiveBar && Application)
    FScrollTimer = Application->SetTimer(
        kFirstRepeatMs, [this] { ScrollBarRepeat(); }, false, this);
  return true;
}

// One step of a held arrow or page area, while the mouse is over it (for a
// page area: until the thumb has reached the mouse).
void TCustomGrid::ScrollBarStep() {
  if (!FActiveBar) return;
  const TScrollBarPart part = FActiveBar->GetPressed();
  const int code = CodeForPart(part);
  if (code < 0 || FActiveBar->PartAt(FLastBarPoint) != part) return;
  TControlRef self(this);
  SendScroll(FActiveBar->GetKind(), code, 0);
  if (self) Invalidate();
}

void TCustomGrid::ScrollBarRepeat() {
  FScrollTimer = 0;  // the first, one-shot timer has run out
  if (FGridState != gsScrolling || !Application) return;
  FScrollTimer = Application->SetTimer(
      kRepeatMs, [this] { ScrollBarStep(); }, true, this);
  ScrollBarStep();
}

void TCustomGrid::StopScrollTimer() {
  if (FScrollTimer && Application) Application->KillTimer(FScrollTimer);
  FScrollTimer = 0;
}

void TCustomGrid::ScrollBarDrag(const TPoint& ClientPos) {
  if (!FActiveBar) return;
  const TPoint q = ClientToFrame(ClientPos);
  FLastBarPoint = q;
  if (FActiveBar->GetPressed() != sbpThumb) return;
  const int pos = FActiveBar->PositionForThumbAt(q, FThumbGrab);
  if (pos == FActiveBar->GetPosition()) return;
  FActiveBar->SetPosition(pos);
  Invalidate();
  SendScroll(FActiveBar->GetKind(), static_cast<int>(SB_THUMBTRACK), pos);
}

void TCustomGrid::ScrollBarRelease() {
  StopScrollTimer();
  TGridScrollBar* bar = FActiveBar;
  if (!bar) return;
  const bool thumb = bar->GetPressed() == sbpThumb;
  const int pos = bar->GetPosition();
  bar->SetPressed(sbpNone);
  FActiveBar = nullptr;
  SetGridState(gsNormal);
  TControlRef self(this);
  if (thumb) SendScroll(bar->GetKind(), static_cast<int>(SB_THUMBPOSITION), pos);
  if (self) SendScroll(bar->GetKind(), static_cast<int>(SB_ENDSCROLL), 0);
  if (!self) return;
  UpdateScrollBars();
  Invalidate();
}

// --- The wheel -----------------------------------------------------------------------

bool TCustomGrid::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  if (TCustomControl::DoMouseWheelDown(Shift, MousePos)) return true;
  const int lines = Mouse ? Mouse->GetWheelScrollLines() : 3;
  if (Shift.Contains(ssShift)) MoveTopLeft(GetLeftCol() + lines, GetTopRow());
  else MoveTopLeft(GetLeftCol(), GetTopRow() + lines);
  return true;
}

bool TCustomGrid::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  if (TCustomControl::DoMouseWheelUp(Shift, MousePos)) return true;
  const int lines = Mouse ? Mouse->GetWheelScrollLines() : 3;
  if (Shift.Contains(ssShift)) MoveTopLeft(GetLeftCol() - lines, GetTopRow());
  else MoveTopLeft(GetLeftCol(), GetTopRow() - lines);
  return true;
}

}  // namespace dgse
