#pragma once
#include <string>

#include "core/CatType.h"
#include "platform/Engine.h"

struct Catalogue;

// How one kind of cat is made, in two steps. `make` builds what every cat of the roster has,
// stored or roaming: its Cat, with the authored values and the fixed traits of a unique cat.
// `roamingParts` adds what only a cat out in the room uses: its sprite renderer and animation
// controller, the body a tap hits, and its CatAI. A cat gets them when it first roams (a
// roster of thousands mostly waits in storage, where they would hold memory for nothing); they
// take the places beside its Cat that they would have had had the cat been made whole, and
// adding them to a cat that has them does nothing.
struct CatTemplate {
  engine::Prefab make;
  engine::Prefab roamingParts;
};

// Loads the kind's animation frames now; throws engine::AssetError naming a missing file.
CatTemplate MakeCatTemplate(CatType kind, const Catalogue& catalogue, const std::string& contentDir);
