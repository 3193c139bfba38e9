#pragma once
#include <cstdint>
#include <future>
#include <vector>

#include "platform/Backend.h"
#include "platform/Input.h"
#include "platform/replay/FrameTimeQuantizer.h"
#include "platform/replay/ReplayProbe.h"
#include "platform/replay/ReplayScript.h"

namespace engine {

// Plays on another backend and writes down what the game got from it: each frame's time
// and the input and app events that backend wrote into the engine, with points in the
// reference frame. Frame times go through a FrameTimeQuantizer, so that the time written is
// the time the game ran with and a steady window writes few lines. The game's clock runs with
// game time from the script's start time.
class RecordingBackend : public Backend, private InputObserver {
 public:
  struct Options {
    // A run in real time: when the device's clock moves away from the game's by more than
    // two seconds (the machine slept, the window was held), the game's clock is set to it
    // and the recording says so.
    bool followWallClock = false;
  };
  static constexpr std::int64_t kCheckEvery = 60;  // frames between digests while input arrives

  // `header` holds the seed, scene, clock and start files; the clock is set to its time.
  RecordingBackend(Backend& inner, ReplayScript header, ReplayProbe& probe, Options options);
  RecordingBackend(Backend& inner, ReplayScript header, ReplayProbe& probe)
      : RecordingBackend(inner, std::move(header), probe, Options{}) {}

  ~RecordingBackend() override;  // the clock goes back to the device's

  void BeginFrame(Engine& engine) override;
  void EndFrame(Engine& engine) override;
  float NextDeltaTime() override;
  bool QuitRequested() const override { return inner_.QuitRequested(); }
  void RequestQuit() override { inner_.RequestQuit(); }
  bool SaveScreenshot(const std::string& path) override { return inner_.SaveScreenshot(path); }

  long long FramesRun() const { return framesRun_; }
  // The recording of the frames that ran, ended with the digest of the state as it is now.
  ReplayScript Finish();

 private:
  void OnMouseMoved(Vector2) override {}  // the position at the end of the frame is what counts
  void OnMouseButton(int button, bool down, Vector2 screen) override;
  void OnKey(const std::string& key, bool down) override;
  void OnPadButton(const std::string& button, bool down) override;
  void OnPadAxis(const std::string& axis, float value) override;
  void OnText(const std::string& text) override;
  void OnScroll(Vector2 steps) override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;

  ReplayEvent& Add(ReplayEvent::Kind kind);
  void FollowWallClock();
  void RecordTouches(const Input& input);

  Backend& inner_;
  ReplayScript script_;
  ReplayProbe& probe_;
  Options options_;
  FrameTimeQuantizer frameTimes_;
  long long framesRun_ = 0;
  float pendingDt_ = ReplayScript::kDefaultDeltaTime;
  Vector2 replayMouse_;  // the screen point a replay's mouse is at after the frames so far
  bool inputSinceCheck_ = false;
  // The digests of the checks written so far, worked out off the frame: the frame only has
  // the state taken aside. Each fills in its check line when the recording is finished.
  struct PendingDigest {
    std::size_t event;
    std::future<std::uint64_t> digest;
  };
  std::vector<PendingDigest> pendingDigests_;
};

}  // namespace engine
