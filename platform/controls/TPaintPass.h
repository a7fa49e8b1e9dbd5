#pragma once
// TPaintPass: one paint of a form's marked area.
//
//   Run(form, area)
//     form:   background (Color), then PaintWindow -> Paint / OnPaint
//     each visible child, bottom of the z-order first, recursively:
//       frame        PaintFrame   (origin: the control's top-left)
//       background   Color        (unless csOpaque)
//       client       PaintWindow / PaintControl (origin: client top-left)
//       children     clipped to this control's client area
//     the hint window, over everything
//
// Each control paints on a canvas clipped to its rectangle, its parents'
// client areas and the pass's area. The children of a container are taken
// as a snapshot of live references before its own paint runs: a control that
// a paint creates, shows or moves is painted by the next pass (its
// Invalidate asks for one); one it destroys is skipped. An exception that
// escapes a control's paint is reported, and the pass goes on with that
// control's children and its siblings.
#include "drawgridse/platform/core/Types.h"

namespace dgse {

class TCanvas;
class TControl;
class TForm;

class TPaintPass {
public:
  TPaintPass(TForm* AForm, const TRect& Area);
  void Run();

private:
  void PaintForm(TCanvas& Scratch);
  void PaintControl(TControl* Control, const TRect& ParentClip, TCanvas& Scratch);
  void PaintOwn(TControl* Control, const TRect& Clip, TCanvas& Scratch);
  void PaintChildren(TControl* Parent, const TRect& Clip, TCanvas& Scratch);

  TForm* FForm;
  TRect FArea;
};

}  // namespace dgse
