#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/InputGate.h"
#include "platform/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;  // screen pixels, origin bottom-left
  TouchPhase phase = TouchPhase::Began;
};

// Sees what a backend writes into the input state, and the app events it sends, as they
// arrive: the one place a recording of the player's input is taken from. Only changes are
// reported (a button pressed that was already held is not).
class InputObserver {
 public:
  virtual ~InputObserver() = default;
  virtual void OnMouseMoved(Vector2 screen) = 0;
  virtual void OnMouseButton(int button, bool down, Vector2 screen) = 0;
  virtual void OnKey(const std::string& key, bool down) = 0;
  virtual void OnText(const std::string& text) = 0;
  virtual void OnScroll(Vector2 steps) = 0;
  // A game controller's button or axis, by the controller layer's names ("a", "dpup",
  // "leftx"); axes from -1 to 1 (triggers from 0 to 1).
  virtual void OnPadButton(const std::string& /*button*/, bool /*down*/) {}
  virtual void OnPadAxis(const std::string& /*axis*/, float /*value*/) {}
  virtual void OnAppPause(bool paused) = 0;
  virtual void OnAppFocus(bool focused) = 0;
};

// The input state of the current frame. A backend writes it at the start of each frame;
// game code reads it. Screen positions are in pixels with the origin at the bottom left.
// While the gate is closed (see InputGate) every read below but the pointer's position
// answers as if the player did nothing; the backend side sees the input as it was written.
// Keys are named in lower case: "a".."z", "0".."9", "space", "escape", "enter", "tab",
// "backspace", "left", "right", "up", "down", "f1".."f12", "left shift", ...
//
// Game controllers (all of them as one) have buttons and axes by the names of SDL's
// controller layer: buttons "a" (south), "b" (east), "x", "y", "back", "guide", "start",
// "leftstick", "rightstick", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft",
// "dpright", ...; axes "leftx", "lefty" (down is positive), "rightx", "righty",
// "lefttrigger", "righttrigger". The left stick also acts as four buttons, "leftx-" (left),
// "leftx+" (right), "lefty-" (up) and "lefty+" (down), held while it is pushed past
// kStickPress that way and let go once it is back within kStickRelease.
class Input {
 public:
  // --- game side ---
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetKeyDown(const std::string& key);
  static bool GetKey(const std::string& key);
  static bool GetKeyUp(const std::string& key);
  static std::string inputString();  // text typed this frame
  // Mouse wheel movement this frame, in wheel steps: y > 0 scrolls up (away from the user).
  static Vector2 mouseScrollDelta();
  // Closes the current engine's gate until the hold is released or destroyed.
  [[nodiscard]] static InputGate::Hold CloseGate();

  // --- backend side ---
  void BeginFrame();  // clears the per-frame edges, keeps what is held
  void SetMousePosition(Vector2 screen);
  void SetMouseButton(int button, bool down);
  void SetKey(const std::string& key, bool down);
  void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
  void AddText(const std::string& text);
  void AddScroll(Vector2 steps);
  void SetPadButton(const std::string& button, bool down);
  void SetPadAxis(const std::string& axis, float value);
  // Lets go of every controller button and centres every axis (the controller went away).
  void ReleasePad();
  static constexpr float kStickPress = 0.5f, kStickRelease = 0.3f;
  // At most one observer; null removes it. The engine reports its app events to it too.
  void SetObserver(InputObserver* observer) { observer_ = observer; }
  InputObserver* Observer() const { return observer_; }
  // The touches as the backend wrote them, whatever the gate says (for recordings).
  const std::vector<Touch>& WrittenTouches() const { return touches_; }

  InputGate& gate() { return gate_; }
  bool Gated() const { return gate_.IsClosed(); }

  // --- what the game reads, through the gate ---
  bool MouseDown(int b) const { return !Gated() && b >= 0 && b < 3 && down_[b]; }
  bool MouseHeld(int b) const { return !Gated() && b >= 0 && b < 3 && held_[b]; }
  bool MouseUp(int b) const { return !Gated() && b >= 0 && b < 3 && up_[b]; }
  Vector2 Mouse() const { return mouse_; }
  const std::vector<Touch>& Touches() const { return Gated() ? kNoTouches : touches_; }
  bool KeyDown(const std::string& k) const { return !Gated() && keysDown_.count(k) != 0; }
  bool KeyHeld(const std::string& k) const { return !Gated() && keysHeld_.count(k) != 0; }
  bool KeyUp(const std::string& k) const { return !Gated() && keysUp_.count(k) != 0; }
  const std::set<std::string>& KeysDownThisFrame() const { return Gated() ? kNoKeySet : keysDown_; }
  // The keys that went down this frame in the order they arrived, a key pressed again
  // after letting go as often as it went down: two keys typed within one frame both count.
  const std::vector<std::string>& KeyPressesThisFrame() const { return Gated() ? kNoKeyList : keyPresses_; }
  bool PadDown(const std::string& b) const { return !Gated() && padDown_.count(b) != 0; }
  bool PadHeld(const std::string& b) const { return !Gated() && padHeld_.count(b) != 0; }
  bool PadUp(const std::string& b) const { return !Gated() && padUp_.count(b) != 0; }
  float PadAxis(const std::string& axis) const;
  // The controller buttons that went down this frame, in the order they arrived.
  const std::vector<std::string>& PadPressesThisFrame() const { return Gated() ? kNoKeyList : padPresses_; }
  const std::string& Text() const { return Gated() ? kNoText : text_; }
  // Whether anything went down this frame (a key, a mouse or controller button, a touch that
  // began), and whether anything came up (or a touch was cancelled): most frames nothing
  // did, which answers every input action's question at once.
  bool AnyPressThisFrame() const;
  bool AnyReleaseThisFrame() const;
  Vector2 Scroll() const { return Gated() ? Vector2{} : scroll_; }

 private:
  static inline const std::vector<Touch> kNoTouches;
  static inline const std::set<std::string> kNoKeySet;
  static inline const std::vector<std::string> kNoKeyList;
  static inline const std::string kNoText;

  Vector2 mouse_;
  bool down_[3] = {}, held_[3] = {}, up_[3] = {};
  std::vector<Touch> touches_;
  std::set<std::string> keysDown_, keysHeld_, keysUp_;
  std::vector<std::string> keyPresses_;
  std::set<std::string> padDown_, padHeld_, padUp_;
  std::vector<std::string> padPresses_;
  std::map<std::string, float> padAxes_;
  std::string text_;
  Vector2 scroll_;
  InputObserver* observer_ = nullptr;
  InputGate gate_;

  bool PadButtonState(const std::string& button, bool down);
};

}  // namespace engine
