// Arbitrary text into the parser of the collection book's texts. Each input ends in texts
// that hold what the book relies on (every format with its placeholders, a hint for every
// kind of cat), or in an asset error that names the file; nothing else may come out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/CollectionBookTexts.h"
#include "core/CatType.h"
#include "platform/render/Sprite.h"

namespace {
void Require(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    CollectionBookTexts t = ParseCollectionBookTexts(text, "collection.json");
    Require(!t.title.empty() && !t.openButton.empty());
    Require(t.foundCount.find("{found}") != std::string::npos && t.foundCount.find("{total}") != std::string::npos);
    Require(t.fostered.find("{n}") != std::string::npos && t.rehomed.find("{n}") != std::string::npos);
    Require(t.hints.size() == static_cast<std::size_t>(kCatTypeCount));
    Require(t.kindNames.size() == static_cast<std::size_t>(kCatTypeCount));
    for (const std::string& hint : t.hints) Require(!hint.empty());
  } catch (const engine::AssetError& e) {
    Require(std::string(e.what()).starts_with("collection.json: "));
  }
  return 0;
}
