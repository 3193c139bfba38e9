// Before any test runs: SDL's dummy video and sound drivers, unless the environment already
// names others (set SDL_VIDEODRIVER=x11 with a DISPLAY to check the real window by hand).
#include <cstdlib>

namespace {
const bool kDummyDrivers = [] {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();
}  // namespace
