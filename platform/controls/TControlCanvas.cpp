#include "drawgridse/platform/controls/TControlCanvas.h"

#include <algorithm>
#include <vector>

#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/controls/TWinControl.h"
#include "drawgridse/platform/graphics/TImageSurface.h"
#include "drawgridse/platform/graphics/TRegion.h"

namespace dgse {

namespace {

std::vector<TControlCanvas*>& OnDemandBindings() {
  static std::vector<TControlCanvas*> bindings;
  return bindings;
}

TRect ClientFormRect(const TControl* C) {
  const TPoint o = C->GetClientFormOffset();
  const TRect c = C->GetClientRect();
  return TRect(o.x, o.y, o.x + c.Width(), o.y + c.Height());
}

}  // namespace

TRect VisibleFormRect(const TControl* Control, bool WithFrame) {
  if (!Control || !GetParentForm(Control) || !Control->IsVisibleOnForm()) return TRect();
  TRect r;
  if (WithFrame) {
    const TPoint o = Control->GetFormOffset();
    r = TRect(o.x, o.y, o.x + Control->GetWidth(), o.y + Control->GetHeight());
  } else {
    r = ClientFormRect(Control);
  }
  for (const TControl* p = Control->GetParent(); p; p = p->GetParent())
    if (!IntersectRect(r, r, ClientFormRect(p))) return TRect();
  return r;
}

TControlCanvas::TControlCanvas(TControl* AControl) : FControl(AControl) {}

TControlCanvas::~TControlCanvas() { ReleaseOnDemand(); }

void TControlCanvas::BeginPaintLike(TCanvas& Other) {
  ReleaseOnDemand();
  BeginPaint(Other.GetSurface(), Other.GetOrigin(), Other.GetClipRegion());
}

bool TControlCanvas::BindOnDemand() {
  if (HandleAllocated()) return true;
  TForm* form = GetParentForm(FControl);
  if (!form) {
    // A control on no form still measures text (a grid built in code
    // before it is placed on a form): bind to a private scratch surface
    // with an empty clip, so nothing is drawn and nothing is shown.
    // The binding keeps its own reference once scratch goes.
    const TImageSurface scratch(1, 1);
    BeginPaint(scratch.GetHandle(), TPoint(0, 0), TRect());
    FDemandArea = TRect();
    FOnDemand = true;
    OnDemandBindings().push_back(this);
    return true;
  }
  const TPoint o = FControl->GetClientFormOffset();
  TRect area = VisibleFormRect(FControl, false);
  FDemandArea = area;
  OffsetRect(area, -o.x, -o.y);
  BeginPaint(form->GetSurface(), o, area);
  FControl->NotePainted();
  FOnDemand = true;
  OnDemandBindings().push_back(this);
  return true;
}

void TControlCanvas::ReleaseOnDemand() {
  if (!FOnDemand) return;
  FOnDemand = false;
  std::erase(OnDemandBindings(), this);
  EndPaint();
  if (TForm* form = GetParentForm(FControl)) form->PresentNow(FDemandArea);
}

void TControlCanvas::ReleaseOnDemandBindings() {
  while (!OnDemandBindings().empty()) OnDemandBindings().back()->ReleaseOnDemand();
}

}  // namespace dgse
