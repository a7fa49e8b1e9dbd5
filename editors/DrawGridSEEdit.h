#pragma once
// Unit header of the key-forwarding edit.
#include "drawgridse/editors/TDrawGridSEEdit.h"
