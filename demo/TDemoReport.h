#pragma once
// TDemoReport: what the demo tells a program that drives it from outside
// (the end-to-end test, through real input in a real window): where its
// cells are when it starts, and what its cells hold when it ends. Written
// with --report FILE, one line per fact, flushed at each of the two moments:
//
//   form <width> <height>                         the form's client size
//   cell <col> <row> <left> <top> <width> <height>  every cell of the grid,
//                                                 in the form's client
//                                                 coordinates (the window's)
//   combo-item-height <pixels>                    a line of a combo's list
//   ready                                         shown, painted, idle
//   ...                                           (the session)
//   stored <col> <row> <value>                    every value of the record,
//                                                 as the Save listing shows
//                                                 it: "text", "text" (value
//                                                 n), a number, checked
//   col-width <col> <pixels>                      every column
//   end
//
// The values at the end are the stored cells once an editor still open has
// been committed, as Save commits it.
#include <iosfwd>

class TDemoForm;

class TDemoReport {
public:
  explicit TDemoReport(std::ostream& Out) : FOut(Out) {}
  // The start: geometry, then "ready".
  void Start(TDemoForm& Form);
  // The end: the stored values and the column widths, then "end".
  void End(TDemoForm& Form);

private:
  std::ostream& FOut;
};
