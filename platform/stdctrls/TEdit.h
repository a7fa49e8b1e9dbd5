#pragma once
// TEdit: the edit control as placed on forms; everything is TCustomEdit's.
#include "platform/stdctrls/TCustomEdit.h"

class TEdit : public TCustomEdit {
public:
  explicit TEdit(TComponent* AOwner);
};
