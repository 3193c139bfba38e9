/*
 * Plays the game as a restless random player, producing input events and frame times for one frame
 * at a time. When the last action is due to be over, Next rolls for a new one, whose method files
 * its events under present and future frames in pending_ or its frame times in pendingDt_, and
 * returns how many frames it spans. Next then hands out and erases what is filed for the frame
 * asked for, so it has to be called for each frame in rising order. The choices are drawn from
 * dice_, so adding, removing or moving a draw changes what a given seed plays.
 */
#include "app/RandomInput.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/input/ControlPath.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputActionMap.h"
#include "platform/input/PlayerInput.h"
#include "platform/physics/Collider2D.h"
#include "platform/replay/ReferenceFrame.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace {

using engine::ReplayEvent;
using engine::Vector2;
using Kind = ReplayEvent::Kind;

constexpr float kWidth = engine::ReplayScript::kReferenceWidth;
constexpr float kHeight = engine::ReplayScript::kReferenceHeight;

// Whole reference pixels: what is played is exactly what the script says.
Vector2 Rounded(Vector2 p) { return {std::round(p.x), std::round(p.y)}; }

// The far edges count as on screen, so x equal to kWidth passes.
bool OnScreen(Vector2 p) { return p.x >= 0 && p.x <= kWidth && p.y >= 0 && p.y <= kHeight; }

// Keys every scene may read: closing, focus moves, confirming.
const std::vector<std::string> kCommonKeys = {"escape", "tab", "up", "down", "left", "right", "enter", "space"};
// Keys nothing is bound to (until a player rebinds one).
const std::vector<std::string> kOtherKeys = {"a", "q", "z", "1", "left shift", "backspace", "f1", "delete"};

}  // namespace

// SplitMix64: the state moves on by a fixed odd step, and the shifts and multiplications scramble
// a copy of it. Unsigned wraparound is part of the method, and any seed will do, 0 included.
std::uint64_t Dice::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// The upper end is left out: Below(0, 4) gives 0 to 3. An empty or reversed range answers `low`
// without using up a draw.
int Dice::Below(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(high - low);
  return low + static_cast<int>(Next() % span);
}

// The shift keeps 53 bits, which a double holds exactly. Dividing by 2^53 - 1 lets the fraction
// reach 1, so both ends can come up.
float Dice::Between(float low, float high) {
  const double unit = static_cast<double>(Next() >> 11) / static_cast<double>((1ull << 53) - 1);
  return static_cast<float>(low + (high - low) * unit);
}

// Dividing by 2^53 keeps the fraction below 1, so Chance(1) is always true and Chance(0) never.
bool Dice::Chance(double p) { return static_cast<double>(Next() >> 11) / static_cast<double>(1ull << 53) < p; }

RandomInput::RandomInput(std::uint64_t seed) : dice_(seed ^ 0x5eed5eed5eed5eedull) {}

// Events of one frame keep the order they were added in. The reference points into that frame's
// vector, so fill the event in before adding another, which may move it.
ReplayEvent& RandomInput::Add(std::int64_t frame, Kind kind) {
  std::vector<ReplayEvent>& list = pending_[frame];
  list.push_back(ReplayEvent{});
  list.back().frame = frame;
  list.back().kind = kind;
  return list.back();
}

RandomInput::Frame RandomInput::Next(engine::Engine& engine, std::int64_t frame) {
  // A new scene is new ground: its controls are all worth a try again.
  if (engine.ActiveSceneBuildIndex() != scene_) {
    scene_ = engine.ActiveSceneBuildIndex();
    pressed_.clear();
  }
  if (frame >= nextAction_) {
    // What a hasty player does next, by how often each comes up.
    const int roll = dice_.Below(0, 100);
    // Counts the frames the action spans, this one included. With a length of 10 the next action
    // usually starts 10 to 21 frames on, or, in 15 cases of 100, 1 to 10 frames on and so possibly
    // overlapping. The methods return at least 1, which keeps nextAction_ ahead of `frame`.
    int length = 1;
    // The limits are cumulative: a roll of 30 to 43 taps a collider, 14 in 100, and 99 alone moves
    // the clock. Changing one limit alters the shares on both sides of it.
    if (roll < 30) length = TapControl(engine, frame);
    else if (roll < 44) length = TapCollider(engine, frame);
    else if (roll < 56) length = Drag(engine, frame);
    else if (roll < 62) length = TapAnywhere(frame);
    else if (roll < 74) length = PressKey(engine, frame);
    else if (roll < 88) length = Wait(frame);
    else if (roll < 91) length = LeaveTheApp(frame);
    else if (roll < 95) length = Sweep(frame);
    else if (roll < 98) length = Scroll(engine, frame);
    else if (roll < 99) length = Type(frame);
    else length = MoveClock(frame);
    // Mostly one thing after another, now and then the next before the last is done.
    nextAction_ = dice_.Chance(0.15) ? frame + dice_.Below(1, length + 1) : frame + length + dice_.Below(0, 12);
  }
  Frame out;
  // Looked up after the action is chosen, so that its first events go out in this same frame.
  if (auto it = pending_.find(frame); it != pending_.end()) {
    out.events = std::move(it->second);
    pending_.erase(it);
  }
  if (auto it = pendingDt_.find(frame); it != pendingDt_.end()) {
    out.dt = it->second;
    pendingDt_.erase(it);
  }
  return out;
}

std::vector<RandomInput::Target> RandomInput::Controls(engine::Engine& engine) {
  std::vector<Target> out;
  for (engine::ui::Selectable* s : engine.FindObjectsOfType<engine::ui::Selectable>()) {
    if (!s->IsInteractable()) continue;
    auto* rt = s->gameObject().GetComponent<engine::ui::RectTransform>();
    engine::ui::Canvas* canvas = rt ? rt->rootCanvas() : nullptr;
    // Also skips a control without a RectTransform, for which `canvas` was left null.
    if (!canvas) continue;
    const engine::Rect r = rt->canvasRect();
    const Vector2 low = engine::ReferenceFrame::FromScreen(canvas->CanvasToScreenPoint({r.x, r.y}));
    const Vector2 high = engine::ReferenceFrame::FromScreen(canvas->CanvasToScreenPoint({r.x + r.width, r.y + r.height}));
    // Corners (100, 200) and (300, 260) give the centre (200, 230) and, below, the size 200 by 60.
    // Taking absolute values there keeps the size positive if an axis flips on the way to the
    // screen.
    const Vector2 centre{(low.x + high.x) / 2, (low.y + high.y) / 2};
    if (!OnScreen(centre)) continue;
    // A quit button ends the run; it gets pressed, but seldom.
    if (s->gameObject().name.find("Quit") != std::string::npos && !dice_.Chance(0.05)) continue;
    out.push_back({centre, {std::abs(high.x - low.x), std::abs(high.y - low.y)}, false, s->gameObject().name});
  }
  return out;
}

std::vector<RandomInput::Target> RandomInput::Colliders(engine::Engine& engine) {
  std::vector<Target> out;
  engine::Camera* camera = engine::Camera::main();
  // An empty list is a normal answer; TapCollider and Drag fall back to other points.
  if (!camera) return out;
  for (engine::Collider2D* c : engine.FindEnabledObjectsOfType<engine::Collider2D>()) {
    const engine::Bounds b = c->bounds();
    const Vector2 centre = engine::ReferenceFrame::FromScreen(camera->WorldToScreenPoint(b.center).xy());
    const Vector2 corner = engine::ReferenceFrame::FromScreen(camera->WorldToScreenPoint(b.max()).xy());
    if (!OnScreen(centre)) continue;
    // The size is twice the distance from centre to corner: a centre at x 500 and a corner at x
    // 540 make it 80 wide.
    out.push_back({centre, {2 * std::abs(corner.x - centre.x), 2 * std::abs(corner.y - centre.y)},
                   c->gameObject().tag == "ValidDrop", c->gameObject().name});
  }
  return out;
}

// Lists the common keys, then the control of each keyboard binding in the current player's
// actions. Duplicates stay in, so a key that is bound as well as common, or bound twice, is picked
// more often.
std::vector<std::string> RandomInput::Keys(engine::Engine&) {
  std::vector<std::string> keys = kCommonKeys;
  if (engine::input::PlayerInput* player = engine::input::PlayerInput::current(); player && player->actions)
    for (const auto& map : player->actions->actionMaps())
      for (const auto& action : map->actions())
        for (const engine::input::InputBinding& binding : action->bindings())
          if (auto path = engine::input::ControlPath::Parse(binding.effectivePath()); path && path->device == "Keyboard")
            keys.push_back(path->control);
  return keys;
}

Vector2 RandomInput::OnTarget(const Target& t) {
  if (dice_.Chance(0.6)) return Rounded(t.point);
  // Anywhere on it, edges included: sliders take the point as their value.
  return Rounded({t.point.x + dice_.Between(-0.5f, 0.5f) * t.size.x, t.point.y + dice_.Between(-0.5f, 0.5f) * t.size.y});
}

Vector2 RandomInput::AnyPoint() {
  // Now and then a little outside the picture, as a pointer at the window's edge.
  if (dice_.Chance(0.05)) return Rounded({dice_.Between(-20, kWidth + 20), dice_.Between(-20, kHeight + 20)});
  return Rounded({dice_.Between(0, kWidth), dice_.Between(0, kHeight)});
}

// Files a press and its release and returns the frames they span. A mouse press at frame 100 with
// a hold of 3 moves at 100, goes down at 101 and up at 104, a span of 5. A touch needs no move
// first and so spans one frame less.
int RandomInput::Press(Vector2 point, std::int64_t at, bool touch) {
  // Most taps are quick; some are held, as a player who hesitates.
  const int hold = dice_.Chance(0.8) ? dice_.Below(0, 4) : dice_.Below(4, 90);
  if (touch) {
    // Ids go round 0, 1, 2, so a touch that starts while the previous one is still held counts as
    // another finger.
    const int id = nextTouchId_++ % 3;
    ReplayEvent& begin = Add(at, Kind::TouchBegin);
    begin.touchId = id;
    begin.point = point;
    ReplayEvent& end = Add(at + hold, Kind::TouchEnd);
    end.touchId = id;
    end.point = point;
    return hold + 1;
  }
  Add(at, Kind::MouseMove).point = point;
  Add(at + 1, Kind::MouseDown).point = point;
  Add(at + 1 + hold, Kind::MouseUp).point = point;
  return hold + 2;
}

// Draws a line from `from` to `to` over 2 to 59 steps, then releases one frame after the last
// step. With the press frame that makes steps + 2 frames.
int RandomInput::Stroke(Vector2 from, Vector2 to, std::int64_t at, bool touch) {
  const int steps = dice_.Below(2, 60);
  const int id = nextTouchId_++ % 3;
  auto point = [&](Kind kind, std::int64_t frame, Vector2 p) {
    ReplayEvent& e = Add(frame, kind);
    e.point = p;
    e.touchId = id;
  };
  // Same frame as the press, but added first, so the pointer is in place before the button goes
  // down.
  if (!touch) point(Kind::MouseMove, at, from);
  point(touch ? Kind::TouchBegin : Kind::MouseDown, at, from);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    // Each step strays up to 3 pixels from the line: halfway from x 100 to x 300 it lands between
    // 197 and 203. The release uses `to` itself, so the drop point is not blurred.
    const Vector2 p = Rounded({from.x + (to.x - from.x) * t + dice_.Between(-3, 3), from.y + (to.y - from.y) * t + dice_.Between(-3, 3)});
    point(touch ? Kind::TouchMove : Kind::MouseMove, at + i, p);
  }
  // Let go where it ended, or, now and then, the finger is taken by the system.
  const Kind release = touch ? (dice_.Chance(0.1) ? Kind::TouchCancel : Kind::TouchEnd) : Kind::MouseUp;
  point(release, at + steps + 1, to);
  return steps + 2;
}

// Picks a control at random, favouring those pressed least in this scene, and counts the pick. The
// list must not be empty, and it must outlive the returned reference. Counts go by name, so
// controls with the same name share one.
const RandomInput::Target& RandomInput::Novel(const std::vector<Target>& controls) {
  std::vector<double> weights;
  double total = 0;
  for (const Target& t : controls) {
    const double n = pressed_[t.name];
    // The weight falls with the square: 1 for a control never pressed, 1/4 after one press, 1/9
    // after two.
    total += weights.emplace_back(1.0 / ((1 + n) * (1 + n)));
  }
  // With weights 0.25 and 1, a roll of 0.2 picks the first, and a roll of 1 passes it, leaving
  // 0.75, and picks the second. The loop stops at the last control, so a roll equal to the total,
  // or rounding, cannot run past the end.
  double roll = dice_.Between(0, 1) * total;
  std::size_t i = 0;
  while (i + 1 < controls.size() && roll >= weights[i]) roll -= weights[i++];
  ++pressed_[controls[i].name];
  return controls[i];
}

int RandomInput::TapControl(engine::Engine& engine, std::int64_t at) {
  const std::vector<Target> controls = Controls(engine);
  if (controls.empty()) return TapAnywhere(at);
  return Press(OnTarget(Novel(controls)), at, dice_.Chance(0.25));
}

int RandomInput::TapCollider(engine::Engine& engine, std::int64_t at) {
  const std::vector<Target> colliders = Colliders(engine);
  if (colliders.empty()) return TapAnywhere(at);
  return Press(OnTarget(dice_.Pick(colliders)), at, dice_.Chance(0.25));
}

int RandomInput::TapAnywhere(std::int64_t at) { return Press(AnyPoint(), at, dice_.Chance(0.25)); }

int RandomInput::Drag(engine::Engine& engine, std::int64_t at) {
  const bool touch = dice_.Chance(0.3);
  const std::vector<Target> colliders = Colliders(engine);
  if (colliders.empty() || dice_.Chance(0.2)) {
    // A control dragged across (a slider's handle, a list scrolled) or a swipe anywhere.
    const std::vector<Target> controls = Controls(engine);
    // The start is any point when there are no controls, and in 3 cases of 10 even when there are.
    const Vector2 from = controls.empty() || dice_.Chance(0.3) ? AnyPoint() : OnTarget(dice_.Pick(controls));
    return Stroke(from, AnyPoint(), at, touch);
  }
  // Something picked up (a food) and let go on what takes drops (the cat), on another
  // collider, or anywhere.
  const Target& item = dice_.Pick(colliders);
  std::vector<Target> zones;
  for (const Target& t : colliders)
    if (t.dropZone) zones.push_back(t);
  // The fallback target, replaced below more often than not. With drop zones about 60 in 100 drags
  // end on a zone, 20 on some collider and 20 here; without zones it is half and half.
  Vector2 to = AnyPoint();
  if (!zones.empty() && dice_.Chance(0.6)) to = OnTarget(dice_.Pick(zones));
  else if (dice_.Chance(0.5)) to = OnTarget(dice_.Pick(colliders));
  return Stroke(OnTarget(item), to, at, touch);
}

int RandomInput::PressKey(engine::Engine& engine, std::int64_t at) {
  const std::string key = dice_.Chance(0.1) ? dice_.Pick(kOtherKeys) : dice_.Pick(Keys(engine));
  const int hold = dice_.Chance(0.85) ? dice_.Below(0, 4) : dice_.Below(4, 120);
  // A hold of 0 puts both events in one frame, where their order still makes it a press and then a
  // release.
  Add(at, Kind::KeyDown).text = key;
  Add(at + hold, Kind::KeyUp).text = key;
  // A held key or a fast repeat of the same.
  if (dice_.Chance(0.15)) {
    Add(at + hold + 1, Kind::KeyDown).text = key;
    Add(at + hold + 2, Kind::KeyUp).text = key;
    return hold + 3;
  }
  return hold + 1;
}

int RandomInput::Wait(std::int64_t at) {
  // Waiting adds no events. The first three cases just let frames pass; the last two also set
  // frame times. An action that starts early can fall inside those frames and is then played at
  // their pace.
  const int kind = dice_.Below(0, 100);
  if (kind < 50) return dice_.Below(1, 30);      // a moment
  if (kind < 78) return dice_.Below(30, 600);    // seconds
  if (kind < 88) return dice_.Below(600, 3600);  // up to a minute, frame by frame
  if (kind < 96) {
    // Minutes of game time in long frames, as a slow or stalled device gives them.
    const std::vector<float> times = {0.1f, 0.25f, 0.5f, 1.0f};
    const float dt = dice_.Pick(times);
    const int frames = dice_.Below(20, 300);
    // One frame time serves for the whole stretch: 200 frames of 0.5 seconds pass 100 seconds of
    // game time.
    for (int i = 0; i < frames; ++i) pendingDt_[at + i] = dt;
    return frames;
  }
  // Uneven frame times.
  const int frames = dice_.Below(1, 120);
  for (int i = 0; i < frames; ++i) pendingDt_[at + i] = dice_.Between(0.001f, 0.2f);
  return frames;
}

// Files the leaving and the return together, so the app is always scheduled to come back, 1 to 239
// frames later.
int RandomInput::LeaveTheApp(std::int64_t at) {
  const bool pause = dice_.Chance(0.5);
  const int away = dice_.Below(1, 240);
  ReplayEvent& leave = Add(at, pause ? Kind::Pause : Kind::Focus);
  leave.flag = pause;  // pause 1, or focus 0
  ReplayEvent& back = Add(at + away, pause ? Kind::Pause : Kind::Focus);
  back.flag = !pause;
  return away + 1;
}

// Moves the pointer in a straight line with no button pressed. Counting from 0 to `steps` puts
// events on both end points, hence steps + 1 frames.
int RandomInput::Sweep(std::int64_t at) {
  const Vector2 from = AnyPoint(), to = AnyPoint();
  const int steps = dice_.Below(2, 60);
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    Add(at + i, Kind::MouseMove).point = Rounded({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  return steps + 1;
}

int RandomInput::Scroll(engine::Engine& engine, std::int64_t at) {
  const std::vector<Target> controls = Controls(engine);
  // The pointer goes to its place one frame before the first wheel event. Up to 7 wheel events
  // follow, one a frame, all in the same direction.
  Add(at, Kind::MouseMove).point = controls.empty() ? AnyPoint() : OnTarget(dice_.Pick(controls));
  const int notches = dice_.Below(1, 8);
  const float direction = dice_.Chance(0.5) ? 1.0f : -1.0f;
  for (int i = 1; i <= notches; ++i) Add(at + i, Kind::Wheel).wheel = {0, direction * static_cast<float>(dice_.Below(1, 4))};
  return notches + 1;
}

int RandomInput::Type(std::int64_t at) {
  // Besides plain letters: a name, symbols, blanks alone, a character of two bytes in UTF-8, and
  // digits.
  const std::vector<std::string> texts = {"a", "Mochi", "#%", "  ", "\xc3\xa9", "12"};
  Add(at, Kind::Text).text = dice_.Pick(texts);
  return 1;
}

int RandomInput::MoveClock(std::int64_t at) {
  // The device's clock set forward (a day away, a time zone) or back, by whole seconds.
  const std::vector<double> moves = {-3600, -60, 90, 3600, 8 * 3600, 26 * 3600, 7 * 24 * 3600};
  engine::LocalDateTime now = engine::Clock::Now().AddSeconds(dice_.Pick(moves));
  // Drops the fraction of a second that the current time brings with it, since the moves
  // themselves are whole seconds.
  now.ticks -= now.ticks % engine::LocalDateTime::TicksPerSecond;
  Add(at, Kind::Clock).clock = now;
  return 1;
}
