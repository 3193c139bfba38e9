#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/Input.h"

namespace engine {

// Turns SDL's input events into the engine's per-frame input state: mouse in drawable
// pixels with the origin at the bottom left, keys by our lower-case names, typed text,
// and touches with per-frame phases. Touch also moves the mouse the way SDL synthesises it.
class SdlInput {
 public:
  // How window coordinates map to drawable pixels (they differ on high-density screens).
  struct Geometry {
    int windowWidth = 1, windowHeight = 1;
    int drawableWidth = 1, drawableHeight = 1;
  };

  // Starts a frame: clears the edges and moves last frame's touches on in their phases.
  void BeginFrame(Input& input);
  void Handle(const SDL_Event& event, Input& input, const Geometry& g);
  // Publishes this frame's touches.
  void EndFrame(Input& input);

  // "a", "space", "enter", "left shift", ...; empty for keys we do not name.
  static std::string KeyName(SDL_Keycode key);

 private:
  struct Finger {
    SDL_FingerID sdlId = 0;
    Touch touch;
    bool endNextFrame = false;  // pressed and released within one frame
  };
  Finger* Find(SDL_FingerID id);
  int FreeFingerId() const;

  std::vector<Finger> fingers_;
};

}  // namespace engine
