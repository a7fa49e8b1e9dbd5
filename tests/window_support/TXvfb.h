#pragma once
// TXvfb: a private X display for one window test: Xvfb on the first free
// display number from a given one, stopped when the object goes.
#include <memory>
#include <string>

#include "tests/window_support/TChild.h"

class TXvfb {
public:
  // A display number that another run takes at the same moment makes this
  // Xvfb exit at once: then the next free number is tried, a few times.
  TXvfb(int FirstDisplay, const std::string& Screen);

  bool Started() const { return FDisplay > 0; }
  int GetDisplay() const { return FDisplay; }
  // "DISPLAY=:n", for a child's environment.
  std::string GetDisplayEnv() const { return "DISPLAY=:" + std::to_string(FDisplay); }

private:
  std::unique_ptr<TChild> FServer;
  int FDisplay = -1;
};
