#pragma once
#include <string>
#include <vector>

#include "content/CollectionBookTexts.h"
#include "platform/render/Sprite.h"

class CatData;

// The collection book's texts and pictures (content/data/collection.json, the book and card
// art in content/art/ui and a silhouette per kind in content/art/silhouettes), loaded once
// with the content.
struct CollectionBookContent {
  CollectionBookTexts texts;
  engine::SpriteRef page, card, cardUnknown, badge;
  std::vector<engine::SpriteRef> silhouettes;  // by CatType

  // Throws engine::AssetError naming a missing or broken file, or a normal kind that
  // neither the catalogue nor the texts name.
  static CollectionBookContent Load(const std::string& contentDir, const CatData& catData);
};
