#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/render/Sprite.h"

// The pictures an image is given only when its window opens (a dealt cat's portrait, the new
// owner's face on the goodbye card). Pictures asked for ahead include them at the image's
// size, so that the window finds them made.
class PicturesItMayShow : public engine::Behaviour<PicturesItMayShow> {
 public:
  std::vector<engine::SpriteRef> sprites;
};

// The pictures the cards of a scrolling list show, for a list whose cards are made only when
// it fills (its window opening): so that they are asked for ahead at the size the list will
// give its cards, not at a card's size before the list places it.
class PicturesItsCardsShow : public engine::Behaviour<PicturesItsCardsShow> {
 public:
  // Drawn over the whole card.
  std::vector<engine::SpriteRef> faces;
  // Drawn at a fixed size on the card, in canvas units.
  struct Placed {
    engine::SpriteRef sprite;
    engine::Vector2 size;
  };
  std::vector<Placed> placed;
};
