// TComboListBox: rows, scroll bar and the mouse of a combo box's list.
//
// Mouse, popup (the list holds the capture while open):
//   press outside the list      -> the combo closes it, nothing chosen
//   press on the scroll bar     -> step, page or drag the thumb
//   press on a row / move       -> the row under the mouse becomes hot
//   release over a row after a press on the rows (or the press that opened
//   the list)                   -> the combo takes that row and closes
//   any other release           -> the list takes the capture back
// Mouse, simple: a press or a held move selects the row at once.
#include "drawgridse/platform/stdctrls/TComboListBox.h"

#include <algorithm>

#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/stdctrls/ClassicLook.h"
#include "drawgridse/platform/stdctrls/TCustomComboBox.h"

namespace dgse {

namespace {
// Width of the scroll bar and height of its arrow buttons.
constexpr int kScrollBarWidth = 16;
// Rows the wheel moves per notch.
constexpr int kWheelRows = 3;
}  // namespace

// The combo is the list's owner and also the object it reports to. The parent is set later:
// PlaceUnder puts a popup on the form, SetStyle puts a simple list inside the combo.
TComboListBox::TComboListBox(TCustomComboBox* Combo, bool Popup)
    : TWinControl(Combo), FCombo(Combo), FPopup(Popup) {
  SetTabStop(false);
  SetColor(clWindow);
  SetParentFont(false);
  SetControlStyle(GetControlStyle() >> csClickEvents >> csDoubleClicks);
}

int TComboListBox::GetCount() const { return FCombo->GetItems()->GetCount(); }
int TComboListBox::GetItemHeight() const { return FCombo->GetItemHeight(); }

// --- Geometry ----------------------------------------------------------------

TRect TComboListBox::GetInnerRect() const {
  TRect r = GetClientRect();
  InflateRect(r, -GetFrameWidth(), -GetFrameWidth());
  return r;
}

int TComboListBox::GetRowCount() const {
  // Both limits matter: an item height of 0 must not divide, and a list lower than one row still
  // counts one, which paging and MaxTop rely on. With an inner height of 50 and items of 16 the
  // result is 3, and 2 pixels stay over.
  return std::max(1, GetInnerRect().Height() / std::max(1, GetItemHeight()));
}

TRect TComboListBox::GetScrollBarRect() const {
  if (!HasScrollBar()) return TRect();
  const TRect in = GetInnerRect();
  // In a list narrower than the bar, the left edge stops at the inner edge, so the item area gets
  // no negative width.
  return TRect(std::max(in.Left, in.Right - kScrollBarWidth), in.Top, in.Right, in.Bottom);
}

TRect TComboListBox::GetItemArea() const {
  TRect r = GetInnerRect();
  if (HasScrollBar()) r.Right = GetScrollBarRect().Left;
  return r;
}

TRect TComboListBox::GetItemRect(int Index) const {
  const TRect area = GetItemArea();
  // Nothing is clipped here: an item above FTop gets a rectangle above the area, one past the last
  // row a rectangle below it.
  const int top = area.Top + (Index - FTop) * GetItemHeight();
  return TRect(area.Left, top, area.Right, top + GetItemHeight());
}

int TComboListBox::ItemAtPos(const TPoint& P) const {
  const TRect area = GetItemArea();
  if (!area.Contains(P)) return -1;
  const int row = (P.y - area.Top) / std::max(1, GetItemHeight());
  // The strip below the last whole row shows part of an item when painted, but a point there hits
  // nothing.
  if (row >= GetRowCount()) return -1;
  const int index = FTop + row;
  return index < GetCount() ? index : -1;
}

TComboListBox::TScrollParts TComboListBox::GetScrollParts() const {
  const TRect bar = GetScrollBarRect();
  TScrollParts p;
  if (bar.IsEmpty()) return p;
  // In a very low list the two buttons share the height, so they never overlap.
  const int button = std::min(kScrollBarWidth, bar.Height() / 2);
  p.Up = TRect(bar.Left, bar.Top, bar.Right, bar.Top + button);
  p.Down = TRect(bar.Left, bar.Bottom - button, bar.Right, bar.Bottom);
  p.Track = TRect(bar.Left, p.Up.Bottom, bar.Right, p.Down.Top);
  const int count = GetCount();
  const int rows = GetRowCount();
  const int length = std::clamp(p.Track.Height() * rows / std::max(1, count), 8, p.Track.Height());
  const int travel = p.Track.Height() - length;
  // The thumb's way down the track is in proportion to FTop. With a track of 100, a thumb of 20,
  // 40 items and 8 rows, MaxTop is 32 and the travel 80, so FTop 16 puts the thumb 40 pixels down.
  // When all items fit there is nothing to divide by and it stays at the top.
  const int top = p.Track.Top + (MaxTop() > 0 ? travel * FTop / MaxTop() : 0);
  p.Thumb = TRect(bar.Left, top, bar.Right, top + length);
  return p;
}

int TComboListBox::MaxTop() const { return std::max(0, GetCount() - GetRowCount()); }

void TComboListBox::PlaceUnder(TControl* Box, int Rows) {
  TForm* form = Box->GetParentForm();
  if (!form) return;
  const int height = Rows * GetItemHeight() + 2 * GetFrameWidth();
  const TPoint at = Box->GetFormOffset();
  int top = at.y + Box->GetHeight();
  // Below is preferred. The list goes above only when it overflows the form's bottom and fits
  // whole above; when neither side has room it stays below. With a form 300 high, a box at 250 of
  // height 21 and a list of 106, 377 exceeds 300 and 144 is free, so the top becomes 144.
  if (top + height > form->GetClientHeight() && at.y - height >= 0) top = at.y - height;
  SetParent(form);
  SetBounds(at.x, top, Box->GetWidth(), height);
}

// --- Hot item and scrolling ----------------------------------------------------------

void TComboListBox::SetTopIndex(int Index) {
  // Callers may pass any number, such as FTop - 3 near the start; the limit is applied here and
  // nowhere else.
  Index = std::clamp(Index, 0, MaxTop());
  if (Index == FTop) return;
  FTop = Index;
  Invalidate();
}

void TComboListBox::SetHotIndex(int Index) {
  // An index out of range marks nothing instead of moving to the nearest item: with 5 items, 7
  // becomes -1.
  if (Index < -1 || Index >= GetCount()) Index = -1;
  // Scrolling comes before the test for an unchanged index, so marking the same item again still
  // brings it back into view after the wheel moved it out. It scrolls no further than needed: with
  // 8 rows and FTop 0, item 10 gives FTop 3.
  if (Index >= 0) {
    if (Index < FTop) SetTopIndex(Index);
    else if (Index >= FTop + GetRowCount()) SetTopIndex(Index - GetRowCount() + 1);
  }
  if (Index == FHot) return;
  FHot = Index;
  Invalidate();
}

// --- Mouse -------------------------------------------------------------------------------

void TComboListBox::PressScrollBar(const TPoint& P) {
  const TScrollParts parts = GetScrollParts();
  // The thumb is tested before the track around it; a press on the thumb scrolls nothing yet but
  // stores where it was grabbed. What remains is the track, paged by whole rows up or down
  // according to the side of the thumb.
  if (parts.Up.Contains(P)) SetTopIndex(FTop - 1);
  else if (parts.Down.Contains(P)) SetTopIndex(FTop + 1);
  else if (parts.Thumb.Contains(P)) FThumbGrab = P.y - parts.Thumb.Top;
  else if (P.y < parts.Thumb.Top) SetTopIndex(FTop - GetRowCount());
  else SetTopIndex(FTop + GetRowCount());
}

void TComboListBox::DragThumb(int Y) {
  const TScrollParts parts = GetScrollParts();
  const int travel = parts.Track.Height() - parts.Thumb.Height();
  if (travel <= 0) return;
  // Subtracting the grab offset keeps the same point of the thumb under the mouse, so the list
  // does not jump when the drag begins.
  const int offset = std::clamp(Y - FThumbGrab - parts.Track.Top, 0, travel);
  // The reverse of the thumb's placing in GetScrollParts, rounded to the nearest item by adding
  // half the travel. With a travel of 80 and MaxTop 32, an offset of 41 gives (1312 + 40) / 80 =
  // 16.
  SetTopIndex((offset * MaxTop() + travel / 2) / travel);
}

void TComboListBox::WMLButtonDown(TMessage& Message) {
  const TPoint p(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
  TControlRef self(this);
  // An open popup holds the capture, so presses anywhere arrive here, with coordinates that may
  // lie outside the client area.
  if (FPopup && !GetClientRect().Contains(p)) {
    FCombo->ListPressedOutside();
    return;
  }
  if (!FPopup && !FCombo->Focused() && FCombo->CanFocus()) {
    FCombo->SetFocus();
    // Moving the focus runs event handlers, which may destroy the combo and this list with it.
    if (!self) return;
  }
  if (GetScrollBarRect().Contains(p)) {
    PressScrollBar(p);
    return;
  }
  const int item = ItemAtPos(p);
  // Set even when no item was hit, so a press on the frame or the empty space that slides onto a
  // row still chooses it on release.
  FTracking = true;
  if (item < 0) return;
  SetHotIndex(item);
  // A simple list selects on the press; a popup waits for the release, so the mouse may still move
  // to another row.
  if (!FPopup) FCombo->ListChoose(item);
}

void TComboListBox::WMLButtonDblClk(TMessage& Message) { WMLButtonDown(Message); }

void TComboListBox::WMRButtonDown(TMessage& Message) {
  const TPoint p(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
  if (FPopup && !GetClientRect().Contains(p)) FCombo->ListPressedOutside();
}

void TComboListBox::WMMouseMove(TMessage& Message) {
  const TPoint p(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
  // The button is tested as well as the grab, so a grab whose release never arrived does not drag
  // on.
  if (FThumbGrab >= 0 && (Message.WParam & MK_LBUTTON)) {
    DragThumb(p.y);
    return;
  }
  const int item = ItemAtPos(p);
  // Leaving the rows keeps the last hot item, so the keys go on from there.
  if (item < 0) return;
  // A popup follows the mouse; a simple list only while the button is held.
  if (FPopup) SetHotIndex(item);
  else if (FTracking && (Message.WParam & MK_LBUTTON) && item != FHot) {
    // The hot item changes before the combo is told; with the test against FHot, moves within one
    // row do not select it again.
    SetHotIndex(item);
    FCombo->ListChoose(item);
  }
}

void TComboListBox::WMLButtonUp(TMessage& Message) {
  const TPoint p(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
  // The press state is copied and cleared first, so it is gone on each way out and when handlers
  // run below.
  const bool tracking = FTracking;
  FTracking = false;
  FThumbGrab = -1;
  TControlRef self(this);
  // With the capture here, the release of a press on the combo's own button arrives at the list,
  // which passes it on so that the button is drawn up again.
  FCombo->ListButtonReleased();
  if (!self || !FPopup || !GetVisible()) return;
  const int item = ItemAtPos(p);
  if (tracking && item >= 0) {
    SetHotIndex(item);
    FCombo->ListChoose(item);
    return;
  }
  // The release took the capture away; an open popup keeps it.
  SetMouseCapture(true);
}

bool TComboListBox::DoMouseWheelDown(TShiftState, TPoint) {
  SetTopIndex(FTop + kWheelRows);
  // Reported as handled even at the end of the list, where nothing moves.
  return true;
}

bool TComboListBox::DoMouseWheelUp(TShiftState, TPoint) {
  SetTopIndex(FTop - kWheelRows);
  return true;
}

// --- Painting ------------------------------------------------------------------------------

void TComboListBox::PaintItems(TCanvas* ACanvas) {
  const TRect area = GetItemArea();
  TStrings* items = FCombo->GetItems();
  const bool enabled = FCombo->IsEnabledOnForm();
  ACanvas->SetFont(FCombo->GetFont());
  const TRect saved = ACanvas->GetClipRect();
  ACanvas->IntersectClipRect(area);
  // One row more than fits whole, to fill the strip at the bottom; the clip set above cuts it at
  // the frame.
  for (int i = FTop; i < GetCount() && i < FTop + GetRowCount() + 1; ++i) {
    const TRect r = GetItemRect(i);
    const bool hot = i == FHot && enabled;
    ACanvas->GetBrush()->SetStyle(bsSolid);
    ACanvas->GetBrush()->SetColor(hot ? clHighlight : FCombo->GetColor());
    ACanvas->GetFont()->SetColor(hot ? clHighlightText : enabled ? FCombo->GetFont()->GetColor() : clGrayText);
    ACanvas->TextRect(r, r.Left + 2, r.Top, items->Get(i));
  }
  ACanvas->SetClipRect(saved);
}

void TComboListBox::PaintScrollBar(TCanvas* ACanvas) {
  if (!HasScrollBar()) return;
  const TScrollParts parts = GetScrollParts();
  // The classic track: a checkerboard of the face and highlight colours.
  ACanvas->GetBrush()->SetColor(clBtnFace);
  ACanvas->FillRect(parts.Track);
  const TColor light = ColorToRGB(clBtnHighlight);
  for (int y = parts.Track.Top; y < parts.Track.Bottom; ++y)
    for (int x = parts.Track.Left + ((parts.Track.Left + y) & 1); x < parts.Track.Right; x += 2)
      ACanvas->SetPixels(x, y, light);
  TRect thumb = parts.Thumb;
  ClassicLook::RaisedEdge(ACanvas, thumb);
  ACanvas->GetBrush()->SetColor(clBtnFace);
  ACanvas->FillRect(thumb);
  ClassicLook::ArrowButton(ACanvas, parts.Up, ClassicLook::adUp, false, true);
  ClassicLook::ArrowButton(ACanvas, parts.Down, ClassicLook::adDown, false, true);
}

void TComboListBox::PaintWindow(TCanvas* ACanvas) {
  TRect r = GetClientRect();
  if (FPopup) ClassicLook::Frame(ACanvas, r, clWindowFrame);
  else ClassicLook::SunkenEdge(ACanvas, r);
  ACanvas->GetBrush()->SetStyle(bsSolid);
  ACanvas->GetBrush()->SetColor(FCombo->GetColor());
  // The whole inside is filled first, since PaintItems colours just the rows that have items.
  ACanvas->FillRect(r);
  PaintItems(ACanvas);
  PaintScrollBar(ACanvas);
}

}  // namespace dgse
