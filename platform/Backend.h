#pragma once
#include <string>

#include "platform/Engine.h"

namespace engine {

// One internal interface, two drivers: the headless backend (simulated clock, scripted
// input, recorded sound) and the SDL backend (a window). The game cannot tell which runs.
class Backend {
 public:
  virtual ~Backend() = default;
  // Reads input and app events for the coming frame into the engine (pause, focus, quit).
  virtual void BeginFrame(Engine& engine) = 0;
  // Presents the frame that the engine drew and waits for the next one.
  virtual void EndFrame(Engine& engine) = 0;
  // Seconds that the coming frame advances the game by.
  virtual float NextDeltaTime() = 0;
  virtual bool QuitRequested() const = 0;
  virtual void RequestQuit() = 0;
  // Writes the last drawn frame as PNG. False (with a log line) when it cannot.
  virtual bool SaveScreenshot(const std::string& path) = 0;
};

struct RunLimits {
  double seconds = -1;        // stop after this much game time (< 0: no limit)
  long long frames = -1;      // stop after this many frames (< 0: no limit)
};

// Runs frames until the backend asks to quit, the process is told to stop (SIGINT,
// SIGTERM, SIGHUP) or a limit is reached, then tells every component that the app quits, as a
// player closing the app would.
void RunGame(Engine& engine, Backend& backend, RunLimits limits = {});

// Makes SIGINT, SIGTERM and SIGHUP (a closed terminal, a logout) end RunGame at the next
// frame instead of killing the process, so the game quits and saves as a closed app does.
// A long load asks StopSignalReceived as it goes and stops early.
void InstallStopSignalHandlers();
bool StopSignalReceived();

}  // namespace engine
