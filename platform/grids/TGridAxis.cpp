/*
 * Answers layout questions along one direction of a grid by walking cell sizes: where a cell
 * starts, which cell holds a pixel, how far the view can scroll. Individual sizes are stored only
 * once a cell is given one that differs from the default; until then FSizes stays empty and
 * FDefaultSize stands for every cell. Scroll position and view size are not kept here, so callers
 * must pass matching First, Extent and LineWidth for answers to agree. Fixed cells are laid out
 * from 0, and the scrolled ones follow from First.
 */
#include "drawgridse/platform/grids/TGridAxis.h"

#include <algorithm>
#include <cassert>

namespace dgse {

namespace {

int WithinCellExtent(int Value) { return std::clamp(Value, 0, kMaxCellExtent); }

}  // namespace

TGridAxis::TGridAxis(int ACount, int AFixed, int ADefaultSize)
    : FCount(ACount), FFixed(AFixed), FDefaultSize(WithinCellExtent(ADefaultSize)) {}

// Adds in 64 bits and stops at kMaxPosition, so a walk over many large cells cannot overflow int.
int TGridAxis::Advance(int Pos, int Size, int Line) {
  const long long next = static_cast<long long>(Pos) + Size + Line;
  return static_cast<int>(std::min<long long>(next, kMaxPosition));
}

void TGridAxis::SetCount(int Value) {
  assert(Value >= 1);
  // The sizes first: a resize that cannot allocate leaves the count alone.
  if (!FSizes.empty()) FSizes.resize(static_cast<size_t>(Value), FDefaultSize);
  FCount = Value;
}

// Discards all individually set sizes too.
void TGridAxis::SetDefaultSize(int Value) {
  FDefaultSize = WithinCellExtent(Value);
  FSizes.clear();
  FSizes.shrink_to_fit();
}

int TGridAxis::GetSize(int Index) const {
  if (Index < 0 || Index >= FCount || FSizes.empty()) return FDefaultSize;
  return FSizes[static_cast<size_t>(Index)];
}

void TGridAxis::SetSize(int Index, int Value) {
  assert(Index >= 0 && Index < FCount);
  Value = WithinCellExtent(Value);
  if (FSizes.empty()) {
    // Nothing is stored yet, so the default size needs no allocation.
    if (Value == FDefaultSize) return;
    FSizes.assign(static_cast<size_t>(FCount), FDefaultSize);
  }
  FSizes[static_cast<size_t>(Index)] = Value;
}

int TGridAxis::FixedExtent(int LineWidth) const {
  int pos = 0;
  for (int i = 0; i < FFixed; ++i) pos = Advance(pos, GetSize(i), LineWidth);
  return pos;
}

int TGridAxis::CellStart(int Index, int First, int Extent, int LineWidth) const {
  if (Index < 0 || Index >= FCount) return -1;
  int pos = 0;
  if (Index < FFixed) {
    for (int i = 0; i < Index && pos < Extent; ++i) pos = Advance(pos, GetSize(i), LineWidth);
    return pos < Extent ? pos : -1;
  }
  if (Index < First) return -1;
  pos = FixedExtent(LineWidth);
  // Stop as soon as the walk leaves the view: a cell far below costs no more
  // than one just out of sight.
  for (int i = First; i < Index && pos < Extent; ++i) pos = Advance(pos, GetSize(i), LineWidth);
  return pos < Extent ? pos : -1;
}

int TGridAxis::CellAt(int Pos, int First, int Extent, int LineWidth) const {
  if (Pos < 0 || Pos >= Extent) return -1;
  int pos = 0;
  for (int i = 0; i < FFixed; ++i) {
    pos = Advance(pos, GetSize(i), LineWidth);
    // pos already includes the line, so a pixel on a line belongs to the cell before it.
    if (Pos < pos) return i;
  }
  for (int i = std::max(First, FFixed); i < FCount && pos < Extent; ++i) {
    pos = Advance(pos, GetSize(i), LineWidth);
    if (Pos < pos) return i;
  }
  return -1;
}

int TGridAxis::LastFullyVisible(int First, int Extent, int LineWidth) const {
  int pos = FixedExtent(LineWidth);
  int last = First - 1;
  for (int i = First; i < FCount; ++i) {
    // The trailing line is left out: a cell still counts when only its line is cut off.
    const int end = Advance(pos, GetSize(i), 0);
    if (end > Extent) break;
    last = i;
    pos = Advance(end, 0, LineWidth);
  }
  return last;
}

int TGridAxis::LastPartlyVisible(int First, int Extent, int LineWidth) const {
  int pos = FixedExtent(LineWidth);
  int last = First - 1;
  for (int i = First; i < FCount && pos < Extent; ++i) {
    last = i;
    pos = Advance(pos, GetSize(i), LineWidth);
  }
  return last;
}

int TGridAxis::UsedExtent(int First, int Extent, int LineWidth) const {
  int pos = FixedExtent(LineWidth);
  for (int i = First; i < FCount && pos < Extent; ++i) pos = Advance(pos, GetSize(i), LineWidth);
  return std::min(pos, Extent);
}

int TGridAxis::MaxFirst(int Extent, int LineWidth) const {
  const int room = Extent - FixedExtent(LineWidth);
  int first = FCount - 1;
  int used = GetSize(first);
  for (int i = FCount - 2; i >= FFixed; --i) {
    const int next = Advance(used, LineWidth, GetSize(i));
    if (next > room) break;
    used = next;
    first = i;
  }
  // With every cell fixed this yields FFixed, leaving no scroll range.
  return std::max(first, FFixed);
}

int TGridAxis::FirstToShow(int Index, int OldFirst, int Extent, int LineWidth) const {
  if (Index < OldFirst) return Index;
  const int start = CellStart(Index, OldFirst, Extent, LineWidth);
  if (start >= 0 && Advance(start, GetSize(Index), 0) <= Extent) return OldFirst;
  // Index lies below (or runs past) the view: the first cell that lets it end
  // within the view, found walking back from it.
  const int room = Extent - FixedExtent(LineWidth);
  // Index is taken without a fit test, so a cell larger than the room becomes the first.
  int first = Index;
  int used = GetSize(Index);
  for (int i = Index - 1; i >= std::max(OldFirst, FFixed); --i) {
    const int next = Advance(used, LineWidth, GetSize(i));
    if (next > room) break;
    used = next;
    first = i;
  }
  return first;
}

}  // namespace dgse
