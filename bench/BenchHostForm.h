#pragma once
// The form a host's grid lives on while it fills or grows the store: the
// workload's 1280 x 720 view with the grid on it. A grid without a parent
// would skip what each SetCell and each count change pays on a form (the
// repaint request has to reach the form), so the store benchmarks build on
// this scene, as a host does.
// Header only: every bench/*.cpp is a program of its own.
#include <memory>

#include "BenchWorkload.h"
#include "drawgridse/grid/DrawGridSE.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/using.h"

namespace BenchHostForm {

struct THostForm {
  std::unique_ptr<TForm> Form;
  TDrawGridSE* Grid;  // owned by the form

  // The view of Rows x Cols scrollable cells; the form is never shown, as
  // in a host that fills its grid before the first paint.
  THostForm(int Rows, int Cols) : Form(new TForm(nullptr)) {
    Form->SetBounds(0, 0, BenchWorkload::kViewWidth, BenchWorkload::kViewHeight);
    Grid = new TDrawGridSE(Form.get());
    Grid->SetParent(Form.get());
    BenchWorkload::SetUpView(*Grid, Rows, Cols);
  }
};

}  // namespace BenchHostForm
