/*
 * Names the handler signatures that events share; key handlers take Key by reference, so what they
 * assign to it reaches the caller.
 */
#pragma once
// The event closure shapes of the class library.
#include "drawgridse/platform/core/Closure.h"
#include "drawgridse/platform/core/Types.h"

namespace dgse {

// A forward declaration is enough because the signatures only use pointers to it.
class TObject;

using TNotifyEvent = TClosure<void(TObject* Sender)>;
using TKeyEvent = TClosure<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = TClosure<void(TObject* Sender, char& Key)>;
using TMouseEvent = TClosure<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TClosure<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

}  // namespace dgse
