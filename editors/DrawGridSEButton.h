#pragma once
// Unit header of the key-forwarding button.
#include "drawgridse/editors/TDrawGridSEButton.h"
