#pragma once
// Unit header of the edit with an ellipsis button.
#include "drawgridse/editors/TEditBtn.h"
