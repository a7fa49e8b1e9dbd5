#pragma once
// TComboBox: the combo box as placed on forms; everything is TCustomComboBox's.
#include "platform/stdctrls/TCustomComboBox.h"

class TComboBox : public TCustomComboBox {
public:
  explicit TComboBox(TComponent* AOwner);
};
