#pragma once
// TApplication: the message loop, the posted-message queue, timers, the
// hint window, exception reporting and the input path. The global
// `Application` exists from start-up; its backend is made on first need
// (CreateBackend: headless or SDL2).
//
// The loop, one turn of HandleMessage:
//   1. a posted message is taken from the queue and delivered
//      (key messages first pass the dialog-key step, see below);
//   2. when the queue is empty: due timers run, then the forms' paint
//      passes; then the backend is asked for input (waiting until the next
//      timer is due when nothing is pending).
//
// Input (from the backend or from TestInput, the same calls):
//   mouse  -> target: the captured control, else the topmost visible,
//             enabled control under the point; WM_MOUSEMOVE / WM_xBUTTONxxx
//             with the target's client coordinates (MAKELPARAM) and MK_
//             flags; a press captures the mouse until every button is up;
//             CM_MOUSEENTER / CM_MOUSELEAVE when the target changes; the
//             hint controller and the cursor follow.
//   keys   -> the keyboard state (GetAsyncKeyState) is updated, then the key
//             message goes to the focused control (or the active form):
//             Tab, arrows, Return and Escape first ask the control with
//             WM_GETDLGCODE; a key it does not claim goes to the form's
//             CM_DIALOGKEY (focus navigation) and, when taken there, no
//             further. Otherwise WM_KEYDOWN reaches the control's Dispatch;
//             the characters the key types follow as WM_CHAR.
// After each input the queue is drained and pending paints run, as a real
// loop does before the next input arrives.
//
// Every message that arrives through delivery (posted, SendMessage, input,
// focus changes) is guarded: an exception that escapes it is handed to
// HandleException, which fires OnException or writes the message to
// standard error, and the loop goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "drawgridse/platform/backends/TBackend.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/core/Exception.h"

namespace dgse {

class THintController;
class TInputRouter;
class TTimerService;
class TCanvas;

using TExceptionEvent = TClosure<void(TObject* Sender, Exception* E)>;
using TIdleEvent = TClosure<void(TObject* Sender, bool& Done)>;

class TApplication : public TComponent, private TBackendInputSink {
public:
  explicit TApplication(TComponent* AOwner);
  ~TApplication() override;

  // --- Start and loop --------------------------------------------------------
  // Makes the backend (GetBackend), so that a program whose backend cannot
  // start ends at its first line.
  void Initialize();
  // Creates a form owned by the application; the first becomes MainForm.
  template <class T>
  void CreateForm(T*& Reference) {
    Reference = new T(this);
    if (!FMainForm) FMainForm = Reference;
  }
  TForm* GetMainForm() const { return FMainForm.As<TForm>(); }
  void SetMainForm(TForm* Form) { FMainForm = Form; }
  // Shows the main form and handles messages until Terminate (or the main
  // form closes).
  //
  // Headless, nothing can come from outside: Run delivers what is posted,
  // runs the paint passes, and moves the virtual clock straight to the next
  // timer instead of waiting, so it returns at once in real time. It ends,
  // besides Terminate, when no timer is left, or after a virtual minute of
  // timers alone (a blinking caret) with no message. A headless host that
  // wants its form used drives it with TestInput before or instead of Run.
  void Run();
  // Handles everything that is pending (posted messages, due timers, paints,
  // backend input) without waiting.
  void ProcessMessages();
  // One turn of the loop; waits for input when nothing is pending.
  void HandleMessage();
  void Terminate();
  bool GetTerminated() const { return FTerminated; }
  AnsiString GetTitle() const { return FTitle; }
  void SetTitle(const AnsiString& Value) { FTitle = Value; }

  // --- Exceptions ----------------------------------------------------------
  // Call from inside a catch block: reports the exception being handled.
  void HandleException(TObject* Sender);
  void ShowException(Exception* E);
  // Runs Fn; an exception escaping it is reported and swallowed.
  void Guard(TObject* Sender, const std::function<void()>& Fn);
  TExceptionEvent OnException;
  TIdleEvent OnIdle;

  // --- Time and timers -----------------------------------------------------
  std::uint64_t GetTickCount();
  // Starts a timer that calls Proc every IntervalMs (once when not Repeat);
  // a timer with an Owner stops when the owner is destroyed. Returns its id.
  int SetTimer(int IntervalMs, std::function<void()> Proc, bool Repeat = true, TComponent* Owner = nullptr);
  void KillTimer(int Id);
  // Moves the clock forward, running every timer when it falls due, with the
  // loop's work (posted messages, paints) after each.
  void AdvanceTime(int Ms);

  // --- Painting ----------------------------------------------------------
  // Runs the paint pass of every form with a marked area.
  void ProcessPaint();

  // --- Hints ---------------------------------------------------------------
  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool Value);
  int GetHintPause() const { return FHintPause; }
  void SetHintPause(int Ms) { FHintPause = Ms; }
  // How long a hint stays; 0 or less keeps it until the mouse leaves.
  int GetHintHidePause() const { return FHintHidePause; }
  void SetHintHidePause(int Ms) { FHintHidePause = Ms; }
  bool IsHintShowing() const;
  AnsiString GetHintWindowText() const;
  TRect GetHintWindowRect() const;  // form client coordinates
  TControl* GetHintControl() const;
  void CancelHint();
  // A control's Hint or ShowHint changed (called by TControl).
  void HintSettingsChanged(TControl* Control);

  // --- Focus, mouse and cursor ---------------------------------------------
  TWinControl* GetFocusedControl() const { return FFocused.As<TWinControl>(); }
  TForm* GetActiveForm() const { return FActiveForm.As<TForm>(); }
  TControl* GetCaptureControl() const { return FCapture.Get(); }
  void SetCaptureControl(TControl* Control) { FCapture = Control; }
  TControl* GetMouseControl() const { return FMouseControl.Get(); }
  // The cursor last handed to the backend.
  TCursor GetCurrentCursor() const;
  void UpdateCursor();

  // --- Input (what the backends call, and TestInput) -------------------------
  // X and Y are the form's client coordinates.
  void InputMouseMove(TForm* Form, int X, int Y);
  void InputMouseButton(TForm* Form, TMouseButton Button, bool Down, bool DoubleClick, int X, int Y);
  void InputMouseWheel(TForm* Form, int Delta, int X, int Y);
  void InputMouseLeave(TForm* Form);
  // Text: the characters the key types (WM_CHAR after the WM_KEYDOWN).
  void InputKeyDown(TForm* Form, Word VKey, const AnsiString& Text, bool Repeat);
  void InputKeyUp(TForm* Form, Word VKey);
  // Text an input method committed (or a character no key types): one
  // change for the focused control.
  void InputText(TForm* Form, const AnsiString& Text);
  // The text an input method is composing (empty: none), Caret a byte
  // offset in it.
  void InputComposition(TForm* Form, const AnsiString& Text, int Caret);
  // The text a WM_IME_COMPOSITION names (ImmGetCompositionString).
  bool GetImeText(WPARAM Id, AnsiString& Text, int& Caret) const;
  // Where the focused control's caret is (form client coordinates), for the
  // input method's candidate window.
  void SetTextInputRect(TForm* Form, const TRect& Caret);

  // The backend, made on first need (CreateBackend). When the environment
  // asks for one that cannot start (an unknown DGSE_BACKEND, or sdl without
  // a display), the program ends here: the reason and what to do on
  // standard error, exit status 1.
  TBackend* GetBackend();
  // Replaces the backend (tests of the backends); the old one is dropped
  // with every form's window. Null closes the backend for good (SDL shuts
  // down) at the end of a program; a backend still open when the program
  // exits is closed so, after the forms' windows, all the same.
  void SetBackend(std::unique_ptr<TBackend> Backend);

  // --- Bookkeeping (called by the controls) ------------------------------------
  void FormCreated(TForm* Form);
  void FormDestroyed(TForm* Form);
  const std::vector<TControlRef>& GetForms() const { return FForms; }
  void ControlDestroying(TControl* Control);
  void ControlHidden(TControl* Control);
  void SetFocusState(TWinControl* Control) { FFocused = Control; }
  // Moves the keyboard focus: WM_KILLFOCUS to the control that has it, then
  // WM_SETFOCUS to Control (TWinControl::SetFocus comes here).
  void FocusControl(TWinControl* Control);
  // Destroys Form once the loop gets there (TForm::Release).
  void ReleaseForm(TForm* Form);
  // Draws the hint window over Form's controls (the paint pass calls it).
  void PaintHintOverlay(TForm* Form, TCanvas& Canvas);
  void SetActiveForm(TForm* Form);
  // Delivers a message through the guarded path (the delivery hook).
  LRESULT Deliver(TControl* Target, UINT Msg, WPARAM WParam, LPARAM LParam);

private:
  friend class TInputRouter;
  friend class THintController;

  // TBackendInputSink
  void BackendMouseMove(TObject* Owner, int X, int Y) override;
  void BackendMouseButton(TObject* Owner, TMouseButton Button, bool Down, int Clicks, int X, int Y) override;
  void BackendMouseWheel(TObject* Owner, int Delta, int X, int Y) override;
  void BackendMouseLeave(TObject* Owner) override;
  void BackendKeyDown(TObject* Owner, Word VKey, const AnsiString& Text, bool Repeat) override;
  void BackendKeyUp(TObject* Owner, Word VKey) override;
  void BackendText(TObject* Owner, const AnsiString& Text) override;
  void BackendComposition(TObject* Owner, const AnsiString& Text, int Caret) override;
  void BackendClose(TObject* Owner) override;
  void BackendMoved(TObject* Owner, int ScreenX, int ScreenY) override;
  void BackendResized(TObject* Owner, int Width, int Height) override;
  void BackendExposed(TObject* Owner) override;
  void BackendFocusChanged(TObject* Owner, bool Active) override;
  void BackendQuit() override;

  TForm* LiveForm(TObject* Owner) const;
  bool DispatchOnePosted();
  void RunDueTimers();
  void Idle();
  void DeliverGuarded(TObject* Target, TMessage& Message);
  bool DispatchPosted(const MSG& Message);
  int NextTimerWait();

  std::unique_ptr<TBackend> FBackend;
  std::unique_ptr<TTimerService> FTimers;
  std::unique_ptr<THintController> FHints;
  std::unique_ptr<TInputRouter> FInput;
  std::vector<TControlRef> FForms;
  TControlRef FMainForm;
  TControlRef FActiveForm;
  TControlRef FFocused;
  TControlRef FCapture;
  TControlRef FMouseControl;
  AnsiString FTitle;
  bool FTerminated = false;
  std::uint64_t FLastActivity = 0;  // clock of the last posted message handled
  bool FShowHint = true;
  int FHintPause = 500;
  int FHintHidePause = 2500;
  int FHandlingException = 0;
};

extern TApplication* Application;

}  // namespace dgse
