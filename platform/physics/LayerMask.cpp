/*
 * Translates between layer names, numbers and masks by scanning one shared, renamable table.
 */
#include "platform/physics/LayerMask.h"

#include <array>

namespace engine {

namespace {
// The table is built on the first call, so it is ready even for static initialisers elsewhere.
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n{};
    n[0] = "Default";
    n[2] = "Ignore Raycast";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return "";
  return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::NameToLayer(const std::string& name) {
  // Unnamed layers hold empty strings, so without this check "" would match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (Names()[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  int mask = 0;
  // An unknown name gives -1, which MaskOf turns into 0; "Default" and "UI" give 1 | 32 = 33.
  for (const std::string& n : names) mask |= MaskOf(NameToLayer(n));
  return mask;
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer >= kLayerCount) return;
  Names()[static_cast<std::size_t>(layer)] = name;
}

}  // namespace engine
