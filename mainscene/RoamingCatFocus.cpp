/*
 * Hands the game manager's roaming cats to PerRoamingCat every update, with callbacks that read a
 * target's cat, build a holder object for a new cat and destroy the holder of one that left.
 */
#include "mainscene/RoamingCatFocus.h"

#include "core/Cat.h"
#include "core/GameManager.h"
#include "mainscene/CatFocusTarget.h"
#include "platform/Engine.h"
#include "platform/ui/FocusOutline.h"
#include "platform/ui/RectTransform.h"

void RoamingCatFocus::Update() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  engine::Engine& e = gameObject().engine();
  auto catOf = [](const engine::Ref<CatFocusTarget>& target) { return target ? target->cat.get() : nullptr; };
  auto make = [&](Cat& cat) {
    engine::GameObject& holder = e.CreateGameObject("CatFocus " + cat.gameObject().name, &gameObject());
    holder.AddComponent<engine::ui::RectTransform>();
    auto& target = holder.AddComponent<CatFocusTarget>();
    target.cat = cat;
    target.transition = engine::ui::Transition::None;
    target.FollowCat();
    engine::ui::FocusOutline::AddTo(holder, focusFrame);
    return engine::Ref<CatFocusTarget>(target);
  };
  auto drop = [&](engine::Ref<CatFocusTarget>& target) {
    // Keep also drops targets that are already gone, so the reference is tested before its object
    // is reached.
    if (target) e.Destroy(target->gameObject());
  };
  targets_.Keep(*gm, catOf, make, drop);
}

void RoamingCatFocus::VisitRefs(engine::RefVisitor& v) {
  v(targets_.items());
}
