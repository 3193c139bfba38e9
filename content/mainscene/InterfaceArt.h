#pragma once
#include <string>

#include "platform/render/Sprite.h"
#include "content/ui/ButtonFaces.h"

// The pictures of the main scene's windows (content/art/ui), loaded once with the content.
struct InterfaceArt {
  engine::SpriteRef panelPopUp, panelBox, panelTray, panelId, panelTutorial, trayTab;
  engine::SpriteRef button, buttonPressed, buttonDisabled, buttonGreen, buttonBlue, buttonRose;
  engine::SpriteRef barTrack, barFood, barFun;
  engine::SpriteRef iconHome, iconDiscover, iconStorage, iconIdCard, iconSettings, iconClose, iconTray;
  engine::SpriteRef iconHelp, iconFood, iconYarn, iconHeart, iconStar, iconRehome;
  engine::SpriteRef focusFrame;  // around the focused button, for a player on the keyboard
  ButtonFaceTable buttonFaces;   // each face's hover and pressed pictures

  // Throws engine::AssetError naming a missing file.
  static InterfaceArt Load(const std::string& contentDir);
};
