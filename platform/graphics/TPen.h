#pragma once
// TPen: how a canvas draws lines and outlines.
#include "drawgridse/platform/core/Events.h"
#include "drawgridse/platform/core/TPersistent.h"
#include "drawgridse/platform/graphics/Colors.h"

namespace dgse {

// Dash patterns of one-pixel pens, in pixels on/off: psDash 18/6, psDot 3/3,
// psDashDot 9/6/3/6, psDashDotDot 9/3/3/3/3/3. psClear draws nothing;
// psInsideFrame draws solid.
enum TPenStyle : unsigned char { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// How a pen pixel combines with the one under it. pmXor and pmNotXor draw a
// line that a second drawing takes away again (the guide line of a drag).
enum TPenMode : unsigned char { pmCopy, pmNot, pmXor, pmNotXor };

class TPen : public TPersistent {
public:
  TPen() = default;

  // Copies colour, style, width and mode; fires OnChange.
  void Assign(TPersistent* Source) override;

  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value);
  TPenStyle GetStyle() const { return FStyle; }
  void SetStyle(TPenStyle Value);
  // At least 1; a smaller value is taken as 1.
  int GetWidth() const { return FWidth; }
  void SetWidth(int Value);
  TPenMode GetMode() const { return FMode; }
  void SetMode(TPenMode Value);

  TNotifyEvent OnChange;

private:
  void Changed() { OnChange(this); }

  TColor FColor = clBlack;
  int FWidth = 1;
  TPenStyle FStyle = psSolid;
  TPenMode FMode = pmCopy;
};

}  // namespace dgse
