// Arbitrary text into the parser of the menu's labels and the discover countdown. Each input
// ends in labels that hold something (the countdown a place for its seconds), or in an asset
// error that names the file; nothing else may come out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/MenuTexts.h"
#include "platform/render/Sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    MenuTexts t = ParseMenuTexts(text, "menu.json");
    if (t.play.empty() || t.continueGame.empty() || t.mainMenu.empty()) std::abort();
    if (t.discoverCountdown.find("{seconds}") == std::string::npos) std::abort();
  } catch (const engine::AssetError& e) {
    if (!std::string(e.what()).starts_with("menu.json: ")) std::abort();
  }
  return 0;
}
