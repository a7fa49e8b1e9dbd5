#pragma once
// TColumnFitMemo: the column widths that column fitting measured during one
// paint of the grid, so that a paint with AutoSize on measures each column
// once instead of once for every cell of it that it paints.
//
// What a column measures to depends on its cells (texts, styles, fonts, item
// lists), the grid's font and the row count. During a paint none of these
// changes unless code outside the grid's own painting runs: a host's event
// handler, an editor being opened and focused, the host's handler of the
// exception report of the paint loop, or a derived grid's override of a
// virtual that the paint calls. So the memo
//   - starts empty with every paint and is emptied when the paint ends;
//     outside a paint (SetActiveCell paints a cell directly) it keeps nothing;
//   - is used by the grid class itself only: a derived class may run its own
//     code in any virtual the paint calls (GetCell, DrawCell, ...);
//   - is emptied when the grid calls out to such code and again when the
//     call returns, and is not used while it runs (THostCall);
//   - is switched off for the rest of the paint once a cell's paint ended by
//     an exception, since the loop reports it to the host before the next
//     cell is painted.
// The widths kept are the widths of the content, before the limit that keeps
// a lone visible column beside the fixed ones; that limit depends on the
// view, which a paint may change, and is applied afresh every time.
//
// The memo is a member of its grid, and the host code that a scope spans
// may destroy the grid: each scope knows the grid it belongs to and leaves
// the memo alone once that grid is gone.
#include <exception>
#include <vector>

#include "drawgridse/platform/controls/TControlRef.h"

namespace dgse {

class TColumnFitMemo {
public:
  // A paint of the grid starts; Trusted is false for a derived grid class.
  // Paints may nest (a host handler that paints); only the outermost counts.
  void BeginPaint(bool Trusted);
  void EndPaint();

  // The content width of column ACol measured earlier in this paint.
  bool Find(int ACol, int& Width) const;
  void Store(int ACol, int Width);
  // Whatever was measured may be stale from here on.
  void Forget() { FWidths.clear(); }
  // Forgets, and keeps nothing more until the paint ends.
  void Distrust();

  bool InUse() const { return FPaintDepth > 0 && FTrusted && FHostDepth == 0; }

  // Scope of one paint of Grid, whose memo Memo is.
  class TPaintScope {
  public:
    TPaintScope(TColumnFitMemo& Memo, TControl* Grid, bool Trusted) : FMemo(Memo), FGrid(Grid) {
      FMemo.BeginPaint(Trusted);
    }
    ~TPaintScope() {
      if (FGrid) FMemo.EndPaint();
    }
    TPaintScope(const TPaintScope&) = delete;
    TPaintScope& operator=(const TPaintScope&) = delete;

  private:
    TColumnFitMemo& FMemo;
    TControlRef FGrid;
  };

  // Scope of one cell's paint: leaving it by an exception distrusts the memo.
  class TCellScope {
  public:
    TCellScope(TColumnFitMemo& Memo, TControl* Grid)
        : FMemo(Memo), FGrid(Grid), FUncaught(std::uncaught_exceptions()) {}
    ~TCellScope() {
      if (FGrid && std::uncaught_exceptions() > FUncaught) FMemo.Distrust();
    }
    TCellScope(const TCellScope&) = delete;
    TCellScope& operator=(const TCellScope&) = delete;

  private:
    TColumnFitMemo& FMemo;
    TControlRef FGrid;
    int FUncaught;
  };

  // Scope around a call out of the grid's painting into code that may change
  // cells, fonts or counts.
  class THostCall {
  public:
    THostCall(TColumnFitMemo& Memo, TControl* Grid) : FMemo(Memo), FGrid(Grid) {
      FMemo.Forget();
      ++FMemo.FHostDepth;
    }
    ~THostCall() {
      if (!FGrid) return;
      --FMemo.FHostDepth;
      FMemo.Forget();
    }
    THostCall(const THostCall&) = delete;
    THostCall& operator=(const THostCall&) = delete;

  private:
    TColumnFitMemo& FMemo;
    TControlRef FGrid;
  };

private:
  std::vector<int> FWidths;  // by column; -1: not measured in this paint
  int FPaintDepth = 0;
  int FHostDepth = 0;
  bool FTrusted = false;
};

}  // namespace dgse
