/*
 * Runs one key rebinding at a time, from StartRebinding to its end in RebindComplete,
 * RebindCanceled or EndRunning. The menu action map is current while it waits; completion switches
 * back to the gameplay map at once, a cancel on a later frame. Meanwhile runningRow_ keeps the
 * objects to put back to idle, and oldPath_ the path to hand to an action that loses its key.
 * Overrides are saved after a completion and after RestoreDefaults, while a cancel saves nothing.
 */
#include "menu/RebindingDisplay.h"

#include <utility>

#include "menu/RebindKeyObject.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/input/InputAction.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace MenuAsset {

using engine::GameObject;
using engine::Ref;

// Compares the device part of each effective path, so an override counts and not just the authored
// binding. A result of -1 has two meanings, no device asked for or none found, and StartRebinding
// tells them apart by testing the device itself.
int RebindingDisplay::BindingIndexFor(const engine::input::InputAction& action, const std::string& device) {
  if (device.empty()) return -1;
  const auto& bindings = action.bindings();
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    auto control = engine::input::ControlPath::Parse(bindings[i].effectivePath());
    if (control && control->device == device) return static_cast<int>(i);
  }
  return -1;
}

std::string RebindingDisplay::BoundControlName(const engine::input::InputAction& action, const std::string& device) {
  if (!device.empty()) {
    int index = BindingIndexFor(action, device);
    if (index < 0) return "";
    return engine::input::ToHumanReadableString(action.bindings()[static_cast<std::size_t>(index)].effectivePath());
  }
  auto controls = action.controls();
  if (controls.empty()) return "";
  // Going from the first resolved control back to its binding names the key that really works now,
  // which need not be binding 0.
  int index = action.GetBindingIndexForControl(controls.front());
  if (index < 0) return "";
  return engine::input::ToHumanReadableString(action.bindings()[static_cast<std::size_t>(index)].effectivePath());
}

void RebindingDisplay::ShowBinding(const engine::input::InputAction& action, GameObject* target,
                                   const std::string& device) {
  if (!target) return;
  if (auto* text = target->GetComponentInChildren<engine::ui::Text>(true)) text->text = BoundControlName(action, device);
}

void RebindingDisplay::SwitchMap(const std::string& name) {
  if (playerInput) playerInput->SwitchCurrentActionMap(name);
}

void RebindingDisplay::ShowIdle(const Row& row) {
  if (row.rebindButton) row.rebindButton->SetActive(true);
  if (row.waitingForInputObject) row.waitingForInputObject->SetActive(false);
}

// Ends the operation without touching the action map, since StartRebinding goes on to another
// rebinding while StopRebinding and OnDisable switch the map themselves.
void RebindingDisplay::EndRunning() {
  if (!rebindingOperation) return;
  // The member is emptied before Dispose, so a cancel callback arriving meanwhile would find no
  // operation in RebindCanceled and return. Whether it completed is read before Dispose as well.
  auto operation = std::move(rebindingOperation);
  rebindingOperation.reset();
  bool unfinished = !operation->completed();
  operation->Dispose();
  if (unfinished) ShowIdle(runningRow_);
  runningRow_ = {};
}

void RebindingDisplay::StartRebinding(engine::input::InputAction* inputAction, Ref<GameObject> rebindButton,
                                      Ref<GameObject> bindingDisplayNameObject, Ref<GameObject> waitingForInputObject,
                                      const std::string& rebindsKey, const std::string& device) {
  if (!inputAction) return;
  const bool pad = device == "Gamepad";
  // This test stands before EndRunning, so a controller row with nothing to rebind leaves another
  // row's waiting rebinding alone.
  if (pad && BindingIndexFor(*inputAction, device) < 0) return;  // nothing on a controller to rebind
  EndRunning();  // only one rebinding runs: the one asked for last
  if (rebindButton) rebindButton->SetActive(false);
  if (waitingForInputObject) waitingForInputObject->SetActive(true);
  SwitchMap(MenuActionMapName);
  runningRow_ = {rebindButton, waitingForInputObject};
  // Drops the return to the gameplay map that an earlier cancel may still have pending, as the
  // menu map is needed again.
  canceledFrame_ = -1;
  // A tap on a touch screen is no key: it cannot become a binding either.
  rebindingOperation = inputAction->PerformInteractiveRebinding(BindingIndexFor(*inputAction, device));
  const auto& bindings = inputAction->bindings();
  // Taken before the operation starts: once it completes, the effective path is already the new
  // key and SwapConflicts could no longer learn the old one.
  oldPath_ = bindings.empty() ? "" : bindings[static_cast<std::size_t>(rebindingOperation->bindingIndex())].effectivePath();
  // A key row takes a key and a controller row a controller's button; Escape and the
  // controller's east button cancel either.
  rebindingOperation->WithControlsExcluding("Mouse")
      .WithControlsExcluding("Touchscreen")
      .WithControlsExcluding(pad ? "Keyboard" : "Gamepad")
      .WithCancelingThrough("<Keyboard>/escape")
      .WithCancelingThrough("<Gamepad>/b")
      .OnCancel([self = Ref<RebindingDisplay>(this)](engine::input::RebindingOperation&) {
        if (self) self->RebindCanceled();
      })
      .OnMatchWaitForAnother(0.1f)
      .OnComplete([this, self = Ref<RebindingDisplay>(this), inputAction, rebindButton, bindingDisplayNameObject,
                   waitingForInputObject, rebindsKey, device](engine::input::RebindingOperation&) {
        if (!self) return;
        RebindComplete(inputAction, rebindButton, bindingDisplayNameObject, waitingForInputObject, rebindsKey);
        // UpdateBindUIObject writes the label without a device, so a controller row gets its own
        // binding's name as the last word.
        if (!device.empty()) ShowBinding(*inputAction, bindingDisplayNameObject.get(), device);
      });
  rebindingOperation->Start();
}

void RebindingDisplay::RebindComplete(engine::input::InputAction* inputAction, Ref<GameObject> rebindButton,
                                      Ref<GameObject> bindingDisplayNameObject, Ref<GameObject> waitingForInputObject,
                                      const std::string& rebindsKey) {
  // The swap needs the operation's binding index, so it runs before the operation is disposed of,
  // and before the labels and the save so that both include the swapped keys.
  if (rebindingOperation && inputAction)
    SwapConflicts(*inputAction, rebindingOperation->bindingIndex(), oldPath_);
  UpdateBindUIObject(inputAction, bindingDisplayNameObject.get());
  RefreshRows();  // a swapped action's row shows its new key too
  if (rebindingOperation) rebindingOperation->Dispose();
  rebindingOperation.reset();
  runningRow_ = {};
  if (rebindButton) rebindButton->SetActive(true);
  if (waitingForInputObject) waitingForInputObject->SetActive(false);
  SaveRebinds(rebindsKey);
  SwitchMap(GameplayActionMapName);
  // The focus was on the button that hid; a keyboard player carries on from it.
  if (auto* events = engine::ui::EventSystem::current(); events && rebindButton && !events->currentSelectedGameObject())
    events->SetSelectedGameObject(rebindButton.get());
}

void RebindingDisplay::RebindCanceled() {
  if (!rebindingOperation) return;
  auto operation = std::move(rebindingOperation);
  rebindingOperation.reset();
  operation->Dispose();
  // The row is copied out before the member is cleared, because its button is still needed for the
  // focus below.
  Row row = runningRow_;
  runningRow_ = {};
  ShowIdle(row);
  canceledFrame_ = gameObject().engine().time().frameCount;
  // The focus moves only when nothing holds it, so a selection made in the meantime is kept.
  if (auto* events = engine::ui::EventSystem::current(); events && row.rebindButton && !events->currentSelectedGameObject())
    events->SetSelectedGameObject(row.rebindButton.get());
}

void RebindingDisplay::Update() {
  // After a cancel in frame 100, an Update in that same frame returns here and the one in frame
  // 101 switches the map. If a new rebinding has started by then, the menu map stays.
  if (canceledFrame_ < 0 || gameObject().engine().time().frameCount <= canceledFrame_) return;
  canceledFrame_ = -1;
  if (!rebindingOperation) SwitchMap(GameplayActionMapName);
}

// With one action on Space and another on E, rebinding the first to E gives newPath E and oldPath
// Space, so the second action is overridden to Space. An index out of range or an empty old path
// swaps nothing.
void RebindingDisplay::SwapConflicts(engine::input::InputAction& rebound, int bindingIndex, const std::string& oldPath) {
  const auto& bindings = rebound.bindings();
  if (bindingIndex < 0 || static_cast<std::size_t>(bindingIndex) >= bindings.size() || oldPath.empty()) return;
  const std::string newPath = bindings[static_cast<std::size_t>(bindingIndex)].effectivePath();
  // Pressing the key already bound changes nothing, so there is no key to pass on.
  if (newPath == oldPath) return;
  for (const auto& action : rebound.actionMap().actions()) {
    // The rebound action is left out, or its own new binding would match newPath and be put back
    // to the old key.
    if (action.get() == &rebound) continue;
    const auto& others = std::as_const(*action).bindings();
    for (std::size_t i = 0; i < others.size(); ++i)
      if (others[i].effectivePath() == newPath) action->ApplyBindingOverride(static_cast<int>(i), oldPath);
  }
}

void RebindingDisplay::StopRebinding() {
  if (!rebindingOperation) return;
  EndRunning();
  SwitchMap(GameplayActionMapName);
}

void RebindingDisplay::RefreshRows() {
  for (RebindKeyObject* row : engine::Engine::Current().FindObjectsOfType<RebindKeyObject>())
    if (row->inputAction) ShowBinding(*row->inputAction.action(), row->bindingDisplayNameObject.get(), row->device);
}

// A waiting rebinding ends first, so it cannot add an override after they are all removed. The
// labels and the save follow the removal, so both reflect the authored bindings.
void RebindingDisplay::RestoreDefaults(const std::string& rebindsKey) {
  EndRunning();
  if (!playerInput || !playerInput->actions) return;
  playerInput->actions->RemoveAllBindingOverrides();
  SwitchMap(GameplayActionMapName);
  RefreshRows();
  SaveRebinds(rebindsKey);
}

void RebindingDisplay::UpdateBindUIObject(engine::input::InputAction* inputAction, GameObject* bindingDisplayNameObject) {
  engine::Log::Info("Changing UI");
  if (!inputAction || !bindingDisplayNameObject) return;
  ShowBinding(*inputAction, bindingDisplayNameObject);
}

// Stores the overrides of the whole action asset as one string, swapped actions included.
// RebindKeyObject::Start loads from its own rebindsKey, so both sides must use the same key.
void RebindingDisplay::SaveRebinds(const std::string& rebindsKey) {
  engine::Log::Info("Saving rebind data...");
  if (!playerInput || !playerInput->actions) return;
  engine::Settings::SetString(rebindsKey, playerInput->actions->SaveBindingOverridesAsJson());
}

void RebindingDisplay::OnDisable() {
  // A cancel leaves the map switch to a later Update; when the page closes first, the switch is
  // made here so the menu map does not stay current.
  if (canceledFrame_ >= 0) {
    canceledFrame_ = -1;
    SwitchMap(GameplayActionMapName);
  }
  if (!rebindingOperation) return;
  EndRunning();
  SwitchMap(GameplayActionMapName);
}

void RebindingDisplay::VisitRefs(engine::RefVisitor& v) {
  v(playerInput);
  v(runningRow_.rebindButton);
  v(runningRow_.waitingForInputObject);
}

}  // namespace MenuAsset
