// Group titles: the plus/minus box with the title text (DrawGroupTitle) and
// the hit test of the box zone that EnterCell's click report asks
// (CheckClickOnGroupTitle).
//
// Not written yet: each operation raises EInvalidOperation until the group
// titles are built here.
#include "grid/TDrawGridSE.h"

void TDrawGridSE::DrawGroupTitle(TCell*, const TRect&, int&, TColor&) {
  throw EInvalidOperation("TDrawGridSE::DrawGroupTitle is not implemented yet");
}

bool TDrawGridSE::CheckClickOnGroupTitle(int&) {
  throw EInvalidOperation("TDrawGridSE::CheckClickOnGroupTitle is not implemented yet");
}
