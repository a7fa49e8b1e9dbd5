#pragma once

namespace dgse {

// Mouse cursors by the class library's numbers. Negative values are the
// stock cursors; crDefault means "whatever the control under the mouse, or
// its parent, asks for", which ends in the arrow.
using TCursor = short;

constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSize = -22,
                  crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10,
                  crHourGlass = -11, crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15,
                  crMultiDrag = -16, crSQLWait = -17, crNo = -18, crAppStart = -19, crHelp = -20,
                  crHandPoint = -21, crSizeAll = -22;

}  // namespace dgse
