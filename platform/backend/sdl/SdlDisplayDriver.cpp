#include "platform/backend/sdl/SdlDisplayDriver.h"

namespace engine {

int SdlDisplayDriver::DisplayIndex() const {
  int i = SDL_GetWindowDisplayIndex(window_);
  return i < 0 ? 0 : i;
}

std::vector<Resolution> SdlDisplayDriver::SupportedResolutions() const {
  std::vector<Resolution> out;
  int display = DisplayIndex();
  int n = SDL_GetNumDisplayModes(display);
  // SDL lists the largest first; the list reads from the smallest up.
  for (int i = n - 1; i >= 0; --i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, i, &mode) == 0) out.push_back({mode.w, mode.h, mode.refresh_rate});
  }
  return out;
}

Resolution SdlDisplayDriver::CurrentResolution() const {
  SDL_DisplayMode mode{};
  int refresh = SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) == 0 ? mode.refresh_rate : 0;
  if (FullScreen()) return {mode.w, mode.h, refresh};
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h, refresh};
}

bool SdlDisplayDriver::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) return false;
  if (fullScreen) {
    SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, width, height, 0, nullptr}, got;
    if (SDL_GetClosestDisplayMode(DisplayIndex(), &want, &got)) SDL_SetWindowDisplayMode(window_, &got);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width, height);
  }
  return true;
}

bool SdlDisplayDriver::FullScreen() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlDisplayDriver::SetFullScreen(bool fullScreen) {
  SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace engine
