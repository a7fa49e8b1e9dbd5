#pragma once
// The unit DrawGridSE: the grid component with its cell record, its events
// and its error class.
#include "drawgridse/grid/TDrawGridSE.h"
