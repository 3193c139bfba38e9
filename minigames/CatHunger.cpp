/*
 * Runs a fullness value between 0 and its maximum, which Update lowers on a timer and FeedCat
 * raises. Both announce a change through hungerChanged, then pass its effect to the relationship.
 * Update also picks the sprite every frame, so feeding needs no redraw of its own.
 */
#include "minigames/CatHunger.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "minigames/CatRelationship.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/SpriteRenderer.h"

bool Approximately(float a, float b) {
  float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
  return std::fabs(b - a) < tolerance;
}

void CatHunger::Awake() {
  timeElapsedSinceHungerGrowth = 0;
  _currentCatFullness = 0;
  spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void CatHunger::Update() {
  timeElapsedSinceHungerGrowth += engine::Time::deltaTime();
  if (timeElapsedSinceHungerGrowth >= timeTillHungerGrows) {
    engine::Log::Info("Cat growing hungry!");
    // Time beyond the interval is dropped, so one long frame causes a single hunger step.
    timeElapsedSinceHungerGrowth = 0;
    // The inner max keeps the upper bound from falling below 0, which clamp requires. With 5 left
    // and a hungerAmount of 10, the result is 0.
    _currentCatFullness = std::clamp(_currentCatFullness - hungerAmount, 0.0f, std::max(0.0f, maxCatFullness));
    hungerChanged.Invoke();
    // An empty cat loses relationship again at each further hunger step.
    if (Approximately(_currentCatFullness, 0) && relations) relations->DecreaseRelations();
  }
  if (!spriteRenderer) return;
  if (_currentCatFullness < neutralThreshold) spriteRenderer->sprite = hungryCat;
  else if (_currentCatFullness < happyThreshold) spriteRenderer->sprite = neutralCat;
  else spriteRenderer->sprite = happyCat;
}

void CatHunger::FeedCat() {
  // A full cat gains nothing, while feeding at 90 of 100 stops at 100 and still raises the
  // relationship.
  if (Approximately(_currentCatFullness, maxCatFullness)) return;
  engine::Log::Info("Cat fed!");
  _currentCatFullness = std::clamp(_currentCatFullness + feedAmount, 0.0f, std::max(0.0f, maxCatFullness));
  hungerChanged.Invoke();
  if (relations) relations->IncreaseRelations();
}

void CatHunger::VisitRefs(engine::RefVisitor& v) {
  v(relations);
  v(spriteRenderer);
}
