// A game controller on the SDL backend: a virtual controller attached through SDL's
// joystick layer, so its buttons and stick travel SDL's own controller mapping and event
// queue into the game, as a real pad plugged in while the game runs would.
#include <SDL.h>

#include "core/Cat.h"
#include "core/GameManager.h"
#include "core/SceneObjectNames.h"
#include "mainscene/CatFocusTarget.h"
#include "mainscene/SelectionManager.h"
#include "mainscene/SliderMenu.h"
#include "platform/ui/EventSystem.h"
#include "tests/mainscene/SdlMainScene.h"

namespace {

class SdlControllerTest : public ::testing::Test {
 protected:
  SdlMainScene scene;
  SDL_Joystick* pad = nullptr;

  void SetUp() override {
    std::string why;
    if (!scene.Open(1280, 720, &why)) GTEST_SKIP() << "no video here: " << why;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) GTEST_SKIP() << "no controller support in this SDL";
    // The dummy driver's window never has the focus, and SDL drops a pad's events while
    // the game's window lacks it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  }
  void TearDown() override {
    if (pad) Unplug();
  }
  void Plug() {
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    scene.Frames(2);
  }
  void Unplug() {
    SDL_JoystickID id = SDL_JoystickInstanceID(pad);
    SDL_JoystickClose(pad);
    pad = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    scene.Frames(2);
  }
  void Hold(SDL_GameControllerButton button, bool down) {
    ASSERT_EQ(SDL_JoystickSetVirtualButton(pad, button, down ? 1 : 0), 0) << SDL_GetError();
    scene.Frames(1);
  }
  void Press(SDL_GameControllerButton button) {
    Hold(button, true);
    Hold(button, false);
    scene.Frames(1);
  }
  void Stick(SDL_GameControllerAxis axis, Sint16 value) {
    ASSERT_EQ(SDL_JoystickSetVirtualAxis(pad, axis, value), 0) << SDL_GetError();
    scene.Frames(1);
  }
  engine::GameObject* Focused() { return engine::ui::EventSystem::current()->currentSelectedGameObject(); }
  Cat* FocusedCat() {
    auto* target = Focused() ? Focused()->GetComponent<CatFocusTarget>() : nullptr;
    return target ? target->cat.get() : nullptr;
  }
};

}  // namespace

TEST_F(SdlControllerTest, APadPluggedInPlaysTheRoom) {
  Plug();
  Cat& loaf = *GameManager::Instance()->cats.at(0)->GetComponent<Cat>();
  loaf.gameObject().transform().SetPosition({-2, -2, 0});
  scene.Frames(1);
  // The d-pad and the stick reach the cat; the first press only shows the focus.
  for (int i = 0; i < 8 && FocusedCat() != &loaf; ++i) {
    if (i % 2) {
      Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    } else {
      Stick(SDL_CONTROLLER_AXIS_LEFTX, -32767);
      Stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
    }
  }
  ASSERT_EQ(FocusedCat(), &loaf) << "the pad never reached the cat";
  Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(SelectionManager::Instance()->selectedCat.get(), &loaf) << "south selects the focused cat";
  ASSERT_NE(scene.engine.Find(sceneobject::kPopUp), nullptr);
  Press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(scene.engine.Find(sceneobject::kPopUp), nullptr) << "east closes the topmost window";

  SliderMenu& tray = *scene.engine.FindFirstObjectOfType<SliderMenu>();
  Press(SDL_CONTROLLER_BUTTON_START);
  scene.Frames(30);
  EXPECT_TRUE(tray.IsShown()) << "start slides the tray out";
  Press(SDL_CONTROLLER_BUTTON_B);
  scene.Frames(30);
  EXPECT_FALSE(tray.IsShown()) << "east puts it back";
}

TEST_F(SdlControllerTest, UnpluggingLetsGoOfWhatThePadHeld) {
  Plug();
  Hold(SDL_CONTROLLER_BUTTON_A, true);
  Stick(SDL_CONTROLLER_AXIS_LEFTY, 32767);
  const engine::Input& in = scene.engine.input();
  ASSERT_TRUE(in.PadHeld("a"));
  ASSERT_TRUE(in.PadHeld("lefty+"));
  Unplug();
  EXPECT_FALSE(in.PadHeld("a")) << "a button held as the pad went stays down for ever";
  EXPECT_FALSE(in.PadHeld("lefty+"));
  EXPECT_EQ(in.PadAxis("lefty"), 0);

  Plug();  // and a pad plugged in again plays
  Press(SDL_CONTROLLER_BUTTON_START);
  scene.Frames(30);
  EXPECT_TRUE(scene.engine.FindFirstObjectOfType<SliderMenu>()->IsShown());
}
