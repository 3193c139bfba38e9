#pragma once
#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "content/ui/ButtonFaces.h"

// The pictures of the main menu and the settings page (content/art/menu, made by
// make_menu_art.py, and a few shared interface pictures).
struct MenuArt {
  engine::SpriteRef panel, button, buttonPressed, ring, tabIdle, tabHover, tabActive, keyCap, closeIcon;
  engine::SpriteRef sunbeam, mote, pawBadge, veil, focusFrame, background;
  engine::SpriteRef loafSitting, komiSitting, momoSitting;
  engine::SpriteRef sliderHandle, sliderTrack, sliderFill, dropdownArrow;
  ButtonFaceTable buttonFaces;  // each face's hover and pressed pictures

  static std::shared_ptr<const MenuArt> Load(const std::string& contentDir);
};
