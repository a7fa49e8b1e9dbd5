#pragma once
// TInputRouter: turns raw input into window messages for the right control.
//
//   mouse move    -> Mouse.CursorPos; target = capture or hit test;
//                    CM_MOUSELEAVE / CM_MOUSEENTER when the control under the
//                    pointer changes; hints; WM_MOUSEMOVE; cursor
//   button down   -> hint cancelled; form activated; capture := target;
//                    WM_xBUTTONDOWN (WM_xBUTTONDBLCLK for a double click)
//   button up     -> WM_xBUTTONUP to the capture; capture released when no
//                    button is left down
//   wheel         -> WM_MOUSEWHEEL to the control under the pointer
//   key down      -> keyboard state; hint cancelled; target = focused
//                    control on the form (else the form); PreprocessKey
//                    (WM_GETDLGCODE, CM_DIALOGKEY); the characters queued as
//                    WM_CHAR ahead of anything the key's handler posts, as
//                    the original's TranslateMessage does; WM_KEYDOWN
//                    (WM_SYSKEYDOWN with Alt); on a virtual clock the held
//                    key repeats (500 ms, then every 33 ms)
//   key up        -> keyboard state; WM_KEYUP (WM_SYSKEYUP)
//   text          -> an input method's commit (or a character no key
//                    types): WM_IME_COMPOSITION with GCS_RESULTSTR posted to
//                    the focused control, which takes it as one change
//                    (controls that do not, get it as WM_CHAR bytes)
//   composition   -> WM_IME_COMPOSITION with GCS_COMPSTR | GCS_CURSORPOS:
//                    the text being composed, shown at the caret
#include <deque>

#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/core/AnsiString.h"
#include "drawgridse/platform/core/Messages.h"

namespace dgse {

class TApplication;
class TControl;
class TForm;
class TWinControl;

class TInputRouter {
public:
  explicit TInputRouter(TApplication& App) : FApp(App) {}

  void MouseMove(TForm* Form, int X, int Y);
  void MouseButton(TForm* Form, TMouseButton Button, bool Down, bool DoubleClick, int X, int Y);
  void MouseWheel(TForm* Form, int Delta, int X, int Y);
  void MouseLeave(TForm* Form);
  void KeyDown(TForm* Form, Word VKey, const AnsiString& Text, bool Repeat);
  void KeyUp(TForm* Form, Word VKey);
  void Text(TForm* Form, const AnsiString& Text);
  void Composition(TForm* Form, const AnsiString& Text, int Caret);
  // The text (and caret) a WM_IME_COMPOSITION names; false once it is gone
  // (the last few dozen are kept).
  bool GetImeText(WPARAM Id, AnsiString& Text, int& Caret) const;

  // The dialog-key step of a key-down message for Target: true when the
  // form's navigation took the key (it must then not be delivered).
  bool PreprocessKey(TControl* Target, UINT Msg, WPARAM WParam, LPARAM LParam);

  // The topmost visible, enabled control under Point (form coordinates).
  static TControl* HitTest(TForm* Form, const TPoint& Point);
  static TPoint FormToClient(TControl* Control, const TPoint& Point);

  void ControlGone(TControl* Control);
  WPARAM ButtonKeys() const;

private:
  TControl* KeyTarget(TForm* Form) const;
  void SetMouseControl(TControl* Control);
  void StartRepeat(TForm* Form, Word VKey, const AnsiString& Text);
  void StopRepeat();
  void PostIme(TForm* Form, const AnsiString& Text, int Caret, LPARAM Kind);

  struct TImeText {
    WPARAM Id;
    AnsiString Text;
    int Caret;
  };
  std::deque<TImeText> FImeTexts;
  WPARAM FNextImeId = 1;

  TApplication& FApp;
  bool FLeft = false;
  bool FRight = false;
  bool FMiddle = false;
  TControlRef FRepeatForm;
  Word FRepeatKey = 0;
  AnsiString FRepeatText;
  int FRepeatTimer = 0;
};

}  // namespace dgse
