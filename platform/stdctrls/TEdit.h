#pragma once
// TEdit: the edit control as placed on forms; everything is TCustomEdit's.
#include "drawgridse/platform/stdctrls/TCustomEdit.h"

namespace dgse {

class TEdit : public TCustomEdit {
public:
  explicit TEdit(TComponent* AOwner);
};

}  // namespace dgse
