#pragma once
#include "drawgridse/platform/core/TObject.h"

namespace dgse {

// TPersistent: objects that can take another's state with Assign.
class TPersistent : public TObject {
public:
  // Copies Source's state; raises EConvertError "Cannot assign a X to a Y"
  // when neither side knows the other's class.
  virtual void Assign(TPersistent* Source);

protected:
  virtual void AssignTo(TPersistent* Dest);
};

}  // namespace dgse
