#pragma once
// The classic desktop look shared by the standard controls: 3D edges, the
// dotted focus rectangle, embossed disabled text, arrow and check glyphs.
// All coordinates are canvas coordinates; every function leaves the
// canvas's brush and font colour as it found them.
#include "drawgridse/platform/core/AnsiString.h"
#include "drawgridse/platform/core/Types.h"
#include "drawgridse/platform/graphics/Colors.h"

namespace dgse {

class TCanvas;

namespace ClassicLook {

enum TArrowDirection { adUp, adDown, adLeft, adRight };

// One ring just inside R (top and left in one colour, bottom and right in
// the other); R shrinks by one pixel on every side.
void EdgeRing(TCanvas* Canvas, TRect& R, TColor TopLeft, TColor BottomRight);
// The two-ring raised edge of a button and the sunken edge of a field.
void RaisedEdge(TCanvas* Canvas, TRect& R);
void SunkenEdge(TCanvas* Canvas, TRect& R);
// A one-pixel frame in one colour; R shrinks by one.
void Frame(TCanvas* Canvas, TRect& R, TColor Color);
// The dotted focus rectangle, drawn by inverting every other pixel.
void FocusRect(TCanvas* Canvas, const TRect& R);
// Text at (X, Y) without background: in Color, or embossed grey when
// disabled (a light copy one pixel down-right under the grey text).
void Text(TCanvas* Canvas, int X, int Y, const AnsiString& S, TColor Color, bool Enabled);
// A filled triangle centred in Box, Size pixels across its base (odd).
void Arrow(TCanvas* Canvas, const TRect& Box, TArrowDirection Direction, TColor Color, int Size = 7);
// A button face with an arrow: raised, or pushed (a shadow frame, the arrow
// one pixel down-right); a disabled arrow is embossed grey.
void ArrowButton(TCanvas* Canvas, const TRect& R, TArrowDirection Direction, bool Pushed, bool Enabled,
                 int Size = 7);
// The 7 x 7 check mark with its top-left at (X, Y).
void CheckMark(TCanvas* Canvas, int X, int Y, TColor Color);
// A caption as shown: "&&" becomes "&", a single "&" (the accelerator mark) goes.
AnsiString StripAccelerator(const AnsiString& Caption);

}  // namespace ClassicLook

}  // namespace dgse
