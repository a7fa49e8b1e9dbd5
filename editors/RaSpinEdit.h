#pragma once
// Unit header of the spin edit.
#include "drawgridse/editors/TRaSpinEdit.h"
