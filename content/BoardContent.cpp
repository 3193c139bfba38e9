/*
 * Gathers what the boards show from one content folder: four JSON files are read and parsed, then
 * the pictures are loaded. The rehome texts have to be parsed before the portraits, because they
 * carry the portraits' file names. The record is built locally and returned whole, so a load that
 * throws midway hands the caller nothing.
 */
#include "content/BoardContent.h"

namespace {
// With dir "content", "ui/button.svg" is loaded from "content/art/ui/button.svg".
engine::SpriteRef Art(const std::string& dir, const std::string& relative) {
  return engine::Sprite::Load(dir + "/art/" + relative, 100.0f);
}
}  // namespace

BoardContent LoadBoardContent(const std::string& dir) {
  BoardContent b;
  const std::string dexFile = dir + "/data/catdex.json";
  // The path goes in beside the text so that a parse error can name its file.
  b.catDex = std::make_shared<const CatDexData>(ParseCatDex(ReadContentFile(dexFile), dexFile));
  const std::string rehomeFile = dir + "/data/rehome.json";
  b.rehome = ParseRehomeTexts(ReadContentFile(rehomeFile), rehomeFile);
  const std::string storageFile = dir + "/data/storage.json";
  b.storage = ParseStorageTexts(ReadContentFile(storageFile), storageFile);
  const std::string goodbyesFile = dir + "/data/goodbyes.json";
  b.goodbyes = ParseGoodbyeTexts(ReadContentFile(goodbyesFile), goodbyesFile);
  // Portraits keep the order of the file list, so an index means the same owner in both; the
  // neutral one stays outside the list.
  for (const std::string& file : b.rehome.ownerPortraitFiles) b.ownerPortraits.push_back(Art(dir, file));
  b.neutralOwnerPortrait = Art(dir, b.rehome.neutralOwnerPortraitFile);
  b.discoverPanel = Art(dir, "ui/panel_discover.svg");
  b.storagePanel = Art(dir, "ui/panel_storage.svg");
  b.rehomePanel = Art(dir, "ui/panel_rehome.svg");
  b.historyPanel = Art(dir, "ui/panel_history.svg");
  b.wideCard = Art(dir, "ui/card_wide.svg");
  b.rowCard = Art(dir, "ui/card_row.svg");
  b.tallCard = Art(dir, "ui/card_tall.svg");
  b.closeIcon = Art(dir, "ui/icon_close.svg");
  b.button = Art(dir, "ui/button.svg");
  b.buttonPressed = Art(dir, "ui/button_pressed.svg");
  b.buttonDisabled = Art(dir, "ui/button_disabled.svg");
  b.focusFrame = Art(dir, "menu/focus_frame.svg");
  b.storeButton = Art(dir, "ui/button_store.svg");
  b.takeOutButton = Art(dir, "ui/button_takeout.svg");
  b.rehomeButton = Art(dir, "ui/button_rehome.svg");
  b.rehomedButton = Art(dir, "ui/button_rehomed.svg");
  b.dialogPanel = Art(dir, "ui/panel_dialog.svg");
  b.goodbyeCard = Art(dir, "ui/card_goodbye.svg");
  b.specialBadge = Art(dir, "ui/badge_star.svg");
  b.greenButton = Art(dir, "ui/button_green.svg");
  b.buttonFaces = LoadButtonFaces(dir);
  return b;
}
