#include "mainscene/SelectionManager.h"

#include "core/Cat.h"
#include "core/CatAI.h"
#include "core/GameManager.h"
#include "core/SFXPlayer.h"
#include "mainscene/CatPopUpHandler.h"
#include "mainscene/WindowStack.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/input/InputActionSystem.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"

namespace {

constexpr float kRayLength = 10;

bool PointerOverInterface(int pointerId) {
  auto* events = engine::ui::EventSystem::current();
  return events && events->IsPointerOverGameObject(pointerId);
}

}  // namespace

void SelectionManager::Awake() {
  if (_instance && _instance.get() != this) {
    engine::Engine::Current().Destroy(gameObject());
  } else {
    _instance = this;
  }
  popupHandler = catPopUpDisplay ? catPopUpDisplay->GetComponent<CatPopUpHandler>() : nullptr;
}

void SelectionManager::Start() {
  if (auto* gm = GameManager::Instance()) gm->AddToClearList(gameObject());
  // Everything it does starts with a tap.
  engine::input::InputActionSystem::Of(gameObject().engine()).TickOnPressesOnly(*this);
}

void SelectionManager::Update() { HandleInput(); }

void SelectionManager::VisitRefs(engine::RefVisitor& v) {
  v(catPopUpDisplay);
  v(tutorialTextDisplay);
  v(tutorialButton);
  v(popupHandler);
  v(selectedCat);
}

// A press acts once, in the frame it begins. In frames with touches only the first touch
// counts: a touch screen also reports each tap as a mouse click, and that echo must not act
// a second time. Both kinds of point go through the main camera into the world.
void SelectionManager::HandleInput() {
  engine::Vector2 screen;
  if (engine::Input::touchCount() > 0) {
    engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began || PointerOverInterface(touch.fingerId)) return;
    screen = touch.position;
  } else if (engine::Input::GetMouseButtonDown(0) && !PointerOverInterface(engine::ui::PointerEventData::kMouse)) {
    screen = engine::Input::mousePosition().xy();
  } else {
    return;
  }
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  HandleCatSelection(camera->ScreenToWorldPoint(screen).xy());
}

void SelectionManager::HandleCatSelection(engine::Vector2 inputPosition) {
  if (isTutorialDisplaying) return;
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(inputPosition, {0, 0}, kRayLength, collidableLayers);
  if (!hit) return;
  if (Cat* cat = hit.gameObject()->GetComponent<Cat>())
    SelectCat(*cat);
  else
    DeselectCat();
}

void SelectionManager::SelectCat(Cat& newCat) {
  // Switching straight from one cat to another releases the earlier one, so it walks on
  // instead of standing in its selected pose until it is picked again.
  if (selectedCat && selectedCat.get() != &newCat)
    if (auto* earlier = selectedCat->gameObject().GetComponent<CatAI>()) earlier->deselectCat();

  selectedCat = newCat;
  if (auto* ai = newCat.gameObject().GetComponent<CatAI>()) ai->selectCat();
  if (popupHandler) popupHandler->AssignCat(&newCat);
  // Already open (a second tap, a switch of cats), the pop-up keeps its place among the
  // windows, so a box open on it stays the one Esc closes first.
  if (catPopUpDisplay && !catPopUpDisplay->activeSelf())
    ShowWindow(*catPopUpDisplay, [self = engine::Ref<SelectionManager>(this)] {
      if (self) self->DeselectCat();
    });
  if (tutorialButton) tutorialButton->SetActive(false);
  if (auto* sfx = SFXPlayer::Instance()) sfx->PlayCatSound(selectedCat.get());
  if (auto* gm = GameManager::Instance()) gm->SetSelectedCat(&newCat);
}

void SelectionManager::DeselectCat() {
  if (!selectedCat) return;
  if (auto* ai = selectedCat->gameObject().GetComponent<CatAI>()) ai->deselectCat();
  selectedCat = nullptr;
  if (popupHandler) popupHandler->AssignCat(nullptr);
  if (tutorialButton) tutorialButton->SetActive(true);
  if (catPopUpDisplay) HideWindow(*catPopUpDisplay);
}

void SelectionManager::GiveWayToWindow() {
  if (popupHandler) popupHandler->CloseEveryBox();
  DeselectCat();
  if (isTutorialDisplaying) {
    if (tutorialTextDisplay) HideWindow(*tutorialTextDisplay);
    isTutorialDisplaying = false;
  }
}

void SelectionManager::ToggleTutorialActive() {
  SFXPlayer* sfx = SFXPlayer::Instance();
  if (isTutorialDisplaying) {
    if (tutorialTextDisplay) HideWindow(*tutorialTextDisplay);
    isTutorialDisplaying = false;
    if (sfx) sfx->PlayCloseSound();
  } else {
    GiveWayToWindow();
    isTutorialDisplaying = true;
    if (tutorialTextDisplay) ShowWindow(*tutorialTextDisplay, [self = engine::Ref<SelectionManager>(this)] {
        if (self && self->isTutorialDisplaying) self->ToggleTutorialActive();
      });
    if (sfx) sfx->PlayOpenSound();
  }
}
