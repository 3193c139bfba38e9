#include "platform/replay/ReplayBackend.h"

#include <unistd.h>

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/replay/ReferenceFrame.h"

namespace engine {

namespace {
using Kind = ReplayEvent::Kind;

// Active, and drawn where it is a sprite: an object whose sprite renderers are all off (a
// stored cat, or a copy of one) is not showing. Nor is one without sprites whose components
// all rest (a stored cat that never roamed, which has no sprite yet).
bool Showing(const Engine& engine, const std::string& name) {
  const GameObject* go = engine.Find(name);
  if (!go) return false;
  const std::vector<SpriteRenderer*> sprites = go->GetComponentsInChildren<SpriteRenderer>(true);
  if (sprites.empty()) {
    const auto& parts = go->components();
    return parts.empty() || !std::all_of(parts.begin(), parts.end(), [](const auto& c) { return c->resting(); });
  }
  return std::any_of(sprites.begin(), sprites.end(), [](const SpriteRenderer* s) { return s->isActiveAndEnabled(); });
}
}  // namespace

ReplayBackend::ReplayBackend(Backend& inner, const ReplayScript& script, ReplayProbe& probe)
    : inner_(inner), script_(script), probe_(probe), cursor_(script) {
  Clock::Set(script_.clock);
}

ReplayBackend::~ReplayBackend() { Clock::UseSystemClock(); }

float ReplayBackend::NextDeltaTime() {
  inner_.NextDeltaTime();  // keeps a window's own pacing going
  dt_ = script_.DeltaTime(framesRun_ + 1);
  return dt_;
}

ReplayBackend::Finger* ReplayBackend::FindFinger(int id) {
  for (Finger& f : fingers_)
    if (f.touch.fingerId == id) return &f;
  return nullptr;
}

// Touches go on from frame to frame as the SDL backend moves them: an ended touch is gone
// the frame after, the others stand still until a line moves or ends them.
void ReplayBackend::AdvanceFingers() {
  std::erase_if(fingers_, [](const Finger& f) {
    return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
  });
  for (Finger& f : fingers_) {
    f.touch.phase = f.endNextFrame ? TouchPhase::Ended : TouchPhase::Stationary;
    f.endNextFrame = false;
  }
}

void ReplayBackend::BeginFrame(Engine& engine) {
  inner_.BeginFrame(engine);
  const std::int64_t frame = framesRun_ + 1;
  AdvanceFingers();
  for (const ReplayEvent& e : cursor_.InputOf(frame)) Apply(engine, e);
  std::vector<Touch> touches;
  for (const Finger& f : fingers_) touches.push_back(f.touch);
  std::sort(touches.begin(), touches.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
  engine.input().SetTouches(std::move(touches));
}

void ReplayBackend::Apply(Engine& engine, const ReplayEvent& e) {
  Input& input = engine.input();
  const Vector2 screen = ReferenceFrame::ToScreen(e.point);
  switch (e.kind) {
    case Kind::Clock: Clock::Set(e.clock); break;
    case Kind::MouseMove: input.SetMousePosition(screen); break;
    case Kind::MouseDown:
    case Kind::MouseUp:
      input.SetMousePosition(screen);
      input.SetMouseButton(e.button, e.kind == Kind::MouseDown);
      break;
    case Kind::Wheel: input.AddScroll(e.wheel); break;
    case Kind::TouchBegin: {
      if (Finger* f = FindFinger(e.touchId)) {
        f->touch = Touch{e.touchId, screen, TouchPhase::Began};
        f->endNextFrame = false;
      } else {
        fingers_.push_back({Touch{e.touchId, screen, TouchPhase::Began}, false});
      }
      break;
    }
    case Kind::TouchMove:
      if (Finger* f = FindFinger(e.touchId)) {
        f->touch.position = screen;
        if (f->touch.phase != TouchPhase::Began) f->touch.phase = TouchPhase::Moved;
      }
      break;
    case Kind::TouchEnd:
    case Kind::TouchCancel:
      if (Finger* f = FindFinger(e.touchId)) {
        f->touch.position = screen;
        if (f->touch.phase == TouchPhase::Began)
          f->endNextFrame = true;
        else
          f->touch.phase = e.kind == Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
      }
      break;
    case Kind::KeyDown:
    case Kind::KeyUp: input.SetKey(e.text, e.kind == Kind::KeyDown); break;
    case Kind::PadDown:
    case Kind::PadUp: input.SetPadButton(e.text, e.kind == Kind::PadDown); break;
    case Kind::PadAxis: input.SetPadAxis(e.text, e.axisValue); break;
    case Kind::Text: input.AddText(e.text); break;
    case Kind::Pause: engine.SendApplicationPause(e.flag); break;
    case Kind::Focus: engine.SendApplicationFocus(e.flag); break;
    case Kind::Quit:
      quit_ = true;
      quitByScript_ = true;
      break;
    default: break;
  }
}

void ReplayBackend::EndFrame(Engine& engine) {
  inner_.EndFrame(engine);
  ++framesRun_;
  Clock::Advance(dt_);
  while (!failure_)
    if (const ReplayEvent* e = cursor_.NextCheck(framesRun_))
      Check(engine, *e);
    else
      break;
  if (failure_) quit_ = true;
}

// A replay is a file from someone else: its screenshot goes to a new file only. The name is
// taken first, without following links, and the picture is written through that open file
// (its /proc/self/fd name), so nothing already there is replaced, whatever it points at.
void ReplayBackend::SaveNewScreenshot(const std::string& name, const std::string& at) {
  std::string error;
  const int fd = Files::CreateNew(name, &error);
  if (fd < 0) {
    Log::Warning("Replay " + at + "the screenshot " + name + " " + error);
    return;
  }
  const bool written = inner_.SaveScreenshot("/proc/self/fd/" + std::to_string(fd));
  ::close(fd);
  if (!written) {
    Files::Remove(name);
    Log::Warning("Replay " + at + "the screenshot " + name + " was not written");
  }
}

void ReplayBackend::Check(Engine& engine, const ReplayEvent& e) {
  const std::string at = "frame " + std::to_string(e.frame) + ": ";
  switch (e.kind) {
    case Kind::Screenshot: SaveNewScreenshot(e.text, at); break;
    case Kind::Expect: {
      std::string why;
      std::optional<std::string> value = probe_.Value(e.text, &why);
      if (!value)
        failure_ = at + why + ", expected " + e.text + " " + e.value + " (line " + std::to_string(e.line) + ")";
      else if (*value != e.value)
        failure_ = at + e.text + " is " + *value + ", expected " + e.value + " (line " + std::to_string(e.line) + ")";
      break;
    }
    case Kind::ExpectShown: {
      const bool shown = Showing(engine, e.text);
      if (shown != e.flag)
        failure_ = at + "\"" + e.text + "\" is " + (shown ? "shown" : "not shown") + ", expected " +
                   (e.flag ? "shown" : "not shown") + " (line " + std::to_string(e.line) + ")";
      break;
    }
    case Kind::Check:
      if (probe_.Digest() == e.digest) {
        lastMatched_ = e.frame;
      } else {
        failure_ = "the state differs from the recording at frame " + std::to_string(e.frame) +
                   (lastMatched_ > 0 ? " (it last matched at frame " + std::to_string(lastMatched_) + ")"
                                     : " (no earlier check)");
      }
      break;
    default: break;
  }
}

}  // namespace engine
