// Arbitrary text into the parser of the "while you were away" card's authored texts. Each
// input ends in texts that hold every slot the card fills in, or in an asset error that
// names the file; nothing else may come out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/OnboardingTexts.h"
#include "platform/render/Sprite.h"

namespace {
void Require(bool condition) {
  if (!condition) std::abort();
}
bool Holds(const std::string& text, const char* slot) { return text.find(slot) != std::string::npos; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    AwayCardTexts t = ParseAwayCardTexts(text, "onboarding.json");
    Require(!t.title.empty() && !t.oneMinute.empty() && !t.oneHour.empty() && !t.oneDay.empty() && !t.dismiss.empty());
    Require(Holds(t.awayFor, "{time}") && Holds(t.minutes, "{n}") && Holds(t.hours, "{n}") && Holds(t.days, "{n}"));
    Require(Holds(t.catLine, "{name}") && Holds(t.catLine, "{changes}") && Holds(t.catUnchanged, "{name}"));
    Require(Holds(t.fullness, "{change}") && Holds(t.relationship, "{change}") && Holds(t.entertainment, "{change}"));
  } catch (const engine::AssetError& e) {
    Require(std::string(e.what()).starts_with("onboarding.json: "));
  }
  return 0;
}
