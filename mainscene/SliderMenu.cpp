#include "mainscene/SliderMenu.h"

#include "core/SFXPlayer.h"
#include "mainscene/IDHandler.h"
#include "platform/Engine.h"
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

void SliderMenu::OnEnable() { AnimateUntilSettled(); }

// The animator writes the tray's place every frame it ticks; past the slide's end that is
// the place it already holds, so it rests from there until the next slide.
void SliderMenu::AnimateUntilSettled() {
  // A few frames past the slide, for the frame on which the animator takes the transition.
  constexpr double kMargin = 0.1;
  settledAt_ = engine::Time::time() + slideSeconds + kMargin;
  if (panelAnimator) panelAnimator->SetResting(false);
  SetResting(false);
}

bool SliderMenu::Settling() const { return engine::Time::time() < settledAt_; }

bool SliderMenu::IsShown() const { return panelAnimator && panelAnimator->GetBool(kShowParameter); }

void SliderMenu::ToggleSideDisplay() {
  bool wasOut = IsShown();
  if (panelAnimator) panelAnimator->SetBool(kShowParameter, !wasOut);
  AnimateUntilSettled();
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
  SetResting(!followingChoice_ && !Settling());
}

// Only a followed window and a slide need watching: with neither the menu rests until the
// next choice or slide.
void SliderMenu::Update() {
  const bool settling = Settling();
  if (!settling && panelAnimator) panelAnimator->SetResting(true);
  if (followingChoice_ && !(chosenWindow_ && chosenWindow_->activeSelf())) {
    followingChoice_ = false;
    chosenWindow_ = nullptr;
    SetInteractableExcept(homeButton);
  }
  if (!followingChoice_ && !settling) SetResting(true);
}

void SliderMenu::HideSelf() {
  if (auto* stack = engine::ui::PanelStack::current()) stack->Remove(gameObject());
  gameObject().SetActive(false);
}
