// Arbitrary text into the parser of the confirmations' and goodbyes' authored texts. Each
// input ends in texts that hold what the windows rely on (every text present, the question
// and the title naming the cat and the owner), or in an asset error that names the file;
// nothing else may come out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/GoodbyeTexts.h"
#include "platform/render/Sprite.h"

namespace {
void Require(bool condition) {
  if (!condition) std::abort();
}
bool NamesBoth(const std::string& text) {
  return text.find("{cat}") != std::string::npos && text.find("{owner}") != std::string::npos;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    GoodbyeTexts t = ParseGoodbyeTexts(text, "goodbyes.json");
    Require(NamesBoth(t.confirmRehome) && NamesBoth(t.goodbyeTitle));
    for (const std::string* s :
         {&t.yes, &t.no, &t.goodbyeDismiss, &t.specialStays, &t.wentToStorage, &t.pickOwnerHint, &t.noCatHint})
      Require(!s->empty());
  } catch (const engine::AssetError& e) {
    Require(std::string(e.what()).starts_with("goodbyes.json: "));
  }
  return 0;
}
