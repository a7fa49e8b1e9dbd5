/*
 * Stores a graphic's transparency, firing OnChange only when it changes.
 */
#include "drawgridse/platform/graphics/TGraphic.h"

namespace dgse {

void TGraphic::SetTransparent(bool Value) {
  if (Value == FTransparent) return;
  FTransparent = Value;
  Changed();
}

}  // namespace dgse
