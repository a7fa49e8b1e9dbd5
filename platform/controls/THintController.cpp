/*
 * Runs the hint as a state machine over a single timer: idle, waiting, showing, expired. A mouse
 * move starts the wait; when it ends, the hint is looked up afresh, measured, placed and its
 * rectangle marked on the form for Paint to draw. The hide timer leads to expired, which lasts
 * until the pointer reaches another control or the hint is cancelled. The controls and the form
 * are held as weak references, so they are asked for again at each use.
 */
#include "drawgridse/platform/controls/THintController.h"

#include <algorithm>

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/graphics/TCanvas.h"

namespace dgse {

namespace {

// Distance of the hint window below the pointer, about the height of the
// arrow cursor, as in the original.
constexpr int kBelowPointer = 20;
constexpr int kPadX = 3;
constexpr int kPadY = 2;

AnsiString ShortHint(const AnsiString& Hint) {
  // Positions count from 1, and 0 means no bar: "Save|Saves the file" has its bar at 5, so the
  // first 4 characters are kept.
  const int bar = Hint.Pos("|");
  return bar == 0 ? Hint : Hint.SubString(1, bar - 1);
}

// A control counts as inside itself; a null Inner is inside nothing.
bool IsInside(const TControl* Inner, const TControl* Outer) {
  for (const TControl* c = Inner; c; c = c->GetParent())
    if (c == Outer) return true;
  return false;
}

}  // namespace

// HintControl is the nearest control up the parent chain that shows hints; the text may come from
// an ancestor of it.
bool THintController::FindHint(TControl* Control, TControl*& HintControl, AnsiString& Text) {
  HintControl = nullptr;
  Text = AnsiString();
  if (!Application || !Application->GetShowHint()) return false;
  TControl* c = Control;
  while (c && !c->GetShowHint()) c = c->GetParent();
  if (!c) return false;
  for (TControl* h = c; h; h = h->GetParent())
    if (!h->GetHint().IsEmpty()) {
      Text = ShortHint(h->GetHint());
      break;
    }
  if (Text.IsEmpty()) return false;
  HintControl = c;
  return true;
}

void THintController::MouseMoved(TForm* Form, TControl* Control, const TPoint& Point) {
  FPoint = Point;
  if (FMouseControl.Refers(Control) && FForm.Refers(Form)) {
    // Resting on the same control: a hint that never started (cancelled by a
    // press, or not applying on entry) starts waiting now if it applies.
    if (FState == hsIdle) StartWaiting();
    return;
  }
  // Comes before FForm changes, since the old rectangle must be marked on the form that showed it.
  Hide(hsIdle);
  FMouseControl = Control;
  FForm = Form;
  StartWaiting();
}

void THintController::SettingsChanged(TControl* Control) {
  TControl* mouse = FMouseControl.Get();
  if (!mouse || !IsInside(mouse, Control)) return;
  Reevaluate();
}

void THintController::Reevaluate() {
  TControl* hintControl = nullptr;
  AnsiString text;
  const bool applies = FindHint(FMouseControl.Get(), hintControl, text);
  switch (FState) {
    case hsIdle: StartWaiting(); return;
    case hsWaiting:
      if (!applies) Hide(hsIdle);
      return;
    case hsShowing:
      if (!applies) {
        Hide(hsIdle);
        return;
      }
      if (text != FText || !FHintControl.Refers(hintControl)) {
        InvalidateWindow();
        FHintControl = hintControl;
        FText = text;
        ShowNow();
      }
      return;
    // A hint that has timed out is not brought back by a change of settings.
    case hsExpired: return;
  }
}

void THintController::StartWaiting() {
  TControl* hintControl = nullptr;
  AnsiString text;
  if (!FindHint(FMouseControl.Get(), hintControl, text)) return;
  StopTimer();
  FState = hsWaiting;
  FTimer = Application->SetTimer(
      Application->GetHintPause(),
      [this] {
        // The timer has fired, so its id is forgotten before anything below can reach StopTimer.
        FTimer = 0;
        TControl* hc = nullptr;
        AnsiString t;
        // The hint may have changed or been switched off during the wait.
        if (FState != hsWaiting || !FindHint(FMouseControl.Get(), hc, t)) {
          FState = hsIdle;
          return;
        }
        FHintControl = hc;
        FText = t;
        ShowNow();
      },
      false);
}

void THintController::ShowNow() {
  TForm* form = FForm.As<TForm>();
  if (!form) {
    Hide(hsIdle);
    return;
  }
  // Marks the old rectangle while FRect still holds it; the second call below marks the new one.
  InvalidateWindow();
  TCanvas measure;
  const int w = measure.TextWidth(FText) + 2 * kPadX;
  const int h = measure.TextHeight(FText) + 2 * kPadY;
  // The inner max keeps the upper bound from falling below 0, so a hint wider than the form starts
  // at its left edge.
  int x = std::clamp(FPoint.x, 0, std::max(form->GetClientWidth() - w, 0));
  int y = FPoint.y + kBelowPointer;
  // With the pointer at 290, a height of 17 and a form 300 high, 290 + 20 + 17 passes the bottom,
  // so the hint goes above, at 271.
  if (y + h > form->GetClientHeight()) y = std::max(FPoint.y - h - 2, 0);
  FRect = TRect(x, y, x + w, y + h);
  const bool wasShowing = FState == hsShowing;
  FState = hsShowing;
  InvalidateWindow();
  if (wasShowing) return;  // a new text keeps the running hide timer
  StopTimer();
  if (Application->GetHintHidePause() > 0)
    FTimer = Application->SetTimer(
        Application->GetHintHidePause(),
        [this] {
          FTimer = 0;
          Hide(hsExpired);
        },
        false);
}

void THintController::Hide(TState NewState) {
  StopTimer();
  // Needs FRect, so it must precede the clearing below.
  if (FState == hsShowing) InvalidateWindow();
  FState = NewState;
  FHintControl.Reset();
  FText = AnsiString();
  FRect = TRect();
}

void THintController::Cancel() {
  Hide(hsIdle);
  // The next move, even on the same control, waits for the hint again.
  FMouseControl.Reset();
}

void THintController::ControlGone(TControl* Control) {
  const bool affects = IsInside(FMouseControl.Get(), Control) || IsInside(FHintControl.Get(), Control) ||
                       FForm.Refers(Control);
  if (affects) Cancel();
}

void THintController::StopTimer() {
  if (FTimer && Application) Application->KillTimer(FTimer);
  FTimer = 0;
}

void THintController::InvalidateWindow() {
  if (FRect.IsEmpty()) return;
  if (TForm* form = FForm.As<TForm>()) form->InvalidateRect(FRect);
}

void THintController::Paint(TForm* Form, TCanvas& Canvas) {
  if (FState != hsShowing || !FForm.Refers(Form)) return;
  Canvas.GetBrush()->SetStyle(bsSolid);
  Canvas.GetBrush()->SetColor(clInfoBk);
  Canvas.FillRect(FRect);
  Canvas.GetBrush()->SetColor(clInfoText);
  Canvas.FrameRect(FRect);
  Canvas.GetFont()->SetColor(clInfoText);
  Canvas.GetBrush()->SetStyle(bsClear);
  Canvas.TextOut(FRect.Left + kPadX, FRect.Top + kPadY, FText);
}

}  // namespace dgse
