/*
 * Translates SDL events into calls on Input. A frame runs BeginFrame, then Handle for each event,
 * then EndFrame. Mouse, keys, text and pads reach Input as their events arrive, while touches
 * gather in fingers_ and are published together by EndFrame. The fingers and the open controllers
 * are the state that lasts from one frame to the next.
 */
#include "platform/backend/sdl/SdlInput.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string SdlInput::KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  // The cast matters because tolower is undefined for negative char values, which bytes of
  // non-ASCII key names can be.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (name == "return" || name == "keypad enter") return "enter";
  return name;
}

std::string SdlInput::PadButtonName(Uint8 button) {
  const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
  // SDL gives null for a button it does not know, and a std::string cannot be built from null.
  return name ? name : "";
}

std::string SdlInput::PadAxisName(Uint8 axis) {
  const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
  return name ? name : "";
}

float SdlInput::PadAxisValue(Sint16 value) {
  float v = static_cast<float>(value) / 32767.0f;
  // Only the negative end needs the clamp: -32768 / 32767 falls just below -1, while 32767 gives
  // exactly 1.
  return v < -1 ? -1 : (v > 1 ? 1 : v);
}

void SdlInput::CloseControllers() {
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  controllers_.clear();
}

// The pointer holds only until fingers_ next grows or shrinks.
SdlInput::Finger* SdlInput::Find(SDL_FingerID id) {
  for (Finger& f : fingers_)
    if (f.sdlId == id) return &f;
  return nullptr;
}

// Gives the lowest id not in use, so ids stay small whatever SDL's own are: with 0 and 2 taken,
// the next is 1.
int SdlInput::FreeFingerId() const {
  for (int id = 0;; ++id)
    if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.touch.fingerId == id; }))
      return id;
}

void SdlInput::BeginFrame(Input& input) {
  input.BeginFrame();
  // Ended touches were published by the last EndFrame, so they go now. This must come before the
  // loop below, which would turn them Stationary and keep them for ever.
  std::erase_if(fingers_, [](const Finger& f) {
    return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
  });
  for (Finger& f : fingers_) {
    f.touch.phase = f.endNextFrame ? TouchPhase::Ended : TouchPhase::Stationary;
    f.endNextFrame = false;
  }
}

void SdlInput::Handle(const SDL_Event& e, Input& input, const Geometry& g) {
  // Drawable pixels per window unit, with max keeping a zero-sized window from dividing by zero.
  // With a 720-high window on 1440 pixels sy is 2, so a mouse y of 100 becomes 1440 - 200 = 1240
  // from the bottom.
  float sx = static_cast<float>(g.drawableWidth) / static_cast<float>(std::max(1, g.windowWidth));
  float sy = static_cast<float>(g.drawableHeight) / static_cast<float>(std::max(1, g.windowHeight));
  auto mouseAt = [&](int x, int y) {
    return Vector2{static_cast<float>(x) * sx, static_cast<float>(g.drawableHeight) - static_cast<float>(y) * sy};
  };
  // SDL gives finger positions as fractions of the window, so only the drawable size is needed: y
  // = 0.25 of 1440 becomes 1080.
  auto touchAt = [&](float x, float y) {
    return Vector2{x * static_cast<float>(g.drawableWidth), (1.0f - y) * static_cast<float>(g.drawableHeight)};
  };
  auto button = [](Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; };

  switch (e.type) {
    case SDL_MOUSEMOTION:
      input.SetMousePosition(mouseAt(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The position goes first, so that the press or release lands where it happened.
      input.SetMousePosition(mouseAt(e.button.x, e.button.y));
      input.SetMouseButton(button(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL: {
      // Wheel steps, positive up and right; "flipped" devices report the other way round.
      float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      input.AddScroll({static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key counts as one press; repeated letters still arrive as SDL_TEXTINPUT.
      if (e.key.repeat) break;
      std::string name = KeyName(e.key.keysym.sym);
      if (!name.empty()) input.SetKey(name, e.type == SDL_KEYDOWN);
      break;
    }
    case SDL_TEXTINPUT:
      input.AddText(e.text.text);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // `which` is the device index here; the other controller events carry the instance id.
      if (SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which)) {
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // Opening a controller again only adds a reference in SDL, so the extra close leaves the
        // stored pointer valid.
        if (controllers_.count(id))
          SDL_GameControllerClose(controller);  // reported twice: keep the one open
        else
          controllers_[id] = controller;
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
        // What the last controller held lets go, so no button stays down for ever.
        if (controllers_.empty()) input.ReleasePad();
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      input.SetPadButton(PadButtonName(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      input.SetPadAxis(PadAxisName(e.caxis.axis), PadAxisValue(e.caxis.value));
      break;
    case SDL_FINGERDOWN: {
      Finger f;
      f.sdlId = e.tfinger.fingerId;
      f.touch = Touch{FreeFingerId(), touchAt(e.tfinger.x, e.tfinger.y), TouchPhase::Began};
      fingers_.push_back(f);
      break;
    }
    case SDL_FINGERMOTION:
      if (Finger* f = Find(e.tfinger.fingerId)) {
        f->touch.position = touchAt(e.tfinger.x, e.tfinger.y);
        // A finger that lands and moves within one frame stays Began at its newest position, so
        // the start of the touch is not lost.
        if (f->touch.phase != TouchPhase::Began) f->touch.phase = TouchPhase::Moved;
      }
      break;
    case SDL_FINGERUP:
      // A quick tap reports Began in its first frame and Ended in the second, and is gone in the
      // third.
      if (Finger* f = Find(e.tfinger.fingerId)) {
        f->touch.position = touchAt(e.tfinger.x, e.tfinger.y);
        // A touch that began this frame still reports Began; it ends on the next frame.
        if (f->touch.phase == TouchPhase::Began)
          f->endNextFrame = true;
        else
          f->touch.phase = TouchPhase::Ended;
      }
      break;
    default:
      break;
  }
}

void SdlInput::EndFrame(Input& input) {
  std::vector<Touch> touches;
  touches.reserve(fingers_.size());
  for (const Finger& f : fingers_) touches.push_back(f.touch);
  // fingers_ is in order of landing, which can differ from id order: when finger 0 lifts and a new
  // one reuses its id, it sits behind finger 1.
  std::sort(touches.begin(), touches.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
  input.SetTouches(std::move(touches));
}

}  // namespace engine
