#pragma once
// TScreenshot: a picture of an X display or window as xwd writes it (24 or
// 32-bit TrueColor), for the window tests to look at what a person sees.
#include <cstdint>
#include <string>
#include <vector>

class TScreenshot {
public:
  // Reads an xwd file; false when it is missing or not of that kind.
  bool ReadXwd(const std::string& Path);
  // Runs xwd on Display (a "DISPLAY=:n" entry) for the root window, or for
  // Window when it is not empty, and reads what it wrote to Path.
  bool Take(const std::string& DisplayEnv, const std::string& Path, const std::string& Window = "");

  int GetWidth() const { return FWidth; }
  int GetHeight() const { return FHeight; }
  // 0xRRGGBB.
  std::uint32_t At(int X, int Y) const { return FRgb[static_cast<std::size_t>(Y * FWidth + X)]; }

private:
  int FWidth = 0;
  int FHeight = 0;
  std::vector<std::uint32_t> FRgb;
};
