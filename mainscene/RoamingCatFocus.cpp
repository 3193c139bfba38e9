#include "mainscene/RoamingCatFocus.h"

#include <algorithm>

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
  // A target whose cat left the room (stored, rehomed) goes with it.
  std::erase_if(targets_, [&](engine::Ref<CatFocusTarget>& target) {
    if (!target) return true;
    bool roams = target->cat && std::any_of(gm->activeCats.begin(), gm->activeCats.end(), [&](auto& go) {
                   return go && go.get() == &target->cat->gameObject();
                 });
    if (!roams) e.Destroy(target->gameObject());
    return !roams;
  });
  for (auto& go : gm->activeCats) {
    Cat* cat = go ? go->GetComponent<Cat>() : nullptr;
    if (!cat) continue;
    bool known = std::any_of(targets_.begin(), targets_.end(), [&](auto& t) { return t->cat.get() == cat; });
    if (known) continue;
    engine::GameObject& holder = e.CreateGameObject("CatFocus " + go->name, &gameObject());
    holder.AddComponent<engine::ui::RectTransform>();
    auto& target = holder.AddComponent<CatFocusTarget>();
    target.cat = *cat;
    target.transition = engine::ui::Transition::None;
    target.FollowCat();
    engine::ui::FocusOutline::AddTo(holder, focusFrame);
    targets_.emplace_back(target);
  }
}

void RoamingCatFocus::VisitRefs(engine::RefVisitor& v) {
  for (auto& target : targets_) v(target);
}
