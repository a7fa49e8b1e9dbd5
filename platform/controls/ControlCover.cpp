/*
 * Gathers the visible rectangles that hide a control into one region, either by climbing its
 * parent chain or by looking one level down at its children.
 */
#include "drawgridse/platform/controls/ControlCover.h"

#include "drawgridse/platform/controls/TControlCanvas.h"
#include "drawgridse/platform/controls/TWinControl.h"

namespace dgse {

TRegion CoverAbove(const TControl* Control) {
  TRegion cover;
  // A null or parentless control gives an empty region.
  for (const TControl* c = Control; c && c->GetParent(); c = c->GetParent()) {
    const TWinControl* parent = c->GetParent();
    bool above = false;
    for (int i = 0; i < parent->GetControlCount(); ++i) {
      const TControl* sibling = parent->GetControls(i);
      // Tested before the flag is set, so c itself isn't counted: if c is the second of three
      // siblings, only the third can be added.
      if (above && sibling->GetVisible()) cover.Union(VisibleFormRect(sibling, true));
      if (sibling == c) above = true;
    }
  }
  return cover;
}

TRegion CoverOfChildren(const TControl* Control) {
  TRegion cover;
  if (!Control || !Control->IsWindowed()) return cover;
  const auto* win = static_cast<const TWinControl*>(Control);
  for (int i = 0; i < win->GetControlCount(); ++i) {
    const TControl* child = win->GetControls(i);
    if (child->GetVisible()) cover.Union(VisibleFormRect(child, true));
  }
  return cover;
}

}  // namespace dgse
