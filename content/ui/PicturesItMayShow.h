#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "platform/render/Sprite.h"

// The pictures an image is given only when its window opens (a dealt cat's portrait, the new
// owner's face on the goodbye card). Pictures asked for ahead include them at the image's
// size, so that the window finds them made.
class PicturesItMayShow : public engine::Behaviour<PicturesItMayShow> {
 public:
  std::vector<engine::SpriteRef> sprites;
};
