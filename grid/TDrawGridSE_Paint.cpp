// Cell painting: DrawCell (static paint by style, or the activation paint of
// the current cell), ModifyText (cutting a text to a width with "...") and
// the check-box bitmaps.
//
// Not written yet: each operation raises EInvalidOperation until the
// painting is built here.
#include "grid/TDrawGridSE.h"

void TDrawGridSE::DrawCell(int, int, const TRect&, TGridDrawState) {
  throw EInvalidOperation("TDrawGridSE::DrawCell is not implemented yet");
}

AnsiString TDrawGridSE::ModifyText(AnsiString, int, TCell*) {
  throw EInvalidOperation("TDrawGridSE::ModifyText is not implemented yet");
}
