#pragma once
// TPaintPass: one paint of a form's damaged region.
//
//   Run(form, region)
//     form:   background (Color), then PaintWindow -> Paint / OnPaint,
//             where no child covers the region
//     each visible child, bottom of the z-order first, recursively:
//       frame        PaintFrame   (origin: the control's top-left)
//       background   Color        (unless csOpaque)
//       client       PaintWindow / PaintControl (origin: client top-left)
//       children     clipped to this control's client area
//     the hint window, over everything
//
// Each control paints on a canvas clipped to the region's share of its
// rectangle and its parents' client areas, less what controls above it and
// its own children cover (they paint every pixel there afterwards, see
// ControlCover.h): a control whose whole share is covered is not painted at
// all, unless it says its paint must run even then (PaintsWhenHidden). The
// children of a container are taken as a snapshot of live references before
// its own paint runs: a control that a paint creates, shows or moves is
// painted by the next pass (its Invalidate asks for one); one it destroys
// is skipped. An exception that escapes a control's paint is reported, and
// the pass goes on with that control's children and its siblings.
#include "drawgridse/platform/core/Types.h"
#include "drawgridse/platform/graphics/TRegion.h"

namespace dgse {

class TCanvas;
class TControl;
class TForm;

class TPaintPass {
public:
  TPaintPass(TForm* AForm, const TRegion& Area);
  void Run();

private:
  void PaintForm(TCanvas& Scratch);
  void PaintControl(TControl* Control, const TRegion& ParentDamage, TCanvas& Scratch);
  void PaintOwn(TControl* Control, const TRegion& Own, TCanvas& Scratch);
  void PaintChildren(TControl* Parent, const TRegion& Damage, TCanvas& Scratch);

  TForm* FForm;
  const TRegion& FArea;
};

}  // namespace dgse
