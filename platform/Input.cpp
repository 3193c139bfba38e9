/*
 * Keeps the input as held state plus the edges gathered since BeginFrame, which has to run before
 * a frame's setters or it would wipe their edges. The button and key setters compare with the held
 * state, record an edge only on a real change and then tell the observer. Game code reads through
 * the current engine's Input, where a closed gate hides everything but the pointer position.
 */
#include "platform/Input.h"

#include "platform/Engine.h"

namespace engine {

namespace {
const Input& In() { return Engine::Current().input(); }
}  // namespace

bool Input::GetMouseButtonDown(int b) { return In().MouseDown(b); }
bool Input::GetMouseButton(int b) { return In().MouseHeld(b); }
bool Input::GetMouseButtonUp(int b) { return In().MouseUp(b); }
Vector3 Input::mousePosition() { return Vector3(In().Mouse()); }
int Input::touchCount() { return static_cast<int>(In().Touches().size()); }
Touch Input::GetTouch(int i) {
  // A closed gate gives an empty list, so any index then yields a default Touch. Its phase is
  // Began, so touchCount has to be asked first.
  auto& t = In().Touches();
  return (i >= 0 && i < static_cast<int>(t.size())) ? t[i] : Touch{};
}
bool Input::GetKeyDown(const std::string& k) { return In().KeyDown(k); }
bool Input::GetKey(const std::string& k) { return In().KeyHeld(k); }
bool Input::GetKeyUp(const std::string& k) { return In().KeyUp(k); }
std::string Input::inputString() { return In().Text(); }
Vector2 Input::mouseScrollDelta() { return In().Scroll(); }
InputGate::Hold Input::CloseGate() { return Engine::Current().input().gate().Close(); }

void Input::BeginFrame() {
  // Held buttons, keys and axes stay, and so do the touches, until SetTouches replaces them.
  for (int b = 0; b < 3; ++b) down_[b] = up_[b] = false;
  keysDown_.clear();
  keyPresses_.clear();
  keysUp_.clear();
  padDown_.clear();
  padUp_.clear();
  padPresses_.clear();
  text_.clear();
  scroll_ = {};
}

void Input::SetMousePosition(Vector2 screen) {
  // Compared before mouse_ is overwritten, so a repeated position is not reported.
  if (observer_ && !(screen == mouse_)) observer_->OnMouseMoved(screen);
  mouse_ = screen;
}

void Input::SetMouseButton(int b, bool down) {
  if (b < 0 || b >= 3 || held_[b] == down) return;
  // A press and a release within one frame leave both edges set, although held_ is false again by
  // then.
  held_[b] = down;
  (down ? down_[b] : up_[b]) = true;
  if (observer_) observer_->OnMouseButton(b, down, mouse_);
}

void Input::SetKey(const std::string& k, bool down) {
  bool changed = false;
  if (down) {
    // The insert fails for a key already held, so a repeated key-down adds no second press.
    if (keysHeld_.insert(k).second) {
      keysDown_.insert(k);
      keyPresses_.push_back(k);
      changed = true;
    }
  } else if (keysHeld_.erase(k)) {
    keysUp_.insert(k);
    changed = true;
  }
  if (changed && observer_) observer_->OnKey(k, down);
}

void Input::AddText(const std::string& text) {
  if (text.empty()) return;
  text_ += text;
  if (observer_) observer_->OnText(text);
}

void Input::AddScroll(Vector2 steps) {
  if (steps.x == 0 && steps.y == 0) return;
  scroll_ = scroll_ + steps;
  if (observer_) observer_->OnScroll(steps);
}

// Returns whether the state changed and leaves the observer to the caller. Presses derived from
// the stick are therefore not reported; the observer gets the axis they follow from.
bool Input::PadButtonState(const std::string& b, bool down) {
  if (down) {
    if (!padHeld_.insert(b).second) return false;
    padDown_.insert(b);
    padPresses_.push_back(b);
    return true;
  }
  if (!padHeld_.erase(b)) return false;
  padUp_.insert(b);
  return true;
}

void Input::SetPadButton(const std::string& b, bool down) {
  if (b.empty()) return;
  if (PadButtonState(b, down) && observer_) observer_->OnPadButton(b, down);
}

float Input::PadAxis(const std::string& axis) const {
  if (Gated()) return 0;
  auto it = padAxes_.find(axis);
  return it == padAxes_.end() ? 0 : it->second;
}

void Input::SetPadAxis(const std::string& axis, float value) {
  if (axis.empty() || value != value) return;  // a NaN moves nothing
  value = value < -1 ? -1 : (value > 1 ? 1 : value);
  auto known = padAxes_.find(axis);
  // An axis not seen before counts as 0, so a first value of 0 is neither stored nor reported.
  if ((known == padAxes_.end() ? 0.0f : known->second) == value) return;
  padAxes_[axis] = value;
  if (observer_) observer_->OnPadAxis(axis, value);
  if (axis != "leftx" && axis != "lefty") return;
  // The stick as buttons, with a gap between press and release so a wobble near the edge
  // does not press twice.
  for (int sign : {-1, 1}) {
    const std::string button = axis + (sign < 0 ? "-" : "+");
    // For "leftx" at -0.6, along is 0.6 for "leftx-", which is pressed, and -0.6 for "leftx+",
    // which is released. Back at -0.4, "leftx-" keeps its state, as 0.4 lies between the two
    // limits.
    float along = value * static_cast<float>(sign);
    if (along >= kStickPress) PadButtonState(button, true);
    else if (along <= kStickRelease) PadButtonState(button, false);
  }
}

void Input::ReleasePad() {
  // Iterates over a copy, because SetPadButton erases from padHeld_.
  for (const std::string& b : std::set<std::string>(padHeld_)) {
    // The stick's buttons are left to the axis loop below: centring the axis makes along 0, which
    // releases them without a button report.
    bool stick = b.size() > 1 && (b.back() == '-' || b.back() == '+');
    if (stick) continue;
    SetPadButton(b, false);
  }
  for (const auto& [axis, value] : std::map<std::string, float>(padAxes_))
    if (value != 0) SetPadAxis(axis, 0);
}

bool Input::AnyPressThisFrame() const {
  if (Gated()) return false;
  // Only edges count, so a button held since an earlier frame does not; a stick pushed past its
  // limit does, through padDown_.
  if (down_[0] || down_[1] || down_[2] || !keysDown_.empty() || !padDown_.empty()) return true;
  for (const Touch& t : touches_)
    if (t.phase == TouchPhase::Began) return true;
  return false;
}

bool Input::AnyReleaseThisFrame() const {
  if (Gated()) return false;
  if (up_[0] || up_[1] || up_[2] || !keysUp_.empty() || !padUp_.empty()) return true;
  for (const Touch& t : touches_)
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return true;
  return false;
}

}  // namespace engine
