#pragma once

namespace dgse {

// TComboBoxStyle: how a combo box shows its list. One byte, so that records
// that carry a combo box's settings (a grid cell) stay small. It lives in
// the core rather than with the combo box so that such a record, a plain
// value, knows nothing of the controls.
enum TComboBoxStyle : unsigned char {
  csDropDown,
  csSimple,
  csDropDownList,
  csOwnerDrawFixed,
  csOwnerDrawVariable
};

}  // namespace dgse
