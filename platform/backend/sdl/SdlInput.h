#pragma once
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Input.h"

namespace engine {

// Turns SDL's input events into the engine's per-frame input state: mouse in drawable
// pixels with the origin at the bottom left, keys by our lower-case names, typed text,
// and touches with per-frame phases. Touch also moves the mouse the way SDL synthesises it.
// Game controllers go through SDL's game-controller layer and its mapping database: each
// one is opened as it is plugged in (SDL reports those present at start the same way) and
// closed as it goes; their buttons and axes reach Input by the layer's names, all
// controllers as one.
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
  // "a", "dpup", "start", ...; "leftx", "lefttrigger", ...; empty for what SDL does not name.
  static std::string PadButtonName(Uint8 button);
  static std::string PadAxisName(Uint8 axis);
  // From SDL's range to -1..1.
  static float PadAxisValue(Sint16 value);

  // Closes every open controller (before the controller subsystem stops).
  void CloseControllers();
  std::size_t OpenControllers() const { return controllers_.size(); }

 private:
  struct Finger {
    SDL_FingerID sdlId = 0;
    Touch touch;
    bool endNextFrame = false;  // pressed and released within one frame
  };
  Finger* Find(SDL_FingerID id);
  int FreeFingerId() const;

  std::vector<Finger> fingers_;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
};

}  // namespace engine
