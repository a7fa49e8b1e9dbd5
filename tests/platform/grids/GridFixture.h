#pragma once
// A draw grid on a headless form, with helpers that drive it the way a user
// does (through the toolkit's input path) and record what it reports.
#include <gtest/gtest.h>

#include <vector>

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TForm.h"
#include "drawgridse/platform/controls/TestInput.h"
#include "drawgridse/platform/grids/TDrawGrid.h"

class GridFixture : public ::testing::Test {
protected:
  void SetUp() override {
    Form = new TForm(nullptr);
    Form->SetBounds(0, 0, 640, 480);
    Grid = new TDrawGrid(Form);
    Grid->SetParent(Form);
    Grid->SetBounds(10, 10, 400, 300);
  }
  void TearDown() override {
    delete Form;
    Application->OnException = nullptr;
  }

  // Form coordinates of a point in the grid's client area.
  TPoint ToForm(int X, int Y) const {
    const TPoint o = Grid->GetClientFormOffset();
    return TPoint(o.x + X, o.y + Y);
  }
  // Form coordinates of a point in the grid's own (frame) coordinates.
  TPoint FrameToForm(int X, int Y) const {
    const TPoint o = Grid->GetFormOffset();
    return TPoint(o.x + X, o.y + Y);
  }
  void ClickCell(int ACol, int ARow, TShiftState Shift = TShiftState()) {
    const TRect r = Grid->CellRect(ACol, ARow);
    ASSERT_FALSE(r.IsEmpty()) << "cell " << ACol << "," << ARow << " is not in view";
    const TPoint p = ToForm(r.Left + 2, r.Top + 2);
    TestInput::Click(Form, p.x, p.y, mbLeft, Shift);
  }
  void PressFrame(int X, int Y) {
    const TPoint p = FrameToForm(X, Y);
    TestInput::MouseMove(Form, p.x, p.y);
    TestInput::MouseDown(Form, p.x, p.y);
  }
  void ReleaseFrame(int X, int Y) {
    const TPoint p = FrameToForm(X, Y);
    TestInput::MouseUp(Form, p.x, p.y);
  }

  TForm* Form = nullptr;
  TDrawGrid* Grid = nullptr;
};

// One call of OnDrawCell as the grid made it.
struct TDrawCall {
  int Col;
  int Row;
  TRect Rect;
  TGridDrawState State;
  TColor Brush;
  TColor FontColor;
};
