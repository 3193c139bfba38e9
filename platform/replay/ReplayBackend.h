#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Input.h"
#include "platform/replay/ReplayProbe.h"
#include "platform/replay/ReplayScript.h"

namespace engine {

// Plays a recorded run on another backend (headless, or a window that only shows): each
// frame takes the script's time, the script's input is written into the engine as the
// frame begins, and the script's checks are made once it has run. The first check that
// fails ends the run. The game's clock runs with game time from the script's start time.
class ReplayBackend : public Backend {
 public:
  // The inner backend must write no input of its own. The script and probe outlive this.
  ReplayBackend(Backend& inner, const ReplayScript& script, ReplayProbe& probe);

  ~ReplayBackend() override;  // the clock goes back to the device's

  void BeginFrame(Engine& engine) override;
  void EndFrame(Engine& engine) override;
  float NextDeltaTime() override;
  bool QuitRequested() const override { return quit_ || inner_.QuitRequested(); }
  void RequestQuit() override { inner_.RequestQuit(); }
  bool SaveScreenshot(const std::string& path) override { return inner_.SaveScreenshot(path); }

  long long FramesRun() const { return framesRun_; }
  // Why the replay diverged (a check or an expect line that failed), or none.
  const std::optional<std::string>& Failure() const { return failure_; }
  // The last frame whose recorded digest matched, 0 when none did.
  std::int64_t LastMatchedFrame() const { return lastMatched_; }
  bool QuitByScript() const { return quitByScript_; }

 private:
  struct Finger {
    Touch touch;
    bool endNextFrame = false;  // began and ended within one frame
  };
  void Apply(Engine& engine, const ReplayEvent& e);
  void Check(Engine& engine, const ReplayEvent& e);
  void SaveNewScreenshot(const std::string& name, const std::string& at);
  void AdvanceFingers();
  Finger* FindFinger(int id);

  Backend& inner_;
  const ReplayScript& script_;
  ReplayProbe& probe_;
  ReplayEventCursor cursor_;  // the next input to apply or check to make
  long long framesRun_ = 0;
  float dt_ = ReplayScript::kDefaultDeltaTime;
  std::vector<Finger> fingers_;
  std::optional<std::string> failure_;
  std::int64_t lastMatched_ = 0;
  bool quit_ = false;
  bool quitByScript_ = false;
};

}  // namespace engine
