/*
 * Seats a copy of the selected cat and keeps its mood in step with the thought bubble's animation.
 * Start makes the copy and stores it in `cat`; Update then compares the bubble's state name with
 * the last one seen and passes a change to ShowMood, which sets the copy's animator flags. When
 * Start finds no cat, `cat` stays empty and Update does nothing.
 */
#include "content/feeding/FeedingCatStand.h"

#include "core/GameManager.h"
#include "core/CatAI.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

void FeedingCatStand::Start() {
  GameManager* gm = GameManager::Instance();
  engine::GameObject* seated = gm ? gm->CopySelectedCatForMinigame(feet) : nullptr;
  if (!seated) {
    // Nobody sits on the cushion: nobody dreams of a food, and no food is taken.
    if (engine::Animator* thought = bubble.get()) thought->gameObject().SetActive(false);
    if (engine::GameObject* target = dropTarget.get()) target->SetActive(false);
    return;
  }
  engine::Engine& engine = engine::Engine::Current();
  engine::GameObject& copy = *seated;
  copy.transform().localScale = {scale, scale, 1};
  // The drop target is the area around the cat; the copy's own body must not catch foods.
  for (auto& c : copy.components())
    if (auto* collider = dynamic_cast<engine::Collider2D*>(c.get())) engine.Destroy(*collider);
  if (auto* sprite = copy.GetComponent<engine::SpriteRenderer>()) sprite->flipX = false;
  cat = copy;
  // Has to follow the assignment above, since ShowMood reaches the animator through `cat`.
  ShowMood(false, false);
}

void FeedingCatStand::ShowMood(bool happy, bool angry) {
  engine::Animator* animator = cat ? cat->GetComponent<engine::Animator>() : nullptr;
  if (!animator) return;
  animator->SetBool("IsSelected", true);
  animator->SetBool("IsHappy", happy);
  animator->SetBool("IsAngry", angry);
}

void FeedingCatStand::Update() {
  engine::Animator* expressions = bubble.get();
  if (!expressions || !cat) return;
  const std::string& state = expressions->CurrentStateName();
  // The flags are written only when the state changes, not on each frame.
  if (state == shownState_) return;
  shownState_ = state;
  // rfind with position 0 tests for a prefix, so the ending of the state's name does not matter; a
  // state with neither prefix clears both flags and leaves the cat attentive.
  ShowMood(state.rfind("food_eat_", 0) == 0, state.rfind("food_wrong_", 0) == 0);
}

void FeedingCatStand::VisitRefs(engine::RefVisitor& v) {
  v(bubble);
  v(dropTarget);
  v(cat);
}
