#pragma once
// Unit header of the key-forwarding edit.
#include "editors/TDrawGridSEEdit.h"
