#pragma once
// Unit header of the key-forwarding check box.
#include "editors/TDrawGridSECheckBox.h"
