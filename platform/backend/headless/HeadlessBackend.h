#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Input.h"
#include "platform/render/Image.h"

namespace engine {

class OffscreenCanvas;
class Renderer;

// No window: a fixed 60 Hz step, input from a script, and app events on request. Tests and
// `--headless` runs drive the game through it.
class HeadlessBackend : public Backend {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  explicit HeadlessBackend(int screenWidth = 1280, int screenHeight = 720);
  ~HeadlessBackend() override;

  void BeginFrame(Engine& engine) override;
  void EndFrame(Engine& engine) override;
  float NextDeltaTime() override { return kStep; }
  bool QuitRequested() const override { return quit_; }
  void RequestQuit() override { quit_ = true; }
  // Writes the last drawn frame as PNG; with drawing off, draws the current state for it
  // and leaves drawing off.
  bool SaveScreenshot(const std::string& path) override;

  // --- offscreen drawing (off by default, so simulation stays fast) ---
  // When on, every frame is drawn into an offscreen picture the size of the screen.
  void EnableDrawing(bool on);
  bool DrawingEnabled() const { return drawing_; }
  long long FramesDrawn() const;
  // A pixel of the last drawn frame at screen coordinates (origin bottom-left); false
  // when nothing was drawn or the point is outside.
  bool ReadPixel(int x, int y, Color* out) const;
  Image LastFrame() const;

  // --- scripted input; each call schedules events on the frames to come ---
  // A press on the next frame and the release on the frame after.
  void TapScreen(Vector2 screen);
  // The same at a world point, converted through the main camera when the press happens.
  void TapWorld(Vector3 world);
  // Press at `from`, move in `frames` even steps, release at `to` on the frame after.
  void DragScreen(Vector2 from, Vector2 to, int frames);
  void DragWorld(Vector3 from, Vector3 to, int frames);
  // Touches: each frame's full set of touches, with phases.
  void TouchFrame(std::vector<Touch> touches, int frameOffset = 0);
  void TapTouch(Vector2 screen, int fingerId = 0);
  void PressKey(const std::string& key);  // down on the next frame, up on the frame after
  void HoldKey(const std::string& key, bool down, int frameOffset = 0);
  // A game controller's button by Input's names ("a", "dpup"), down on the next frame and up
  // on the frame after; held or let go; an axis moved.
  void PressPadButton(const std::string& button);
  void HoldPadButton(const std::string& button, bool down, int frameOffset = 0);
  void MovePadAxis(const std::string& axis, float value, int frameOffset = 0);
  void TypeText(const std::string& text);
  void SendPause(bool paused, int frameOffset = 0);
  void SendFocus(bool focused, int frameOffset = 0);
  // Runs an arbitrary action at the start of a coming frame.
  void At(int frameOffset, std::function<void(Engine&)> action);

  // --- running ---
  void RunFrames(Engine& engine, long long frames);
  void RunSeconds(Engine& engine, double seconds);
  // Runs until `done` holds (checked after each frame); false when `maxFrames` ran out.
  bool RunUntil(Engine& engine, const std::function<bool()>& done, long long maxFrames);
  long long FramesRun() const { return framesRun_; }

 private:
  using Action = std::function<void(Engine&)>;
  std::vector<Action>& FrameSlot(int offset);
  static Vector2 WorldToScreen(Vector3 world);

  std::deque<std::vector<Action>> script_;
  bool quit_ = false;
  long long framesRun_ = 0;
  int width_, height_;
  bool drawing_ = false;
  std::unique_ptr<OffscreenCanvas> canvas_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
