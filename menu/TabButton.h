#pragma once
#include "platform/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {
class Image;
}

namespace MenuAsset {

class TabGroup;

// One tab of a tab group, tied to the page it opens. Its object's image shows whether the
// tab is idle, hovered or active. A click, or enter while it has the navigation focus,
// selects it.
class TabButton : public engine::Behaviour<TabButton>,
                  public engine::ui::IPointerClickHandler,
                  public engine::ui::IPointerEnterHandler,
                  public engine::ui::IPointerExitHandler,
                  public engine::ui::ISubmitHandler {
 public:
  engine::Ref<engine::GameObject> buttonPage;
  engine::Ref<TabGroup> tabGroup;
  engine::Ref<engine::ui::Image> background;
  engine::ui::UIEvent<> onTabSelected;
  engine::ui::UIEvent<> onTabDeselected;

  void Select();
  void Deselect();
  void SetBackgroundSprite(engine::SpriteRef sprite);

  void Awake() override;
  void OnPointerClick(engine::ui::PointerEventData& e) override;
  void OnPointerEnter(engine::ui::PointerEventData& e) override;
  void OnPointerExit(engine::ui::PointerEventData& e) override;
  void OnSubmit() override;
  void VisitRefs(engine::RefVisitor& v) override;
};

}  // namespace MenuAsset
