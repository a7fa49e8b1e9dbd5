#pragma once
// Unit header of the key-forwarding button.
#include "editors/TDrawGridSEButton.h"
