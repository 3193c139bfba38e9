#pragma once
#include <string>

namespace engine {

// The per-user folder the platform gives an app for its data (on Linux
// ~/.local/share/<app>), without a trailing slash; empty when there is none.
std::string DefaultDataFolder(const std::string& app);

}  // namespace engine
