#pragma once
// TMouse: the global `Mouse`: where the pointer is, in screen coordinates
// (the last position the input path saw), and which control holds the
// capture.
#include "drawgridse/platform/core/Types.h"

namespace dgse {

class TControl;

class TMouse {
public:
  TPoint GetCursorPos() const { return FCursorPos; }
  void SetCursorPos(const TPoint& Value) { FCursorPos = Value; }
  TControl* GetCapture() const;
  void SetCapture(TControl* Control);
  bool GetWheelPresent() const { return true; }
  int GetWheelScrollLines() const { return 3; }

private:
  TPoint FCursorPos;
};

extern TMouse* Mouse;

}  // namespace dgse
