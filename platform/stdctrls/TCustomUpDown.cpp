// TCustomUpDown: the step flow, the associate binding, the auto-repeat and
// the classic look.
//
//   WM_LBUTTONDOWN on an arrow -> the associate takes the focus; Step; the
//                                 repeat timer starts (kRepeatDelay)
//   repeat timer               -> Step while the mouse is on the held arrow,
//                                 then every kRepeatInterval
//   WM_LBUTTONUP, cancel mode  -> the repeat stops
//   WM_KEYDOWN arrow key       -> Step (with ArrowKeys)
//   Step: read back -> CanChange (OnChanging, OnChangingEx) -> clamp or wrap
//         -> write the associate -> Click (OnClick)
#include "drawgridse/platform/stdctrls/TCustomUpDown.h"

#include <algorithm>
#include <string>

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/core/PropertyRegistry.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/stdctrls/ClassicLook.h"

namespace dgse {

// Turns mouse presses, timer ticks and arrow keys into steps of a 16-bit position that a bound
// control shows as text. These inputs all end in Step, which first rereads that text, so FPosition
// is only the last known value while an associate is bound. Event handlers run in the middle of a
// step and may destroy the control, which is why a TControlRef is tested before members are used
// again. The mouse handlers keep the hold state that the repeat timer and the painting read.
DGSE_PUBLISHED_CLASS(TCustomUpDown, TWinControl);
// The default texts for the plain fields repeat the initialisers in the header, so a change to one
// needs the same change in the other.
DGSE_PUBLISHED(TCustomUpDown, "AlignButton", "TUDAlignButton", "udRight");
DGSE_PUBLISHED(TCustomUpDown, "ArrowKeys", "bool", "true");
DGSE_PUBLISHED(TCustomUpDown, "Associate", "TWinControl", "none");
DGSE_PUBLISHED(TCustomUpDown, "Increment", "int", "1");
DGSE_PUBLISHED(TCustomUpDown, "Max", "short", "100");
DGSE_PUBLISHED(TCustomUpDown, "Min", "short", "0");
DGSE_PUBLISHED(TCustomUpDown, "Orientation", "TUDOrientation", "udVertical");
DGSE_PUBLISHED(TCustomUpDown, "ParentColor", "bool", "false");
DGSE_PUBLISHED(TCustomUpDown, "Position", "short", "0");
DGSE_PUBLISHED(TCustomUpDown, "TabStop", "bool", "false");
DGSE_PUBLISHED(TCustomUpDown, "Thousands", "bool", "true");
DGSE_PUBLISHED(TCustomUpDown, "Wrap", "bool", "false");

TCustomUpDown::TCustomUpDown(TComponent* AOwner) : TWinControl(AOwner) {
  // OnClick reports an arrow, not a click on the control.
  SetControlStyle(GetControlStyle() >> csClickEvents >> csDoubleClicks);
  SetColor(clBtnFace);
  SetBounds(0, 0, 15, 22);
}

TCustomUpDown::~TCustomUpDown() {
  // The timer callbacks capture this, so a pending one must not outlive the object.
  if (FRepeatTimer != 0 && Application) Application->KillTimer(FRepeatTimer);
}

// --- Position and associate ---------------------------------------------------------

AnsiString TCustomUpDown::FormatPosition(short Value) const {
  // The sign comes off first so that the grouping counts digits only. As an int, -32768 has the
  // magnitude 32768, which a short could not hold.
  std::string digits = std::to_string(std::abs(static_cast<int>(Value)));
  if (FThousands) {
    const std::string_view sep = FormatSettings().ThousandSeparator.view();
    // Going from right to left keeps the smaller indexes valid after each insertion: "32768" gets
    // one separator at 2, and "100" starts at 0 and gets none.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
      digits.insert(static_cast<std::size_t>(i), sep);
  }
  return AnsiString(Value < 0 ? "-" + digits : digits);
}

bool TCustomUpDown::ReadAssociate(short& Value) const {
  TWinControl* assoc = GetAssociate();
  if (!assoc) return false;
  const AnsiString text = WithoutThousandSeparators(assoc->GetText());
  int number = 0;
  // The range is tested before the cast, as 40000 would narrow to -25536. On failure Value stays
  // untouched, so callers keep what they had.
  if (!TryStrToInt(text, number) || number < -32768 || number > 32767) return false;
  Value = static_cast<short>(number);
  return true;
}

void TCustomUpDown::WriteAssociate() {
  TWinControl* assoc = GetAssociate();
  if (!assoc) return;
  short shown = 0;
  // Numbers are compared, not texts: a typed "1000" stays as it is even where FormatPosition would
  // group it.
  if (ReadAssociate(shown) && shown == FPosition) return;
  assoc->SetText(FormatPosition(FPosition));
}

short TCustomUpDown::GetPosition() {
  short typed = 0;
  if (ReadAssociate(typed)) FPosition = typed;
  return FPosition;
}

void TCustomUpDown::SetPosition(short Value) {
  // What the user typed counts as the position already: setting it again
  // must leave the text (and its caret) alone.
  GetPosition();
  if (Value == FPosition) return;
  FPosition = Value;
  // The associate's change event may reach a handler that destroys us.
  TControlRef self(this);
  WriteAssociate();
  if (self) Invalidate();
}

void TCustomUpDown::SetAssociate(TWinControl* Value) {
  if (Value == this) Value = nullptr;
  TWinControl* old = GetAssociate();
  const bool changed = old != Value;
  // The old control is released only if it still points here, so an up-down bound to it later
  // keeps its link.
  if (old && old->GetKeyBuddy() == this) old->SetKeyBuddy(nullptr);
  FAssociate = Value;
  if (Value) Value->SetKeyBuddy(this);
  if (!Value) return;
  PlaceBesideAssociate();
  // On a new binding the position wins over the text: an edit showing "7" bound to an up-down at 0
  // then shows "0". This comes last because the text change may run handlers.
  if (changed) WriteAssociate();
}

void TCustomUpDown::SetAlignButton(TUDAlignButton Value) {
  FAlignButton = Value;
  PlaceBesideAssociate();
}

void TCustomUpDown::SetOrientation(TUDOrientation Value) {
  if (FOrientation == Value) return;
  FOrientation = Value;
  Invalidate();
}

void TCustomUpDown::PlaceBesideAssociate() {
  TWinControl* assoc = GetAssociate();
  if (!assoc) return;
  // The bounds below are taken from the associate's, so they only fit under the same parent.
  if (!GetParent() && assoc->GetParent()) SetParent(assoc->GetParent());
  // With the associate at 10, 50 wide, and an up-down 15 wide, udRight gives 60 and udLeft gives
  // -5.
  const int left = FAlignButton == udRight ? assoc->GetLeft() + assoc->GetWidth() : assoc->GetLeft() - GetWidth();
  SetBounds(left, assoc->GetTop(), GetWidth(), assoc->GetHeight());
}

// --- Stepping --------------------------------------------------------------------------------

bool TCustomUpDown::CanChange(short NewValue, TUpDownDirection Direction) {
  bool allow = true;
  TControlRef self(this);
  OnChanging(this, allow);
  if (!self) return false;
  // This runs even after OnChanging refused and receives the same flag, so its answer is the final
  // one.
  OnChangingEx(this, allow, NewValue, Direction);
  return allow;
}

void TCustomUpDown::Click(TUDBtnType Button) { OnClick(this, Button); }

// The arithmetic is wide: any Increment, INT_MIN and INT_MAX included, lands
// on a bound instead of overflowing.
bool TCustomUpDown::Step(TUDBtnType Button) {
  TControlRef self(this);
  GetPosition();
  const long long increment = FIncrement;
  const long long delta = Button == btNext ? increment : -increment;
  const long long proposed = FPosition + delta;
  const TUpDownDirection direction = delta > 0 ? updUp : delta < 0 ? updDown : updNone;
  // Handlers are offered the value before Min, Max and Wrap apply: from 98 with Increment 5 they
  // see 103, even when Max is 100.
  const short offered = static_cast<short>(std::clamp<long long>(proposed, -32768, 32767));
  // The result tells whether the control still exists, not whether it moved: a refused step
  // returns true.
  if (!CanChange(offered, direction)) return static_cast<bool>(self);
  if (!self) return false;
  // Taking the smaller and larger bound keeps the range usable when Min is above Max.
  const long long lo = std::min(FMin, FMax);
  const long long hi = std::max(FMin, FMax);
  long long next = proposed;
  // With 0..100 and Increment 5, 98 proposes 103 and lands on 0 with Wrap, on 100 without. Going
  // down from 150 proposes 145, and the sign test makes that stop at 100 even with Wrap.
  if (next > hi) next = (FWrap && delta > 0) ? lo : hi;
  else if (next < lo) next = (FWrap && delta < 0) ? hi : lo;
  if (next == FPosition) return true;
  // Stored before the write, because WriteAssociate formats FPosition.
  FPosition = static_cast<short>(next);
  WriteAssociate();
  if (!self) return false;
  Invalidate();
  Click(Button);
  return static_cast<bool>(self);
}

// --- Mouse and keys ------------------------------------------------------------------------------

TRect TCustomUpDown::GetButtonRect(TUDBtnType Button) const {
  const TRect c = GetClientRect();
  if (FOrientation == udVertical) {
    // An odd pixel goes to the second button: a height of 21 splits into 10 and 11. The next arrow
    // is on top here but on the right when horizontal, hence the opposite tests.
    const int mid = c.Height() / 2;
    return Button == btNext ? TRect(0, 0, c.Width(), mid) : TRect(0, mid, c.Width(), c.Height());
  }
  const int mid = c.Width() / 2;
  return Button == btPrev ? TRect(0, 0, mid, c.Height()) : TRect(mid, 0, c.Width(), c.Height());
}

bool TCustomUpDown::HitButton(const TPoint& P, TUDBtnType& Button) const {
  for (TUDBtnType b : {btNext, btPrev}) {
    if (GetButtonRect(b).Contains(P)) {
      Button = b;
      return true;
    }
  }
  return false;
}

bool TCustomUpDown::GetPushed(TUDBtnType Button) const { return FHolding && FInside && FHeld == Button; }

void TCustomUpDown::WMLButtonDown(TMessage& Message) {
  TControlRef self(this);
  const TPoint p(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
  TUDBtnType button = btNext;
  if (HitButton(p, button)) {
    // Typing goes on in the associate while its arrows are used.
    if (TWinControl* assoc = GetAssociate(); assoc && !assoc->Focused() && assoc->CanFocus()) {
      assoc->SetFocus();
      if (!self) return;
    }
    FHolding = true;
    FHeld = button;
    FInside = true;
    Invalidate();
    // After a false result the object is gone, so not even the inherited handler may run.
    if (!Step(button)) return;
    StartRepeat();
  }
  TWinControl::WMLButtonDown(Message);
}

// The second press of a quick pair arrives as a double click; without this it would not step.
void TCustomUpDown::WMLButtonDblClk(TMessage& Message) { WMLButtonDown(Message); }

void TCustomUpDown::WMMouseMove(TMessage& Message) {
  if (FHolding) {
    const TPoint p(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
    // Only the held arrow counts, so sliding onto the other one pauses the repeat instead of
    // switching direction.
    const bool inside = GetButtonRect(FHeld).Contains(p);
    if (inside != FInside) {
      FInside = inside;
      Invalidate();
    }
  }
  TWinControl::WMMouseMove(Message);
}

void TCustomUpDown::WMLButtonUp(TMessage& Message) {
  StopRepeat();
  TWinControl::WMLButtonUp(Message);
}

void TCustomUpDown::WMCancelMode(TMessage& Message) {
  StopRepeat();
  TWinControl::WMCancelMode(Message);
}

void TCustomUpDown::CMEnabledChanged(TMessage& Message) {
  // Repeat does not look at Enabled, so a hold has to be ended here or it would go on stepping.
  if (!GetEnabled()) StopRepeat();
  TWinControl::CMEnabledChanged(Message);
}

void TCustomUpDown::StartRepeat() {
  StopRepeat();
  // StopRepeat has just cleared this flag, and Repeat does nothing without it.
  FHolding = true;
  if (!Application) return;
  FRepeatTimer = Application->SetTimer(
      kRepeatDelay,
      [this] {
        // The one-shot delay hands over to the interval timer, giving steps at about 500, 600 and
        // 700 ms. The new id is stored before Repeat, so that a handler ending the hold kills the
        // right timer; nothing touches the object afterwards.
        FRepeatTimer = Application->SetTimer(
            kRepeatInterval, [this] { Repeat(); }, true, this);
        Repeat();
      },
      false, this);
}

void TCustomUpDown::Repeat() {
  if (!FHolding) return;
  // The timer keeps running while the mouse is outside, so coming back resumes at the next tick
  // without a new delay.
  if (FInside) Step(FHeld);
}

void TCustomUpDown::StopRepeat() {
  if (FRepeatTimer != 0 && Application) Application->KillTimer(FRepeatTimer);
  FRepeatTimer = 0;
  // Calling this with no hold is harmless and causes no repaint.
  if (FHolding) {
    FHolding = false;
    Invalidate();
  }
}

void TCustomUpDown::WMKeyDown(TMessage& Message) {
  if (DoKeyDown(Message)) return;
  if (FArrowKeys) {
    const Word key = static_cast<Word>(Message.WParam);
    // Keys along the other axis are not taken and go on to DefaultHandler.
    const Word next = FOrientation == udVertical ? VK_UP : VK_RIGHT;
    const Word prev = FOrientation == udVertical ? VK_DOWN : VK_LEFT;
    if (key == next || key == prev) {
      Step(key == next ? btNext : btPrev);
      return;
    }
  }
  DefaultHandler(&Message);
}

void TCustomUpDown::Dispatch(void* Message) {
  TMessage& m = *static_cast<TMessage*>(Message);
  if (m.Msg == CM_BUDDYKEY) {
    CMBuddyKey(m);
    return;
  }
  TWinControl::Dispatch(Message);
}

void TCustomUpDown::CMBuddyKey(TMessage& Message) {
  const Word key = static_cast<Word>(Message.WParam);
  // Unlike WMKeyDown this ignores the orientation, so Left and Right stay with the associate.
  if (!FArrowKeys || !IsEnabledOnForm() || (key != VK_UP && key != VK_DOWN)) return;
  // The key counts as taken even if the step is refused or already at a bound.
  Message.Result = 1;
  Step(key == VK_UP ? btNext : btPrev);
}

// Without DLGC_WANTARROWS, dialog navigation would use the arrow keys to move the focus.
void TCustomUpDown::WMGetDlgCode(TMessage& Message) { Message.Result = FArrowKeys ? DLGC_WANTARROWS : 0; }

// --- Painting ----------------------------------------------------------------------------------------

void TCustomUpDown::PaintButton(TCanvas* ACanvas, TUDBtnType Button) {
  const TRect r = GetButtonRect(Button);
  const bool vertical = FOrientation == udVertical;
  const ClassicLook::TArrowDirection dir = vertical
                                               ? (Button == btNext ? ClassicLook::adUp : ClassicLook::adDown)
                                               : (Button == btNext ? ClassicLook::adRight : ClassicLook::adLeft);
  // Five pixels across in the usual small buttons, seven in large ones.
  const int across = vertical ? r.Width() : r.Height();
  const int deep = vertical ? r.Height() : r.Width();
  // Or-ing with 1 keeps the size odd, so the arrow can have a centred tip. A button 15 by 11 gives
  // min(7, 11), cut to 5; one 10 by 7 gives min(2, 3), made 3; a negative result ends at 1.
  const int size = std::clamp(std::min(across - 8, 2 * (deep - 6) + 1) | 1, 1, deep >= 16 ? 7 : 5);
  ClassicLook::ArrowButton(ACanvas, r, dir, GetPushed(Button), IsEnabledOnForm(), size);
}

void TCustomUpDown::PaintWindow(TCanvas* ACanvas) {
  // The two rectangles together cover the client area, so no background is drawn separately.
  PaintButton(ACanvas, btNext);
  PaintButton(ACanvas, btPrev);
}

}  // namespace dgse
