#pragma once
#include <SDL.h>

#include "platform/Display.h"

namespace engine {

// The display of an SDL window: the full-screen modes of the display it is on, its size,
// and switching it between a window and the whole screen.
class SdlDisplayDriver : public DisplayDriver {
 public:
  explicit SdlDisplayDriver(SDL_Window* window) : window_(window) {}

  std::vector<Resolution> SupportedResolutions() const override;
  Resolution CurrentResolution() const override;
  bool SetResolution(int width, int height, bool fullScreen) override;
  bool FullScreen() const override;
  void SetFullScreen(bool fullScreen) override;
  // A window larger than the desktop's usable area is shrunk to it, and one whose title bar
  // lies off every display is centred on its display again.
  void KeepOnScreen();

 private:
  int DisplayIndex() const;
  SDL_Window* window_;
};

}  // namespace engine
