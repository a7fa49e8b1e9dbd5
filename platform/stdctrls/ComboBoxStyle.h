#pragma once

namespace dgse {

// TComboBoxStyle: how a combo box shows its list. One byte, so that records
// that carry a combo box's settings (a grid cell) stay small.
enum TComboBoxStyle : unsigned char {
  csDropDown,
  csSimple,
  csDropDownList,
  csOwnerDrawFixed,
  csOwnerDrawVariable
};

}  // namespace dgse
