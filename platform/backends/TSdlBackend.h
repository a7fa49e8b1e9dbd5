#pragma once
// TSdlBackend: real windows through SDL2: one window per shown form, whose
// surface is blitted to the window's; the keyboard as virtual-key codes (the
// printable characters from SDL's text input, the control characters from
// the keys), the mouse, the system cursors, a short tone for MessageBeep
// (silent where there is no audio device), and the clipboard.
#include <map>
#include <memory>

#include "drawgridse/platform/backends/TBackend.h"

struct SDL_Cursor;

union SDL_Event;

namespace dgse {

class TSdlBackend : public TBackend {
public:
  // Starts SDL's video; returns null when it cannot.
  static std::unique_ptr<TSdlBackend> Create();
  ~TSdlBackend() override;

  const char* GetName() const override { return "sdl"; }
  bool IsHeadless() const override { return false; }

  std::unique_ptr<TBackendWindow> CreateWindow(TObject* Owner, int ScreenX, int ScreenY, int Width, int Height,
                                               const AnsiString& Caption) override;
  void SetWindowBounds(TBackendWindow* Window, int ScreenX, int ScreenY, int Width, int Height) override;
  void SetWindowCaption(TBackendWindow* Window, const AnsiString& Caption) override;
  void SetWindowColor(TBackendWindow* Window, TColor Color) override;
  void Present(TBackendWindow* Window, cairo_surface_t* Surface, const TRect& Dirty) override;
  // Copies and updates only the rectangles, in one update of the window.
  void PresentRects(TBackendWindow* Window, cairo_surface_t* Surface, const std::vector<TRect>& Dirty) override;
  void ActivateWindow(TBackendWindow* Window) override;
  bool PumpEvents(TBackendInputSink& Sink, int TimeoutMs) override;
  void Wake() override;

  std::uint64_t GetTickCount() const override;
  void AdvanceClock(std::uint64_t Ms) override { FClockOffset += Ms; }

  void SetCursor(TCursor Cursor) override;
  TCursor GetCursor() const override { return FCursor; }
  void Beep(unsigned Type) override;

  void SetTextInputRect(TBackendWindow* Window, const TRect& Caret) override;
  AnsiString GetClipboardText() override;
  void SetClipboardText(const AnsiString& Text) override;

  TPoint GetScreenSize() const override;

  // The SDL key code's virtual key, 0 when there is none.
  static Word VirtualKeyFor(int SdlKeyCode);

private:
  class TSdlWindow;
  TSdlBackend();
  void HandleEvent(const SDL_Event& Event, TBackendInputSink& Sink);
  TObject* OwnerOf(unsigned WindowId) const;

  std::map<unsigned, TSdlWindow*> FWindows;
  std::map<int, SDL_Cursor*> FCursors;
  TCursor FCursor = crDefault;
  std::uint64_t FStart = 0;
  std::uint64_t FClockOffset = 0;
  unsigned FWakeEvent = 0;
  unsigned FAudioDevice = 0;
  bool FAudioTried = false;
};

}  // namespace dgse
