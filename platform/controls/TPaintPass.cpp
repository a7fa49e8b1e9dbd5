#include "drawgridse/platform/controls/TPaintPass.h"

#include <vector>

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/controls/TGraphicControl.h"
#include "drawgridse/platform/controls/THintController.h"
#include "drawgridse/platform/graphics/TCanvas.h"

namespace dgse {

namespace {

// Binds the scratch canvas for one step and unbinds it on every path.
class TScratchBinding {
public:
  TScratchBinding(TCanvas& Canvas, cairo_surface_t* Surface, TPoint Origin, const TRect& FormClip)
      : FCanvas(Canvas) {
    TRect clip = FormClip;
    OffsetRect(clip, -Origin.x, -Origin.y);
    FCanvas.BeginPaint(Surface, Origin, clip);
  }
  ~TScratchBinding() {
    while (FCanvas.GetSavedStateCount() > 0) FCanvas.RestoreState();
    FCanvas.EndPaint();
  }
  TScratchBinding(const TScratchBinding&) = delete;
  TScratchBinding& operator=(const TScratchBinding&) = delete;

private:
  TCanvas& FCanvas;
};

// Resets the scratch canvas's tools to the control's own before it paints.
void PrepareScratch(TCanvas& Scratch, TControl* Control) {
  Scratch.GetFont()->Assign(Control->GetFont());
  Scratch.GetBrush()->SetStyle(bsSolid);
  Scratch.GetBrush()->SetColor(Control->GetColor());
  Scratch.GetPen()->SetColor(clBlack);
  Scratch.GetPen()->SetStyle(psSolid);
  Scratch.GetPen()->SetWidth(1);
}

TRect ClientFormRect(TControl* C) {
  const TPoint o = C->GetClientFormOffset();
  return TRect(o.x, o.y, o.x + C->GetClientWidth(), o.y + C->GetClientHeight());
}

}  // namespace

TPaintPass::TPaintPass(TForm* AForm, const TRect& Area) : FForm(AForm), FArea(Area) {}

void TPaintPass::Run() {
  TCanvas scratch;
  TControlRef form(FForm);
  PaintForm(scratch);
  // A control's paint may have run host code that destroyed the form.
  if (form && Application) {
    TScratchBinding bind(scratch, FForm->GetSurface(), TPoint(0, 0), FArea);
    Application->Guard(FForm, [&] { Application->PaintHintOverlay(FForm, scratch); });
  }
}

void TPaintPass::PaintForm(TCanvas& Scratch) {
  TControlRef form(FForm);
  try {
    TScratchBinding bind(Scratch, FForm->GetSurface(), TPoint(0, 0), FArea);
    PrepareScratch(Scratch, FForm);
    Scratch.FillRect(FArea);
    FForm->PaintWindow(&Scratch);
  } catch (...) {
    if (Application) Application->HandleException(form ? FForm : nullptr);
  }
  if (form) PaintChildren(FForm, FArea, Scratch);
}

void TPaintPass::PaintControl(TControl* Control, const TRect& ParentClip, TCanvas& Scratch) {
  if (!Control->GetVisible()) return;
  const TPoint o = Control->GetFormOffset();
  TRect clip(o.x, o.y, o.x + Control->GetWidth(), o.y + Control->GetHeight());
  if (!IntersectRect(clip, clip, ParentClip)) return;
  TControlRef self(Control);
  try {
    PaintOwn(Control, clip, Scratch);
  } catch (...) {
    // A control that destroyed itself before throwing is reported without
    // a sender rather than with a dangling one.
    if (Application) Application->HandleException(self ? Control : nullptr);
  }
  if (self && Control->IsWindowed()) {
    TRect inner = ClientFormRect(Control);
    if (IntersectRect(inner, inner, clip)) PaintChildren(Control, inner, Scratch);
  }
}

void TPaintPass::PaintOwn(TControl* Control, const TRect& Clip, TCanvas& Scratch) {
  cairo_surface_t* surface = FForm->GetSurface();
  TControlRef self(Control);
  if (Control->IsWindowed()) {
    auto* win = static_cast<TWinControl*>(Control);
    const TRect f = win->GetFrameInsets();
    if (f.Left || f.Top || f.Right || f.Bottom) {
      TScratchBinding bind(Scratch, surface, Control->GetFormOffset(), Clip);
      PrepareScratch(Scratch, Control);
      win->PaintFrame(&Scratch);
    }
    if (!self) return;
  }
  TRect client = ClientFormRect(Control);
  if (!IntersectRect(client, client, Clip)) return;
  const TPoint origin = Control->GetClientFormOffset();
  TScratchBinding bind(Scratch, surface, origin, client);
  PrepareScratch(Scratch, Control);
  if (!Control->GetControlStyle().Contains(csOpaque))
    Scratch.FillRect(TRect(0, 0, Control->GetClientWidth(), Control->GetClientHeight()));
  if (Control->IsWindowed()) static_cast<TWinControl*>(Control)->PaintWindow(&Scratch);
  else if (auto* g = dynamic_cast<TGraphicControl*>(Control)) g->PaintControl(&Scratch);
}

void TPaintPass::PaintChildren(TControl* Parent, const TRect& Clip, TCanvas& Scratch) {
  auto* win = static_cast<TWinControl*>(Parent);
  std::vector<TControlRef> children;
  children.reserve(static_cast<std::size_t>(win->GetControlCount()));
  for (int i = 0; i < win->GetControlCount(); ++i) children.emplace_back(win->GetControls(i));
  TControlRef parent(Parent);
  for (const TControlRef& ref : children) {
    if (!parent) return;
    TControl* c = ref.Get();
    // Skip what a paint destroyed or moved elsewhere meanwhile.
    if (!c || c->GetParent() != win) continue;
    PaintControl(c, Clip, Scratch);
  }
}

}  // namespace dgse
