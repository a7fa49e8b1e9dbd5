/*
 * Builds an item whose == tests the pointer alone and whose != tests the text alone.
 */
#include "drawgridse/cell/TComboPointer.h"

#include <utility>

namespace dgse {

TComboPointer::TComboPointer(AnsiString AText, void* APointer) : Text(std::move(AText)), Pointer(APointer) {}

bool TComboPointer::operator==(const void* APointer) const { return Pointer == APointer; }

// Not the negation of ==.
bool TComboPointer::operator!=(const AnsiString& AText) const { return Text != AText; }

}  // namespace dgse
