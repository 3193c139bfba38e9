/*
 * Finds actions by name across the maps it owns, and writes and reads the player's binding
 * overrides as JSON. Loading parses the whole text into plain records first and only then touches
 * the actions, so malformed text changes nothing. Each record is then matched to a binding by id,
 * or else by action name.
 */
#include "platform/input/InputActionAsset.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace engine::input {

namespace {

struct Override {
  std::string action, id, path;
};

// Reads the overrides document; none when it is not one. Entries are checked for their
// types here; whether they name something known is up to the caller.
std::optional<std::vector<Override>> ParseOverrides(const std::string& text) {
  // With exceptions turned off, a syntax error gives a discarded value, which fails the object
  // test below.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  auto it = j.find("bindings");
  if (it == j.end() || !it->is_array()) return std::nullopt;
  std::vector<Override> out;
  for (const auto& entry : *it) {
    if (!entry.is_object()) return std::nullopt;
    // A missing field reads as an empty string, while one of another type gives none and rejects
    // the whole document.
    auto field = [&](const char* name) -> std::optional<std::string> {
      auto f = entry.find(name);
      if (f == entry.end()) return std::string();
      if (!f->is_string()) return std::nullopt;
      return f->get<std::string>();
    };
    auto action = field("action"), id = field("id"), path = field("path");
    if (!action || !id || !path) return std::nullopt;
    out.push_back({*action, *id, *path});
  }
  return out;
}

}  // namespace

InputActionMap& InputActionAsset::AddActionMap(const std::string& name) {
  // Maps are held by pointer, so references handed out earlier stay valid when the vector grows.
  maps_.push_back(std::make_unique<InputActionMap>(name));
  return *maps_.back();
}

InputActionMap* InputActionAsset::FindActionMap(const std::string& name) const {
  for (auto& m : maps_)
    if (m->name() == name) return m.get();
  return nullptr;
}

InputAction* InputActionAsset::FindAction(const std::string& nameOrPath) const {
  std::size_t slash = nameOrPath.find('/');
  if (slash != std::string::npos) {
    InputActionMap* map = FindActionMap(nameOrPath.substr(0, slash));
    return map ? map->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
  }
  // Without a slash, the map added first wins when several have an action of that name.
  for (auto& m : maps_)
    if (InputAction* a = m->FindAction(nameOrPath)) return a;
  return nullptr;
}

std::string InputActionAsset::SaveBindingOverridesAsJson() const {
  nlohmann::json list = nlohmann::json::array();
  for (auto& map : maps_)
    for (auto& action : map->actions())
      for (const InputBinding& b : action->bindings())
        if (b.hasOverride()) list.push_back({{"action", action->fullName()}, {"id", b.id}, {"path", b.overridePath}});
  // With nothing overridden this is {"bindings":[]}, which loads as a valid document and, with
  // removeExisting, clears the overrides.
  return nlohmann::json{{"bindings", list}}.dump();
}

bool InputActionAsset::LoadBindingOverridesFromJson(const std::string& json, bool removeExisting) {
  auto overrides = ParseOverrides(json);
  if (!overrides) return false;
  if (removeExisting) RemoveAllBindingOverrides();
  for (const Override& o : *overrides) {
    if (!ControlPath::Parse(o.path)) continue;
    // By id first: the id stays when an action is renamed or moved to another map.
    bool applied = false;
    // Only the first binding with the id is changed, as applied stops the later checks. Reading
    // bindings() on a non-const action also clears its resolved controls, so they are resolved
    // again when next asked for.
    for (auto& map : maps_)
      for (auto& action : map->actions())
        for (std::size_t i = 0; i < action->bindings().size() && !applied; ++i)
          if (!o.id.empty() && action->bindings()[i].id == o.id) {
            action->ApplyBindingOverride(static_cast<int>(i), o.path);
            applied = true;
          }
    if (applied) continue;
    // Reached when the id is empty or matches nothing; the override then goes to the action's
    // first binding.
    if (InputAction* action = FindAction(o.action); action && !action->bindings().empty())
      action->ApplyBindingOverride(0, o.path);
  }
  return true;
}

void InputActionAsset::RemoveAllBindingOverrides() {
  for (auto& map : maps_)
    for (auto& action : map->actions()) action->RemoveAllBindingOverrides();
}

}  // namespace engine::input
