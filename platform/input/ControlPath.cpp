/*
 * Turns text such as "<Keyboard>/escape" into a device and a control, and asks a frame's input
 * about that control. Parse checks the control against the rules of its device; the state queries
 * then pick the Input call by device name alone. The mouse and gamepad tables serve parsing,
 * display names and the list of fresh presses alike, so a button missing from its table is neither
 * parsed nor listed.
 */
#include "platform/input/ControlPath.h"

#include <cctype>

#include "platform/Input.h"

namespace engine::input {

namespace {

// A button's position here is the index handed to Input's mouse calls, and the loops over the
// buttons count to three, so both order and length matter.
constexpr const char* kMouseButtons[] = {"leftButton", "rightButton", "middleButton"};

struct PadControl {
  const char* name;
  const char* readable;
};
// The controller's buttons by the controller layer's names, and the left stick's four
// directions, with the names a player reads.
constexpr PadControl kPadControls[] = {
    {"a", "A button"},
    {"b", "B button"},
    {"x", "X button"},
    {"y", "Y button"},
    {"back", "Back button"},
    {"guide", "Guide button"},
    {"start", "Start button"},
    {"leftstick", "Left stick press"},
    {"rightstick", "Right stick press"},
    {"leftshoulder", "Left shoulder"},
    {"rightshoulder", "Right shoulder"},
    {"dpup", "D-pad up"},
    {"dpdown", "D-pad down"},
    {"dpleft", "D-pad left"},
    {"dpright", "D-pad right"},
    {"misc1", "Share button"},
    {"paddle1", "Paddle 1"},
    {"paddle2", "Paddle 2"},
    {"paddle3", "Paddle 3"},
    {"paddle4", "Paddle 4"},
    {"touchpad", "Touchpad press"},
    {"leftx-", "Left stick left"},
    {"leftx+", "Left stick right"},
    {"lefty-", "Left stick up"},
    {"lefty+", "Left stick down"},
};

const PadControl* FindPadControl(const std::string& control) {
  for (const PadControl& c : kPadControls)
    if (control == c.name) return &c;
  return nullptr;
}

int MouseButtonIndex(const std::string& control) {
  for (int i = 0; i < 3; ++i)
    if (control == kMouseButtons[i]) return i;
  return -1;
}

// Letters must be lower case and a space may stand only inside the name: "left shift" passes,
// "Left" and " a" fail. The loop reads unsigned char because std::isupper is undefined for
// negative values other than EOF.
bool ValidKeyName(const std::string& key) {
  if (key.empty() || key.size() > 32) return false;
  for (unsigned char c : key)
    if (c < 0x20 || c == 0x7f || std::isupper(c)) return false;
  return key.front() != ' ' && key.back() != ' ';
}

// Only a space starts a new word: "left shift" becomes "Left Shift", while a letter after a hyphen
// stays as it is.
std::string TitleCase(const std::string& s) {
  std::string out = s;
  bool start = true;
  for (char& c : out) {
    unsigned char u = static_cast<unsigned char>(c);
    if (start && std::isalpha(u)) c = static_cast<char>(std::toupper(u));
    start = c == ' ';
  }
  return out;
}

bool AnyTouchBegan(const Input& in) {
  for (const Touch& t : in.Touches())
    if (t.phase == TouchPhase::Began) return true;
  return false;
}

// A canceled touch counts as a release too, not just a lifted finger.
bool AnyTouchEnded(const Input& in) {
  for (const Touch& t : in.Touches())
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return true;
  return false;
}

}  // namespace

std::optional<ControlPath> ControlPath::Parse(const std::string& path) {
  if (path.size() < 4 || path.front() != '<') return std::nullopt;
  std::size_t close = path.find(">/");
  if (close == std::string::npos) return std::nullopt;
  // For "<Keyboard>/a" the ">/" is found at 9, so the device is the 8 characters from 1 and the
  // control starts at 11. The leading '<' keeps the found position at 1 or more, so the
  // subtraction cannot wrap.
  ControlPath p{path.substr(1, close - 1), path.substr(close + 2)};
  if (p.device == "Keyboard") {
    if (!ValidKeyName(p.control)) return std::nullopt;
  } else if (p.device == "Mouse") {
    if (MouseButtonIndex(p.control) < 0) return std::nullopt;
  } else if (p.device == "Touchscreen") {
    if (p.control != "press") return std::nullopt;
  } else if (p.device == "Gamepad") {
    if (!FindPadControl(p.control)) return std::nullopt;
  } else {
    return std::nullopt;
  }
  return p;
}

bool ControlPath::CoveredBy(const std::string& excluded) const {
  if (excluded == device || excluded == "<" + device + ">") return true;
  return excluded == ToString();
}

bool ControlPath::Held(const Input& in) const {
  if (device == "Keyboard") return in.KeyHeld(control);
  if (device == "Mouse") return in.MouseHeld(MouseButtonIndex(control));
  if (device == "Gamepad") return in.PadHeld(control);
  // Touchscreen is the one device left that Parse accepts. A touch that ended this frame still
  // counts as held while it is in the list.
  return !in.Touches().empty();
}

bool ControlPath::PressedThisFrame(const Input& in) const {
  if (device == "Keyboard") return in.KeyDown(control);
  if (device == "Mouse") return in.MouseDown(MouseButtonIndex(control));
  if (device == "Gamepad") return in.PadDown(control);
  return AnyTouchBegan(in);
}

bool ControlPath::ReleasedThisFrame(const Input& in) const {
  if (device == "Keyboard") return in.KeyUp(control);
  if (device == "Mouse") return in.MouseUp(MouseButtonIndex(control));
  if (device == "Gamepad") return in.PadUp(control);
  return AnyTouchEnded(in);
}

std::string ControlPath::DisplayName() const {
  if (device == "Mouse") {
    int i = MouseButtonIndex(control);
    return i == 0 ? "Left Button" : i == 1 ? "Right Button" : "Middle Button";
  }
  if (device == "Touchscreen") return "Touch";
  if (device == "Gamepad") {
    const PadControl* pad = FindPadControl(control);
    return pad ? pad->readable : control;
  }
  // Tested before the general case, so that "up" reads "Up Arrow" and not just "Up". D-pad
  // directions have already returned their table name.
  if (control == "up" || control == "down" || control == "left" || control == "right")
    return TitleCase(control) + " Arrow";
  if (control.size() == 1) return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(control[0]))));
  return TitleCase(control);
}

std::string ToHumanReadableString(const std::string& path) {
  auto p = ControlPath::Parse(path);
  return p ? p->DisplayName() : path;
}

std::vector<ControlPath> ControlsPressedThisFrame(const Input& in) {
  std::vector<ControlPath> out;
  // Names are filtered by the same rules Parse applies, so the text form of each result can be
  // parsed back.
  for (const std::string& key : in.KeysDownThisFrame())
    if (ValidKeyName(key)) out.push_back({"Keyboard", key});
  for (int b = 0; b < 3; ++b)
    if (in.MouseDown(b)) out.push_back({"Mouse", kMouseButtons[b]});
  // Several fingers landing in one frame still give a single entry.
  if (AnyTouchBegan(in)) out.push_back({"Touchscreen", "press"});
  for (const std::string& button : in.PadPressesThisFrame())
    if (FindPadControl(button)) out.push_back({"Gamepad", button});
  return out;
}

}  // namespace engine::input
