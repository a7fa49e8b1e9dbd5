#include "drawgridse/grid/TColumnFitMemo.h"

namespace dgse {

void TColumnFitMemo::BeginPaint(bool Trusted) {
  if (FPaintDepth++ > 0) return;
  FTrusted = Trusted;
  FWidths.clear();
}

void TColumnFitMemo::EndPaint() {
  if (FPaintDepth == 0 || --FPaintDepth > 0) return;
  FTrusted = false;
  FWidths.clear();
}

bool TColumnFitMemo::Find(int ACol, int& Width) const {
  if (!InUse() || ACol < 0 || static_cast<std::size_t>(ACol) >= FWidths.size()) return false;
  const int w = FWidths[static_cast<std::size_t>(ACol)];
  if (w < 0) return false;
  Width = w;
  return true;
}

void TColumnFitMemo::Store(int ACol, int Width) {
  if (!InUse() || ACol < 0) return;
  const auto Index = static_cast<std::size_t>(ACol);
  if (Index >= FWidths.size()) FWidths.resize(Index + 1, -1);
  FWidths[Index] = Width;
}

void TColumnFitMemo::Distrust() {
  FTrusted = false;
  FWidths.clear();
}

}  // namespace dgse
