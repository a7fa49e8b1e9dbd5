#pragma once
// A TDrawGridSE whose internal state a test may read: the grid keeps its
// flags and measures to itself and to its subclasses, and this one makes
// their accessors public. Test grids that override a hook derive from it
// when their test looks at that state too.
#include "drawgridse/grid/DrawGridSE.h"

class TInspectableGrid : public TDrawGridSE {
public:
  using TDrawGridSE::TDrawGridSE;

  using TDrawGridSE::GetStoreReady;
  using TDrawGridSE::GetUpdating;
  using TDrawGridSE::GetSettingActiveCell;
  using TDrawGridSE::GetDeletingEditor;
  using TDrawGridSE::GetMinColWidth;
  using TDrawGridSE::GetComboButtonWidth;
  using TDrawGridSE::GetOverColBorder;
  using TDrawGridSE::GetColSizing;
  using TDrawGridSE::GetSizingCol;
  using TDrawGridSE::GetTmpHintActive;
  using TDrawGridSE::GetSavedShowHint;
  using TDrawGridSE::GetSavedHint;
};
