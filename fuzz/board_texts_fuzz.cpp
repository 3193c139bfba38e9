// Arbitrary text into the parsers of the boards' authored texts (the cat dex, the rehome
// board's words and the storage cards' notice). Each input ends in texts that hold what the boards rely on, or in an
// asset error that names the file; nothing else may come out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/BoardTexts.h"
#include "core/Trait.h"
#include "platform/render/Sprite.h"

namespace {
void Require(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    CatDexData dex = ParseCatDex(text, "catdex.json");
    Require(dex.milestone1.size() == 9 && dex.milestone2.size() == 9 && dex.milestone3.size() == 9 &&
            dex.milestone4.size() == 9);
  } catch (const engine::AssetError& e) {
    Require(std::string(e.what()).starts_with("catdex.json: "));
  }
  try {
    RehomeTexts t = ParseRehomeTexts(text, "rehome.json");
    Require(!t.ownerNames.empty() && !t.ownerPortraitFiles.empty() && !t.successResponces.empty() &&
            !t.failedResponces.empty());
    Require(t.traitRequestText.size() == static_cast<std::size_t>(kTraitCount));
  } catch (const engine::AssetError& e) {
    Require(std::string(e.what()).starts_with("rehome.json: "));
  }
  try {
    StorageTexts t = ParseStorageTexts(text, "storage.json");
    Require(!t.roomFull.empty());
  } catch (const engine::AssetError& e) {
    Require(std::string(e.what()).starts_with("storage.json: "));
  }
  return 0;
}
