#pragma once
// The random user's model of the grid's cell values: what each stored cell
// must hold, given what the host put there and what the user typed into
// the editors.
//
// The rule for a typed value. An editor session begins when the grid
// reports OnEnterCell with one of its editors as Sender: the session
// belongs to the current cell (c, r) of that report, by its store index
// r * (ColCount + 1) + c (the store keeps cells by index when the counts
// change). The session ends when the editor goes:
//   - written back: OnExitCell fires for the editor while the grid's
//     removal (DeleteZellenKomponente) runs. The editor's value, read from
//     it there, is what the cell of the session must now hold;
//   - gone without a write-back (OnExitCell outside a removal, or no
//     OnExitCell at all): the value the editor showed at the end of the
//     last step it was seen open is what the cell must hold. That is a
//     value the user typed and saw; losing it is a fault;
//   - the editor loaded for another cell while still open (reused): as
//     gone without a write-back.
// The expectation is dropped (the cell becomes unknown until the host sets
// it again) when the cell is no longer there or no longer of the session's
// style: the host shrank the store past it, cleared the grid, or set a cell
// of another style in its place; and for an editor that stayed open while
// ColCount changed (both its own cell and the one it is written into
// become unknown). A spin edit that went without a
// write-back is dropped too: its shown text is not yet the value it would
// keep. Everything the host does to cells (SetCell, the counts, Clear,
// from its own code or from its handlers) is applied to the model in the
// order it happens, so a handler's change after the write-back stands.
//
// A combo cell's text is taken again from its item index whenever the
// store moves (a count change that grows it), so after a count change only
// its item index is compared.
#include <map>
#include <string>
#include <vector>

#include "drawgridse/cell/TCell.h"
#include "reliability/TEditorValue.h"

namespace dgse {
class TControl;
class TDrawGridSE;
}  // namespace dgse

class TShadowStore {
public:
  // Starts from what the grid holds: the host has just filled it.
  void Reset(TDrawGridSE* Grid);

  // --- The host's changes --------------------------------------------------
  void CellSet(unsigned Index, const TCell& Source, const std::string& Why);
  void Resized(std::size_t Size);
  // ColCount changed: the cells moved to other positions. An editor still
  // open across the change (a handler opened it during the removal that
  // the count change starts) was loaded from a cell that is no longer at
  // its position, so where its value belongs is not the rule's to say.
  void StrideChanged();
  void Cleared();

  // --- Editor sessions -----------------------------------------------------
  void Entered(TControl* Editor, TCellStyle CellStyle, int Col, int Row, int ColCount, int Step);
  // OnExitCell for Editor; InRemoval: the grid's removal is running and
  // has written the editor's value into the current cell, CurrentIndex.
  // An editor removed before it was ever reported entered (a host handler
  // removed it while it was being loaded) wrote a value nobody typed into
  // a cell the session rule cannot name: that cell becomes unknown.
  void Exited(TControl* Editor, bool InRemoval, const TEditorValue& Final, unsigned CurrentIndex);
  // At the end of a step: the editor that is open now (or null). A
  // session whose editor is not it has ended.
  void EndOfStep(TControl* OpenEditor);

  // The first cell whose stored value differs from the model, described;
  // empty when all agree.
  std::string Compare(TDrawGridSE* Grid) const;

private:
  struct TShadowCell {
    bool Known = false;
    TCellStyle Style = stEdit;
    bool TextKnown = false;
    std::string Text;
    int ItemIndex = -1;
    bool Checked = false;
    short Position = 0;
    bool CommaShow = false;
    double CommaPosition = 0.0;
    std::string Why;
  };
  struct TSession {
    unsigned Index = 0;
    int Col = 0;
    int Row = 0;
    TCellStyle CellStyle = stEdit;
    int Step = 0;
    bool Seen = false;
    bool Drifted = false;
    TEditorValue Shown;
  };

  static TShadowCell FromCell(const TCell& Stored, const std::string& Why);
  void WriteBack(const TSession& S, const TEditorValue& Value, const std::string& Why);
  void Lost(const TSession& S);
  std::string SessionName(const TSession& S, TCellStyle EditorStyle) const;

  std::vector<TShadowCell> FCells;
  std::map<TControl*, TSession> FSessions;
};
