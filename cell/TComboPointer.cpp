#include "drawgridse/cell/TComboPointer.h"

#include <utility>

namespace dgse {

TComboPointer::TComboPointer(AnsiString Text, void* Pointer) : Text(std::move(Text)), Pointer(Pointer) {}

bool TComboPointer::operator==(const void* Pointer) const { return this->Pointer == Pointer; }

bool TComboPointer::operator!=(const AnsiString& Text) const { return this->Text != Text; }

}  // namespace dgse
