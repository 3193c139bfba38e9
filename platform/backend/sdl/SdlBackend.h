#pragma once
#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/render/Image.h"

namespace engine {

struct SdlBackendOptions {
  std::string title = "catfoster";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  bool softwareRenderer = false;  // skip the accelerated renderer
  // Keep a GL renderer whose driver draws on the CPU (by default SDL's software renderer
  // replaces it: cheaper there).
  bool keepSoftwareGl = false;
  bool hidden = false;            // no visible window (still draws; for checks)
  // A window that only shows (a replay): the player's input and app events are dropped;
  // closing the window still quits.
  bool ignoreInput = false;
};

// A real window: SDL2 video with high-density support, vsync (or a sleeping frame cap
// where vsync does not hold), mouse, keyboard, text and touch input, app life-cycle events,
// and screenshots. With CATFOSTER_FRAME_STATS=1 it prints frame timings at exit.
class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Opens the window and its renderer. False with `error` set when it cannot.
  bool Init(const SdlBackendOptions& options, std::string* error);

  void BeginFrame(Engine& engine) override;
  void EndFrame(Engine& engine) override;
  float NextDeltaTime() override;
  bool QuitRequested() const override { return quit_; }
  void RequestQuit() override { quit_ = true; }
  bool SaveScreenshot(const std::string& path) override;
  // The last frame as RGBA bytes (drawn again, as for a screenshot); empty when nothing
  // could be drawn.
  Image CaptureFrame();

  bool VsyncEffective() const;
  double RefreshRate() const { return refreshHz_; }
  // The frame-timing summary line (what CATFOSTER_FRAME_STATS prints).
  std::string StatsSummary() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool quit_ = false;
  double refreshHz_ = 60;
};

}  // namespace engine
