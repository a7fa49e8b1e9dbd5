#pragma once
// Unit header of the key-forwarding check box.
#include "drawgridse/editors/TDrawGridSECheckBox.h"
