/*
 * Wraps another backend and writes down the frame times, input and clock changes the game
 * receives. For each frame NextDeltaTime fixes the time, BeginFrame listens while the inner
 * backend feeds Input, and EndFrame counts the frame, stores its time and advances the Clock.
 * Until EndFrame has counted it, the frame in progress is framesRun_ + 1, the number Add stamps on
 * events. State digests are worked out aside and filled in by Finish.
 */
#include "platform/replay/RecordingBackend.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <system_error>

#include "platform/Clock.h"
#include "platform/replay/ReferenceFrame.h"

namespace engine {

namespace {
using Kind = ReplayEvent::Kind;
constexpr double kClockSlack = 2.0;       // seconds
}  // namespace

RecordingBackend::RecordingBackend(Backend& inner, ReplayScript header, ReplayProbe& probe, Options options)
    : inner_(inner), script_(std::move(header)), probe_(probe), options_(options) {
  // The rest of the header is kept, but frames and events start out empty. The game's clock is set
  // from the header, so the run starts at the time the script states.
  script_.deltaTimes.clear();
  script_.events.clear();
  script_.endFrame = 0;
  script_.endDigest.reset();
  Clock::Set(script_.clock);
}

// Clock is shared state, so the device's time is put back when recording ends.
RecordingBackend::~RecordingBackend() { Clock::UseSystemClock(); }

float RecordingBackend::NextDeltaTime() {
  pendingDt_ = frameTimes_.Next(inner_.NextDeltaTime());
  return pendingDt_;
}

// The reference points into the events vector and holds only until the next Add, which may move
// its contents.
ReplayEvent& RecordingBackend::Add(Kind kind) {
  ReplayEvent& e = script_.events.emplace_back();
  e.frame = framesRun_ + 1;
  e.kind = kind;
  inputSinceCheck_ = true;
  return e;
}

void RecordingBackend::FollowWallClock() {
  const LocalDateTime device = Clock::SystemNow();
  // Small differences are left alone, since game time follows the wall clock only approximately; a
  // larger gap, as after the device's clock was changed, sets the game's clock anew.
  if (std::fabs(device.SecondsSince(Clock::Now())) <= kClockSlack) return;
  // Cut to the whole second, and the same value goes to both the running game and the script.
  const LocalDateTime whole{device.ticks - device.ticks % LocalDateTime::TicksPerSecond};
  Clock::Set(whole);
  Add(Kind::Clock).clock = whole;
}

void RecordingBackend::BeginFrame(Engine& engine) {
  if (options_.followWallClock) FollowWallClock();
  Input& input = engine.input();
  // Read before the inner backend runs, so that only the change to quitting is recorded and not
  // every frame after it.
  const bool quitBefore = inner_.QuitRequested();
  const std::size_t firstOfFrame = script_.events.size();
  // Observed only during this call, so the callbacks below run inside the inner backend's
  // BeginFrame.
  input.SetObserver(this);
  inner_.BeginFrame(engine);
  input.SetObserver(nullptr);
  // Points are converted with the screen size this frame's game code sees.
  for (std::size_t i = firstOfFrame; i < script_.events.size(); ++i) {
    ReplayEvent& e = script_.events[i];
    if (e.kind == Kind::MouseDown || e.kind == Kind::MouseUp) e.point = ReferenceFrame::FromScreen(e.point);
  }
  // replayMouse_ is where the recorded events so far leave the pointer. Button events move it as
  // well, so a click where the pointer ends the frame adds no separate move.
  if (!(input.Mouse() == replayMouse_)) {
    Add(Kind::MouseMove).point = ReferenceFrame::FromScreen(input.Mouse());
    replayMouse_ = input.Mouse();
  }
  RecordTouches(input);
  if (inner_.QuitRequested() && !quitBefore) Add(Kind::Quit);
}

void RecordingBackend::RecordTouches(const Input& input) {
  for (const Touch& t : input.WrittenTouches()) {
    Kind kind;
    switch (t.phase) {
      case TouchPhase::Began: kind = Kind::TouchBegin; break;
      case TouchPhase::Moved: kind = Kind::TouchMove; break;
      case TouchPhase::Ended: kind = Kind::TouchEnd; break;
      case TouchPhase::Canceled: kind = Kind::TouchCancel; break;
      case TouchPhase::Stationary:
      default: continue;  // a replay keeps a finger where it was
    }
    ReplayEvent& e = Add(kind);
    e.touchId = t.fingerId;
    e.point = ReferenceFrame::FromScreen(t.position);
  }
}

void RecordingBackend::OnMouseButton(int button, bool down, Vector2 screen) {
  ReplayEvent& e = Add(down ? Kind::MouseDown : Kind::MouseUp);
  e.button = button;
  e.point = screen;  // converted once the frame's screen size is known
  replayMouse_ = screen;
}

void RecordingBackend::OnKey(const std::string& key, bool down) { Add(down ? Kind::KeyDown : Kind::KeyUp).text = key; }

void RecordingBackend::OnPadButton(const std::string& button, bool down) {
  // Names the script does not know leave no event.
  if (ReplayScript::IsPadButtonName(button)) Add(down ? Kind::PadDown : Kind::PadUp).text = button;
}

void RecordingBackend::OnPadAxis(const std::string& axis, float value) {
  if (!ReplayScript::IsPadAxisName(axis)) return;
  // Every position counts: a stick pushed and let go within one frame presses its direction.
  ReplayEvent& e = Add(Kind::PadAxis);
  e.text = axis;
  e.axisValue = value;
}

void RecordingBackend::OnText(const std::string& text) {
  if (!script_.events.empty()) {
    ReplayEvent& last = script_.events.back();
    // Joined only with text directly before it in the same frame: "a" then "b" become "ab", but a
    // key event in between starts a new entry, which keeps the order.
    if (last.frame == framesRun_ + 1 && last.kind == Kind::Text) {
      last.text += text;
      return;
    }
  }
  Add(Kind::Text).text = text;
}

void RecordingBackend::OnScroll(Vector2 steps) {
  if (!script_.events.empty()) {
    ReplayEvent& last = script_.events.back();
    // Steps in one frame add up under the same condition as text.
    if (last.frame == framesRun_ + 1 && last.kind == Kind::Wheel) {
      last.wheel = last.wheel + steps;
      return;
    }
  }
  Add(Kind::Wheel).wheel = steps;
}

void RecordingBackend::OnAppPause(bool paused) { Add(Kind::Pause).flag = paused; }
void RecordingBackend::OnAppFocus(bool focused) { Add(Kind::Focus).flag = focused; }

void RecordingBackend::EndFrame(Engine& engine) {
  inner_.EndFrame(engine);
  ++framesRun_;
  // Only times other than the default are stored. The exact comparison works because the quantizer
  // returns precisely the default when it settles near it.
  if (pendingDt_ != ReplayScript::kDefaultDeltaTime) script_.AppendDeltaTime(framesRun_, pendingDt_);
  // Advances by the time the game was given, not by the measured one, so that the clock can be
  // reproduced from the script.
  Clock::Advance(pendingDt_);
  // A stretch without new events gets no check.
  if (framesRun_ % kCheckEvery == 0 && inputSinceCheck_) {
    ReplayEvent& e = Add(Kind::Check);
    // Add stamped the coming frame, but the check describes the one that just ended.
    e.frame = framesRun_;
    // Shared, so that neither way of running it copies the state taken aside.
    auto digest = std::make_shared<std::function<std::uint64_t()>>(probe_.DigestOfNow());
    auto run = [digest] { return (*digest)(); };
    std::future<std::uint64_t> later;
    try {
      later = std::async(std::launch::async, run);
    } catch (const std::system_error&) {  // no thread to be had: worked out when it is needed
      later = std::async(std::launch::deferred, run);
    }
    // Kept by index because the events vector may move as it grows.
    pendingDigests_.push_back({script_.events.size() - 1, std::move(later)});
    // Add has just set this for the check itself; without the reset each check would bring on the
    // next.
    inputSinceCheck_ = false;
  }
}

ReplayScript RecordingBackend::Finish() {
  // Waits for digests still being computed and runs deferred ones here. A future gives its value
  // only once, so the list is emptied to let Finish be called again.
  for (PendingDigest& pending : pendingDigests_) script_.events[pending.event].digest = pending.digest.get();
  pendingDigests_.clear();
  // The end frame and digest go into a copy, so script_ stays open for further frames. The digest
  // is of the state at this call.
  ReplayScript done = script_;
  done.endFrame = framesRun_;
  done.endDigest = probe_.Digest();
  return done;
}

}  // namespace engine
