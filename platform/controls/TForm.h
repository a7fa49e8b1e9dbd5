#pragma once
// TForm: a top-level window. It owns the surface its controls paint on, keeps
// the control that has the focus within it (ActiveControl), and does the
// dialog navigation: Tab and Shift+Tab move the focus through the TabStop
// controls in tab order, the arrow keys among the siblings of the focused
// control, unless the focused control claims the key in its answer to
// WM_GETDLGCODE (the application asks before it delivers the key).
//
// Coordinates: a form's Left and Top are screen coordinates; its client area
// is the whole of Width x Height (the desktop draws the title bar outside).
//
// Painting: Invalidate marks an area; the application's paint step (or
// PaintNow) runs a paint pass over the marked area: the form's background
// and Paint/OnPaint, then every visible control in z-order, each on a canvas
// bound to the form surface at the control's origin and clipped to its
// rectangle and its parents'. A control that throws while painting is
// reported and the pass goes on with the next.
#include <memory>

#include "drawgridse/platform/backends/TBackend.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/controls/TWinControl.h"
#include "drawgridse/platform/graphics/TImageSurface.h"

namespace dgse {

class TBackendWindow;
class TControlCanvas;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = TClosure<void(TObject* Sender, TCloseAction& Action)>;

class TForm : public TWinControl {
public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  void Dispatch(void* Message) override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void SetVisible(bool Value) override;
  TPoint GetClientOrigin() const override;
  TRect GetFrameInsets() const override { return TRect(); }

  // --- Focus ---------------------------------------------------------------
  // As the classic form does: on the active form nothing happens, the focus
  // stays where it is (a control that hands the focus to its parent form,
  // an in-place editor on Return, keeps it); an inactive form is activated
  // and its active control (else its first TabStop control) takes the
  // focus. A form that is hidden or disabled raises EInvalidOperation.
  void SetFocus() override;
  TWinControl* GetActiveControl() const;
  // Focuses Control when it can take the focus; else only remembers it.
  void SetActiveControl(TWinControl* Control);
  bool GetKeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool Value) { FKeyPreview = Value; }
  // Called from a control's WM_SETFOCUS: records it as the active control and
  // sends CM_EXIT / CM_ENTER along the containers between the old and the new.
  void SetFocusedControl(TWinControl* Control);
  // Control is going away (Removing) or can no longer hold the focus.
  void DefocusControl(TWinControl* Control, bool Removing);
  bool GetActive() const;

  // --- Window ------------------------------------------------------------
  void Show();
  void Hide();
  // OnClose decides: caHide hides, caFree hides and releases, caNone keeps.
  void Close();
  // Destroys the form once the loop gets there: CM_RELEASE is posted to
  // the form, which frees itself when the message arrives. Safe to call
  // from the form's own event handlers and from handlers of its controls:
  // the form and its controls stay whole until the handler has returned
  // (unless the handler runs the loop itself, ProcessMessages).
  void Release();

  TCanvas* GetCanvas() const;

  // --- Painting ----------------------------------------------------------
  // Marks Rect (form client coordinates) for the next paint pass.
  void InvalidateRect(const TRect& Rect);
  void Invalidate() override;
  bool NeedsPaint() const { return !FInvalid.IsEmpty(); }
  // Paints the marked area now (again while painting marks more, a few times
  // at most), then hands the result to the backend.
  void ProcessPaint();
  // Paints the whole form now.
  void PaintNow();
  // The surface the form paints on (ARGB32, Width x Height).
  cairo_surface_t* GetSurface();
  // The painted colour at a client point (0x00BBGGRR), for tests.
  TColor GetPixel(int X, int Y);
  // Paints pending areas and writes the surface as PNG; raises EFCreateError
  // when the file cannot be written.
  void SavePng(const AnsiString& FileName);
  // Hands the surface to the backend after drawing outside a paint pass.
  void PresentNow(const TRect& Rect);

  TBackendWindow* GetBackendWindow() const { return FWindow.get(); }

  // Events.
  TNotifyEvent OnPaint;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;

protected:
  virtual void Paint();
  void PaintWindow(TCanvas* ACanvas) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void CMDialogKey(TMessage& Message) override;
  void WMSetFocus(TMessage& Message) override;
  virtual void DoShow();
  virtual void DoHide();

private:
  friend class TApplication;
  friend class TPaintPass;
  void EnsureSurface();
  void UpdateWindow();
  void DestroyWindow();

  TControlRef FActiveControl;
  TControlRef FLastFocus;  // innermost control that has had CM_ENTER
  bool FKeyPreview = false;
  bool FPainting = false;
  TRect FInvalid;
  TRect FPresentPending;
  TImageSurface FSurface;
  std::unique_ptr<TBackendWindow> FWindow;
  TControlCanvas* FCanvas;
};

}  // namespace dgse
