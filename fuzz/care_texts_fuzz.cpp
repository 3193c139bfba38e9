// Arbitrary text into the parser of the room's care texts (content/data/care.json). Each
// input ends in texts the room can use as they are (thresholds in range, patterns with their
// places) or in an asset error that names the file; nothing else may come out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/CareTexts.h"
#include "platform/render/Sprite.h"

namespace {
void Require(bool condition) {
  if (!condition) std::abort();
}
bool Holds(const std::string& text, const char* place) { return text.find(place) != std::string::npos; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    CareTexts t = ParseCareTexts(text, "care.json");
    Require(t.thresholds.hungryBelow >= 0 && t.thresholds.hungryBelow <= 1000);
    Require(t.thresholds.boredBelow >= 0 && t.thresholds.boredBelow <= 1000);
    Require(!t.words.fullness.empty() && !t.words.entertainment.empty() && !t.words.relationship.empty());
    Require(Holds(t.words.gain, "{amount}") && Holds(t.words.gain, "{stat}"));
    Require(Holds(t.words.loss, "{amount}") && Holds(t.words.loss, "{stat}"));
    Require(Holds(t.words.storedCat, "{name}") && Holds(t.words.storedCat, "{changes}"));
    Require(!t.bondArrow.empty());
  } catch (const engine::AssetError& e) {
    Require(std::string(e.what()).starts_with("care.json: "));
  }
  return 0;
}
