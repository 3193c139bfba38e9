// Arbitrary bytes as the catalogue file (content/data/catalogue.json). It is either named as
// broken content or gives a catalogue the rules can work with: counts that leave kinds and
// traits to draw, a maximum for every kind that is not negative, names to draw from, and a
// place among the unique cats for each unique cat it describes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/CatalogueParser.h"

namespace {
void Require(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Catalogue c;
  try {
    c = ParseCatalogue({reinterpret_cast<const char*>(data), size}, "catalogue.json");
  } catch (const engine::AssetError& e) {
    Require(std::string_view(e.what()).starts_with("catalogue.json: "));
    return 0;
  }
  const CatData& d = *c.catData;
  Require(d.numUniqueCatTypes >= 0 && d.numUniqueCatTypes < kCatTypeCount);
  Require(d.numUniqueCatTraits >= 0 && d.numUniqueCatTraits < kTraitCount);
  Require(d.relationshipValues.size() == static_cast<std::size_t>(kCatTypeCount));
  for (int max : d.relationshipValues) Require(max >= 0);
  Require(!d.catNames.empty());
  Require(d.uniqueCatNames.size() == static_cast<std::size_t>(d.numUniqueCatTypes));
  for (float f : {c.catDefaults.hungerProcTime, c.catDefaults.entertainmentProcTime, c.catDefaults.walkSpeed,
                  c.spawnArea->xMinSpawn, c.spawnArea->xMaxSpawn, c.spawnArea->yMinSpawn, c.spawnArea->yMaxSpawn})
    Require(std::isfinite(f));
  // The starter cat is a listed unique cat, arriving with stats of 0 or more.
  Require(d.IsUniqueCatType(d.starterCat.kind) && c.fixedTraits[static_cast<std::size_t>(d.starterCat.kind)]);
  Require(d.starterCat.relationship >= 0 && d.starterCat.fullness >= 0 && d.starterCat.entertainment >= 0);
  for (int kind = 0; kind < kCatTypeCount; ++kind) {
    const bool unique = d.IsUniqueCatType(static_cast<CatType>(kind));
    if (unique) (void)d.GetUniqueCatName(static_cast<CatType>(kind));  // within uniqueCatNames
    Require(unique || !c.fixedTraits[static_cast<std::size_t>(kind)]);
  }
  return 0;
}
