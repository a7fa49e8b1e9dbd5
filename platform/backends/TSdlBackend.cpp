// TSdlBackend: SDL2 windows, input, cursors, sound and clipboard.
//
// Input flow: PumpEvents waits for the first event (at most the timeout),
// then drains the queue; each event becomes one sink call with the form
// that owns the window. A key comes as SDL_KEYDOWN with the text it types
// in an SDL_TEXTINPUT of its own right behind it: the two go out as one
// key-down call (virtual-key code plus the control character or the text),
// so that the characters reach the message queue before the key-down is
// handled. Text that comes alone (an input method) is a text call.
#include "drawgridse/platform/backends/TSdlBackend.h"

#include <SDL.h>
#include <cairo.h>

#include <cmath>
#include <vector>

#include "drawgridse/platform/backends/AlsaQuiet.h"
#include "drawgridse/platform/backends/KeyboardLayout.h"
#include "drawgridse/platform/backends/X11ErrorFilter.h"
#include "drawgridse/platform/backends/X11WindowFill.h"
#include "drawgridse/platform/core/Messages.h"
#include "drawgridse/platform/core/Utf8.h"

namespace dgse {

class TSdlBackend::TSdlWindow : public TBackendWindow {
public:
  TSdlWindow(TObject* Owner, SDL_Window* Window) : TBackendWindow(Owner), FWindow(Window) {}
  ~TSdlWindow() override {
    if (Registry) Registry->erase(SDL_GetWindowID(FWindow));
    Close();
  }
  SDL_Window* Get() const { return FWindow; }
  // The backend closes the windows still open before SDL shuts down; the
  // object stays with its form, empty.
  void Close() {
    if (FWindow) SDL_DestroyWindow(FWindow);
    FWindow = nullptr;
    Registry = nullptr;
  }
  std::map<unsigned, TSdlWindow*>* Registry = nullptr;

private:
  SDL_Window* FWindow;
};

namespace {

constexpr Word VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B, VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E,
               VK_DIVIDE = 0x6F, VK_NUMLOCK = 0x90, VK_SCROLL = 0x91, VK_APPS = 0x5D, VK_OEM_1 = 0xBA,
               VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD, VK_OEM_PERIOD = 0xBE,
               VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC, VK_OEM_6 = 0xDD,
               VK_OEM_7 = 0xDE;

SDL_SystemCursor SystemCursorFor(TCursor Cursor) {
  switch (Cursor) {
    case crIBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case crCross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case crHourGlass:
    case crSQLWait: return SDL_SYSTEM_CURSOR_WAIT;
    case crAppStart: return SDL_SYSTEM_CURSOR_WAITARROW;
    case crSizeNWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case crSizeNESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case crSizeWE:
    case crHSplit: return SDL_SYSTEM_CURSOR_SIZEWE;
    case crSizeNS:
    case crVSplit: return SDL_SYSTEM_CURSOR_SIZENS;
    case crSizeAll: return SDL_SYSTEM_CURSOR_SIZEALL;
    case crNo:
    case crNoDrop: return SDL_SYSTEM_CURSOR_NO;
    case crHandPoint: return SDL_SYSTEM_CURSOR_HAND;
    default: return SDL_SYSTEM_CURSOR_ARROW;
  }
}

TMouseButton ButtonFor(Uint8 Button) {
  switch (Button) {
    case SDL_BUTTON_RIGHT: return mbRight;
    case SDL_BUTTON_MIDDLE: return mbMiddle;
    default: return mbLeft;
  }
}

// SDL's text is UTF-8, as ours is: taken byte for byte (ill-formed bytes
// stay and show as U+FFFD).
AnsiString FromSdl(const char* Text) { return AnsiString(Text ? Text : ""); }

// SDL counts an input method's caret in code points; ours is a byte offset.
int ByteOffsetOfCodePoint(std::string_view Text, int CodePoints) {
  std::size_t at = 0;
  for (int i = 0; i < CodePoints && at < Text.size(); ++i) Utf8::Decode(Text, at);
  return static_cast<int>(at);
}

AnsiString TypedText(const SDL_TextInputEvent& Event) {
  // With Ctrl held the key already typed its control character.
  if (SDL_GetModState() & KMOD_CTRL) return AnsiString();
  return FromSdl(Event.text);
}

// The text a key types: the SDL_TEXTINPUT events that SDL queued right
// behind the key's SDL_KEYDOWN, taken from the queue. Delivered with the
// key, its characters are queued before the key-down is handled, as the
// classic loop's translation step queues them and as the test input does;
// a key-down handler that posts a message then finds the character ahead
// of it, whichever backend runs.
AnsiString TakeTextOfKey(Uint32 WindowId) {
  AnsiString text;
  SDL_Event next;
  while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
         next.type == SDL_TEXTINPUT && next.text.windowID == WindowId &&
         SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1)
    text += TypedText(next.text);
  return text;
}

}  // namespace

Word TSdlBackend::VirtualKeyFor(int Key) {
  if (Key >= SDLK_a && Key <= SDLK_z) return static_cast<Word>('A' + (Key - SDLK_a));
  if (Key >= SDLK_0 && Key <= SDLK_9) return static_cast<Word>('0' + (Key - SDLK_0));
  if (Key >= SDLK_F1 && Key <= SDLK_F12) return static_cast<Word>(VK_F1 + (Key - SDLK_F1));
  if (Key >= SDLK_KP_1 && Key <= SDLK_KP_9) return static_cast<Word>(VK_NUMPAD0 + 1 + (Key - SDLK_KP_1));
  switch (Key) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_LSHIFT: return VK_LSHIFT;
    case SDLK_RSHIFT: return VK_RSHIFT;
    case SDLK_LCTRL: return VK_LCONTROL;
    case SDLK_RCTRL: return VK_RCONTROL;
    case SDLK_LALT: return VK_LMENU;
    case SDLK_RALT: return VK_RMENU;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDLK_SCROLLLOCK: return VK_SCROLL;
    case SDLK_APPLICATION: return VK_APPS;
    case SDLK_KP_0: return VK_NUMPAD0;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_PERIOD: return VK_DECIMAL;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    case SDLK_SEMICOLON: return VK_OEM_1;
    case SDLK_EQUALS: return VK_OEM_PLUS;
    case SDLK_COMMA: return VK_OEM_COMMA;
    case SDLK_MINUS: return VK_OEM_MINUS;
    case SDLK_PERIOD: return VK_OEM_PERIOD;
    case SDLK_SLASH: return VK_OEM_2;
    case SDLK_BACKQUOTE: return VK_OEM_3;
    case SDLK_LEFTBRACKET: return VK_OEM_4;
    case SDLK_BACKSLASH: return VK_OEM_5;
    case SDLK_RIGHTBRACKET: return VK_OEM_6;
    case SDLK_QUOTE: return VK_OEM_7;
    default: return 0;
  }
}

std::unique_ptr<TSdlBackend> TSdlBackend::Create() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Keep the desktop's compositor running while our windows are open.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The forms paint in memory and Present blits them: the window system's
  // own framebuffer (X11 shared memory) is what that wants. Left to itself,
  // SDL on Linux would first open a hidden OpenGL window to choose between
  // that and a texture, loading the GL driver, which keeps allocations
  // past SDL_Quit.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Before SDL_Init, so that SDL's own X error handler passes errors on to it.
  X11ErrorFilter::Install();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    X11ErrorFilter::Remove();
    return nullptr;
  }
  return std::unique_ptr<TSdlBackend>(new TSdlBackend());
}

TSdlBackend::TSdlBackend() : FStart(SDL_GetTicks64()), FWakeEvent(SDL_RegisterEvents(1)) { SDL_StartTextInput(); }

// Everything SDL made for us goes before SDL_Quit, which then closes the
// display connection and the D-Bus connections SDL_Init opened.
TSdlBackend::~TSdlBackend() {
  for (auto& [id, window] : FWindows) window->Close();
  FWindows.clear();
  for (auto& [shape, cursor] : FCursors) SDL_FreeCursor(cursor);
  if (FAudioDevice) SDL_CloseAudioDevice(FAudioDevice);
  SDL_Quit();
  X11ErrorFilter::Remove();  // SDL_Quit has read the last errors
}

std::unique_ptr<TBackendWindow> TSdlBackend::CreateWindow(TObject* Owner, int ScreenX, int ScreenY, int Width,
                                                          int Height, const AnsiString& Caption) {
  SDL_Window* w = SDL_CreateWindow(Caption.c_str(), ScreenX, ScreenY, std::max(Width, 1), std::max(Height, 1),
                                   SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!w) return std::make_unique<TBackendWindow>(Owner);
  auto window = std::make_unique<TSdlWindow>(Owner, w);
  window->Registry = &FWindows;
  // The window leaves the registry when the form drops it.
  FWindows[SDL_GetWindowID(w)] = window.get();
  return window;
}

void TSdlBackend::SetWindowBounds(TBackendWindow* Window, int ScreenX, int ScreenY, int Width, int Height) {
  auto* w = dynamic_cast<TSdlWindow*>(Window);
  if (!w) return;
  int x = 0, y = 0, cw = 0, ch = 0;
  SDL_GetWindowPosition(w->Get(), &x, &y);
  SDL_GetWindowSize(w->Get(), &cw, &ch);
  if (x != ScreenX || y != ScreenY) SDL_SetWindowPosition(w->Get(), ScreenX, ScreenY);
  if (cw != Width || ch != Height) SDL_SetWindowSize(w->Get(), std::max(Width, 1), std::max(Height, 1));
}

void TSdlBackend::SetWindowCaption(TBackendWindow* Window, const AnsiString& Caption) {
  if (auto* w = dynamic_cast<TSdlWindow*>(Window)) SDL_SetWindowTitle(w->Get(), Caption.c_str());
}

void TSdlBackend::SetWindowColor(TBackendWindow* Window, TColor Color) {
  auto* w = dynamic_cast<TSdlWindow*>(Window);
  if (!w || !w->Get()) return;
  X11WindowFill::Set(w->Get(), (static_cast<std::uint32_t>(GetRValue(Color)) << 16) |
                                   (static_cast<std::uint32_t>(GetGValue(Color)) << 8) |
                                   static_cast<std::uint32_t>(GetBValue(Color)));
}

void TSdlBackend::Present(TBackendWindow* Window, cairo_surface_t* Surface, const TRect& Dirty) {
  PresentRects(Window, Surface, std::vector<TRect>{Dirty});
}

void TSdlBackend::PresentRects(TBackendWindow* Window, cairo_surface_t* Surface,
                               const std::vector<TRect>& Dirty) {
  auto* w = dynamic_cast<TSdlWindow*>(Window);
  if (!w || !Surface || Dirty.empty()) return;
  SDL_Surface* target = SDL_GetWindowSurface(w->Get());
  if (!target) return;
  const int sw = cairo_image_surface_get_width(Surface);
  const int sh = cairo_image_surface_get_height(Surface);
  // Cairo's ARGB32 is SDL's ARGB8888 in native byte order; the forms paint
  // opaquely, so the premultiplied alpha is 255 everywhere.
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(Surface), sw, sh, 32,
                                                           cairo_image_surface_get_stride(Surface),
                                                           SDL_PIXELFORMAT_ARGB8888);
  if (!source) return;
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  std::vector<SDL_Rect> rects;
  rects.reserve(Dirty.size());
  for (const TRect& d : Dirty) {
    if (d.IsEmpty()) continue;
    SDL_Rect r{d.Left, d.Top, d.Width(), d.Height()};
    SDL_Rect dst = r;
    SDL_BlitSurface(source, &r, target, &dst);
    rects.push_back(r);
  }
  SDL_FreeSurface(source);
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(w->Get(), rects.data(), static_cast<int>(rects.size()));
}

void TSdlBackend::ActivateWindow(TBackendWindow* Window) {
  if (auto* w = dynamic_cast<TSdlWindow*>(Window)) SDL_RaiseWindow(w->Get());
}

TObject* TSdlBackend::OwnerOf(unsigned WindowId) const {
  auto it = FWindows.find(WindowId);
  // Keys can come without a window when the desktop gives the keyboard to
  // whatever lies under the pointer: they belong to the window the mouse is in.
  if (it == FWindows.end()) {
    if (SDL_Window* under = SDL_GetMouseFocus()) it = FWindows.find(SDL_GetWindowID(under));
    else if (FWindows.size() == 1) it = FWindows.begin();
  }
  return it == FWindows.end() ? nullptr : it->second->GetOwner();
}

bool TSdlBackend::PumpEvents(TBackendInputSink& Sink, int TimeoutMs) {
  SDL_Event e;
  bool any = false;
  if (TimeoutMs != 0) {
    if (!SDL_WaitEventTimeout(&e, TimeoutMs < 0 ? 1000 : TimeoutMs)) return false;
    HandleEvent(e, Sink);
    any = true;
  }
  while (SDL_PollEvent(&e)) {
    HandleEvent(e, Sink);
    any = true;
  }
  return any;
}

void TSdlBackend::Wake() {
  SDL_Event e{};
  e.type = FWakeEvent;
  SDL_PushEvent(&e);
}

void TSdlBackend::HandleEvent(const SDL_Event& E, TBackendInputSink& Sink) {
  switch (E.type) {
    case SDL_MOUSEMOTION:
      if (TObject* o = OwnerOf(E.motion.windowID)) Sink.BackendMouseMove(o, E.motion.x, E.motion.y);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (TObject* o = OwnerOf(E.button.windowID))
        Sink.BackendMouseButton(o, ButtonFor(E.button.button), E.type == SDL_MOUSEBUTTONDOWN, E.button.clicks,
                                E.button.x, E.button.y);
      return;
    case SDL_MOUSEWHEEL:
      if (TObject* o = OwnerOf(E.wheel.windowID)) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        const int dy = E.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -E.wheel.y : E.wheel.y;
        Sink.BackendMouseWheel(o, dy * 120, x, y);
      }
      return;
    case SDL_KEYDOWN:
      if (TObject* o = OwnerOf(E.key.windowID)) {
        const AnsiString typed = TakeTextOfKey(E.key.windowID);
        const Word vk = VirtualKeyFor(E.key.keysym.sym);
        if (!vk) {
          // A key without a virtual-key code still types its text.
          if (!typed.IsEmpty()) Sink.BackendText(o, typed);
          return;
        }
        const bool ctrl = (E.key.keysym.mod & KMOD_CTRL) != 0;
        const char ch = KeyboardLayout::ControlCharForKey(vk, ctrl);
        Sink.BackendKeyDown(o, vk, ch ? AnsiString(ch) : typed, E.key.repeat != 0);
      }
      return;
    case SDL_KEYUP:
      if (TObject* o = OwnerOf(E.key.windowID)) {
        if (const Word vk = VirtualKeyFor(E.key.keysym.sym)) Sink.BackendKeyUp(o, vk);
      }
      return;
    case SDL_TEXTINPUT:
      if (TObject* o = OwnerOf(E.text.windowID)) {
        // An input method's commit, a dead key's or a compose sequence's
        // character, or a character no key typed: one text, one change.
        const AnsiString text = TypedText(E.text);
        if (!text.IsEmpty()) Sink.BackendText(o, text);
      }
      return;
    case SDL_TEXTEDITING:
      if (TObject* o = OwnerOf(E.edit.windowID)) {
        const AnsiString text = FromSdl(E.edit.text);
        Sink.BackendComposition(o, text, ByteOffsetOfCodePoint(text.view(), E.edit.start));
      }
      return;
    case SDL_WINDOWEVENT: {
      TObject* o = OwnerOf(E.window.windowID);
      if (!o) return;
      switch (E.window.event) {
        case SDL_WINDOWEVENT_CLOSE: Sink.BackendClose(o); return;
        case SDL_WINDOWEVENT_MOVED: Sink.BackendMoved(o, E.window.data1, E.window.data2); return;
        case SDL_WINDOWEVENT_SIZE_CHANGED: Sink.BackendResized(o, E.window.data1, E.window.data2); return;
        case SDL_WINDOWEVENT_EXPOSED: Sink.BackendExposed(o); return;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Sink.BackendFocusChanged(o, true); return;
        case SDL_WINDOWEVENT_FOCUS_LOST: Sink.BackendFocusChanged(o, false); return;
        case SDL_WINDOWEVENT_LEAVE: Sink.BackendMouseLeave(o); return;
        default: return;
      }
    }
    case SDL_QUIT: Sink.BackendQuit(); return;
    default: return;
  }
}

std::uint64_t TSdlBackend::GetTickCount() const { return SDL_GetTicks64() - FStart + FClockOffset; }

void TSdlBackend::SetCursor(TCursor Cursor) {
  FCursor = Cursor;
  const SDL_SystemCursor shape = SystemCursorFor(Cursor);
  SDL_Cursor*& c = FCursors[shape];
  if (!c) c = SDL_CreateSystemCursor(shape);
  if (c) SDL_SetCursor(c);
  SDL_ShowCursor(Cursor == crNone ? SDL_DISABLE : SDL_ENABLE);
}

// The audio opens at the first beep; where no device exists the beep stays
// silent, and nothing of it is written to the terminal.
void TSdlBackend::Beep(unsigned Type) {
  if (!FAudioTried) {
    FAudioTried = true;
    AlsaQuiet::Install();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      SDL_AudioSpec want{};
      want.freq = 22050;
      want.format = AUDIO_S16SYS;
      want.channels = 1;
      want.samples = 1024;
      FAudioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
      if (FAudioDevice) SDL_PauseAudioDevice(FAudioDevice, 0);
    }
  }
  if (!FAudioDevice) return;
  // A short square tone, higher for warnings than for the plain beep.
  const double freq = Type == MB_ICONHAND || Type == MB_ICONEXCLAMATION ? 880.0 : 660.0;
  std::vector<Sint16> samples(22050 / 10);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = std::fmod(static_cast<double>(i) * freq / 22050.0, 1.0) < 0.5 ? 6000 : -6000;
  SDL_QueueAudio(FAudioDevice, samples.data(), static_cast<Uint32>(samples.size() * sizeof(Sint16)));
}

AnsiString TSdlBackend::GetClipboardText() {
  char* text = SDL_GetClipboardText();
  AnsiString result = FromSdl(text);
  SDL_free(text);
  return result;
}

void TSdlBackend::SetClipboardText(const AnsiString& Text) { SDL_SetClipboardText(Text.c_str()); }

void TSdlBackend::SetTextInputRect(TBackendWindow*, const TRect& Caret) {
  SDL_Rect r{Caret.Left, Caret.Top, Caret.Width(), Caret.Height()};
  SDL_SetTextInputRect(&r);
}

TPoint TSdlBackend::GetScreenSize() const {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return TPoint(0, 0);
  return TPoint(mode.w, mode.h);
}

}  // namespace dgse
