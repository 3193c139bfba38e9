/*
 * Keeps one action map of the asset enabled at a time and loads the player's saved key overrides
 * when the component awakes.
 */
#include "platform/input/PlayerInput.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace engine::input {

PlayerInput* PlayerInput::current() {
  if (!Engine::HasCurrent()) return nullptr;
  return Engine::Current().FindFirstObjectOfType<PlayerInput>();
}

void PlayerInput::SwitchCurrentActionMap(const std::string& name) {
  if (!actions) return;
  InputActionMap* next = actions->FindActionMap(name);
  // An unknown name leaves the enabled maps as they are, because this check comes before the
  // others are disabled.
  if (!next) return;
  for (auto& map : actions->actionMaps()) map->Disable();
  next->Enable();
  current_ = next;
}

void PlayerInput::LoadSavedOverrides(const std::string& key) {
  if (!actions || key.empty()) return;
  std::string saved = Settings::GetString(key);
  if (saved.empty()) return;
  if (actions->LoadBindingOverridesFromJson(saved, true)) return;
  // Warns once for the same unreadable text, however often loading is tried again.
  if (saved != rejected_)
    Log::Warning("The saved key bindings under \"" + key + "\" could not be read; the default keys stay");
  rejected_ = saved;
}

void PlayerInput::Awake() {
  if (!defaultActionMap.empty()) SwitchCurrentActionMap(defaultActionMap);
  LoadSavedOverrides(overridesKey);
}

}  // namespace engine::input
