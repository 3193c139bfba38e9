#pragma once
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
  virtual void OnAppPause(bool paused) = 0;
  virtual void OnAppFocus(bool focused) = 0;
};

// The input state of the current frame. A backend writes it at the start of each frame;
// game code reads it. Screen positions are in pixels with the origin at the bottom left.
// While the gate is closed (see InputGate) every read below but the pointer's position
// answers as if the player did nothing; the backend side sees the input as it was written.
// Keys are named in lower case: "a".."z", "0".."9", "space", "escape", "enter", "tab",
// "backspace", "left", "right", "up", "down", "f1".."f12", "left shift", ...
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
  const std::string& Text() const { return Gated() ? kNoText : text_; }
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
  std::string text_;
  Vector2 scroll_;
  InputObserver* observer_ = nullptr;
  InputGate gate_;
};

}  // namespace engine
