/*
 * Keeps a model of what each grid cell should hold and compares it with the real store. Host
 * changes are copied into the model directly, while typed values travel through a session per
 * editor: Entered opens it, EndOfStep records the value shown, and Exited or the editor's
 * disappearance closes it and updates the cell. Where the outcome cannot be foretold, the cell is
 * marked as not known and Compare skips it until the host sets it again or the model is reset.
 * Sessions refer to cells by store index, so a change of the column count has to be reported
 * through StrideChanged.
 */
#include "reliability/TShadowStore.h"

#include <sstream>

#include "drawgridse/grid/DrawGridSE.h"

namespace {

const char* StyleName(TCellStyle Style) { return TEditorValue::StyleName(Style); }

}  // namespace

TShadowStore::TShadowCell TShadowStore::FromCell(const TCell& Stored, const std::string& Why) {
  TShadowCell S;
  S.Known = true;
  S.Style = Stored.Style;
  S.TextKnown = true;
  S.Text = Stored.Text.ToStdString();
  S.ItemIndex = Stored.ItemIndex;
  S.Checked = Stored.Checked;
  S.Position = Stored.Position;
  S.CommaShow = Stored.CommaShow;
  S.CommaPosition = Stored.CommaPosition;
  S.Why = Why;
  return S;
}

// Open sessions are dropped without being written back, since their indexes belong to the old
// store.
void TShadowStore::Reset(TDrawGridSE* Grid) {
  FCells.clear();
  FSessions.clear();
  for (const TCell& C : Grid->GetCells()) FCells.push_back(FromCell(C, "set up by the host"));
}

// The store copies the cell by the cell's own assignment (a combo cell
// takes its text from its item index), so the model copies it the same way.
void TShadowStore::CellSet(unsigned Index, const TCell& Source, const std::string& Why) {
  if (Index >= FCells.size()) return;
  // Declared first and assigned afterwards on purpose: "TCell Copy = Source" would call the copy
  // constructor, not the assignment.
  TCell Copy;
  Copy = Source;
  FCells[Index] = FromCell(Copy, Why);
}

// Cells that remain keep their index and expectation; only added ones start as default cells.
void TShadowStore::Resized(std::size_t Size) {
  if (Size == FCells.size()) return;
  TCell Default;
  FCells.resize(Size, FromCell(Default, "a default cell of a grown store"));
  // From here on a combo cell is compared by style and item index, not by text, until its text is
  // set or written back.
  for (TShadowCell& C : FCells)
    if (C.Style == stComboBox) C.TextKnown = false;
}

// An index is Row * (ColCount + 1) + Col. With 3 columns cell (2,1) is index 6, but with 4 columns
// index 6 is (1,1). An open session therefore no longer names its cell: it is marked as drifted
// and the cell at its index is not judged.
void TShadowStore::StrideChanged() {
  for (auto& Entry : FSessions) {
    Entry.second.Drifted = true;
    if (Entry.second.Index < FCells.size()) FCells[Entry.second.Index].Known = false;
  }
}

void TShadowStore::Cleared() {
  // Only cell 0 loses its expectation; the others keep theirs.
  if (!FCells.empty()) FCells[0].Known = false;
}

void TShadowStore::Entered(TControl* Editor, TCellStyle CellStyle, int Col, int Row, int ColCount, int Step) {
  const unsigned Index =
      static_cast<unsigned>(Row) * static_cast<unsigned>(ColCount + 1) + static_cast<unsigned>(Col);
  auto It = FSessions.find(Editor);
  if (It != FSessions.end()) {
    if (It->second.Index == Index) return;  // the same activation reported again
    // An editor moved to another cell without an exit ends its old session as lost. This must come
    // before the erase, which destroys the session passed here.
    Lost(It->second);
    FSessions.erase(It);
  }
  TSession S;
  S.Index = Index;
  S.Col = Col;
  S.Row = Row;
  S.CellStyle = CellStyle;
  S.Step = Step;
  FSessions[Editor] = S;
}

// Only an exit during a removal is expected to write Final to the cell. Without a usable session
// the write may land in the current cell, so that cell becomes not known.
void TShadowStore::Exited(TControl* Editor, bool InRemoval, const TEditorValue& Final, unsigned CurrentIndex) {
  auto It = FSessions.find(Editor);
  if (It == FSessions.end()) {
    if (InRemoval && CurrentIndex < FCells.size()) FCells[CurrentIndex].Known = false;
    return;
  }
  // Copied because the erase destroys the entry while its data is still needed.
  const TSession S = It->second;
  FSessions.erase(It);
  if (S.Drifted) {
    if (InRemoval && CurrentIndex < FCells.size()) FCells[CurrentIndex].Known = false;
    return;
  }
  if (InRemoval) WriteBack(S, Final, "written back from the " + SessionName(S, Final.Style));
  else Lost(S);
}

// Refreshes the open editor's session with the value it shows now, so Shown is as of the last
// finished step. Sessions of other editors end here as lost; with no editor open, that is all of
// them.
void TShadowStore::EndOfStep(TControl* OpenEditor) {
  for (auto It = FSessions.begin(); It != FSessions.end();) {
    if (It->first == OpenEditor) {
      It->second.Shown = TEditorValue::Read(OpenEditor);
      It->second.Seen = true;
      ++It;
      continue;
    }
    // Gone without any OnExitCell.
    Lost(It->second);
    It = FSessions.erase(It);
  }
}

std::string TShadowStore::SessionName(const TSession& S, TCellStyle EditorStyle) const {
  std::ostringstream Out;
  Out << StyleName(EditorStyle) << " editor opened for (" << S.Col << "," << S.Row << ") at step " << S.Step;
  return Out.str();
}

// The cell of the session now holds Value, if it is still that cell.
void TShadowStore::WriteBack(const TSession& S, const TEditorValue& Value, const std::string& Why) {
  if (S.Index >= FCells.size()) return;
  TShadowCell& C = FCells[S.Index];
  // If the styles of cell, session and value do not all agree, the result is not foretold and the
  // cell is left unjudged.
  if (!C.Known || C.Style != S.CellStyle || Value.Style != S.CellStyle) {
    C.Known = false;
    return;
  }
  switch (Value.Style) {
    case stComboBox:
      C.Text = Value.Text;
      C.TextKnown = true;
      C.ItemIndex = Value.ItemIndex;
      break;
    case stSpinEdit:
      // The cell, not the editor, decides the mode. Without decimals the text is derived from the
      // number, so position 7 expects "7".
      if (C.CommaShow) {
        C.CommaPosition = Value.CommaPosition;
        C.Text = Value.Text;
      } else {
        C.Position = Value.Position;
        C.Text = std::to_string(Value.Position);
      }
      C.TextKnown = true;
      break;
    // The expected text stays as it was; a check box changes only its state.
    case stCheckBox: C.Checked = Value.Checked; break;
    default:
      C.Text = Value.Text;
      C.TextKnown = true;
      break;
  }
  C.Why = Why;
}

// An editor gone without its value written: the value it showed must be
// in its cell all the same.
void TShadowStore::Lost(const TSession& S) {
  // An editor never seen at the end of a step leaves the expectation alone, as no shown value was
  // recorded. A spin edit that was seen makes its cell not known; other editors must have their
  // shown value in the cell.
  if (S.Index >= FCells.size() || S.Drifted) return;
  if (!S.Seen || S.Shown.Style == stSpinEdit) {
    if (S.Seen) FCells[S.Index].Known = false;
    return;
  }
  WriteBack(S, S.Shown,
            "shown (typed) in the " + SessionName(S, S.Shown.Style) +
                ", which went without writing its value back");
}

// The comparison of every cell after every step is most of what the random
// user's own work costs, so a cell that agrees is told without building
// any text.
bool TShadowStore::Differs(const TCell& C, const TShadowCell& M) {
  if (C.Style != M.Style) return true;
  // Text is compared for every style where it is known; the switch then adds the one value that
  // belongs to the style.
  if (M.TextKnown && C.Text.view() != M.Text) return true;
  switch (M.Style) {
    case stComboBox: return C.ItemIndex != M.ItemIndex;
    case stCheckBox: return C.Checked != M.Checked;
    case stSpinEdit: return M.CommaShow ? C.CommaPosition != M.CommaPosition : C.Position != M.Position;
    default: return false;
  }
}

// Reports the first differing cell in store order, or empty text when none differs.
std::string TShadowStore::Compare(TDrawGridSE* Grid) const {
  const std::vector<TCell>& Cells = Grid->GetCells();
  if (Cells.size() != FCells.size()) return "";  // the store-size invariant reports it
  // Includes the extra column, so with 4 columns the stride is 5 and store index 7 is reported as
  // cell (2,1).
  const unsigned Stride = static_cast<unsigned>(Grid->GetColCount() + 1);
  for (unsigned i = 0; i < Cells.size(); ++i) {
    const TShadowCell& M = FCells[i];
    if (!M.Known) continue;
    const TCell& C = Cells[i];
    if (!Differs(C, M)) continue;
    std::ostringstream Diff;
    if (C.Style != M.Style) {
      Diff << "style " << StyleName(C.Style) << ", expected " << StyleName(M.Style);
    } else {
      // Follows the order of Differs, so the text is named first when both text and value
      // disagree.
      const std::string Text = C.Text.ToStdString();
      if (M.TextKnown && Text != M.Text) Diff << "text \"" << Text << "\", expected \"" << M.Text << "\"";
      else if (M.Style == stComboBox && C.ItemIndex != M.ItemIndex)
        Diff << "item index " << C.ItemIndex << ", expected " << M.ItemIndex;
      else if (M.Style == stCheckBox && C.Checked != M.Checked)
        Diff << (C.Checked ? "checked" : "unchecked") << ", expected " << (M.Checked ? "checked" : "unchecked");
      else if (M.Style == stSpinEdit && !M.CommaShow && C.Position != M.Position)
        Diff << "position " << C.Position << ", expected " << M.Position;
      else if (M.Style == stSpinEdit && M.CommaShow && C.CommaPosition != M.CommaPosition)
        Diff << "decimal " << C.CommaPosition << ", expected " << M.CommaPosition;
    }
    if (Diff.str().empty()) continue;
    std::ostringstream Out;
    Out << "cell (" << i % Stride << "," << i / Stride << ") [store index " << i << "] holds " << Diff.str()
        << " (" << M.Why << ")";
    return Out.str();
  }
  return "";
}
