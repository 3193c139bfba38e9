#pragma once
#include <string>

#include "core/CatType.h"
#include "platform/Engine.h"

struct Catalogue;

// The object template of one kind of cat: its Cat (authored values, and the fixed traits of
// a unique cat), its CatAI, sprite renderer and animation controller. Loads the kind's
// animation frames now; throws engine::AssetError naming a missing file.
engine::Prefab MakeCatTemplate(CatType kind, const Catalogue& catalogue, const std::string& contentDir);
