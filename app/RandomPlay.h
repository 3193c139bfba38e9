#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/replay/ReplayScript.h"

// A check made after every frame: none while all is well, otherwise what is wrong.
using PlayCheck = std::function<std::optional<std::string>(engine::Engine&)>;

struct RandomPlayOptions {
  std::uint64_t seed = 0;
  long long frames = 12000;  // the run's length, unless it fails or the game quits first
  std::string contentDir;    // empty: where the game looks by default
  // Saves a run may start from (file contents); a run picks one now and then, by its seed.
  std::vector<std::vector<std::uint8_t>> startSaves;
  // Where the run's script is written as it plays, line by line, so that it survives the
  // process dying (empty: nowhere). It lacks only its end line.
  std::string streamFile;
  // Told about each frame as it begins, with the scene it starts in.
  std::function<void(std::int64_t frame, int scene)> onFrame;
  PlayCheck extraCheck;  // besides the game's own checks (see CheckGameState)
  // False: none of the game's own checks, only `extraCheck`: for a look at where random
  // input gets, whatever faults it meets on the way.
  bool checkGame = true;
};

struct RandomPlayResult {
  engine::ReplayScript script;  // what was played, with its end line
  long long frames = 0;
  unsigned scenesSeen = 0;      // bit i: scene i was active after some frame
  std::optional<std::string> failure;
  std::int64_t failureFrame = 0;
  std::uint64_t endDigest = 0;  // the state's digest once the run ended, as a replay reads it
};

// The start of the run a seed names: its scene, clock and, now and then, a start save.
engine::ReplayScript RandomPlayHeader(std::uint64_t seed, const std::vector<std::vector<std::uint8_t>>& startSaves);

// Plays one run of random input (see RandomInput) on the headless backend, the whole game
// with its content, set up as `catfoster --replay` sets up a replay, so that the script it
// answers plays the same run again there. After each frame the game's state is checked
// (CheckGameState; the cat chosen for a minigame is the one that gets there, and is drawn
// there); the first check that fails ends the run. When the run ends otherwise, the game
// quits as a closed app does and the saved game is loaded again, which must give the same
// game.
RandomPlayResult PlayRandomly(const RandomPlayOptions& options);

// The script of a failed run from what its stream held: ended at `endFrame`, tidied as a
// recording is written, with `note` (what the run found) in a comment under its first line.
std::string FinishStreamedScript(const std::string& streamed, std::int64_t endFrame, const std::string& note);

// Plays a script written by PlayRandomly (or by hand) with the same checks, to see whether
// a failure comes back.
RandomPlayResult ReplayWithChecks(const engine::ReplayScript& script, const std::string& contentDir,
                                  const PlayCheck& extraCheck = {});

// The rules any moment of the game keeps: never more roaming cats than the room allows,
// every roaming cat in the roster and no cat twice in it, and, with `statsInRange`, every
// stat within its range (a save written elsewhere may hold any value, which the game keeps
// until play changes it, so runs from such a save leave that out).
std::optional<std::string> CheckGameState(bool statsInRange);
