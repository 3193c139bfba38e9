#pragma once
#include <string>

namespace engine {

// The folder holding the running executable, resolved through symbolic links, without a
// trailing slash; empty when the system does not say.
std::string ExecutableFolder();

}  // namespace engine
