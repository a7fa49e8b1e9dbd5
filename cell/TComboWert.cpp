#include "cell/TComboWert.h"

#include <utility>

TComboWert::TComboWert(AnsiString Text, int Wert) : Text(std::move(Text)), Wert(Wert) {}

bool TComboWert::operator==(const int& Wert) const { return this->Wert == Wert; }

bool TComboWert::operator!=(const AnsiString& Text) const { return this->Text != Text; }
