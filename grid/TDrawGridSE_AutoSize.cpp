// Column auto-size: BestColSize fits a column to its widest content, with
// the margins of each cell style.
//
// Not written yet: raises EInvalidOperation until the column fitting is
// built here.
#include "grid/TDrawGridSE.h"

void TDrawGridSE::BestColSize(int) {
  throw EInvalidOperation("TDrawGridSE::BestColSize is not implemented yet");
}
