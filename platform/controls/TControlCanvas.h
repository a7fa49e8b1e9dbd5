#pragma once
// TControlCanvas: the canvas of one control. During a paint pass it is bound
// to the form's surface at the control's client origin and clipped to the
// pass's area; outside a pass, asking for it binds it on demand to what of
// the control is visible (as the original's canvas takes a device context),
// and the application releases such bindings, and shows what they drew,
// once the message being handled is done.
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/graphics/TCanvas.h"

namespace dgse {

class TControl;

class TControlCanvas : public TCanvas {
public:
  explicit TControlCanvas(TControl* AControl);
  ~TControlCanvas() override;

  TControl* GetControl() const { return FControl; }

  // Binds like Other (surface, origin, clip region) for one paint.
  void BeginPaintLike(TCanvas& Other);
  // Binds to the control's visible client area when not bound; a control
  // on no form gets a scratch surface that measures text and shows nothing.
  bool BindOnDemand();
  bool IsBoundOnDemand() const { return FOnDemand; }
  // Releases every on-demand binding and presents what was drawn.
  static void ReleaseOnDemandBindings();

private:
  void ReleaseOnDemand();

  TControl* FControl;
  bool FOnDemand = false;
  TRect FDemandArea;  // form coordinates
};

// The part of Control's client area (or of its whole bounds with
// WithFrame) that its parents leave visible, in its form's coordinates;
// empty when it is hidden or on no form.
TRect VisibleFormRect(const TControl* Control, bool WithFrame);

}  // namespace dgse
