#pragma once
// What must hold after every step of the random user, whatever it did:
//   store     the store has (RowCount + 1) x (ColCount + 1) cells, and the
//             current cell lies inside the grid (or there is none);
//   editors   at most one editor exists (counted among the components the
//             grid owns, not only its members), and every editor member
//             is one of them;
//   place     the open editor lies over the current cell, at the cell's
//             left and top (the check box one pixel further right), no
//             wider than the cell, the cell in view; while the cell is out
//             of view the editor is hidden or has no width (an editor
//             opened for a cell outside the view has an empty rectangle).
//             Not asked while a host change of sizes waits for the host's
//             ResizeAktivFeld;
//   values    every stored cell holds what the shadow store expects: the
//             host's values and the values typed into the editors (see
//             TShadowStore for when a typed value is expected);
//   errors    no exception other than the host's own reached the host's
//             code or the application;
//   spin      the spin edit standing by itself, once the user has left it,
//             holds a value within its bounds (the position, and the
//             up-down's, within Min..Max; the decimal value within
//             CommaMin..CommaMax).
// Each finding has a name (its invariant) and a description.
// DGSE_RANDOM_IGNORE (names, comma-separated) leaves invariants unasked, to
// look past a known finding while its fix is pending.
#include <string>

class TRandomUserHost;

struct TInvariantFinding {
  std::string Invariant;  // empty: everything holds
  std::string Detail;
  explicit operator bool() const { return !Invariant.empty(); }
};

class TRandomUserInvariants {
public:
  static TInvariantFinding Check(TRandomUserHost& Host);

private:
  static bool Asked(const char* Invariant);
  static TInvariantFinding Store(TRandomUserHost& Host);
  static TInvariantFinding Editors(TRandomUserHost& Host);
  static TInvariantFinding Place(TRandomUserHost& Host);
  static TInvariantFinding Spin(TRandomUserHost& Host);
};
