#include "content/Catalogue.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/CatTemplates.h"
#include "content/ContentFolder.h"
#include "platform/render/Sprite.h"

namespace {

using engine::AssetError;
using nlohmann::json;

template <std::size_t N>
int IndexOf(const std::array<std::string_view, N>& names, const std::string& name, const std::string& file) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<int>(i);
  throw AssetError(file + ": unknown name \"" + name + "\"");
}

json ReadJson(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw AssetError(file + ": cannot open");
  json j = json::parse(in, nullptr, false);
  if (j.is_discarded()) throw AssetError(file + ": not valid JSON");
  return j;
}

engine::SpriteRef Picture(const std::string& dir, const std::string& relative) {
  return engine::Sprite::Load(dir + "/art/" + relative, 128.0f);
}

}  // namespace

std::string ContentDir() { return ContentFolder::Find().value_or(""); }

Catalogue LoadCatalogue(const std::string& dir) {
  const std::string file = dir + "/data/catalogue.json";
  json j = ReadJson(file);
  Catalogue c;
  try {
    auto data = std::make_shared<CatData>();
    data->numUniqueCatTypes = j.at("numUniqueCatTypes").get<int>();
    data->numUniqueCatTraits = j.at("numUniqueCatTraits").get<int>();
    data->relationshipValues.assign(kCatTypeCount, 100);
    for (auto& [kind, max] : j.at("relationshipValues").items())
      data->relationshipValues[static_cast<std::size_t>(IndexOf(kCatTypeNames, kind, file))] = max.get<int>();
    data->catNames = j.at("catNames").get<std::vector<std::string>>();
    if (data->catNames.empty()) throw AssetError(file + ": catNames is empty");

    data->uniqueCatNames.assign(static_cast<std::size_t>(data->numUniqueCatTypes), "");
    for (auto& u : j.at("uniqueCats")) {
      int kind = IndexOf(kCatTypeNames, u.at("kind").get<std::string>(), file);
      int position = kind - (kCatTypeCount - data->numUniqueCatTypes);
      if (position < 0) throw AssetError(file + ": " + u.at("kind").get<std::string>() + " is not a unique cat");
      data->uniqueCatNames[static_cast<std::size_t>(position)] = u.at("name").get<std::string>();
      c.fixedTraits[static_cast<std::size_t>(kind)] =
          std::make_pair(static_cast<Trait>(IndexOf(kTraitNames, u.at("firstTrait").get<std::string>(), file)),
                         static_cast<Trait>(IndexOf(kTraitNames, u.at("secondTrait").get<std::string>(), file)));
    }

    const json& d = j.at("catDefaults");
    c.catDefaults.hungerProcTime = d.at("hungerProcTime").get<float>();
    c.catDefaults.entertainmentProcTime = d.at("entertainmentProcTime").get<float>();
    c.catDefaults.relationshipDecreaseAmount = d.at("relationshipDecreaseAmount").get<int>();
    c.catDefaults.relationshipIncreaseAmount = d.at("relationshipIncreaseAmount").get<int>();
    c.catDefaults.feedAmount = d.at("feedAmount").get<int>();
    c.catDefaults.entertainAmount = d.at("entertainAmount").get<int>();
    c.catDefaults.walkSpeed = d.at("walkSpeed").get<float>();

    auto area = std::make_shared<SpawnArea>();
    const json& a = j.at("spawnArea");
    area->xMinSpawn = a.at("xMinSpawn").get<float>();
    area->xMaxSpawn = a.at("xMaxSpawn").get<float>();
    area->yMinSpawn = a.at("yMinSpawn").get<float>();
    area->yMaxSpawn = a.at("yMaxSpawn").get<float>();

    for (int level = 0; level < 5; ++level)
      data->catRelationshipImages.push_back(Picture(dir, "relationship/relationship_" + std::to_string(level) + ".svg"));
    for (auto name : kCatTypeNames) {
      data->catPortraits.push_back(Picture(dir, "portraits/" + std::string(name) + ".svg"));
      data->catSittingImages.push_back(Picture(dir, "sitting/" + std::string(name) + ".svg"));
    }
    c.catData = data;
    c.spawnArea = area;
  } catch (const json::exception& e) {
    throw AssetError(file + ": " + e.what());
  }
  for (int kind = 0; kind < kCatTypeCount; ++kind)
    c.catData->catTemplates.push_back(MakeCatTemplate(static_cast<CatType>(kind), c, dir));
  return c;
}
