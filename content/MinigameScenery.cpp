/*
 * Builds the objects a minigame scene has in common and lists the pictures to prepare before one
 * opens. The Add functions create their objects in the engine passed in and set them up on the
 * spot. AddMinigameInput has to run before AddMinigameWayOut, which binds the closing key on the
 * PlayerInput it returns. The picture functions create no objects: they pair a sprite with the
 * size it will be drawn at, so the scales given to them have to match those the scene uses.
 */
#include "content/MinigameScenery.h"

#include "content/GameContent.h"
#include "content/GameInput.h"
#include "content/ui/WidgetKit.h"
#include "core/Cat.h"
#include "core/GameManager.h"
#include "platform/Camera.h"
#include "platform/input/InputActionTrigger.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/WidgetFactory.h"

namespace {
// Shared by the back button and its entry in MinigameFirstPictures, so the picture is prepared at
// the size it is drawn.
constexpr engine::Vector2 kWayOutSize{112, 112};
}  // namespace

engine::PictureAhead MinigameWorldPicture(engine::SpriteRef sprite, float scale) {
  // The size is read here because the next line moves the sprite away; a null sprite gives a zero
  // size instead of being dereferenced.
  engine::Vector2 size = sprite ? sprite->WorldSize() * scale : engine::Vector2{};
  return engine::PictureAhead::InWorld(std::move(sprite), size, kMinigameViewHeight);
}

engine::PictureAhead MinigameCanvasPicture(engine::SpriteRef sprite, engine::Vector2 size) {
  return engine::PictureAhead::OnCanvas(std::move(sprite), size, kMinigameCanvasSize);
}

std::vector<engine::PictureAhead> MinigameFirstPictures(const GameContent& content, engine::SpriteRef background,
                                                        float catScale, std::initializer_list<const char*> catStates) {
  std::vector<engine::PictureAhead> pictures{MinigameWorldPicture(std::move(background)),
                                             MinigameCanvasPicture(content.minigames.backIcon, kWayOutSize)};
  GameManager* gm = GameManager::Instance();
  Cat* cat = gm ? gm->selectedCat.get() : nullptr;
  // With no manager or no selected cat the list is still usable: it ends after the background and
  // the back icon.
  if (!cat) return pictures;
  if (const auto* sprite = cat->gameObject().GetComponent<engine::SpriteRenderer>(); sprite && sprite->sprite)
    pictures.push_back(MinigameWorldPicture(sprite->sprite, catScale));
  const auto* animator = cat->gameObject().GetComponent<engine::Animator>();
  if (!animator || !animator->controller) return pictures;
  for (const char* state : catStates) {
    auto clip = animator->controller->states.find(state);
    // A state the cat's controller lacks is skipped, so a caller may name states that not every
    // cat has.
    if (clip == animator->controller->states.end()) continue;
    for (const engine::SpriteRef& frame : clip->second.frames) pictures.push_back(MinigameWorldPicture(frame, catScale));
  }
  return pictures;
}

void AddMinigameCamera(engine::Engine& e, float y) {
  engine::GameObject& go = e.CreateGameObject("Main Camera");
  go.transform().localPosition = {0, y, 0};
  auto& cam = go.AddComponent<engine::Camera>();
  // The orthographic size is half the visible height: 9 / 2 = 4.5 units above and below `y`.
  cam.orthographicSize = kMinigameViewHeight / 2;
  cam.backgroundColor = {0.96f, 0.9f, 0.8f, 1};
}

void AddMinigameBackground(engine::Engine& e, engine::SpriteRef sprite, float y) {
  engine::GameObject& go = e.CreateGameObject("Background");
  go.transform().localPosition = {0, y, 0};
  auto& bg = go.AddComponent<engine::SpriteRenderer>();
  bg.sprite = std::move(sprite);
  bg.sortingOrder = -100;
  bg.sortByY = false;
}

engine::GameObject& AddMinigameBlackout(engine::Engine& e, float y) {
  engine::GameObject& go = e.CreateGameObject("Blackout");
  go.tag = "Blackout";
  go.transform().localPosition = {0, y, 0};
  auto& sr = go.AddComponent<engine::SpriteRenderer>();
  // Larger than the view on purpose: 24 units cover the 9 visible from bottom to top, and 40 cover
  // a screen up to about 4.4 times as wide as it is high. This holds only while `y` matches the
  // camera's.
  sr.solidSize = {40, 24};
  sr.color = {0, 0, 0, 0};
  sr.sortingOrder = 1000;
  sr.sortByY = false;
  sr.drawOverInterface = true;
  return go;
}

engine::input::PlayerInput& AddMinigameInput(engine::Engine& e) {
  engine::ui::EventSystem& events = engine::ui::WidgetFactory::CreateEventSystem(e);
  engine::input::PlayerInput& input = GameInput::AddPlayerInput(e);
  GameInput::DriveNavigation(events, input);
  return input;
}

void AddMinigameWayOut(engine::GameObject& canvas, const GameContent& content, engine::input::PlayerInput& input,
                       std::function<void()> leave) {
  engine::ui::Button& back = WidgetKit::IconButton(canvas, "BackButton", content.minigames.backIcon, content.ui,
                                                   {{0, 1}, {80, -80}, kWayOutSize});
  // The button takes a copy of `leave`; the key's trigger below takes the original by move, so
  // this line has to come first or the button would be given an emptied function.
  back.onClick.AddListener(leave);
  // The arrows and Enter play the game (they pick and carry a food, press a paw pad); the
  // keys leave by the close action, so the focus never lands on the way out.
  back.navigation.mode = engine::ui::Navigation::Mode::None;
  auto& key = input.gameObject().AddComponent<engine::input::InputActionTrigger>();
  key.action = engine::input::InputActionReference(input.actions, GameInput::kCloseWindow);
  key.performed = std::move(leave);
}
