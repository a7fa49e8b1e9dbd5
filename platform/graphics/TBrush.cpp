#include "drawgridse/platform/graphics/TBrush.h"

namespace dgse {

void TBrush::Assign(TPersistent* Source) {
  if (auto* src = AssignSourceAs<TBrush>(Source)) {
    if (src == this) return;
    FColor = src->FColor;
    FStyle = src->FStyle;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

void TBrush::SetColor(TColor Value) {
  // Choosing a colour makes a clear brush solid again, as in the class library.
  if (Value == FColor && FStyle == bsSolid) return;
  FColor = Value;
  FStyle = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  Changed();
}

}  // namespace dgse
