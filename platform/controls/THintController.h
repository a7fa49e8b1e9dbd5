#pragma once
// THintController: the hint window's state machine.
//
//   Idle     --mouse onto a control whose hint applies--> Waiting (HintPause)
//   Waiting  --timer, still on that control, applies----> Showing (HintHidePause)
//   Showing  --Hint/ShowHint changed, still applies-----> Showing, new text
//   Showing  --Hint/ShowHint changed, no longer applies-> Idle
//   Waiting/Showing --mouse onto another control--------> Idle, then as above
//   Waiting/Showing --press, key, mouse left, control
//                     hidden or destroyed---------------> Idle (the next move
//                                                         on a control waits again)
//   Showing  --HintHidePause over-----------------------> Expired: hidden until
//                                                         the mouse reaches another control
//
// A control's hint applies when the application's ShowHint is on, the
// control or the nearest parent with ShowHint set exists, and a Hint text is
// found from that one upwards (the part before a '|'). The window is drawn
// over the form's controls below the mouse pointer.
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/core/AnsiString.h"
#include "drawgridse/platform/core/Types.h"

namespace dgse {

class TCanvas;
class TControl;
class TForm;

class THintController {
public:
  enum TState { hsIdle, hsWaiting, hsShowing, hsExpired };

  // The mouse is over Control (null: over nothing) at Point (form coordinates).
  void MouseMoved(TForm* Form, TControl* Control, const TPoint& Point);
  void SettingsChanged(TControl* Control);
  void Cancel();
  void ControlGone(TControl* Control);

  TState GetState() const { return FState; }
  bool IsShowing() const { return FState == hsShowing; }
  AnsiString GetText() const { return FText; }
  TRect GetRect() const { return FRect; }
  TControl* GetHintControl() const { return FHintControl.Get(); }
  void Paint(TForm* Form, TCanvas& Canvas);

  // The control whose hint shows over Control, and its text; false when none.
  static bool FindHint(TControl* Control, TControl*& HintControl, AnsiString& Text);

private:
  void Reevaluate();
  void StartWaiting();
  void ShowNow();
  void Hide(TState NewState);
  void StopTimer();
  void InvalidateWindow();

  TState FState = hsIdle;
  TControlRef FMouseControl;
  TControlRef FHintControl;
  TControlRef FForm;
  TPoint FPoint;
  AnsiString FText;
  TRect FRect;
  int FTimer = 0;
};

}  // namespace dgse
