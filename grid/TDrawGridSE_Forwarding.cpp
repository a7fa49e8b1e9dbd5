// Editor value forwarding: while an editor is open, its change and click
// events reach these handlers, which only report. They fire the grid's
// events with the editor as Sender and the stored cell, which still holds
// the value it had when the editor was loaded; the value reaches the cell
// when the editor is removed (DeleteZellenKomponente). A host handler that
// wants the new value reads it from Sender.
//
// A current cell outside the grid has no cell to hand over; the event is
// then not fired (the closures take the cell by reference).
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/grid/TDrawGridSE.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/core/TStrings.h"
#include "drawgridse/platform/graphics/TCanvas.h"

namespace dgse {

namespace {

// The text the combo box shows: its selected item's, or, with nothing
// selected (a style that lets the user type), what stands in its edit.
AnsiString ShownText(TDrawGridSEComboBox* Combo) {
  const int Index = Combo->GetItemIndex();
  TStrings* Items = Combo->GetItems();
  if (Index >= 0 && Index < Items->GetCount()) return Items->Get(Index);
  return Combo->GetText();
}

}  // namespace

// Measured in the canvas's current font: during the activation paint that
// is the font DrawCell set for the cell.
void TDrawGridSE::SetComboHint(TDrawGridSEComboBox* Combo, const AnsiString& CellHint, bool ShowWhenFits) {
  const AnsiString Text = ShownText(Combo);
  if (GetCanvas()->TextWidth(Text) > Combo->GetClientWidth() - FComboButtonWidth) {
    Combo->SetHint(Text);
    Combo->SetShowHint(true);
  } else {
    Combo->SetHint(CellHint);
    Combo->SetShowHint(ShowWhenFits);
  }
}

namespace {

void Report(TDrawGridSE* Grid, const TCellEvent& Event, TObject* Sender) {
  if (!Event) return;
  const int ACol = Grid->GetCol();
  const int ARow = Grid->GetRow();
  if (TCell* Cell = Grid->GetCell(ACol, ARow)) Event(Sender, *Cell, ACol, ARow);
}

}  // namespace

// After a change the short text's hint follows the grid's ShowCellHint,
// not the cell's own ShowHint as at loading.
void TDrawGridSE::ComboBoxChange(TObject* Sender) {
  TCell* Cell = GetCell(GetCol(), GetRow());
  if (auto* Combo = dynamic_cast<TDrawGridSEComboBox*>(Sender))
    SetComboHint(Combo, Cell ? Cell->Hint : AnsiString(), FShowCellHint);
  Report(this, OnComboBoxChange, Sender);
}

void TDrawGridSE::EditChange(TObject* Sender) { Report(this, OnEditChange, Sender); }

void TDrawGridSE::EllipseEditChange(TObject* Sender) { Report(this, OnEllipseEditChange, Sender); }

void TDrawGridSE::SpinEditChange(TObject* Sender) { Report(this, OnSpinEditChange, Sender); }

void TDrawGridSE::CheckBoxClick(TObject* Sender) { Report(this, OnCheckBoxClick, Sender); }

void TDrawGridSE::EllipseClick(TObject* Sender) { Report(this, OnEllipseClick, Sender); }

namespace {

// The focus goes back to the grid only after the spin edit has finished
// handling the step or the exit that ran past its bound, hence the post;
// a grid that the host's handler destroyed has nothing to take it.
void ReportBound(TDrawGridSE* Grid, bool Beep, const TSpinEditBoundEvent& Event, TObject* Sender,
                 double NewValue) {
  if (Beep) MessageBeep(MB_ICONQUESTION);
  const int ACol = Grid->GetCol();
  const int ARow = Grid->GetRow();
  const TControlRef Alive(Grid);
  if (TCell* Cell = Grid->GetCell(ACol, ARow); Cell && Event) Event(Grid, Sender, *Cell, ACol, ARow, NewValue);
  if (Alive) PostMessageA(Grid->GetHandle(), WM_GRIDSETFOCUS, 0, 0);
}

}  // namespace

void TDrawGridSE::SpinEditOverflow(TObject* Sender, double NewValue) {
  ReportBound(this, FSpinEditOverflowBeep, OnSpinEditOverflow, Sender, NewValue);
}

void TDrawGridSE::SpinEditUnderflow(TObject* Sender, double NewValue) {
  ReportBound(this, FSpinEditUnderflowBeep, OnSpinEditUnderflow, Sender, NewValue);
}

}  // namespace dgse
