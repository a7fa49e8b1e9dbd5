/*
 * Pairs a text with an int and compares each separately.
 */
#include "drawgridse/cell/TComboWert.h"

#include <utility>

namespace dgse {

TComboWert::TComboWert(AnsiString AText, int AWert) : Text(std::move(AText)), Wert(AWert) {}

bool TComboWert::operator==(const int& AWert) const { return Wert == AWert; }

// For ("Writer", 20), both == 20 and != "Engineer" hold.
bool TComboWert::operator!=(const AnsiString& AText) const { return Text != AText; }

}  // namespace dgse
