#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/BoardTexts.h"
#include "content/GoodbyeTexts.h"
#include "core/CatDexData.h"
#include "content/ui/ButtonFaces.h"
#include "platform/render/Sprite.h"

// What the discover board, the storage list, the rehome board and the history read: the cat
// dex, the owners and their words, and the pictures of their cards and buttons.
struct BoardContent {
  std::shared_ptr<const CatDexData> catDex;
  RehomeTexts rehome;
  StorageTexts storage;
  GoodbyeTexts goodbyes;
  std::vector<engine::SpriteRef> ownerPortraits;
  engine::SpriteRef neutralOwnerPortrait;
  // Panels cut to each window's size, and card backs.
  engine::SpriteRef discoverPanel, storagePanel, rehomePanel, historyPanel;
  engine::SpriteRef wideCard, rowCard, tallCard, closeIcon;
  engine::SpriteRef button, buttonPressed, buttonDisabled;
  engine::SpriteRef focusFrame;  // around the focused button, for a player on the keyboard
  engine::SpriteRef storeButton, takeOutButton, rehomeButton, rehomedButton;
  // A question's panel, the card a rehomed cat leaves on, and a special cat's star.
  engine::SpriteRef dialogPanel, goodbyeCard, specialBadge;
  engine::SpriteRef greenButton;  // the face of a Yes
  ButtonFaceTable buttonFaces;  // each face's hover and pressed pictures
};

// Loads content/data/catdex.json, rehome.json, storage.json and goodbyes.json, and the pictures they name.
// Throws engine::AssetError naming the broken file.
BoardContent LoadBoardContent(const std::string& contentDir);
