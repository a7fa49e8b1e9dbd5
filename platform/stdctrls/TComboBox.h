#pragma once
// TComboBox: the combo box as placed on forms; everything is TCustomComboBox's.
#include "drawgridse/platform/stdctrls/TCustomComboBox.h"

namespace dgse {

class TComboBox : public TCustomComboBox {
public:
  explicit TComboBox(TComponent* AOwner);
};

}  // namespace dgse
