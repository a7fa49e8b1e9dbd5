#pragma once
// TComboPointer: one combo-box item that stands for an untyped pointer. The
// pointer is only carried and compared, never dereferenced or owned.
#include "drawgridse/platform/core/AnsiString.h"

namespace dgse {

class TComboPointer {
public:
  TComboPointer(AnsiString AText, void* APointer);
  TComboPointer(const TComboPointer&) = default;
  TComboPointer& operator=(const TComboPointer&) = default;

  // Pointer identity.
  bool operator==(const void* APointer) const;
  // Exact text comparison (case and length count).
  bool operator!=(const AnsiString& AText) const;

  AnsiString Text;
  void* Pointer;
};

}  // namespace dgse
