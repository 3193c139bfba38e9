#pragma once
#include <optional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/render/Sprite.h"

namespace MenuAsset {

class TabButton;

// A row of tab buttons: selecting one shows its page and hides the page of the one
// selected before; the backgrounds show which tab is idle, hovered or active.
class TabGroup : public engine::Behaviour<TabGroup> {
 public:
  engine::SpriteRef tabIdle;
  engine::SpriteRef tabHover;
  engine::SpriteRef tabActive;
  engine::Ref<TabButton> initialActiveTab;
  // Created at the first subscription.
  std::optional<std::vector<engine::Ref<TabButton>>> tabButtons;
  engine::Ref<TabButton> selectedTab;

  void Subscribe(TabButton* button);
  void OnTabEnter(TabButton* button);
  void OnTabExit(TabButton* button);
  void OnTabSelected(TabButton* button);
  void ResetTabs();

  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override;
};

}  // namespace MenuAsset
