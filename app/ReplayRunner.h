#pragma once
#include <iosfwd>
#include <string>

struct ReplayFileOptions {
  std::string file;
  bool window = false;      // watch it in a window instead of running headless
  std::string dataDir;      // empty: a temporary folder, removed afterwards
  std::string screenshot;   // the last frame as PNG
  std::string contentDir;   // empty: where the game looks by default
};

// `catfoster --replay FILE`: reads and checks the whole script first (every bad line is
// reported as FILE:LINE: why, exit 2, and nothing runs), puts its start files in the data
// folder, plays it and prints "replay matches (N frames)" (exit 0) or "replay diverged: ..."
// (exit 3). A named data folder must not hold a save or settings already: a replay must not
// overwrite a player's game.
int RunReplayFile(const ReplayFileOptions& options, std::ostream& out, std::ostream& err);
