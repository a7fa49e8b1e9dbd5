#pragma once
// The event closure shapes of the class library.
#include "platform/core/Closure.h"
#include "platform/core/Types.h"

class TObject;

using TNotifyEvent = TClosure<void(TObject* Sender)>;
using TKeyEvent = TClosure<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = TClosure<void(TObject* Sender, char& Key)>;
using TMouseEvent = TClosure<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TClosure<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
