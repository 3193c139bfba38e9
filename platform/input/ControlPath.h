#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Input;
}

namespace engine::input {

// A control named by its path: "<Device>/control", for example "<Keyboard>/escape",
// "<Keyboard>/left shift" (the control is the key's name as Input knows it),
// "<Mouse>/leftButton", "<Mouse>/rightButton", "<Mouse>/middleButton",
// "<Touchscreen>/press" (any finger down) and "<Gamepad>/a", "<Gamepad>/dpup",
// "<Gamepad>/lefty-" (a controller's button or stick direction by Input's names).
struct ControlPath {
  std::string device;   // "Keyboard", "Mouse", "Touchscreen", "Gamepad"
  std::string control;  // "escape", "leftButton", "press"

  std::string ToString() const { return "<" + device + ">/" + control; }
  bool operator==(const ControlPath&) const = default;

  // None for text that is not a path of a control this layer knows.
  static std::optional<ControlPath> Parse(const std::string& path);
  // Whether an excluded path covers this control: a device alone ("Mouse" or "<Mouse>")
  // covers all of its controls; a full path covers that one control.
  bool CoveredBy(const std::string& excluded) const;

  // The state of the control in this frame's input.
  bool Held(const Input& in) const;
  bool PressedThisFrame(const Input& in) const;
  bool ReleasedThisFrame(const Input& in) const;

  // The control's name as a player reads it, without the device: "Escape", "T",
  // "Left Shift", "Up Arrow", "Left Button", "A button", "D-pad up".
  std::string DisplayName() const;
};

// The readable name of a path without its device; the path itself when it does not parse.
std::string ToHumanReadableString(const std::string& path);

// Every control that went down in this frame's input, keys first (in name order), then the
// mouse buttons, then a new touch, then the controller's buttons (in the order they came).
std::vector<ControlPath> ControlsPressedThisFrame(const Input& in);

}  // namespace engine::input
