#include "minigames/Draggable.h"

#include <algorithm>

#include "core/Layer.h"
#include "minigames/FeedingMinigameManager.h"
#include "minigames/Food.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
void SetLayerRecursively(engine::GameObject& go, int layer) {
  go.layer = layer;
  for (engine::GameObject* child : go.transform().children()) SetLayerRecursively(*child, layer);
}

// The engine's vector equality: squared distance below the square of 1e-5.
bool SamePlace(engine::Vector3 a, engine::Vector3 b) {
  engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < 9.9999994e-11f;
}
}  // namespace

void Draggable::Awake() { returnPosition = gameObject().transform().position(); }

void Draggable::SetLayer(int layer) {
  SetLayerRecursively(gameObject(), layer);
  UpdateDrawLift();
}

// Every item of a kind shares one sorting order, and the layer plays no part in drawing, so
// without a lift a carried item would pass under the items created after it.
void Draggable::UpdateDrawLift() {
  const bool moving = _isDragging || movementDestination.has_value();
  if (moving == lifted_) return;
  lifted_ = moving;
  const int change = moving ? carriedOrderLift : -carriedOrderLift;
  for (engine::SpriteRenderer* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
    sprite->sortingOrder += change;
}

void Draggable::FixedUpdate() {
  if (!movementDestination) return;
  if (_isDragging) {
    movementDestination.reset();  // a carried item never glides
    return;
  }
  engine::Transform& t = gameObject().transform();
  engine::Vector3 position = t.position();
  if (SamePlace(position, *movementDestination)) {
    gameObject().layer = Layer::Default;
    movementDestination.reset();
    UpdateDrawLift();
    return;
  }
  const float f = std::clamp(movementTime * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
  t.SetPosition(position + (*movementDestination - position) * f);
}

void Draggable::OnTriggerEnter2D(engine::Collider2D& other) {
  Contact(other);
  UpdateDrawLift();  // a glide has begun
}

void Draggable::Contact(engine::Collider2D& other) {
  if (other.gameObject().tag != validDropTagName) {
    movementDestination = returnPosition;
    return;
  }
  FeedingMinigameManager* manager = FeedingMinigameManager::Instance();
  Food* food = gameObject().GetComponent<Food>();
  if (!manager || !food || !manager->IsTakingFood()) {
    movementDestination = returnPosition;  // nothing here takes it now: home it goes
    return;
  }
  const FoodType type = food->GetFoodType();
  if (manager->CheckValidFood(type)) {
    movementDestination = other.gameObject().transform().position();
    manager->CorrectFoodDelivered(type);
  } else {
    movementDestination = returnPosition;
    manager->IncorrectFoodDelivered(type);
  }
}

void Draggable::VisitRefs(engine::RefVisitor& v) { v(collider); }
