/*
 * Fills a new MenuArt and returns it as shared const, so its holders share one set of pictures and
 * can't change it through that pointer.
 */
#include "content/menu/MenuArt.h"

std::shared_ptr<const MenuArt> MenuArt::Load(const std::string& dir) {
  auto art = std::make_shared<MenuArt>();
  // With `dir` as "content", the panel is read from "content/art/ui/panel.svg". LoadButtonFaces
  // gets the bare `dir` instead.
  auto load = [&](const std::string& name) { return engine::Sprite::Load(dir + "/art/" + name); };
  art->panel = load("ui/panel.svg");
  art->button = load("ui/button.svg");
  art->buttonPressed = load("ui/button_pressed.svg");
  art->ring = load("ui/ring.svg");
  art->closeIcon = load("ui/icon_close.svg");
  art->tabIdle = load("menu/tab_idle.svg");
  art->tabHover = load("menu/tab_hover.svg");
  art->tabActive = load("menu/tab_active.svg");
  art->keyCap = load("menu/key_cap.svg");
  art->sunbeam = load("menu/sunbeam.svg");
  art->mote = load("menu/mote.svg");
  art->pawBadge = load("menu/paw_badge.svg");
  art->veil = load("menu/veil.svg");
  art->focusFrame = load("menu/focus_frame.svg");
  art->background = load("background/main.svg");
  art->loafSitting = load("sitting/loafCat.svg");
  art->komiSitting = load("sitting/komiCat.svg");
  art->momoSitting = load("sitting/momoCat.svg");
  art->sliderHandle = load("ui/slider_handle.svg");
  // The slider borrows the bar pictures for its track and fill, so redrawing those files changes
  // the sliders too.
  art->sliderTrack = load("ui/bar_track.svg");
  art->sliderFill = load("ui/bar_fill_food.svg");
  art->dropdownArrow = load("ui/dropdown_arrow.svg");
  art->buttonFaces = LoadButtonFaces(dir);
  return art;
}
