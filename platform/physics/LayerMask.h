#pragma once
#include <initializer_list>
#include <string>

namespace engine {

// Layer numbers 0..31 name the layers of scene objects (GameObject::layer); a layer mask
// has bit (1 << layer) set for each layer it includes. The names live in one table for the
// whole program; layer 0 is "Default", 2 "Ignore Raycast" and 5 "UI" unless renamed.
struct LayerMask {
  static constexpr int kLayerCount = 32;
  static constexpr int Everything = -1;
  static constexpr int Nothing = 0;

  // The layer's name, or "" for an unnamed layer or a number outside 0..31.
  static std::string LayerToName(int layer);
  // The layer with this name, or -1.
  static int NameToLayer(const std::string& name);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string> names);
  // Names a layer ("" clears it); numbers outside 0..31 are ignored.
  static void SetLayerName(int layer, const std::string& name);
  static constexpr int MaskOf(int layer) {
    return (layer >= 0 && layer < kLayerCount) ? static_cast<int>(1u << layer) : 0;
  }
};

}  // namespace engine
