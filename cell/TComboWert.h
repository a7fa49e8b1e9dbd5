#pragma once
// TComboWert: one combo-box item that stands for an int value.
#include "drawgridse/platform/core/AnsiString.h"

namespace dgse {

class TComboWert {
public:
  TComboWert(AnsiString Text, int Wert);
  TComboWert(const TComboWert&) = default;
  TComboWert& operator=(const TComboWert&) = default;

  // Items are found by their value ...
  bool operator==(const int& Wert) const;
  // ... or by their text, compared exactly (case and length count).
  bool operator!=(const AnsiString& Text) const;

  AnsiString Text;
  int Wert;
};

}  // namespace dgse
