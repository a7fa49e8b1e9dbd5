#include "drawgridse/cell/TComboWert.h"

#include <utility>

namespace dgse {

TComboWert::TComboWert(AnsiString Text, int Wert) : Text(std::move(Text)), Wert(Wert) {}

bool TComboWert::operator==(const int& Wert) const { return this->Wert == Wert; }

bool TComboWert::operator!=(const AnsiString& Text) const { return this->Text != Text; }

}  // namespace dgse
