/*
 * Judges the state the grid is left in by running a fixed series of checks, each of which hands
 * back either an empty finding or a name with a description. The first finding ends the series, so
 * a result says nothing about the checks after it. Cell contents are compared by the host's shadow
 * store, while the rest is read from the grid, its editors and the host. A check passes early when
 * its question does not apply, for example when no editor is open.
 */
#include "reliability/TRandomUserInvariants.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "reliability/TEditorValue.h"
#include "reliability/TRandomUserHost.h"

namespace {

// Invariant must not be empty, because a finding without a name converts to false and reads as a
// pass.
TInvariantFinding Found(const char* Invariant, const std::string& Detail) {
  return TInvariantFinding{Invariant, Detail};
}

}  // namespace

// Both the list and the name are wrapped in commas so that only whole names match: "store,spin"
// becomes ",store,spin," and contains ",spin,". Blanks are not stripped, so "store, spin" leaves
// spin asked.
bool TRandomUserInvariants::Asked(const char* Invariant) {
  // Read once, at the first call; a later change of the variable in this process has no effect.
  static const std::string Ignored = [] {
    const char* V = std::getenv("DGSE_RANDOM_IGNORE");
    return "," + std::string(V ? V : "") + ",";
  }();
  return Ignored.find("," + std::string(Invariant) + ",") == std::string::npos;
}

TInvariantFinding TRandomUserInvariants::Check(TRandomUserHost& Host) {
  if (Asked("store"))
    if (TInvariantFinding F = Store(Host)) return F;
  if (Asked("editors"))
    if (TInvariantFinding F = Editors(Host)) return F;
  if (Asked("place"))
    if (TInvariantFinding F = Place(Host)) return F;
  // Compare also returns empty text when the store sizes differ, so that case is left to Store
  // above.
  if (Asked("values")) {
    const std::string Values = Host.GetShadow().Compare(Host.GetGrid());
    if (!Values.empty()) return Found("values", Values);
  }
  if (Asked("errors") && !Host.GetForeignExceptions().empty())
    return Found("errors", Host.GetForeignExceptions().front());
  if (Asked("spin"))
    if (TInvariantFinding F = Spin(Host)) return F;
  return {};
}

TInvariantFinding TRandomUserInvariants::Spin(TRandomUserHost& Host) {
  if (!Host.SpinWasLeft()) return {};
  TRaSpinEdit* S = Host.GetSpin();
  std::ostringstream Out;
  // In decimal mode only the decimal value is judged; the up-down is not consulted.
  if (S->GetCommaShow()) {
    if (S->CommaMin <= S->CommaPosition && S->CommaPosition <= S->CommaMax) return {};
    Out << "left with the decimal value " << S->CommaPosition << " outside " << S->CommaMin << ".." << S->CommaMax
        << " (text \"" << S->GetText().ToStdString() << "\")";
    return Found("spin", Out.str());
  }
  const int Position = S->GetPosition();
  const int UpDown = S->GetUpDown()->GetPosition();
  // Both must agree as well as lie in range: in 0..10, position 5 with an up-down at 4 is still a
  // finding.
  if (S->GetMin() <= Position && Position <= S->GetMax() && UpDown == Position) return {};
  Out << "left with the position " << Position << " (its up-down's " << UpDown << ") for " << S->GetMin() << ".."
      << S->GetMax() << " (text \"" << S->GetText().ToStdString() << "\")";
  return Found("spin", Out.str());
}

TInvariantFinding TRandomUserInvariants::Store(TRandomUserHost& Host) {
  TDrawGridSE* G = Host.GetGrid();
  // One extra row and column are stored, so 3 columns and 4 rows expect 5 * 4 = 20 cells. The
  // factors are widened before multiplying, which keeps the product out of int range limits.
  const std::size_t Expected =
      static_cast<std::size_t>(G->GetRowCount() + 1) * static_cast<std::size_t>(G->GetColCount() + 1);
  std::ostringstream Out;
  const int Col = G->GetCol();
  const int Row = G->GetRow();
  // Only both coordinates negative mean no current cell; (-1,2) is reported.
  const bool NoCell = Col < 0 && Row < 0;
  if (!NoCell && (Col < 0 || Row < 0 || Col >= G->GetColCount() || Row >= G->GetRowCount())) {
    Out << "the current cell (" << Col << "," << Row << ") lies outside the grid of " << G->GetColCount()
        << " columns and " << G->GetRowCount() << " rows";
    return Found("store", Out.str());
  }
  if (G->GetCells().size() == Expected) return {};
  Out << "the store has " << G->GetCells().size() << " cells for " << G->GetColCount() << " columns and "
      << G->GetRowCount() << " rows (expected " << Expected << ")";
  return Found("store", Out.str());
}

// Counts editors in two ways, since the grid can own an editor that no member points at any more.
// Either count above one is a finding; none at all passes.
TInvariantFinding TRandomUserInvariants::Editors(TRandomUserHost& Host) {
  TDrawGridSE* G = Host.GetGrid();
  int Owned = 0;
  std::ostringstream Kinds;
  for (int i = 0; i < G->GetComponentCount(); ++i) {
    auto* C = dynamic_cast<TControl*>(G->GetComponents(i));
    if (!C || TEditorValue::StyleOf(C) == stReadOnlyText) continue;
    ++Owned;
    Kinds << " " << TEditorValue::StyleName(TEditorValue::StyleOf(C));
  }
  const TControl* Members[] = {G->GetEdit(), G->GetComboBox(), G->GetEditBtn(), G->GetSpinEdit(),
                               G->GetCheckBox()};
  int Set = 0;
  for (const TControl* M : Members) {
    if (!M) continue;
    ++Set;
    bool Alive = false;
    // The member is only compared by address, never dereferenced, because it may point at an
    // editor already destroyed.
    for (int i = 0; i < G->GetComponentCount(); ++i) Alive = Alive || G->GetComponents(i) == M;
    if (!Alive) return Found("editors", "an editor member points at an editor the grid no longer owns");
  }
  if (Owned <= 1 && Set <= 1) return {};
  std::ostringstream Out;
  Out << Owned << " editors exist (" << Kinds.str() << " ), " << Set << " editor members are set";
  return Found("editors", Out.str());
}

TInvariantFinding TRandomUserInvariants::Place(TRandomUserHost& Host) {
  TDrawGridSE* G = Host.GetGrid();
  TControl* E = Host.OpenEditor();
  if (!E || Host.EditorGeometryStale()) return {};
  const int Col = G->GetCol();
  const int Row = G->GetRow();
  std::ostringstream Out;
  // Stricter than Store: an open editor needs a cell, so having no current cell is a finding here
  // too.
  if (Col < 0 || Row < 0 || Col >= G->GetColCount() || Row >= G->GetRowCount()) {
    Out << "an editor is open while the current cell (" << Col << "," << Row << ") is outside the grid";
    return Found("place", Out.str());
  }
  const TRect R = G->CellRect(Col, Row);
  const bool Shown = E->GetVisible() && E->GetWidth() > 0;
  // CellRect is all zero for a cell out of view; the grid tells it by the
  // left and right edges alone, so a column of width 0 at the left edge
  // counts as out of view too.
  if (R.Left == 0 && R.Right == 0) {
    if (!Shown) return {};
    Out << "the editor is shown at (" << E->GetLeft() << "," << E->GetTop() << ") " << E->GetWidth()
        << " wide while "
        << "its cell (" << Col << "," << Row << ") is out of view";
    return Found("place", Out.str());
  }
  // The cell's rectangle is relative to the grid's inside, so the grid's own position and border
  // are added. A grid at left 10 with a single border and a cell at 64 gives X = 76; a check box
  // may also stand at 77.
  const int Border = G->GetBorderStyle() == bsSingle ? 2 : 0;
  const int X = G->GetLeft() + R.Left + Border;
  const int Y = G->GetTop() + R.Top + Border;
  const bool CheckBox = TEditorValue::StyleOf(E) == stCheckBox;
  const bool LeftOk = E->GetLeft() == X || (CheckBox && E->GetLeft() == X + 1);
  // A cell of width or height 0 (a column dragged shut, a folded row)
  // shows nothing, so its editor may be hidden.
  const bool VisibleOk = E->GetVisible() || R.Width() <= 0 || R.Height() <= 0;
  // The width may be smaller than the cell's but not larger; the height is not compared.
  if (VisibleOk && LeftOk && E->GetTop() == Y && E->GetWidth() <= R.Width()) return {};
  Out << "the editor lies at (" << E->GetLeft() << "," << E->GetTop() << ") " << E->GetWidth() << " wide"
      << (E->GetVisible() ? "" : ", hidden") << "; the current cell (" << Col << "," << Row << ") is at (" << X
      << "," << Y << ") " << R.Width() << " wide";
  return Found("place", Out.str());
}
