#pragma once
// TBackend: what the toolkit needs from the machine it runs on, behind one
// interface so that the same application runs headless (tests) and in real
// windows (SDL2).
//
//   application                           backend
//   -----------                           -------
//   CreateWindow(owner, w, h, caption) -> a TBackendWindow per shown form
//   SetWindowColor(window, rgb)        -> what a grown window shows at once
//   Present(window, surface, dirty)    -> copies painted pixels to the screen
//   PresentRects(window, surface, rs)  -> the same for several rectangles
//   PumpEvents(sink, timeout)          -> raw input, as sink calls:
//                                          sink.BackendMouseMove(owner, x, y)
//                                          sink.BackendKeyDown(owner, vk, text)
//                                          ...
//   GetTickCount / AdvanceClock        -> the clock timers run on
//   SetCursor, Beep, clipboard         -> the rest of the desktop
//
// A backend knows no controls: windows carry the owner the application gave
// them (the form), and input comes back with it. Coordinates are window
// client coordinates; key codes are Windows virtual-key codes; text is
// UTF-8.
#include <cstdint>
#include <memory>
#include <vector>

#include "drawgridse/platform/backends/Cursors.h"
#include "drawgridse/platform/core/AnsiString.h"
#include "drawgridse/platform/core/Types.h"
#include "drawgridse/platform/graphics/Colors.h"

typedef struct _cairo_surface cairo_surface_t;

namespace dgse {

class TObject;

// One top-level window of the backend.
class TBackendWindow {
public:
  explicit TBackendWindow(TObject* AOwner) : FOwner(AOwner) {}
  virtual ~TBackendWindow() = default;
  TObject* GetOwner() const { return FOwner; }

private:
  TObject* FOwner;
};

// Raw input as it comes from the desktop. The application implements it and
// turns each call into window messages.
class TBackendInputSink {
public:
  virtual ~TBackendInputSink() = default;
  virtual void BackendMouseMove(TObject* Owner, int X, int Y) = 0;
  virtual void BackendMouseButton(TObject* Owner, TMouseButton Button, bool Down, int Clicks, int X, int Y) = 0;
  virtual void BackendMouseWheel(TObject* Owner, int Delta, int X, int Y) = 0;
  virtual void BackendMouseLeave(TObject* Owner) = 0;
  // Text is what the key types (empty for keys that type nothing); Repeat is
  // set for the keyboard's auto-repeat.
  virtual void BackendKeyDown(TObject* Owner, Word VKey, const AnsiString& Text, bool Repeat) = 0;
  virtual void BackendKeyUp(TObject* Owner, Word VKey) = 0;
  // Text typed without a key press of its own: an input method's commit,
  // a dead key's or a compose sequence's character.
  virtual void BackendText(TObject* Owner, const AnsiString& Text) = 0;
  // The text an input method is composing (empty when it ended); Caret is
  // a byte offset in it.
  virtual void BackendComposition(TObject*, const AnsiString&, int) {}
  virtual void BackendClose(TObject* Owner) = 0;
  virtual void BackendMoved(TObject* Owner, int ScreenX, int ScreenY) = 0;
  virtual void BackendResized(TObject* Owner, int Width, int Height) = 0;
  virtual void BackendExposed(TObject* Owner) = 0;
  virtual void BackendFocusChanged(TObject* Owner, bool Active) = 0;
  virtual void BackendQuit() = 0;
};

class TBackend {
public:
  virtual ~TBackend() = default;

  virtual const char* GetName() const = 0;
  // Headless backends have a virtual clock and no screen.
  virtual bool IsHeadless() const = 0;

  virtual std::unique_ptr<TBackendWindow> CreateWindow(TObject* Owner, int ScreenX, int ScreenY, int Width,
                                                       int Height, const AnsiString& Caption) = 0;
  virtual void SetWindowBounds(TBackendWindow* Window, int ScreenX, int ScreenY, int Width, int Height) = 0;
  virtual void SetWindowCaption(TBackendWindow* Window, const AnsiString& Caption) = 0;
  // The colour (RGB) the desktop shows where the window has no painted
  // pixels yet: the new area of a window made larger, until the next
  // Present. The form's own colour, so that the area shows what its paint
  // will put there.
  virtual void SetWindowColor(TBackendWindow*, TColor) {}
  // Copies the Dirty part (surface coordinates) of an ARGB32 image surface of
  // the window's size to the screen.
  virtual void Present(TBackendWindow* Window, cairo_surface_t* Surface, const TRect& Dirty) = 0;
  // The same for the disjoint rectangles Dirty; by default their extent,
  // in one Present.
  virtual void PresentRects(TBackendWindow* Window, cairo_surface_t* Surface, const std::vector<TRect>& Dirty) {
    TRect all;
    for (const TRect& r : Dirty) {
      if (all.IsEmpty()) all = r;
      else if (!r.IsEmpty()) UnionRect(all, all, r);
    }
    if (!all.IsEmpty()) Present(Window, Surface, all);
  }
  // Gives the window the keyboard (raises it).
  virtual void ActivateWindow(TBackendWindow* Window) = 0;

  // Waits at most TimeoutMs (0: do not wait) for input and hands every
  // pending event to Sink. Returns whether any event came.
  virtual bool PumpEvents(TBackendInputSink& Sink, int TimeoutMs) = 0;
  // Wakes a PumpEvents that waits (from the same thread: a no-op).
  virtual void Wake() {}

  // Milliseconds since the backend started; on a headless backend a virtual
  // clock that moves only by AdvanceClock.
  virtual std::uint64_t GetTickCount() const = 0;
  virtual void AdvanceClock(std::uint64_t Ms) = 0;

  virtual void SetCursor(TCursor Cursor) = 0;
  virtual TCursor GetCursor() const = 0;
  virtual void Beep(unsigned Type) = 0;

  // Where the focused text's caret is (window client coordinates), so the
  // input method puts its candidate window there.
  virtual void SetTextInputRect(TBackendWindow*, const TRect&) {}

  virtual AnsiString GetClipboardText() = 0;
  virtual void SetClipboardText(const AnsiString& Text) = 0;

  virtual TPoint GetScreenSize() const = 0;
};

// The backend chosen by DGSE_BACKEND ("headless" or "sdl"), or, without it,
// SDL2 when a display is named (DISPLAY or WAYLAND_DISPLAY) and its video
// starts, else headless (with a note on standard error when a named display
// did not open). Raises EBackendError for any other DGSE_BACKEND, and for
// "sdl" when SDL2 finds no display: what was asked for is never swapped for
// something else. (TApplication ends the program with the message.)
std::unique_ptr<TBackend> CreateBackend();

}  // namespace dgse
