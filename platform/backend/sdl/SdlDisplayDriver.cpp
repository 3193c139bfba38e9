/*
 * Reads and changes the size and full-screen state of one SDL window. Each query asks SDL again
 * and nothing is cached, so answers follow the window to another display. SetResolution ends its
 * windowed path in KeepOnScreen, which corrects a size or position the desktop cannot hold.
 */
#include "platform/backend/sdl/SdlDisplayDriver.h"

#include <algorithm>
#include <cstring>

namespace engine {

// SDL reports failure as a negative index; display 0 stands in for it.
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
    // Unreadable modes are skipped. Sizes are not merged: one offered at 60 and 144 Hz gives two
    // entries.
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
    // Format and refresh rate are left open to SDL. When no mode is large enough, the window keeps
    // the mode it had.
    SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, width, height, 0, nullptr}, got;
    if (SDL_GetClosestDisplayMode(DisplayIndex(), &want, &got)) SDL_SetWindowDisplayMode(window_, &got);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
  } else {
    // Full screen ends first, since KeepOnScreen does nothing while it lasts.
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width, height);
    KeepOnScreen();
  }
  return true;
}

void SdlDisplayDriver::KeepOnScreen() {
  // A driver without a desktop (the dummy one of tests) has nothing to keep the window on.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (FullScreen() || !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) return;
  const int display = DisplayIndex();
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  int w = 0, h = 0, x = 0, y = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w > usable.w || h > usable.h) {
    // Each side is cut alone: 1920x1080 on a usable 1920x1040 becomes 1920x1040.
    SDL_SetWindowSize(window_, std::min(w, usable.w), std::min(h, usable.h));
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    return;
  }
  SDL_GetWindowPosition(window_, &x, &y);
  // The top edge must lie on some display, or the player cannot grab the window.
  const SDL_Point top{x + w / 2, y};
  // The point tested is the middle of the top edge: x = -300 with a width of 800 tests x = 100.
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&top, &bounds)) return;
  }
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

bool SdlDisplayDriver::FullScreen() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlDisplayDriver::SetFullScreen(bool fullScreen) {
  // Full screen here keeps the desktop's mode, where SetResolution asks for a chosen one.
  SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace engine
