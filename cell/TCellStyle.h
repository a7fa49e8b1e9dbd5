#pragma once

namespace dgse {

// TCellStyle: the kind of a grid cell, which decides how it is painted and
// which in-place editor it gets. Kept in one byte; the byte may carry a value
// outside the named ones, which the painting of the current cell reports.
enum TCellStyle : unsigned char {
  stReadOnlyText,  // text on the read-only colour, no editor
  stEdit,          // editable text
  stComboBox,      // a choice from a list of texts
  stEllipseEdit,   // editable text with a "..." button
  stSpinEdit,      // a number, integer or decimal
  stCheckBox,      // a check box captioned with the cell text
  stText,          // text on the grid's fixed colour, no editor
  stGroupTitle     // a group title with a plus/minus box
};

}  // namespace dgse
