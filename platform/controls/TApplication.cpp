// TApplication: the loop, guarded delivery, timers, paints and bookkeeping.
// The input path itself is TInputRouter; the hint window THintController.
//
//   Run -> while !Terminated: HandleMessage
//   HandleMessage -> DispatchOnePosted            (one posted message)
//                 |  else RunDueTimers, Idle      (paints, OnIdle)
//                 |       then wait for the backend's input (or the next timer;
//                 |       on a virtual clock: jump to the next timer)
//   ProcessMessages -> the same without waiting, until nothing is left
//   DeliverGuarded  -> Target->Dispatch inside try/catch -> HandleException
#include "drawgridse/platform/controls/TApplication.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "drawgridse/platform/backends/EBackendError.h"
#include "drawgridse/platform/controls/TControlCanvas.h"
#include "drawgridse/platform/controls/THintController.h"
#include "drawgridse/platform/controls/TInputRouter.h"
#include "drawgridse/platform/controls/TMouse.h"
#include "drawgridse/platform/controls/TScreen.h"
#include "drawgridse/platform/controls/TTimerService.h"

namespace dgse {

TApplication* Application = new TApplication(nullptr);
TMouse* Mouse = new TMouse;
TScreen* Screen = new TScreen;

namespace {

bool IsInside(const TControl* Inner, const TControl* Outer) {
  for (const TControl* c = Inner; c; c = c->GetParent())
    if (c == Outer) return true;
  return false;
}

// Rounds of ProcessMessages before it gives the caller back control: a
// handler that posts itself a message every time must not hang the caller.
constexpr int kMaxProcessRounds = 1000;

// Virtual time a headless loop runs on timers alone before it ends.
constexpr std::uint64_t kHeadlessQuietLimit = 60000;

// However a program ends (a return from main after Run, exit() from a
// handler), the forms' windows and then the backend are closed at exit: SDL
// shuts down and lets go of the display and of its D-Bus connections.
void CloseBackendAtExit() {
  if (Application) Application->SetBackend(nullptr);
}

// Called once the beep hook's storage exists, so that the closing runs
// before that storage is destroyed.
void CloseBackendAtExitOnce() {
  static const bool registered = std::atexit(CloseBackendAtExit) == 0;
  static_cast<void>(registered);
}

// A program whose environment asks for a backend that cannot start has no
// sensible way on: it ends here, before it has a window or a timer, with
// the one message that says why, rather than run where it was not asked to
// or wait for a display that never comes. _Exit, because the objects that
// exit() would destroy (the application among them) are in use here.
std::unique_ptr<TBackend> CreateBackendOrEnd() {
  try {
    return CreateBackend();
  } catch (const EBackendError& E) {
    std::cout.flush();
    std::fflush(nullptr);
    std::cerr << "DrawGridSE cannot start: " << E.GetMessage().c_str() << std::endl;
    std::_Exit(EXIT_FAILURE);
  }
}

}  // namespace

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner),
      FTimers(std::make_unique<TTimerService>()),
      FHints(std::make_unique<THintController>()),
      FInput(std::make_unique<TInputRouter>(*this)) {
  SetMessageDeliveryHook([this](TObject* Target, TMessage& Message) { DeliverGuarded(Target, Message); });
}

TApplication::~TApplication() { SetMessageDeliveryHook(nullptr); }

// --- Backend -------------------------------------------------------------------

TBackend* TApplication::GetBackend() {
  if (!FBackend) SetBackend(CreateBackendOrEnd());
  return FBackend.get();
}

void TApplication::SetBackend(std::unique_ptr<TBackend> Backend) {
  for (const TControlRef& ref : FForms)
    if (TForm* f = ref.As<TForm>()) f->DestroyWindow();
  FBackend = std::move(Backend);
  // Every beep is logged by the core; the backend makes it heard.
  SetMessageBeepHook([this](UINT Type) {
    if (FBackend) FBackend->Beep(Type);
  });
  CloseBackendAtExitOnce();
  if (!FBackend) return;  // dropped for good (a program's end)
  for (const TControlRef& ref : FForms)
    if (TForm* f = ref.As<TForm>(); f && f->GetVisible()) f->UpdateWindow();
}

void TApplication::Initialize() { GetBackend(); }

// --- Delivery and exceptions -----------------------------------------------------

void TApplication::DeliverGuarded(TObject* Target, TMessage& Message) {
  auto* control = dynamic_cast<TControl*>(Target);
  TControlRef ref(control);
  try {
    Target->Dispatch(&Message);
  } catch (...) {
    // A control that destroyed itself before throwing is reported without
    // a sender rather than with a dangling one.
    HandleException(control && !ref ? nullptr : Target);
  }
}

LRESULT TApplication::Deliver(TControl* Target, UINT Msg, WPARAM WParam, LPARAM LParam) {
  if (!Target) return 0;
  TMessage m;
  m.Msg = Msg;
  m.WParam = WParam;
  m.LParam = LParam;
  DeliverGuarded(Target, m);
  return m.Result;
}

void TApplication::HandleException(TObject* Sender) {
  auto report = [&](Exception* e) {
    // A handler of OnException that throws itself is not asked again.
    if (FHandlingException > 0 || !OnException.Assigned()) {
      ShowException(e);
      return;
    }
    ++FHandlingException;
    try {
      OnException(Sender, e);
    } catch (...) {
      ShowException(e);
    }
    --FHandlingException;
  };
  try {
    throw;
  } catch (Exception& e) {
    report(&e);
  } catch (std::exception& e) {
    Exception wrapped(e.what());
    report(&wrapped);
  } catch (...) {
    Exception wrapped("Unknown exception");
    report(&wrapped);
  }
}

void TApplication::ShowException(Exception* E) { std::cerr << E->GetMessage().c_str() << std::endl; }

void TApplication::Guard(TObject* Sender, const std::function<void()>& Fn) {
  try {
    Fn();
  } catch (...) {
    HandleException(Sender);
  }
}

// --- Loop ----------------------------------------------------------------------

bool TApplication::DispatchPosted(const MSG& Message) {
  TObject* target = FindWindowTarget(Message.hwnd);
  if (!target) return true;
  if (auto* control = dynamic_cast<TControl*>(target);
      control && FInput->PreprocessKey(control, Message.message, Message.wParam, Message.lParam))
    return true;
  DispatchPostedMessage(Message);
  return true;
}

bool TApplication::DispatchOnePosted() {
  MSG m;
  if (!PeekPostedMessage(m, true)) return false;
  if (FBackend) FLastActivity = FBackend->GetTickCount();
  DispatchPosted(m);
  TControlCanvas::ReleaseOnDemandBindings();
  return true;
}

void TApplication::RunDueTimers() {
  FTimers->RunDue(GetTickCount(), [this](const TTimerService::TProc& Proc) {
    Guard(this, Proc);
    TControlCanvas::ReleaseOnDemandBindings();
  });
}

void TApplication::Idle() {
  ProcessPaint();
  bool done = true;
  Guard(this, [&] { OnIdle(this, done); });
}

void TApplication::ProcessMessages() {
  TBackend* backend = GetBackend();
  for (int round = 0; round < kMaxProcessRounds; ++round) {
    bool worked = backend->PumpEvents(*this, 0);
    for (std::size_t n = PostedMessageCount(); n > 0 && DispatchOnePosted(); --n) worked = true;
    std::uint64_t due = 0;
    if (FTimers->NextDue(due) && due <= GetTickCount()) {
      RunDueTimers();
      worked = true;
    }
    if (PostedMessageCount() > 0) continue;
    ProcessPaint();
    if (!worked && PostedMessageCount() == 0) return;
  }
}

int TApplication::NextTimerWait() {
  std::uint64_t due = 0;
  if (!FTimers->NextDue(due)) return -1;
  const std::uint64_t now = GetTickCount();
  return due <= now ? 0 : static_cast<int>(std::min<std::uint64_t>(due - now, 1000));
}

void TApplication::HandleMessage() {
  if (DispatchOnePosted()) return;
  RunDueTimers();
  Idle();
  if (PostedMessageCount() > 0) return;
  TBackend* backend = GetBackend();
  if (backend->IsHeadless()) {
    // Nothing arrives from outside: time jumps to the next timer, and with
    // none left there is nothing more the program can do.
    if (backend->PumpEvents(*this, 0)) return;
    std::uint64_t due = 0;
    if (!FTimers->NextDue(due) || due > FLastActivity + kHeadlessQuietLimit) {
      Terminate();
      return;
    }
    const std::uint64_t now = GetTickCount();
    if (due > now) backend->AdvanceClock(due - now);
    return;
  }
  backend->PumpEvents(*this, NextTimerWait());
}

void TApplication::Run() {
  FLastActivity = GetTickCount();
  if (TForm* main = GetMainForm()) main->Show();
  while (!FTerminated) HandleMessage();
}

void TApplication::Terminate() {
  FTerminated = true;
  if (FBackend) FBackend->Wake();
}

// --- Time ----------------------------------------------------------------------

std::uint64_t TApplication::GetTickCount() { return GetBackend()->GetTickCount(); }

int TApplication::SetTimer(int IntervalMs, std::function<void()> Proc, bool Repeat, TComponent* Owner) {
  return FTimers->Start(GetTickCount(), IntervalMs, std::move(Proc), Repeat, Owner);
}

void TApplication::KillTimer(int Id) { FTimers->Stop(Id); }

void TApplication::AdvanceTime(int Ms) {
  TBackend* backend = GetBackend();
  const std::uint64_t target = GetTickCount() + static_cast<std::uint64_t>(std::max(Ms, 0));
  std::uint64_t due = 0;
  // Step from one due time to the next so that every timer runs at its own
  // moment, with the loop's work in between, as real time would have it.
  while (FTimers->NextDue(due) && due <= target) {
    const std::uint64_t now = GetTickCount();
    if (due > now) backend->AdvanceClock(due - now);
    RunDueTimers();
    ProcessMessages();
  }
  const std::uint64_t now = GetTickCount();
  if (target > now) backend->AdvanceClock(target - now);
  ProcessMessages();
}

// --- Painting ----------------------------------------------------------------------

void TApplication::ProcessPaint() {
  TControlCanvas::ReleaseOnDemandBindings();
  std::vector<TControlRef> forms = FForms;
  for (const TControlRef& ref : forms)
    if (TForm* f = ref.As<TForm>(); f && f->NeedsPaint()) f->ProcessPaint();
}

void TApplication::PaintHintOverlay(TForm* Form, TCanvas& Canvas) { FHints->Paint(Form, Canvas); }

// --- Hints -----------------------------------------------------------------------

void TApplication::SetShowHint(bool Value) {
  if (FShowHint == Value) return;
  FShowHint = Value;
  if (!Value) FHints->Cancel();
}

bool TApplication::IsHintShowing() const { return FHints->IsShowing(); }
AnsiString TApplication::GetHintWindowText() const {
  return FHints->IsShowing() ? FHints->GetText() : AnsiString();
}
TRect TApplication::GetHintWindowRect() const { return FHints->GetRect(); }
TControl* TApplication::GetHintControl() const { return FHints->GetHintControl(); }
void TApplication::CancelHint() { FHints->Cancel(); }
void TApplication::HintSettingsChanged(TControl* Control) { FHints->SettingsChanged(Control); }

// --- Focus and cursor ------------------------------------------------------------

void TApplication::FocusControl(TWinControl* Control) {
  TWinControl* old = GetFocusedControl();
  if (!Control || old == Control) return;
  TControlRef next(Control);
  if (TForm* form = Control->GetParentForm(); form && !FActiveForm.Refers(form)) {
    // The forms' handlers may destroy either form, and the controls on it.
    TControlRef formRef(form);
    TForm* previous = GetActiveForm();
    FActiveForm = form;
    if (previous) Guard(previous, [&] { previous->OnDeactivate(previous); });
    if (formRef) Guard(form, [&] { form->OnActivate(form); });
    if (!next) return;
    old = GetFocusedControl();
    if (old == Control) return;
  }
  FFocused = Control;
  if (old) Deliver(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(Control->GetHandle()), 0);
  // A WM_KILLFOCUS handler may have moved the focus on, or destroyed the
  // control that was to get it.
  if (!next || !FFocused.Refers(Control)) return;
  TControlRef previous(old);
  Deliver(Control, WM_SETFOCUS, previous ? reinterpret_cast<WPARAM>(old->GetHandle()) : 0, 0);
}

void TApplication::SetActiveForm(TForm* Form) {
  if (!Form || FActiveForm.Refers(Form)) return;
  TForm* previous = GetActiveForm();
  FActiveForm = Form;
  TControlRef form(Form);
  if (previous) Guard(previous, [&] { previous->OnDeactivate(previous); });
  if (form) Guard(Form, [&] { Form->OnActivate(Form); });
  if (!form || !Form->GetVisible()) return;
  if (Form->GetBackendWindow() && FBackend) FBackend->ActivateWindow(Form->GetBackendWindow());
  // The keyboard goes to the form's active control, or its first TabStop
  // control, as a shown form that the user activates gives it. (A form that
  // was never shown, as in scripted tests, keeps the focus where code put it.)
  TWinControl* focused = GetFocusedControl();
  if (focused && focused->GetParentForm() == Form) return;
  TWinControl* target = Form->GetActiveControl();
  if (!target || !target->CanFocus()) target = Form->FindNextControl(nullptr, true, true, false);
  Guard(Form, [&] { FocusControl(target ? target : Form); });
}

TCursor TApplication::GetCurrentCursor() const {
  if (Screen && Screen->GetCursor() != crDefault) return Screen->GetCursor();
  for (const TControl* c = FMouseControl.Get(); c; c = c->GetParent())
    if (c->GetCursor() != crDefault) return c->GetCursor();
  return crDefault;
}

void TApplication::UpdateCursor() {
  if (!FBackend) return;
  const TCursor c = GetCurrentCursor();
  if (FBackend->GetCursor() != c) FBackend->SetCursor(c);
}

// --- Input (TInputRouter does the work) -------------------------------------------------

void TApplication::InputMouseMove(TForm* Form, int X, int Y) {
  if (Form) FInput->MouseMove(Form, X, Y);
  TControlCanvas::ReleaseOnDemandBindings();
}

void TApplication::InputMouseButton(TForm* Form, TMouseButton Button, bool Down, bool DoubleClick, int X, int Y) {
  if (Form) FInput->MouseButton(Form, Button, Down, DoubleClick, X, Y);
  TControlCanvas::ReleaseOnDemandBindings();
}

void TApplication::InputMouseWheel(TForm* Form, int Delta, int X, int Y) {
  if (Form) FInput->MouseWheel(Form, Delta, X, Y);
  TControlCanvas::ReleaseOnDemandBindings();
}

void TApplication::InputMouseLeave(TForm* Form) {
  if (Form) FInput->MouseLeave(Form);
}

void TApplication::InputKeyDown(TForm* Form, Word VKey, const AnsiString& Text, bool Repeat) {
  if (Form) FInput->KeyDown(Form, VKey, Text, Repeat);
  TControlCanvas::ReleaseOnDemandBindings();
}

void TApplication::InputKeyUp(TForm* Form, Word VKey) {
  if (Form) FInput->KeyUp(Form, VKey);
  else SetAsyncKeyState(VKey, false);
  TControlCanvas::ReleaseOnDemandBindings();
}

void TApplication::InputText(TForm* Form, const AnsiString& Text) {
  if (Form) FInput->Text(Form, Text);
}

void TApplication::InputComposition(TForm* Form, const AnsiString& Text, int Caret) {
  if (Form) FInput->Composition(Form, Text, Caret);
}

bool TApplication::GetImeText(WPARAM Id, AnsiString& Text, int& Caret) const {
  return FInput->GetImeText(Id, Text, Caret);
}

void TApplication::SetTextInputRect(TForm* Form, const TRect& Caret) {
  if (Form && Form->GetBackendWindow()) GetBackend()->SetTextInputRect(Form->GetBackendWindow(), Caret);
}

TForm* TApplication::LiveForm(TObject* Owner) const {
  for (const TControlRef& ref : FForms)
    if (TForm* f = ref.As<TForm>(); f && f == Owner) return f;
  return nullptr;
}

void TApplication::BackendMouseMove(TObject* Owner, int X, int Y) { InputMouseMove(LiveForm(Owner), X, Y); }
void TApplication::BackendMouseButton(TObject* Owner, TMouseButton Button, bool Down, int Clicks, int X, int Y) {
  InputMouseButton(LiveForm(Owner), Button, Down, Down && Clicks >= 2, X, Y);
}
void TApplication::BackendMouseWheel(TObject* Owner, int Delta, int X, int Y) {
  InputMouseWheel(LiveForm(Owner), Delta, X, Y);
}
void TApplication::BackendMouseLeave(TObject* Owner) { InputMouseLeave(LiveForm(Owner)); }
void TApplication::BackendKeyDown(TObject* Owner, Word VKey, const AnsiString& Text, bool Repeat) {
  InputKeyDown(LiveForm(Owner), VKey, Text, Repeat);
}
void TApplication::BackendKeyUp(TObject* Owner, Word VKey) { InputKeyUp(LiveForm(Owner), VKey); }
void TApplication::BackendText(TObject* Owner, const AnsiString& Text) { InputText(LiveForm(Owner), Text); }
void TApplication::BackendComposition(TObject* Owner, const AnsiString& Text, int Caret) {
  InputComposition(LiveForm(Owner), Text, Caret);
}
void TApplication::BackendClose(TObject* Owner) {
  if (TForm* f = LiveForm(Owner)) Guard(f, [f] { f->Close(); });
}
void TApplication::BackendMoved(TObject* Owner, int ScreenX, int ScreenY) {
  // The window manager moved the window: only the recorded position follows.
  if (TForm* f = LiveForm(Owner))
    Guard(f, [&] { f->SetBounds(ScreenX, ScreenY, f->GetWidth(), f->GetHeight()); });
}
void TApplication::BackendResized(TObject* Owner, int Width, int Height) {
  if (TForm* f = LiveForm(Owner)) Guard(f, [&] { f->SetBounds(f->GetLeft(), f->GetTop(), Width, Height); });
}
void TApplication::BackendExposed(TObject* Owner) {
  if (TForm* f = LiveForm(Owner)) f->Invalidate();
}
void TApplication::BackendFocusChanged(TObject* Owner, bool Active) {
  if (TForm* f = LiveForm(Owner); f && Active) SetActiveForm(f);
  // Keys released while another window had the keyboard never reach us.
  if (!Active) ResetAsyncKeyStates();
}
void TApplication::BackendQuit() { Terminate(); }

// --- Bookkeeping -------------------------------------------------------------------

void TApplication::FormCreated(TForm* Form) { FForms.emplace_back(Form); }

void TApplication::FormDestroyed(TForm* Form) {
  std::erase_if(FForms, [Form](const TControlRef& r) { return !r || r.Refers(Form); });
  if (FMainForm.Refers(Form)) FMainForm.Reset();
}

void TApplication::ReleaseForm(TForm* Form) {
  if (Form) Form->Release();
}

void TApplication::ControlDestroying(TControl* Control) {
  if (IsInside(FFocused.Get(), Control)) FFocused.Reset();
  if (IsInside(FCapture.Get(), Control)) FCapture.Reset();
  if (IsInside(FMouseControl.Get(), Control)) FMouseControl.Reset();
  if (FActiveForm.Refers(Control)) FActiveForm.Reset();
  if (TForm* form = GetParentForm(Control); form && form != Control && Control->IsWindowed())
    form->DefocusControl(static_cast<TWinControl*>(Control), true);
  FHints->ControlGone(Control);
  FInput->ControlGone(Control);
  FTimers->StopOwnedBy(Control);
}

void TApplication::ControlHidden(TControl* Control) {
  if (IsInside(FCapture.Get(), Control)) FCapture.Reset();
  if (IsInside(FMouseControl.Get(), Control)) FMouseControl.Reset();
  FHints->ControlGone(Control);
  TWinControl* focused = GetFocusedControl();
  if (!focused || !IsInside(focused, Control)) return;
  TForm* form = GetParentForm(Control);
  if (form && form != Control && Control->IsWindowed()) {
    form->DefocusControl(static_cast<TWinControl*>(Control), false);
  } else if (form == Control) {
    // A hidden form keeps no focus.
    FFocused.Reset();
    Deliver(focused, WM_KILLFOCUS, 0, 0);
  }
}

}  // namespace dgse
