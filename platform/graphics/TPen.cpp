/*
 * Changes a pen's properties and reports through OnChange; a setter given the value already held
 * reports nothing.
 */
#include "drawgridse/platform/graphics/TPen.h"

namespace dgse {

void TPen::Assign(TPersistent* Source) {
  if (auto* src = AssignSourceAs<TPen>(Source)) {
    if (src == this) return;
    FColor = src->FColor;
    FWidth = src->FWidth;
    FStyle = src->FStyle;
    FMode = src->FMode;
    // Fires once for all four fields, even if none of them differed.
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

void TPen::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  Changed();
}

void TPen::SetStyle(TPenStyle Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  Changed();
}

void TPen::SetWidth(int Value) {
  // Clamped before the comparison, so 0 on a pen of width 1 counts as no change.
  if (Value < 1) Value = 1;
  if (Value == FWidth) return;
  FWidth = Value;
  Changed();
}

void TPen::SetMode(TPenMode Value) {
  if (Value == FMode) return;
  FMode = Value;
  Changed();
}

}  // namespace dgse
