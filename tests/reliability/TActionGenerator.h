#pragma once
// Draws the random user's next step from a seeded generator. It looks at
// the world (the counts, the view, the open editor and its parts) so that
// most steps hit something: clicks land on cells and on the editors'
// buttons and arrows, keys go where an editor has the focus. The same seed
// and the same world give the same steps.
#include <random>

#include "reliability/TRandomAction.h"

class TRandomUserHost;

class TActionGenerator {
public:
  explicit TActionGenerator(unsigned long long Seed) : FRng(Seed) {}

  TRandomAction Next(TRandomUserHost& Host);
  unsigned SetupSeed() { return static_cast<unsigned>(FRng()); }

private:
  int Below(int N) { return N <= 0 ? 0 : static_cast<int>(FRng() % static_cast<unsigned long long>(N)); }
  int Between(int Low, int High) { return Low + Below(High - Low + 1); }
  bool Chance(int Percent) { return Below(100) < Percent; }

  TRandomAction Key();
  TRandomAction Typing();
  TRandomAction CellClick(TRandomUserHost& Host, TActionKind Kind);
  TRandomAction PartClick(TRandomUserHost& Host);
  TRandomAction PointIn(TRandomUserHost& Host, TActionKind Kind);
  TRandomAction HostCall(TRandomUserHost& Host);
  TRandomAction Handler();
  int Huge();
  void PickCell(TRandomUserHost& Host, int& ACol, int& ARow);

  std::mt19937_64 FRng;
};
