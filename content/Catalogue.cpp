/*
 * Builds the whole catalogue from a content folder. The JSON is read under a size limit and
 * checked by ParseCatalogue, and only then are pictures and cat templates loaded into its shared
 * CatData. Each list is filled in level or kind order, so a position in it is the level or
 * CatType.
 */
#include "content/Catalogue.h"

#include <cstdlib>

#include "content/CatTemplates.h"
#include "content/CatalogueParser.h"
#include "content/ContentFolder.h"
#include "platform/Files.h"
#include "platform/render/Sprite.h"

namespace {

engine::SpriteRef Picture(const std::string& dir, const std::string& relative) {
  return engine::Sprite::Load(dir + "/art/" + relative, 128.0f);
}

}  // namespace

std::string ContentDir() { return ContentFolder::Find().value_or(""); }

Catalogue LoadCatalogue(const std::string& dir) {
  const std::string file = dir + "/data/catalogue.json";
  std::string error;
  const auto bytes = engine::Files::ReadAll(file, engine::kMaxDescriptionFileBytes, &error);
  if (!bytes) throw engine::AssetError(file + ": " + error);
  Catalogue c = ParseCatalogue({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, file);
  CatData& data = *c.catData;
  for (int level = 0; level < 5; ++level)
    data.catRelationshipImages.push_back(Picture(dir, "relationship/relationship_" + std::to_string(level) + ".svg"));
  data.catNewBondImage = Picture(dir, "relationship/relationship_new.svg");
  for (auto name : kCatTypeNames) {
    data.catPortraits.push_back(Picture(dir, "portraits/" + std::string(name) + ".svg"));
    data.catSittingImages.push_back(Picture(dir, "sitting/" + std::string(name) + ".svg"));
  }
  // Templates need a parsed c: MakeCatTemplate copies the defaults and fixed traits out of it, so
  // later changes to those would not reach the templates.
  for (int kind = 0; kind < kCatTypeCount; ++kind)
    data.catTemplates.push_back(MakeCatTemplate(static_cast<CatType>(kind), c, dir));
  return c;
}
