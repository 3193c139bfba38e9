#include "platform/input/ControlPath.h"

#include <cctype>

#include "platform/Input.h"

namespace engine::input {

namespace {

constexpr const char* kMouseButtons[] = {"leftButton", "rightButton", "middleButton"};

int MouseButtonIndex(const std::string& control) {
  for (int i = 0; i < 3; ++i)
    if (control == kMouseButtons[i]) return i;
  return -1;
}

bool ValidKeyName(const std::string& key) {
  if (key.empty() || key.size() > 32) return false;
  for (unsigned char c : key)
    if (c < 0x20 || c == 0x7f || std::isupper(c)) return false;
  return key.front() != ' ' && key.back() != ' ';
}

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
  ControlPath p{path.substr(1, close - 1), path.substr(close + 2)};
  if (p.device == "Keyboard") {
    if (!ValidKeyName(p.control)) return std::nullopt;
  } else if (p.device == "Mouse") {
    if (MouseButtonIndex(p.control) < 0) return std::nullopt;
  } else if (p.device == "Touchscreen") {
    if (p.control != "press") return std::nullopt;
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
  return !in.Touches().empty();
}

bool ControlPath::PressedThisFrame(const Input& in) const {
  if (device == "Keyboard") return in.KeyDown(control);
  if (device == "Mouse") return in.MouseDown(MouseButtonIndex(control));
  return AnyTouchBegan(in);
}

bool ControlPath::ReleasedThisFrame(const Input& in) const {
  if (device == "Keyboard") return in.KeyUp(control);
  if (device == "Mouse") return in.MouseUp(MouseButtonIndex(control));
  return AnyTouchEnded(in);
}

std::string ControlPath::DisplayName() const {
  if (device == "Mouse") {
    int i = MouseButtonIndex(control);
    return i == 0 ? "Left Button" : i == 1 ? "Right Button" : "Middle Button";
  }
  if (device == "Touchscreen") return "Touch";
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
  for (const std::string& key : in.KeysDownThisFrame())
    if (ValidKeyName(key)) out.push_back({"Keyboard", key});
  for (int b = 0; b < 3; ++b)
    if (in.MouseDown(b)) out.push_back({"Mouse", kMouseButtons[b]});
  if (AnyTouchBegan(in)) out.push_back({"Touchscreen", "press"});
  return out;
}

}  // namespace engine::input
