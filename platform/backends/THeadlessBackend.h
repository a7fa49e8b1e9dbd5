#pragma once
// THeadlessBackend: no screen. Windows are bookkeeping, the clock is virtual
// (it moves only by AdvanceClock, so timers run exactly when a test says),
// the clipboard lives in memory, and the cursor and beeps are recorded.
#include "drawgridse/platform/backends/TBackend.h"

namespace dgse {

class THeadlessBackend : public TBackend {
public:
  const char* GetName() const override { return "headless"; }
  bool IsHeadless() const override { return true; }

  std::unique_ptr<TBackendWindow> CreateWindow(TObject* Owner, int ScreenX, int ScreenY, int Width, int Height,
                                               const AnsiString& Caption) override;
  void SetWindowBounds(TBackendWindow*, int, int, int, int) override {}
  void SetWindowCaption(TBackendWindow*, const AnsiString&) override {}
  void Present(TBackendWindow*, cairo_surface_t*, const TRect&) override { ++FPresentCount; }
  void ActivateWindow(TBackendWindow*) override {}
  bool PumpEvents(TBackendInputSink&, int) override { return false; }

  std::uint64_t GetTickCount() const override { return FClock; }
  void AdvanceClock(std::uint64_t Ms) override { FClock += Ms; }

  void SetCursor(TCursor Cursor) override { FCursor = Cursor; }
  TCursor GetCursor() const override { return FCursor; }
  void Beep(unsigned) override {}

  void SetTextInputRect(TBackendWindow* Window, const TRect& Caret) override {
    FTextInputWindow = Window;
    FTextInputRect = Caret;
  }
  // The caret rectangle the controls gave last, and for which window.
  TRect GetTextInputRect() const { return FTextInputRect; }
  TBackendWindow* GetTextInputWindow() const { return FTextInputWindow; }

  AnsiString GetClipboardText() override { return FClipboard; }
  void SetClipboardText(const AnsiString& Text) override { FClipboard = Text; }

  TPoint GetScreenSize() const override { return TPoint(1920, 1080); }

  int GetPresentCount() const { return FPresentCount; }

private:
  std::uint64_t FClock = 0;
  TCursor FCursor = crDefault;
  AnsiString FClipboard;
  int FPresentCount = 0;
  TRect FTextInputRect;
  TBackendWindow* FTextInputWindow = nullptr;
};

}  // namespace dgse
