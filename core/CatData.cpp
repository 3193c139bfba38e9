/*
 * Answers look-ups by cat kind, draws names and traits, and picks relationship pictures. A kind's
 * enumeration value is its position in the lists, and unique kinds and traits come last in their
 * enumerations, so subtracting their count finds where they begin. Indexed look-ups go through
 * at(), which throws when a list is too short.
 */
#include "core/CatData.h"

#include "platform/Random.h"

namespace {
std::size_t Index(CatType cat) { return static_cast<std::size_t>(cat); }
}  // namespace

engine::SpriteRef CatData::GetCatPortrait(CatType cat) const { return catPortraits.at(Index(cat)); }

std::string CatData::GetRandomName() const {
  return catNames.at(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(catNames.size()))));
}

std::optional<std::string> CatData::GetUniqueCatName(CatType cat) const {
  if (!IsUniqueCatType(cat)) return std::nullopt;
  // With 11 kinds, 6 of them unique, the unique ones begin at 5, so komiCat (6) reads name 1.
  return uniqueCatNames.at(static_cast<std::size_t>(static_cast<int>(cat) - (kCatTypeCount - numUniqueCatTypes)));
}

int CatData::GetCatRelationshipValue(CatType cat) const { return relationshipValues.at(Index(cat)); }

Trait CatData::GetRandomTrait() const { return static_cast<Trait>(engine::Random::Range(0, kTraitCount - numUniqueCatTraits)); }

const engine::Prefab& CatData::GetCatTemplate(CatType cat) const { return catTemplates.at(Index(cat)); }

engine::SpriteRef CatData::GetCatSittingImage(CatType catType) const { return catSittingImages.at(Index(catType)); }

engine::SpriteRef CatData::GetRelationshipImage(int relationship, float maxRelationship) const {
  const std::size_t n = catRelationshipImages.size();
  if (n == 0) return {};
  // One picture makes the step infinite, so it always shows.
  const float step = maxRelationship / static_cast<float>(n - 1);
  // Five pictures and a maximum of 100 give a step of 25: a relationship of 30 passes 25 but not
  // 50 and shows picture 1, and 100 shows picture 4.
  for (std::size_t i = 0; i < n; ++i)
    if (step * static_cast<float>(i + 1) > static_cast<float>(relationship)) return catRelationshipImages[i];
  return catRelationshipImages.back();
}

engine::SpriteRef CatData::GetRelationshipImage(int relationship, float maxRelationship, bool bondFell) const {
  engine::SpriteRef picture = GetRelationshipImage(relationship, maxRelationship);
  // The test of `picture` comes before front(), which must not be called on an empty list.
  if (!bondFell && catNewBondImage && picture && picture == catRelationshipImages.front()) return catNewBondImage;
  return picture;
}

std::vector<CatType> CatData::UniqueCatTypes() const {
  std::vector<CatType> kinds;
  for (int kind = NumNormalCatTypes(); kind < kCatTypeCount; ++kind) kinds.push_back(static_cast<CatType>(kind));
  return kinds;
}

bool CatData::IsUniqueCatType(CatType catType) const {
  return static_cast<int>(catType) >= kCatTypeCount - numUniqueCatTypes;
}
