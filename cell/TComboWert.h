#pragma once
// TComboWert: one combo-box item that stands for an int value.
#include "drawgridse/platform/core/AnsiString.h"

namespace dgse {

class TComboWert {
public:
  TComboWert(AnsiString AText, int AWert);
  TComboWert(const TComboWert&) = default;
  TComboWert& operator=(const TComboWert&) = default;

  // Items are found by their value ...
  bool operator==(const int& AWert) const;
  // ... or by their text, compared exactly (case and length count).
  bool operator!=(const AnsiString& AText) const;

  AnsiString Text;
  int Wert;
};

}  // namespace dgse
