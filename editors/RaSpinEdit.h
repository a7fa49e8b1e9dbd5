#pragma once
// Unit header of the spin edit.
#include "editors/TRaSpinEdit.h"
