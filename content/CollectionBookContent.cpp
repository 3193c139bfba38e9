/*
 * Loads the collection book's texts, a silhouette for each kind and the page and card art. The
 * texts come first because the loop over the kinds checks their names. The catalogue must be
 * parsed before this, since catData tells which kinds are unique.
 */
#include "content/CollectionBookContent.h"

#include "content/BoardTexts.h"
#include "core/CatData.h"
#include "core/CatType.h"

CollectionBookContent CollectionBookContent::Load(const std::string& contentDir, const CatData& catData) {
  const std::string file = contentDir + "/data/collection.json";
  CollectionBookContent c;
  c.texts = ParseCollectionBookTexts(ReadContentFile(file), file);
  for (int i = 0; i < kCatTypeCount; ++i) {
    auto kind = static_cast<CatType>(i);
    // The text parser lets any kind go unnamed; only here is it known which kinds are normal and
    // need a name.
    if (!catData.IsUniqueCatType(kind) && c.texts.kindNames[static_cast<std::size_t>(i)].empty())
      throw engine::AssetError(file + ": the normal kind " + std::string(CatTypeName(kind)) + " has no name");
    c.silhouettes.push_back(
        engine::Sprite::Load(contentDir + "/art/silhouettes/" + std::string(CatTypeName(kind)) + ".svg"));
  }
  auto ui = [&](const std::string& name) { return engine::Sprite::Load(contentDir + "/art/ui/" + name + ".svg"); };
  c.page = ui("book_page");
  c.card = ui("book_card");
  c.cardUnknown = ui("book_card_unknown");
  c.badge = ui("badge_star");
  return c;
}
