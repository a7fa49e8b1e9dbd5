#pragma once
// One step of the random user: a user input or a host call, with its
// arguments. Arguments name what to act on (a cell, a column, a point of
// the form), and are resolved against the grid when the step runs, so that
// a shortened list of steps still replays: a step whose target is gone
// does nothing.
//
// Each step has one line of text ("ClickCell 2 3 40 50"), which the
// failure report prints and a replay file holds.
#include <string>
#include <utility>
#include <vector>

enum class TActionKind {
  // User input on the form.
  ClickCell,      // A col, B row, C and D: the point inside the cell in percent
  DblClickCell,   // as ClickCell
  ClickPoint,     // A x, B y in form coordinates (editor parts, other controls)
  DblClickPoint,  // as ClickPoint
  TypeText,       // Text
  Key,            // A virtual key, B shift bits (1 Shift, 2 Ctrl)
  DragBorder,     // A col whose right border is dragged, B the new width (may be 0 or less)
  Wheel,          // A x, B y, C delta
  MouseMove,      // A x, B y
  Time,           // A milliseconds
  // Host calls.
  SetRowCount,  // A
  SetColCount,  // A
  SetCell,      // A col, B row, C the seed of the cell's contents
  Clear,
  SetActiveCell,  // A col, B row
  SetCol,         // A col (through SelectCell)
  BeginUpdate,
  EndUpdate,
  AutoSize,      // A 0 off, 1 on
  DeleteEditor,  // DeleteZellenKomponente
  ResizeEditor,  // ResizeAktivFeld
  ColWidth,      // A col, B width
  RowHeight,     // A row, B height
  Handler,       // A event, B behaviour, C and D its arguments
  Count
};

struct TRandomAction {
  TActionKind Kind = TActionKind::Time;
  int A = 0;
  int B = 0;
  int C = 0;
  int D = 0;
  std::string Text;

  // A step of Kind with its numbers and text.
  static TRandomAction Of(TActionKind Kind, int A = 0, int B = 0, int C = 0, int D = 0, std::string Text = {}) {
    return TRandomAction{Kind, A, B, C, D, std::move(Text)};
  }

  std::string ToString() const;
  // Reads what ToString wrote; false for a line that is no step.
  static bool Parse(const std::string& Line, TRandomAction& Out);
  // True for the steps that are host calls rather than user input.
  bool IsHostCall() const;
};

using TActionList = std::vector<TRandomAction>;
