#pragma once
#include <cstdint>
#include <optional>
#include <string>

struct RunOptions {
  bool headless = false;
  double seconds = -1;  // < 0: until the player closes the window
  int scene = 0;  // the main menu
  std::string dataDir;  // empty: the per-user data folder
  std::string contentDir;  // empty: found beside the executable (see ContentFolder)
  std::optional<std::uint64_t> seed;
  std::string screenshot;
};

// Runs the game as the options say. Returns the process exit code: 0 after a normal run,
// 1 when the content or the window cannot be set up, 2 for a scene not in this build.
int RunCatfoster(const RunOptions& options);
