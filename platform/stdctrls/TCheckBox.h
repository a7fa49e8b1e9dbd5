#pragma once
// TCheckBox: the check box as placed on forms; everything is TCustomCheckBox's.
#include "platform/stdctrls/TCustomCheckBox.h"

class TCheckBox : public TCustomCheckBox {
public:
  explicit TCheckBox(TComponent* AOwner);
};
