/*
 * Copies state by double dispatch: Assign hands the work to the source's AssignTo, whose base
 * version throws, naming both classes.
 */
#include "drawgridse/platform/core/TPersistent.h"

#include "drawgridse/platform/core/Exception.h"

namespace dgse {

void TPersistent::Assign(TPersistent* Source) {
  if (Source) {
    Source->AssignTo(this);
    return;
  }
  throw EConvertError("Cannot assign a nil to a " + ClassName());
}

void TPersistent::AssignTo(TPersistent* Dest) {
  throw EConvertError("Cannot assign a " + ClassName() + " to a " + Dest->ClassName());
}

}  // namespace dgse
