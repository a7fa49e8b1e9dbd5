#pragma once
// TCheckBox: the check box as placed on forms; everything is TCustomCheckBox's.
#include "drawgridse/platform/stdctrls/TCustomCheckBox.h"

namespace dgse {

class TCheckBox : public TCustomCheckBox {
public:
  explicit TCheckBox(TComponent* AOwner);
};

}  // namespace dgse
