// The SDL backend's own input mapping in the main scene: mouse, touch and key events pushed
// through SDL's event queue select a cat and close its pop-up.
#include <SDL.h>

#include "core/Cat.h"
#include "core/GameManager.h"
#include "core/SceneObjectNames.h"
#include "mainscene/SelectionManager.h"
#include "platform/Camera.h"
#include "tests/mainscene/SdlMainScene.h"

namespace {

// Fills in raw SDL events by hand, pushes them on SDL's queue and then steps the scene, so the
// backend's own translation of mouse, finger and key decides the result. A pushed event has no
// effect until a later scene.Frames call takes it up. Aiming points come from the cat's place
// through the main camera, and outcomes are read from the selection manager, the pop-up and the
// recorded sounds.
class SdlInputMappingTest : public ::testing::Test {
 protected:
  SdlMainScene scene;

  void SetUp() override {
    std::string why;
    if (!scene.Open(1280, 720, &why)) GTEST_SKIP() << "no video here: " << why;
  }

  Cat& PlacedLoaf() {
    Cat& loaf = *GameManager::Instance()->cats.at(0)->GetComponent<Cat>();
    loaf.gameObject().transform().SetPosition({-2, -2, 0});
    scene.Frames(1);
    return loaf;
  }
  // The window point (origin top-left) over the cat's body.
  SDL_Point WindowPointOf(Cat& cat) {
    engine::Vector3 body = cat.gameObject().transform().position() + engine::Vector3{0, 0.4f, 0};
    engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(body);
    // Screen y counts up from the bottom and window y down from the top, hence the flip: with a
    // height of 720, y 200 becomes 520.
    return {static_cast<int>(screen.x), engine::Screen::height() - static_cast<int>(screen.y)};
  }
  // SDL copies the event into its queue, so the address of the by-value parameter is enough. A
  // result of 0 means an event filter dropped it, which fails here too.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static void PushMouse(Uint32 type, SDL_Point at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = at.x;
    e.button.y = at.y;
    Push(e);
  }
  static void PushFinger(Uint32 type, SDL_Point at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 11;
    // SDL gives finger positions as fractions of the window, not pixels: x 200 on a width of 1280
    // is 0.15625. Without the casts the integer division would give 0.
    e.tfinger.x = static_cast<float>(at.x) / static_cast<float>(engine::Screen::width());
    e.tfinger.y = static_cast<float>(at.y) / static_cast<float>(engine::Screen::height());
    e.tfinger.pressure = 1;
    Push(e);
  }
  static void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    Push(e);
  }
  engine::GameObject* PopUp() { return scene.engine.Find(sceneobject::kPopUp); }
};

}  // namespace

TEST_F(SdlInputMappingTest, AClickSelectsTheCatAndEscClosesItsPopUp) {
  Cat& loaf = PlacedLoaf();
  PushMouse(SDL_MOUSEBUTTONDOWN, WindowPointOf(loaf));
  scene.Frames(1);
  PushMouse(SDL_MOUSEBUTTONUP, WindowPointOf(loaf));
  scene.Frames(1);
  EXPECT_EQ(SelectionManager::Instance()->selectedCat.get(), &loaf);
  ASSERT_NE(PopUp(), nullptr);

  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  scene.Frames(1);
  PushKey(SDL_KEYUP, SDLK_ESCAPE);
  scene.Frames(1);
  EXPECT_EQ(PopUp(), nullptr);
  EXPECT_EQ(SelectionManager::Instance()->selectedCat.get(), nullptr);
}

TEST_F(SdlInputMappingTest, AFingerSelectsTheCatOnceWhileItRests) {
  Cat& loaf = PlacedLoaf();
  PushFinger(SDL_FINGERDOWN, WindowPointOf(loaf));
  scene.Frames(20);  // the finger stays down
  EXPECT_EQ(SelectionManager::Instance()->selectedCat.get(), &loaf);
  EXPECT_NE(PopUp(), nullptr);
  // Selecting a cat plays one sound in the SFX group, so the count of those sounds stands for the
  // number of selections.
  int meows = 0;
  for (auto& s : engine::Audio::Recorded())
    if (s.group == "SFX") ++meows;
  EXPECT_EQ(meows, 1) << "a resting finger does not select again every frame";
  PushFinger(SDL_FINGERUP, WindowPointOf(loaf));
  scene.Frames(2);
}

// A click and a finger on the chosen cat while the screen fades to the minigame reach
// nothing: its pop-up stays closed and the help button the fade hid stays hidden.
TEST_F(SdlInputMappingTest, ClicksAndFingersDuringTheFadeReachNoCat) {
  Cat& loaf = PlacedLoaf();
  PushMouse(SDL_MOUSEBUTTONDOWN, WindowPointOf(loaf));
  scene.Frames(1);
  PushMouse(SDL_MOUSEBUTTONUP, WindowPointOf(loaf));
  scene.Frames(1);
  ASSERT_NE(PopUp(), nullptr);
  GameManager::Instance()->LoadFeedingMiniGame();
  scene.Frames(10);
  ASSERT_EQ(PopUp(), nullptr) << "the fade hid the pop-up";

  PushMouse(SDL_MOUSEBUTTONDOWN, WindowPointOf(loaf));
  scene.Frames(1);
  PushMouse(SDL_MOUSEBUTTONUP, WindowPointOf(loaf));
  scene.Frames(1);
  EXPECT_EQ(PopUp(), nullptr) << "a click on the cat during the fade";
  // A tap on the floor normally deselects and brings the help button back, so that button would
  // show up below if the finger got through the fade.
  PushFinger(SDL_FINGERDOWN, {200, 300});  // the floor
  scene.Frames(1);
  PushFinger(SDL_FINGERUP, {200, 300});
  scene.Frames(1);
  EXPECT_EQ(scene.engine.Find(sceneobject::kTutorialButton), nullptr) << "a finger on the floor during the fade";
  // The game manager's record of the chosen cat must also outlast the blocked clicks.
  EXPECT_EQ(GameManager::Instance()->GetSelectedCat(), &loaf);
}
