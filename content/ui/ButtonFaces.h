#pragma once
// The hover and pressed pictures of every button face the art script draws
// (ui/<face>_hover.svg and ui/<face>_pressed.svg beside ui/<face>.svg), by the face's file,
// for the kit to give every button it makes.
#include <memory>
#include <string>

#include "platform/ui/Selectable.h"

using ButtonFaceTable = std::shared_ptr<const engine::ui::FaceSpriteTable>;

// Throws engine::AssetError naming a missing picture.
ButtonFaceTable LoadButtonFaces(const std::string& contentDir);
