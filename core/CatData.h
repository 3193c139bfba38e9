#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/CatType.h"
#include "core/Trait.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"

// The cat a new game begins with: its kind, name and traits, and the stats it arrives with.
struct StarterCat {
  CatType kind = CatType::normCat1;
  std::string name;
  Trait firstTrait = Trait::Social;
  Trait secondTrait = Trait::Social;
  int relationship = 0;
  int fullness = 0;
  int entertainment = 0;
};

// The authored catalogue of cats, indexed by CatType: templates, relationship maxima,
// pictures and names. Read only at run time.
class CatData {
 public:
  // Cats
  int numUniqueCatTypes = 6;   // how many of the last CatType values are unique cats
  int numUniqueCatTraits = 8;  // how many of the last Trait values are unique traits
  std::vector<engine::Prefab> catTemplates;
  std::vector<int> relationshipValues;
  // Sprites
  std::vector<engine::SpriteRef> catRelationshipImages;  // lowest level first; the first a broken heart
  engine::SpriteRef catNewBondImage;  // the lowest level for a bond that has not fallen
  std::vector<engine::SpriteRef> catPortraits;
  std::vector<engine::SpriteRef> catSittingImages;
  // Names
  std::vector<std::string> catNames;        // drawn for normal cats
  std::vector<std::string> uniqueCatNames;  // the first unique CatType at position 0
  StarterCat starterCat;

  engine::SpriteRef GetCatPortrait(CatType cat) const;
  std::string GetRandomName() const;
  // No name for a normal cat.
  std::optional<std::string> GetUniqueCatName(CatType cat) const;
  int GetCatRelationshipValue(CatType cat) const;
  Trait GetRandomTrait() const;
  const engine::Prefab& GetCatTemplate(CatType cat) const;
  // The list itself, shared and not copied.
  const std::vector<engine::SpriteRef>& GetRelationshipImages() const { return catRelationshipImages; }
  // The picture for a relationship out of `maxRelationship`: with N pictures and step =
  // max / (N - 1), the first picture i with step * (i + 1) > relationship, so the last one
  // shows from the maximum on. A relationship beyond that (a cat loaded above a maximum
  // lowered since) shows the last picture too. None without pictures.
  engine::SpriteRef GetRelationshipImage(int relationship, float maxRelationship) const;
  // The same for a cat whose bond is known to have fallen or not: at the lowest level the
  // broken heart shows only for a bond that fell, and a bond that has not (a cat new to the
  // player) shows the new-bond picture when there is one.
  engine::SpriteRef GetRelationshipImage(int relationship, float maxRelationship, bool bondFell) const;
  engine::SpriteRef GetCatSittingImage(CatType catType) const;
  bool IsUniqueCatType(CatType catType) const;
  // The normal kinds are the first CatType values, the unique ones the rest.
  int NumNormalCatTypes() const { return kCatTypeCount - numUniqueCatTypes; }
  // The unique kinds in CatType order.
  std::vector<CatType> UniqueCatTypes() const;
};
