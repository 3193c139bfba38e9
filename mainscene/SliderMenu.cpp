#include "mainscene/SliderMenu.h"

#include "core/SFXPlayer.h"
#include "mainscene/IDHandler.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelStack.h"
#include "rehome/RehomeManager.h"

namespace {
SFXPlayer* Sfx() { return SFXPlayer::Instance(); }
}  // namespace

void SliderMenu::VisitRefs(engine::RefVisitor& v) {
  v(panelAnimator);
  v(rehomeManager);
  v(idHandler);
  v(displayWindows);
  v(homeButton);
  v(discoverButton);
  v(storageButton);
  v(idButton);
  v(settingsButton);
}

bool SliderMenu::IsShown() const { return panelAnimator && panelAnimator->GetBool(kShowParameter); }

void SliderMenu::ToggleSideDisplay() {
  bool wasOut = IsShown();
  if (panelAnimator) panelAnimator->SetBool(kShowParameter, !wasOut);
  if (auto* sfx = Sfx()) wasOut ? sfx->PlayCloseSound() : sfx->PlayOpenSound();
  // The tray that is out is the topmost window until it slides back, so Esc slides it in.
  if (auto* stack = engine::ui::PanelStack::current()) {
    if (wasOut) {
      stack->Remove(gameObject());
    } else {
      stack->Open(gameObject(), [self = engine::Ref<SliderMenu>(this)] {
        if (self && self->IsShown()) self->ToggleSideDisplay();
      });
    }
  }
}

void SliderMenu::SetInteractableExcept(const engine::Ref<engine::ui::Button>& chosen) {
  for (const auto* button : {&homeButton, &discoverButton, &storageButton, &idButton, &settingsButton})
    if (*button) (*button)->interactable = button->get() != chosen.get();
}

void SliderMenu::OnHomeButtonClicked() {
  SetInteractableExcept(homeButton);
  ToggleSideDisplay();
}

void SliderMenu::OnDiscoverButtonClicked() {
  if (auto* sfx = Sfx()) sfx->PlayDiscoverSound();
  SetInteractableExcept(discoverButton);
  ToggleSideDisplay();
}

void SliderMenu::OnStorageButtonClicked() {
  if (auto* sfx = Sfx()) sfx->PlayStorageSound();
  SetInteractableExcept(storageButton);
  ToggleSideDisplay();
}

void SliderMenu::OnIDButtonClicked() {
  if (auto* sfx = Sfx()) sfx->PlayHomeSound();
  SetInteractableExcept(idButton);
  if (idHandler) idHandler->UpdateIDData();
  ToggleSideDisplay();
}

void SliderMenu::OnSettingsButtonClicked() {
  if (auto* sfx = Sfx()) sfx->PlaySettingsSound();
  SetInteractableExcept(settingsButton);
  ToggleSideDisplay();
}

void SliderMenu::FollowChosenWindow(engine::GameObject* window) {
  chosenWindow_ = engine::Ref<engine::GameObject>(window);
  followingChoice_ = window != nullptr;
  SetResting(!followingChoice_);
}

// Only a followed window needs watching: with none the menu rests until the next choice.
void SliderMenu::Update() {
  if (followingChoice_ && chosenWindow_ && chosenWindow_->activeSelf()) return;
  if (followingChoice_) {
    chosenWindow_ = nullptr;
    SetInteractableExcept(homeButton);
  }
  followingChoice_ = false;
  SetResting(true);
}

void SliderMenu::HideSelf() {
  if (auto* stack = engine::ui::PanelStack::current()) stack->Remove(gameObject());
  gameObject().SetActive(false);
}
