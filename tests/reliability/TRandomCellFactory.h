#pragma once
// The contents of a cell made from a seed: any of the eight styles with
// the settings its editor reads, ordinary and hostile (long and 8-bit
// texts, empty and long item lists, item indices past the list, spin
// bounds the wrong way round, disabled and unselectable cells). The same
// seed always gives the same cell.
#include "drawgridse/cell/TCell.h"

class TRandomCellFactory {
public:
  static void Fill(TCell& Cell, unsigned Seed);
};
