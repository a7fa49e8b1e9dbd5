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
// Painting: Invalidate and InvalidateRect add to the form's damage, a region
// of rectangles; the application's paint step (or PaintNow) runs a paint
// pass over it: the form's background and Paint/OnPaint where no control
// covers the damage, then every visible control in z-order with damage
// still showing, each on a canvas bound to the form surface at the
// control's origin and clipped to its share of the damage (TPaintPass). A
// control that throws while painting is reported and the pass goes on with
// the next. ScrollArea moves pixels already painted instead of painting
// them again.
#include <memory>
#include <vector>

#include "drawgridse/platform/backends/TBackend.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/controls/TWinControl.h"
#include "drawgridse/platform/graphics/TImageSurface.h"
#include "drawgridse/platform/graphics/TRegion.h"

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
  void InvalidateRect(const TRect& Rect) override;
  void Invalidate() override;
  bool NeedsPaint() const { return !FInvalid.IsEmpty() || !FPlacedLater.empty(); }
  // Marks Control's area as it lies when the next paint begins.
  void InvalidateControlLater(TControl* Control);
  // The controls waiting for that: a count for the tests.
  std::size_t GetPlacedLaterCount() const { return FPlacedLater.size(); }
  // Moves the painted pixels of Area by DX, DY within Area, and marks what
  // the move leaves stale: the part of Area no pixel of Area moved to, and
  // where Foreign (pixels that did not belong to what moves) or pending
  // damage was moved to, besides Foreign itself. While a pass is running,
  // or when nothing would remain, it marks the whole of Area instead.
  void ScrollArea(const TRect& Area, int DX, int DY, const TRegion& Foreign);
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
  void MarkPlacedLater();
  void PresentRegion(const TRegion& Painted);
  void UpdateWindow();
  void DestroyWindow();

  TControlRef FActiveControl;
  TControlRef FLastFocus;  // innermost control that has had CM_ENTER
  bool FKeyPreview = false;
  bool FPainting = false;
  TRegion FInvalid;
  std::vector<TControlRef> FPlacedLater;  // controls marked where they end up
  TRegion FPresentPending;                // moved by ScrollArea, shown with the next paint
  TImageSurface FSurface;
  std::unique_ptr<TBackendWindow> FWindow;
  TControlCanvas* FCanvas;
};

}  // namespace dgse
