#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class ReplayScript;
}

struct RunOptions {
  bool headless = false;
  double seconds = -1;  // < 0: until the player closes the window
  int scene = 0;  // the main menu
  std::string dataDir;  // empty: the per-user data folder
  std::string contentDir;  // empty: found beside the executable (see ContentFolder)
  std::optional<std::uint64_t> seed;
  std::string screenshot;
  // Write a recording of the run to this file when it ends (empty: none).
  std::string recordFile;
  // Play this recording instead of the player's input, with its seed, scene, clock and
  // frame times; headless unless `replayInWindow`. The data folder should hold its start files.
  std::shared_ptr<const engine::ReplayScript> replay;
  bool replayInWindow = false;
  std::ostream* out = nullptr;  // where the replay's or recording's line goes (null: standard output)
};

// Runs the game as the options say. Returns the process exit code: 0 after a normal run,
// 1 when the content, the data folder or the window cannot be set up, 2 for a scene not in
// this build; a replay answers 3 when it diverged from its recording; 4 when another copy of
// the game holds the data folder (see DataFolderLock), which is then left untouched.
int RunCatfoster(const RunOptions& options);
