/*
 * Leads a new player through three steps by placing a bobbing paw and a pulsing ring over the next
 * thing to press. Start decides whether the steps run at all and reads the stored step. Update
 * first advances the step from what the player has done, then asks Target for a spot and either
 * places the hint there or hides it. Steps change through MoveTo, which stores each one in the
 * settings, except when a loaded save ends the hint unstored. Once done, the component disables
 * itself.
 */
#include "mainscene/FirstMinuteHint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/Cat.h"
#include "core/GameManager.h"
#include "mainscene/SelectionManager.h"
#include "mainscene/SliderMenu.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/RectTransform.h"

namespace {

engine::ui::PanelStack* Panels() { return engine::ui::PanelStack::current(); }

bool NoWindowOpen() {
  engine::ui::PanelStack* panels = Panels();
  return !panels || panels->Empty();
}

}  // namespace

bool FirstMinuteHint::Begun() { return engine::Settings::HasKey(kStepKey); }

FirstMinuteHint::Step FirstMinuteHint::Reached() {
  // A missing key reads as Done, so nothing is shown unless Start has stored a first step.
  const float stored = engine::Settings::GetFloat(kStepKey, static_cast<float>(Step::Done));
  // The negated test also catches a stored NaN, which fails every comparison. Anything negative or
  // from 3 up counts as Done, and a fraction is cut off: 1.7 gives Feed.
  if (!(stored >= 0) || stored >= static_cast<float>(Step::Done)) return Step::Done;
  return static_cast<Step>(static_cast<int>(stored));
}

void FirstMinuteHint::Start() {
  GameManager* gm = GameManager::Instance();
  if (gm) gm->AddToClearList(gameObject());
  if (!Begun()) {
    // Only a game begun in this run starts the steps; a loaded save is an old player's.
    if (!gm || !gm->StartedNewGame()) {
      // Set without storing, so the key stays absent and a new game begun later can still start
      // the steps.
      step_ = Step::Done;
      Finish();
      return;
    }
    // Storing the step makes Begun true from here on, so the tutorial opens by itself just once.
    MoveTo(Step::TapCat);
    if (SelectionManager* selection = SelectionManager::Instance())
      if (!selection->isTutorialDisplaying) selection->ToggleTutorialActive();
  }
  // Picks up a step stored in an earlier session as well as the one just begun. The hint stays
  // hidden until Update has found a spot for it.
  step_ = Reached();
  if (step_ == Step::Done)
    Finish();
  else
    SetShown(false);
}

// Nothing moves a finished hint again: it stops ticking.
void FirstMinuteHint::Finish() {
  SetShown(false);
  SetEnabled(false);
}

void FirstMinuteHint::MoveTo(Step next) {
  step_ = next;
  engine::Settings::SetFloat(kStepKey, static_cast<float>(next));
}

void FirstMinuteHint::OnFeedPressed() {
  // Feeding while still on TapCat counts too: the press can come before Update has noticed the
  // selected cat. In later steps the button changes nothing, so feeding again cannot move the
  // player back.
  if (step_ == Step::TapCat || step_ == Step::Feed) MoveTo(Step::OpenTray);
}

void FirstMinuteHint::Update() {
  // The step advances before the target is chosen, so the hint does not spend a frame pointing at
  // something already done.
  if (step_ == Step::TapCat) {
    SelectionManager* selection = SelectionManager::Instance();
    if (selection && selection->selectedCat) MoveTo(Step::Feed);
  }
  if (step_ == Step::OpenTray && sliderMenu && sliderMenu->IsShown()) MoveTo(Step::Done);

  if (step_ == Step::Done) {
    Finish();
    return;
  }
  std::optional<Spot> target = Target();
  SetShown(target.has_value());
  if (target) Place(*target);
}

std::optional<FirstMinuteHint::Spot> FirstMinuteHint::Target() {
  GameManager* gm = GameManager::Instance();
  // No hint during transitions, blackouts or minigames, whatever the step.
  if (!gm || gm->IsTransitioning() || gm->IsBlackingOut() || gm->IsMinigameActive()) return std::nullopt;
  switch (step_) {
    case Step::TapCat:
      if (NoWindowOpen()) return CatOrStorageTarget();
      return std::nullopt;
    case Step::Feed:
      // The pop-up must be the topmost panel; with another window over it the button is covered,
      // and the hint hides.
      if (popUp && popUp->activeSelf() && Panels() && Panels()->Topmost() == popUp.get() && feedButton)
        return ButtonTarget(*feedButton);
      if (NoWindowOpen()) return CatOrStorageTarget();  // the pop-up closed: tap the cat again
      return std::nullopt;
    case Step::OpenTray:
      if (NoWindowOpen() && trayTab && !(sliderMenu && sliderMenu->IsShown())) return ButtonTarget(*trayTab);
      return std::nullopt;
    case Step::Done:
      return std::nullopt;
  }
  return std::nullopt;
}

// The first roaming cat, which is the starter cat in a new game.
engine::GameObject* FirstMinuteHint::FirstRoamingCat() const {
  GameManager* gm = GameManager::Instance();
  if (!gm) return nullptr;
  // Entries that are empty or inactive in the scene are passed over, so the paw does not point at
  // a cat the player cannot see.
  for (auto& go : gm->activeCats)
    if (go && go->activeInHierarchy()) return go.get();
  return nullptr;
}

// A player who stored every cat has none to tap: the tray's tab leads to the storage they
// wait in, until one roams again.
std::optional<FirstMinuteHint::Spot> FirstMinuteHint::CatOrStorageTarget() {
  if (engine::GameObject* cat = FirstRoamingCat()) return CatTarget(*cat);
  if (trayTab) return ButtonTarget(*trayTab);
  return std::nullopt;
}

std::optional<FirstMinuteHint::Spot> FirstMinuteHint::CatTarget(engine::GameObject& cat) {
  // The view has to be read before Moved and ToCanvas are asked, as both answer for the view last
  // read.
  if (!paw || !room_.Read(paw->rootCanvas())) return std::nullopt;
  const engine::Vector3 feet = cat.transform().position();
  // The two projections are repeated only when the view, the cat or its position changed. The ring
  // size is taken fresh on return, so a new catRingSize applies at once.
  if (room_.Moved() || spotCat_.get() != &cat || !(feet == spotFeet_)) {
    spotCat_ = engine::Ref<engine::GameObject>(&cat);
    spotFeet_ = feet;
    catSpot_ = Spot{room_.ToCanvas(feet + catCentre), room_.ToCanvas(feet + catHead), catRingSize};
  }
  return Spot{catSpot_.centre, catSpot_.pressAt, catRingSize};
}

std::optional<FirstMinuteHint::Spot> FirstMinuteHint::ButtonTarget(const engine::ui::RectTransform& button) const {
  const engine::Vector2 centre = button.canvasCenter();
  const engine::Vector2 size = button.size();
  // The paw presses 6 pixels below the top edge and the ring follows the shorter side. A button
  // 120 wide and 80 high gets the paw 34 above its centre and a ring of 80 + 34 = 114.
  return Spot{centre, centre + engine::Vector2{0, size.y / 2 - 6}, std::min(size.x, size.y) + buttonRingMargin};
}

void FirstMinuteHint::Place(const Spot& spot) {
  // One full sine turn per pulse; at 1.2 pulses a second a pulse lasts about 0.83 s.
  const double phase = engine::Time::time() * pulsesPerSecond * 2 * std::numbers::pi;
  const float wave = static_cast<float>(0.5 + 0.5 * std::sin(phase));  // 0..1
  if (paw) paw->anchoredPosition = spot.pressAt + engine::Vector2{0, bobPixels * wave};
  if (ring) {
    ring->anchoredPosition = spot.centre;
    // The ring is smallest and opaque when the paw is down, and grows and fades as it lifts: a
    // size of 170 runs from 153 to 195.5 while alpha falls from 1 to 0.5.
    const float size = spot.ringSize * (0.9f + 0.25f * wave);
    ring->sizeDelta = {size, size};
    // Looked up again only if the ring was swapped for another object or its image is gone.
    if (!ringImage_ || &ringImage_->gameObject() != &ring->gameObject())
      ringImage_ = ring->gameObject().GetComponent<engine::ui::Image>();
    if (engine::ui::Image* image = ringImage_.get()) image->color.a = 1.0f - 0.5f * wave;
  }
}

void FirstMinuteHint::SetShown(bool shown) {
  if (paw && paw->gameObject().activeSelf() != shown) paw->gameObject().SetActive(shown);
  if (ring && ring->gameObject().activeSelf() != shown) ring->gameObject().SetActive(shown);
}

// Also false while a parent of the paw is hidden, not just the paw itself.
bool FirstMinuteHint::IsPointing() const { return paw && paw->gameObject().activeInHierarchy(); }

void FirstMinuteHint::VisitRefs(engine::RefVisitor& v) {
  v(paw);
  v(ring);
  v(popUp);
  v(feedButton);
  v(trayTab);
  v(sliderMenu);
  v(ringImage_);
  v(spotCat_);
}
