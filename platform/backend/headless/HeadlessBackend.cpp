/*
 * Drives the engine frame by frame from a queue of scripted actions. The input methods put
 * callbacks into slots of script_, where slot 0 is the next frame; BeginFrame() takes the front
 * slot off and runs it before the engine steps. RunFrames() and RunUntil() repeat BeginFrame(),
 * Step() and EndFrame() in that order. The canvas and renderer are made when drawing is first
 * needed and then kept, so FramesDrawn() above 0 means that both exist.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/backend/headless/OffscreenCanvas.h"
#include "platform/render/Renderer.h"

namespace engine {

HeadlessBackend::HeadlessBackend(int w, int h) : width_(w), height_(h) { Screen::SetSize(w, h); }
HeadlessBackend::~HeadlessBackend() {
  renderer_.reset();  // leaves the engine before the painter goes
  canvas_.reset();
}

// Fills the queue with empty slots up to the offset: with one slot queued, offset 3 adds three. A
// negative offset means the next frame. Use the reference at once, as BeginFrame() removes slots.
std::vector<HeadlessBackend::Action>& HeadlessBackend::FrameSlot(int offset) {
  if (offset < 0) offset = 0;
  while (static_cast<int>(script_.size()) <= offset) script_.emplace_back();
  return script_[static_cast<std::size_t>(offset)];
}

void HeadlessBackend::BeginFrame(Engine& engine) {
  Screen::SetSize(width_, height_);
  if (renderer_) {
    renderer_->Attach(engine);
    renderer_->SetEnabled(drawing_);
  }
  engine.input().BeginFrame();
  // Touches are per frame: a frame with no scripted touches has none.
  engine.input().SetTouches({});
  if (script_.empty()) return;
  // The slot leaves the queue before its actions run, so an action that schedules at offset 0
  // lands in the following frame and cannot change the list being walked.
  auto actions = std::move(script_.front());
  script_.pop_front();
  for (auto& a : actions) a(engine);
}

void HeadlessBackend::EndFrame(Engine&) { ++framesRun_; }

void HeadlessBackend::EnableDrawing(bool on) {
  drawing_ = on;
  if (on && !canvas_) {
    canvas_ = std::make_unique<OffscreenCanvas>(width_, height_);
    // A canvas that failed has no painter to give the renderer, so drawing goes back off; a later
    // call tries again.
    if (!canvas_->Ok()) {
      canvas_.reset();
      drawing_ = false;
      return;
    }
    renderer_ = std::make_unique<Renderer>(canvas_->painter());
  }
  if (renderer_) {
    renderer_->SetEnabled(drawing_);
    if (drawing_ && Engine::HasCurrent()) renderer_->Attach(Engine::Current());
  }
}

long long HeadlessBackend::FramesDrawn() const { return renderer_ ? renderer_->FramesPainted() : 0; }

bool HeadlessBackend::SaveScreenshot(const std::string& path) {
  if (!drawing_ || FramesDrawn() == 0) {
    // Draws this one picture; drawing stays as it was, so later frames cost what they did.
    Engine* engine = Engine::HasCurrent() ? &Engine::Current() : nullptr;
    const bool wasDrawing = drawing_;
    // Switching on makes the canvas and renderer if needed and attaches to the current engine; the
    // second call restores the earlier setting before DrawNow() paints.
    EnableDrawing(true);
    EnableDrawing(wasDrawing);
    if (!renderer_ || !engine) {
      Log::Warning("Screenshot " + path + " not written: nothing could be drawn");
      return false;
    }
    Screen::SetSize(width_, height_);
    renderer_->DrawNow(*engine);
  }
  return canvas_->SavePng(path);
}

bool HeadlessBackend::ReadPixel(int x, int y, Color* out) const {
  return FramesDrawn() > 0 && canvas_->ReadPixel(x, y, out);
}

Image HeadlessBackend::LastFrame() const { return FramesDrawn() > 0 ? canvas_->Snapshot() : Image{}; }

Vector2 HeadlessBackend::WorldToScreen(Vector3 world) {
  if (Camera* cam = Camera::main()) return cam->WorldToScreenPoint(world).xy();
  Log::Warning("No main camera: a world point was used as a screen point");
  return world.xy();
}

void HeadlessBackend::TapScreen(Vector2 p) {
  FrameSlot(0).push_back([p](Engine& e) {
    e.input().SetMousePosition(p);
    e.input().SetMouseButton(0, true);
  });
  FrameSlot(1).push_back([](Engine& e) { e.input().SetMouseButton(0, false); });
}

void HeadlessBackend::TapWorld(Vector3 w) {
  FrameSlot(0).push_back([w](Engine& e) {
    e.input().SetMousePosition(WorldToScreen(w));
    e.input().SetMouseButton(0, true);
  });
  FrameSlot(1).push_back([](Engine& e) { e.input().SetMouseButton(0, false); });
}

void HeadlessBackend::DragScreen(Vector2 from, Vector2 to, int frames) {
  // At least one step, so that press, move and release fall on separate frames.
  if (frames < 1) frames = 1;
  FrameSlot(0).push_back([from](Engine& e) {
    e.input().SetMousePosition(from);
    e.input().SetMouseButton(0, true);
  });
  for (int i = 1; i <= frames; ++i) {
    // For x from 0 to 100 in 4 frames, the press is at 0 in slot 0, the moves reach 25, 50, 75 and
    // 100 in slots 1 to 4, and the release is in slot 5.
    float t = static_cast<float>(i) / static_cast<float>(frames);
    Vector2 p = from + (to - from) * t;
    FrameSlot(i).push_back([p](Engine& e) { e.input().SetMousePosition(p); });
  }
  FrameSlot(frames + 1).push_back([to](Engine& e) {
    e.input().SetMousePosition(to);
    e.input().SetMouseButton(0, false);
  });
}

void HeadlessBackend::DragWorld(Vector3 from, Vector3 to, int frames) {
  if (frames < 1) frames = 1;
  FrameSlot(0).push_back([from](Engine& e) {
    e.input().SetMousePosition(WorldToScreen(from));
    e.input().SetMouseButton(0, true);
  });
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    // Steps are even in world space and each is converted on its own frame, so a moving camera
    // changes the screen path.
    Vector3 p = from + (to - from) * t;
    FrameSlot(i).push_back([p](Engine& e) { e.input().SetMousePosition(WorldToScreen(p)); });
  }
  FrameSlot(frames + 1).push_back([to](Engine& e) {
    e.input().SetMousePosition(WorldToScreen(to));
    e.input().SetMouseButton(0, false);
  });
}

// The set holds for that one frame, because BeginFrame() clears the touches first; a finger that
// stays down must be passed again for each frame.
void HeadlessBackend::TouchFrame(std::vector<Touch> touches, int frameOffset) {
  FrameSlot(frameOffset).push_back([touches](Engine& e) { e.input().SetTouches(touches); });
}

void HeadlessBackend::TapTouch(Vector2 p, int fingerId) {
  TouchFrame({Touch{fingerId, p, TouchPhase::Began}}, 0);
  TouchFrame({Touch{fingerId, p, TouchPhase::Ended}}, 1);
}

void HeadlessBackend::PressKey(const std::string& key) {
  // Down and up go to different slots, so the engine steps once with the key held.
  HoldKey(key, true, 0);
  HoldKey(key, false, 1);
}

void HeadlessBackend::HoldKey(const std::string& key, bool down, int frameOffset) {
  FrameSlot(frameOffset).push_back([key, down](Engine& e) { e.input().SetKey(key, down); });
}

void HeadlessBackend::PressPadButton(const std::string& button) {
  HoldPadButton(button, true, 0);
  HoldPadButton(button, false, 1);
}

void HeadlessBackend::HoldPadButton(const std::string& button, bool down, int frameOffset) {
  FrameSlot(frameOffset).push_back([button, down](Engine& e) { e.input().SetPadButton(button, down); });
}

void HeadlessBackend::MovePadAxis(const std::string& axis, float value, int frameOffset) {
  FrameSlot(frameOffset).push_back([axis, value](Engine& e) { e.input().SetPadAxis(axis, value); });
}

void HeadlessBackend::TypeText(const std::string& text) {
  FrameSlot(0).push_back([text](Engine& e) { e.input().AddText(text); });
}

void HeadlessBackend::SendPause(bool paused, int frameOffset) {
  FrameSlot(frameOffset).push_back([paused](Engine& e) { e.SendApplicationPause(paused); });
}

void HeadlessBackend::SendFocus(bool focused, int frameOffset) {
  FrameSlot(frameOffset).push_back([focused](Engine& e) { e.SendApplicationFocus(focused); });
}

// Actions in one slot run in the order they were added. The action must be callable: an empty
// std::function throws when its frame comes.
void HeadlessBackend::At(int frameOffset, std::function<void(Engine&)> action) {
  FrameSlot(frameOffset).push_back(std::move(action));
}

// A quit requested during a frame lets that frame finish. quit_ is not cleared here, so later runs
// return without stepping.
void HeadlessBackend::RunFrames(Engine& engine, long long frames) {
  for (long long i = 0; i < frames && !quit_; ++i) {
    BeginFrame(engine);
    engine.Step(kStep);
    EndFrame(engine);
  }
}

void HeadlessBackend::RunSeconds(Engine& engine, double seconds) {
  // Adding a half rounds to the nearest frame: 1.01 s is 60.6 frames and runs 61.
  RunFrames(engine, static_cast<long long>(seconds * 60.0 + 0.5));
}

bool HeadlessBackend::RunUntil(Engine& engine, const std::function<bool()>& done, long long maxFrames) {
  for (long long i = 0; i < maxFrames && !quit_; ++i) {
    BeginFrame(engine);
    engine.Step(kStep);
    EndFrame(engine);
    // Asked only after a full frame, so a condition that already holds still costs one. A quit
    // during the frame does not hide a condition met in it.
    if (done()) return true;
  }
  return false;
}

}  // namespace engine
