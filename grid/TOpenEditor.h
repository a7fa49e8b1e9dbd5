#pragma once
// TDrawGridSE::TOpenEditor: the grid's in-place editor as one thing,
// whichever of the five kinds it is (the edit, the combo box, the ellipsis
// edit, the spin edit, the check box), and what the grid does with it by
// its kind: its control, how it lies over its cell, how it is wired and
// claims keys, its value written into a cell or put back from one, its
// text selection, whether it is being destroyed.
//
// A view, not an owner: the grid keeps its five typed members and owns the
// controls, and OpenEditor() makes the view of the one that exists (at most
// one does). A view taken before host code ran may name a control that is
// gone since: the grid takes the view again afterwards, or compares it with
// a new one, before it goes on.
//
// Private to the grid's sources (the class is a private member of
// TDrawGridSE); the kinds are listed once, in TKind, in the order of their
// styles.
#include <variant>

#include "drawgridse/grid/TDrawGridSE.h"

namespace dgse {

// Where an editor goes over a cell: the cell's rectangle in the grid
// parent's coordinates, where the editors lie.
struct TDrawGridSE::TEditorPlace {
  int Top;
  int Left;
  int FullWidth;     // the whole cell
  int ClippedWidth;  // up to the grid's client width only
  int Height;
};

class TDrawGridSE::TOpenEditor {
public:
  // The four ways the grid lays an editor over its cell (Lay).
  enum TLaying {
    lyActivation,  // the load of an activation
    lyFollow,      // a width, height or count changed (FollowEditorCell)
    lyHost,        // the host's ResizeAktivFeld
    lyScroll       // the view moved (GitterBewegung): every kind on the whole cell
  };

  // No editor.
  TOpenEditor() = default;
  // The view of Editor, of one of the five kinds; none for a null one.
  template <class TEditor>
  explicit TOpenEditor(TEditor* Editor) {
    if (Editor) FEditor = Editor;
  }
  // Sender as the editor kind it is, or none.
  static TOpenEditor Of(TObject* Sender);
  // The styles whose cells open an editor.
  static bool HasEditor(TCellStyle Style);

  explicit operator bool() const { return FEditor.index() != 0; }
  bool operator==(const TOpenEditor& Other) const { return Control() == Other.Control(); }
  TControl* Control() const;
  // The kind a cell of Style opens.
  bool IsOfStyle(TCellStyle Style) const;
  // Marked as going: its OnDestroy is running, and it must be neither read
  // nor freed again.
  bool Deleting() const;

  // The events every kind reports to the grid (OnDestroy, OnEnter but the
  // check box's, OnTabDown, OnCellKey) and the model's key claims; each
  // kind's change and click events are its load's own steps.
  void Wire(TDrawGridSE& Grid) const;
  // The arrows, Return and Escape claimed from the form in the
  // spreadsheet model, and the spin edit's wheel steps.
  void ClaimKeys(bool Spreadsheet) const;
  // Top, left, width and height over Place, as the kind lies for How.
  void Lay(const TEditorPlace& Place, TLaying How) const;

  // The removal's write-back: the value into the cell at At when that cell
  // still has Style (else nowhere), then the editor destroyed. The spin
  // edit's entry is finished first, as on leaving, which may run host code
  // (a bound reported): the cell is looked up afresh, and an editor or grid
  // taken away meanwhile ends it. An editor already in its destruction is
  // neither read nor freed.
  void WriteBackAndDestroy(TDrawGridSE& Grid, TGridCoord At, TCellStyle Style) const;
  // The value as the removal would write it, without finishing the entry.
  void WriteBack(TCell& Cell) const;
  // The editor shows what its load showed for Stored.
  bool ShowsValueOf(const TCell& Stored) const;
  // Stored's value back into the editor as the user would put it there
  // (the kinds' own change events report it; a combo box set by code
  // reports nothing, so its change is reported here), its text selected.
  void Revert(TDrawGridSE& Grid, const TCell& Stored) const;
  // The editor's text and caret (the edit's, a composite's edit part's, a
  // combo box's with an edit field); false for a kind without one.
  bool TextSelection(int& SelStart, int& SelLength, int& Length) const;

private:
  // In the order of the styles stEdit .. stCheckBox.
  using TKind = std::variant<std::monostate, TDrawGridSEEdit*, TDrawGridSEComboBox*, TEditBtn*, TRaSpinEdit*,
                             TDrawGridSECheckBox*>;
  // Fn(editor) for the kind this is; None without an editor.
  template <class TResult, class TFn>
  TResult Visit(TResult None, TFn&& Fn) const;
  template <class TFn>
  void Visit(TFn&& Fn) const;
  static TKind KindOf(TCellStyle Style);

  TKind FEditor;
};

}  // namespace dgse
