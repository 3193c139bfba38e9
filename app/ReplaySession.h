#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/GameRunner.h"
#include "app/GameStateProbe.h"
#include "platform/Backend.h"
#include "platform/replay/RecordingBackend.h"
#include "platform/replay/ReplayBackend.h"

// What a run does besides playing: with `recordFile` it records the run and writes the
// recording when the run ends; with `replay` it plays the recording and reports whether the
// state came out as recorded. A plain run passes its backend through.
class ReplaySession {
 public:
  // Reads the start files for a recording, so call it before the game starts.
  ReplaySession(const RunOptions& options, std::uint64_t seed, int scene);

  // The backend the game loop runs on. `realTime`: a window, whose clock follows the wall.
  engine::Backend& Wrap(engine::Backend& inner, bool realTime);
  // How many frames the run may take (< 0: no limit).
  long long FrameLimit() const;
  // After the run: writes the recording or reports the replay (one line on `out`), and
  // answers the exit code, given the run's own.
  int Finish(int runExitCode, std::ostream& out, std::ostream& err);

 private:
  const RunOptions& options_;
  engine::ReplayScript header_;
  GameStateProbe probe_;
  std::unique_ptr<engine::RecordingBackend> recorder_;
  std::unique_ptr<engine::ReplayBackend> player_;
};
