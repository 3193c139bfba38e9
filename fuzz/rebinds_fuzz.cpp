// Arbitrary text as the saved key bindings ("rebinds" in the settings store). Text that is
// not an overrides document must change nothing; what is accepted must name only known
// controls and read back the same after being saved again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/input/InputActionAsset.h"

namespace {

engine::input::InputActionAsset MakeAsset() {
  engine::input::InputActionAsset asset;
  auto& gameplay = asset.AddActionMap("Gameplay");
  gameplay.AddAction("OpenSideTray").AddBinding("<Keyboard>/t", "open-side-tray");
  gameplay.AddAction("CloseWindow").AddBinding("<Keyboard>/escape", "close-window");
  auto& confirm = gameplay.AddAction("Confirm");
  confirm.AddBinding("<Keyboard>/enter", "confirm");
  confirm.AddBinding("<Keyboard>/space", "confirm-space");
  asset.AddActionMap("Menu");
  return asset;
}

std::string Paths(const engine::input::InputActionAsset& asset) {
  std::string out;
  for (auto& map : asset.actionMaps())
    for (auto& action : map->actions())
      for (auto& b : action->bindings()) out += b.effectivePath() + "\n";
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::input::InputActionAsset asset = MakeAsset();
  const std::string authored = Paths(asset);
  if (!asset.LoadBindingOverridesFromJson(text)) {
    if (Paths(asset) != authored) std::abort();  // refused text changed the bindings
    return 0;
  }
  for (auto& map : asset.actionMaps())
    for (auto& action : map->actions())
      for (auto& b : action->bindings()) {
        if (!engine::input::ControlPath::Parse(b.effectivePath())) std::abort();
        (void)engine::input::ToHumanReadableString(b.effectivePath());
      }
  engine::input::InputActionAsset again = MakeAsset();
  if (!again.LoadBindingOverridesFromJson(asset.SaveBindingOverridesAsJson())) std::abort();
  if (Paths(again) != Paths(asset)) std::abort();
  return 0;
}
