/*
 * Copies SDL's preference path into a string and trims trailing slashes, keeping a lone "/".
 */
#include "platform/backend/sdl/SdlPrefPath.h"

#include <SDL.h>

namespace engine {

std::string DefaultDataFolder(const std::string& app) {
  // SDL also creates the folder if missing.
  char* path = SDL_GetPrefPath("", app.c_str());
  if (!path) return {};
  std::string result(path);
  SDL_free(path);
  while (result.size() > 1 && result.back() == '/') result.pop_back();
  return result;
}

}  // namespace engine
