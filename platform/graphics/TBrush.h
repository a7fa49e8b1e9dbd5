#pragma once
// TBrush: the fill of a canvas (background of FillRect, Rectangle, opaque text).
#include "drawgridse/platform/core/Events.h"
#include "drawgridse/platform/core/TPersistent.h"
#include "drawgridse/platform/graphics/Colors.h"

namespace dgse {

// bsClear leaves the background alone: FillRect paints nothing, text and
// shapes keep what is under them.
enum TBrushStyle : unsigned char { bsSolid, bsClear };

class TBrush : public TPersistent {
public:
  TBrush() = default;

  // Copies colour and style; fires OnChange.
  void Assign(TPersistent* Source) override;

  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value);
  TBrushStyle GetStyle() const { return FStyle; }
  void SetStyle(TBrushStyle Value);

  TNotifyEvent OnChange;

private:
  void Changed() { OnChange(this); }

  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
};

}  // namespace dgse
