/*
 * Forwards clicks, hovers and submits to the tab group, passing itself, and leaves its page and
 * background alone until Select, Deselect or SetBackgroundSprite is called.
 */
#include "menu/TabButton.h"

#include "menu/TabGroup.h"
#include "platform/ui/Image.h"

namespace MenuAsset {

void TabButton::Awake() {
  // A tab always shows its state on an image of its own object.
  auto* image = gameObject().GetComponent<engine::ui::Image>();
  if (!image) image = &gameObject().AddComponent<engine::ui::Image>();
  background = image;
  // The tab joins the group only once its background is set, because SetBackgroundSprite drops a
  // sprite when there is no image.
  if (tabGroup) tabGroup->Subscribe(this);
}

void TabButton::Select() {
  if (buttonPage) buttonPage->SetActive(true);
  onTabSelected.Invoke();
}

void TabButton::Deselect() {
  if (buttonPage) buttonPage->SetActive(false);
  onTabDeselected.Invoke();
}

void TabButton::SetBackgroundSprite(engine::SpriteRef sprite) {
  if (background) background->sprite = std::move(sprite);
}

void TabButton::OnPointerClick(engine::ui::PointerEventData&) {
  if (tabGroup) tabGroup->OnTabSelected(this);
}

void TabButton::OnPointerEnter(engine::ui::PointerEventData&) {
  if (tabGroup) tabGroup->OnTabEnter(this);
}

void TabButton::OnPointerExit(engine::ui::PointerEventData&) {
  if (tabGroup) tabGroup->OnTabExit(this);
}

// Takes the same path as a click, so keyboard and pointer selection cannot differ.
void TabButton::OnSubmit() {
  if (tabGroup) tabGroup->OnTabSelected(this);
}

void TabButton::VisitRefs(engine::RefVisitor& v) {
  v(buttonPage);
  v(tabGroup);
  v(background);
}

}  // namespace MenuAsset
