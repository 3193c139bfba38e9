/*
 * Connects one row to the scene's RebindingDisplay: Start finds it and shows the row's current
 * binding, and SendRebindingInformation hands it the row's objects when a rebinding is wanted.
 */
#include "menu/RebindKeyObject.h"

#include "menu/RebindingDisplay.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace MenuAsset {

void RebindKeyObject::Start() {
  rebindingDisplay = engine::FindFirstObjectOfType<RebindingDisplay>();
  if (rebindingDisplay) {
    playerInput = rebindingDisplay->GetSelectedPlayerInput();
    // Saved overrides load before the label is written below, so the row shows the player's own
    // key and not the default.
    if (playerInput) playerInput->LoadSavedOverrides(rebindsKey);
  } else {
    engine::Log::Error("Please set up a Rebinding Display object for rebinding key object to work!");
  }
  if (inputAction) RebindingDisplay::ShowBinding(*inputAction.action(), bindingDisplayNameObject.get(), device);
}

void RebindKeyObject::SendRebindingInformation() {
  if (!rebindingDisplay) return;
  rebindingDisplay->StartRebinding(inputAction.action(), rebindButton, bindingDisplayNameObject, waitingForInputObject,
                                   rebindsKey, device);
}

void RebindKeyObject::VisitRefs(engine::RefVisitor& v) {
  v(rebindButton);
  v(bindingDisplayNameObject);
  v(waitingForInputObject);
  v(playerInput);
  v(rebindingDisplay);
}

}  // namespace MenuAsset
