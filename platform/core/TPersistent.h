#pragma once
#include <typeinfo>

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

  // Source as a T, or null: an object of class T itself is told by its
  // type alone, far cheaper than the cast that also finds a T in a derived
  // class (a canvas assigns fonts, brushes and pens for every cell it
  // paints).
  template <class T>
  static T* AssignSourceAs(TPersistent* Source) {
    if (Source && typeid(*Source) == typeid(T)) return static_cast<T*>(Source);
    return dynamic_cast<T*>(Source);
  }
};

}  // namespace dgse
