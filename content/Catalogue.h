#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/CatData.h"
#include "core/CatType.h"
#include "core/SpawnArea.h"
#include "core/Trait.h"

// The authored values every cat template shares.
struct CatTemplateValues {
  float hungerProcTime = 1.0f;
  float entertainmentProcTime = 1.0f;
  int relationshipDecreaseAmount = 5;
  int relationshipIncreaseAmount = 10;
  int feedAmount = 85;
  int entertainAmount = 90;
  float walkSpeed = 1.0f;
};

// The catalogue as authored in content/data/catalogue.json, before templates are attached.
struct Catalogue {
  std::shared_ptr<CatData> catData;
  std::shared_ptr<SpawnArea> spawnArea;
  CatTemplateValues catDefaults;
  // The fixed traits each unique cat's template carries; none for normal cats.
  std::array<std::optional<std::pair<Trait, Trait>>, kCatTypeCount> fixedTraits;
};

// The folder of authored content as ContentFolder finds it, or empty when there is none.
std::string ContentDir();

// Reads the catalogue, the pictures it names and builds the cat templates. Throws
// engine::AssetError naming the file when something is missing or malformed.
Catalogue LoadCatalogue(const std::string& contentDir);
