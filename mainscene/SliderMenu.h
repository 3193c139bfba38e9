#pragma once
#include <vector>

#include "core/TransitionViews.h"
#include "platform/GameObject.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
}

class IDHandler;
class RehomeManager;

// The side tray: a panel that slides in and out through the "show" parameter of its
// animation controller, with five buttons (home, discover, storage, ID, settings). A button
// plays its sound, becomes the one button that cannot be pressed, and slides the tray; the
// ID button also redraws the ID page. The windows themselves open through the buttons'
// bindings in the scene.
class SliderMenu : public engine::Behaviour<SliderMenu>, public IHiddenDuringTransition {
 public:
  static inline const char* const kShowParameter = "show";

  // Authored
  engine::Ref<engine::Animator> panelAnimator;
  engine::Ref<RehomeManager> rehomeManager;
  engine::Ref<IDHandler> idHandler;
  std::vector<engine::Ref<engine::GameObject>> displayWindows;
  engine::Ref<engine::ui::Button> homeButton;
  engine::Ref<engine::ui::Button> discoverButton;
  engine::Ref<engine::ui::Button> storageButton;
  engine::Ref<engine::ui::Button> idButton;
  engine::Ref<engine::ui::Button> settingsButton;
  // How long a slide takes: the tray's animator rests once the slide is over, until the next.
  float slideSeconds = 0.3f;

  // Coming back (after a scene change hid it, perhaps mid-slide) it lets the slide finish.
  void OnEnable() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void ToggleSideDisplay();
  void OnHomeButtonClicked();
  void OnDiscoverButtonClicked();
  void OnStorageButtonClicked();
  void OnIDButtonClicked();
  void OnSettingsButtonClicked();
  void HideSelf() override;

  bool IsShown() const;

  // The window the button just pressed shows (none for home), as the button's binding in
  // the scene opens it. Once that window closes some other way (Esc, its own close button)
  // the tray goes back to having nothing chosen: home marked, as after a press of home but
  // without its sound or a slide, so the button of the closed window can be pressed again.
  void FollowChosenWindow(engine::GameObject* window);
  void Update() override;

 private:
  // Makes `chosen` the only one of the five buttons that cannot be pressed.
  void SetInteractableExcept(const engine::Ref<engine::ui::Button>& chosen);

  // Wakes the animator (and this menu, to lay it to rest again) until the slide is over.
  void AnimateUntilSettled();
  bool Settling() const;

  engine::Ref<engine::GameObject> chosenWindow_;
  bool followingChoice_ = false;  // chosenWindow_ was set (a destroyed window reads as none)
  double settledAt_ = 0;          // game time at which the tray stands where its slide ends
};
