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
  for (int b = 0; b < 3; ++b) down_[b] = up_[b] = false;
  keysDown_.clear();
  keyPresses_.clear();
  keysUp_.clear();
  text_.clear();
  scroll_ = {};
}

void Input::SetMousePosition(Vector2 screen) {
  if (observer_ && !(screen == mouse_)) observer_->OnMouseMoved(screen);
  mouse_ = screen;
}

void Input::SetMouseButton(int b, bool down) {
  if (b < 0 || b >= 3 || held_[b] == down) return;
  held_[b] = down;
  (down ? down_[b] : up_[b]) = true;
  if (observer_) observer_->OnMouseButton(b, down, mouse_);
}

void Input::SetKey(const std::string& k, bool down) {
  bool changed = false;
  if (down) {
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

}  // namespace engine
