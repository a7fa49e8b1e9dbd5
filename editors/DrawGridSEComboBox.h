#pragma once
// Unit header of the combo box with object lists.
#include "drawgridse/editors/TDrawGridSEComboBox.h"
