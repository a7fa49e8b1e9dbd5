/*
 * Starts Xvfb on a number that has neither socket nor lock file, and sets FDisplay only once that
 * server's socket is there. Until then FDisplay stays negative, which keeps the attempts going, up
 * to five.
 */
#include "tests/window_support/TXvfb.h"

#include <filesystem>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

int FreeDisplayNumber(int From) {
  for (int n = From; n < 250; ++n) {
    const std::string s = std::to_string(n);
    if (!fs::exists("/tmp/.X11-unix/X" + s) && !fs::exists("/tmp/.X" + s + "-lock")) return n;
  }
  return -1;
}

}  // namespace

TXvfb::TXvfb(int FirstDisplay, const std::string& Screen) {
  for (int attempt = 0, from = FirstDisplay; attempt < 5 && FDisplay < 0; ++attempt) {
    const int n = FreeDisplayNumber(from);
    if (n < 0) return;
    from = n + 1;
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    FServer = std::make_unique<TChild>(
        std::vector<std::string>{"Xvfb", ":" + std::to_string(n), "-screen", "0", Screen, "-nolisten", "tcp"},
        std::vector<std::string>{}, "");
    if (!FServer->Started()) return;
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!FServer->Finished() && !fs::exists(socket) && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(20ms);
    // The socket alone proves nothing, as it may belong to another server that won the number;
    // ours must also still be running.
    if (!FServer->Finished() && fs::exists(socket)) FDisplay = n;
  }
}
