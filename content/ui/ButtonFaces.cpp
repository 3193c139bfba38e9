#include "content/ui/ButtonFaces.h"

ButtonFaceTable LoadButtonFaces(const std::string& contentDir) {
  static constexpr const char* kFaces[] = {"button",       "button_green",   "button_blue",   "button_rose",
                                           "button_store", "button_takeout", "button_rehome", "button_rehomed"};
  auto table = std::make_shared<engine::ui::FaceSpriteTable>();
  const std::string folder = contentDir + "/art/ui/";
  for (const char* face : kFaces) {
    const std::string file = folder + face;
    // Keyed as the art sets load the face itself, so a button's sprite path finds it.
    (*table)[file + ".svg"] = {engine::Sprite::Load(file + "_hover.svg"), engine::Sprite::Load(file + "_pressed.svg")};
  }
  return table;
}
