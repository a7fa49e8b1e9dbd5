/*
 * Writes the facts an outside program needs to a borrowed stream. Start gives the geometry, End
 * the stored values and column widths. Both close with a marker line flushed by std::endl, so a
 * reader that finds it has the whole batch.
 */
#include "demo/TDemoReport.h"

#include <ostream>

#include "demo/TDemoForm.h"
#include "drawgridse/platform/stdctrls/TComboBox.h"
#include "drawgridse/using.h"

void TDemoReport::Start(TDemoForm& Form) {
  TDrawGridSE* grid = Form.GetGrid();
  FOut << "form " << Form.GetClientWidth() << " " << Form.GetClientHeight() << "\n";
  const TPoint origin = grid->GetClientFormOffset();
  for (int row = 0; row < grid->GetRowCount(); ++row)
    for (int col = 0; col < grid->GetColCount(); ++col) {
      const TRect r = grid->CellRect(col, row);
      // Cell rectangles are relative to the grid, so its origin is added: origin 10 and Left 64
      // give 74.
      FOut << "cell " << col << " " << row << " " << origin.x + r.Left << " " << origin.y + r.Top << " "
           << r.Width() << " " << r.Height() << "\n";
    }
  auto* combo = new TComboBox(nullptr);
  combo->SetFont(grid->GetFont());
  FOut << "combo-item-height " << combo->GetItemHeight() << "\n";
  delete combo;
  FOut << "ready" << std::endl;
}

void TDemoReport::End(TDemoForm& Form) {
  TDrawGridSE* grid = Form.GetGrid();
  // Runs before the cells are read, so that a value still in an open editor is included.
  grid->DeleteZellenKomponente();
  for (int row = grid->GetFixedRows(); row < grid->GetRowCount(); ++row) {
    const TCell* field = grid->GetCell(TDemoForm::FieldCol, row);
    const TCell* value = grid->GetCell(TDemoForm::ValueCol, row);
    if (!field || !value || field->Style == stGroupTitle) continue;
    FOut << "stored " << TDemoForm::ValueCol << " " << row << " " << Form.DescribeValue(*value).c_str() << "\n";
  }
  for (int col = 0; col < grid->GetColCount(); ++col)
    FOut << "col-width " << col << " " << grid->GetColWidths(col) << "\n";
  FOut << "end" << std::endl;
}
