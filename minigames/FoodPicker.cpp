#include "minigames/FoodPicker.h"

#include <algorithm>

#include "core/Layer.h"
#include "minigames/DragController.h"
#include "minigames/Draggable.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/input/InputAction.h"

namespace {
bool Pressed(const engine::input::InputActionReference& action) { return action && action->WasPressedThisFrame(); }
}  // namespace

void FoodPicker::Start() {
  if (ring) ring->SetActive(false);
}

bool FoodPicker::DragInputOpen() const {
  DragController* drag = DragController::Instance();
  if (!drag || !drag->gameObject().activeInHierarchy()) return false;
  // A food the pointer carries, or one still gliding home, is not to be picked meanwhile.
  return !drag->isDragActive;
}

void FoodPicker::Update() {
  if (carried_) {
    Carry();
    return;
  }
  if (foods.empty() || !DragInputOpen()) {
    if (ring) ring->SetActive(false);
    return;
  }
  // Tab walks the foods as it walks a window's controls, Shift+Tab the other way.
  const bool tab = engine::Input::GetKeyDown("tab");
  const bool shift = engine::Input::GetKey("left shift") || engine::Input::GetKey("right shift");
  bool back = Pressed(previous) || Pressed(up) || (tab && shift);
  bool forward = Pressed(next) || Pressed(down) || (tab && !shift);
  bool go = Pressed(confirm);
  if (!back && !forward && !go) {
    if (shown_) ShowRing();
    return;
  }
  if (!shown_) {
    shown_ = true;  // the first key shows which food is picked
  } else if (go) {
    Draggable* food = foods[static_cast<std::size_t>(picked_)].get();
    if (food && dropTarget) {
      carried_ = food;
      carryFrom_ = food->gameObject().transform().position();
      carried_seconds_ = 0;
      food->SetDragging(true);
      food->SetLayer(Layer::ForDragging(true));
      if (ring) ring->SetActive(false);
      return;
    }
  } else {
    Step(forward ? 1 : -1);
  }
  ShowRing();
}

void FoodPicker::Step(int by) {
  int n = static_cast<int>(foods.size());
  picked_ = ((picked_ + by) % n + n) % n;
}

void FoodPicker::Carry() {
  Draggable* food = carried_.get();
  if (!food || !dropTarget) {
    carried_ = nullptr;
    return;
  }
  carried_seconds_ += engine::Time::deltaTime();
  float t = carrySeconds > 0 ? std::clamp(carried_seconds_ / carrySeconds, 0.0f, 1.0f) : 1;
  engine::Vector3 to = dropTarget->transform().position();
  food->gameObject().transform().SetPosition(carryFrom_ + (to - carryFrom_) * t);
  if (t < 1) return;
  // Let go over the cat, as a pointer's drop does: the contact with the drop target decides.
  food->SetDragging(false);
  food->SetLayer(Layer::ForDragging(false));
  carried_ = nullptr;
}

void FoodPicker::ShowRing() {
  if (!ring) return;
  Draggable* food = foods[static_cast<std::size_t>(picked_)].get();
  bool show = food && shown_ && !food->movementDestination;
  if (ring->activeSelf() != show) ring->SetActive(show);
  if (show) ring->transform().SetPosition(food->gameObject().transform().position() + ringOffset);
}

void FoodPicker::VisitRefs(engine::RefVisitor& v) {
  for (auto& food : foods) v(food);
  v(dropTarget);
  v(ring);
  v(carried_);
}
