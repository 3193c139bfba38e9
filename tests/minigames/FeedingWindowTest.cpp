// A drag in a real window: the feeding scene on the SDL backend, with mouse events pushed
// through SDL's own event queue (the dummy video driver under ctest), feeds the cat; the
// way out answers Escape and a click the same way.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GameContent.h"
#include "core/Cat.h"
#include "core/GameManager.h"
#include "core/SceneBuildData.h"
#include "minigames/FeedingMinigameManager.h"
#include "minigames/Food.h"
#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TempDir.h"

namespace {

// Runs the feeding and petting scenes in a 960 by 540 SDL window and checks that a drag, a key and
// a click get from SDL's queue to the game. The tests push events and then run frames, since a
// pushed event waits in the queue until a frame handles it. Waits are counted in frames and have
// an upper limit. The data path, settings, random seed, clock and audio device are set through
// static calls before the engine is built.
constexpr int kWidth = 960;
constexpr int kHeight = 540;

// SDL's window coordinates run from the top left.
void PushMouse(Uint32 type, engine::Vector2 screen) {
  SDL_Event e{};
  e.type = type;
  // The engine's y runs from the bottom, so it is turned over here: a point at y 100 goes to SDL
  // as 540 - 100 = 440.
  const int x = static_cast<int>(screen.x), y = kHeight - static_cast<int>(screen.y);
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  // SDL_PushEvent gives 1 for a queued event and 0 for one an event filter dropped. A failed
  // assertion leaves only this helper; the calling test runs on, marked as failed.
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

}  // namespace

TEST(FeedingWindowTest, AMouseDragPushedThroughSdlFeedsTheCat) {
  engine::SdlBackend backend;
  std::string error;
  engine::SdlBackendOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.vsync = false;
  if (!backend.Init(options, &error)) GTEST_SKIP() << "no video here: " << error;

  TempDir dataDir;
  engine::Files::SetPersistentDataPath(dataDir.path());
  engine::Settings::Reload();
  engine::Random::Seed(7);
  engine::Clock::Set(engine::LocalDateTime::FromCivil(2026, 12, 23, 9, 0, 0));
  engine::Audio::SetDevice(nullptr);
  engine::Engine engine;
  RegisterScenes(engine, GameContent::Load(ContentDir()));
  auto frame = [&] {
    backend.BeginFrame(engine);
    engine.Step(1.0f / 60);
    backend.EndFrame(engine);
  };
  engine.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
  frame();
  GameManager& gm = *GameManager::Instance();
  Cat& loaf = *gm.cats.at(0)->GetComponent<Cat>();
  // A low start keeps the sum below the cap of 100, so the last check can ask for the exact gain.
  loaf._fullness = 10;
  gm.SetSelectedCat(&loaf);
  gm.LoadFeedingMiniGame();
  // Waits at most 200 frames, about 3.3 seconds of game time; the assertion after the loop tells
  // arriving from giving up.
  for (int i = 0; i < 200 && engine.ActiveSceneBuildIndex() != SceneBuildData::feedingSceneBuildIndex; ++i) frame();
  ASSERT_EQ(engine.ActiveSceneBuildIndex(), SceneBuildData::feedingSceneBuildIndex);
  frame();
  ASSERT_EQ(engine::Screen::width(), kWidth) << "the window's own size";

  FeedingMinigameManager& feeding = *FeedingMinigameManager::Instance();
  engine::GameObject* food = nullptr;
  // The loop needs no break: a layout with two items of one food type is refused by the content
  // check, so one food at most matches.
  for (Food* f : engine.FindObjectsOfType<Food>())
    if (f->GetFoodType() == feeding.wantedFoodType) food = &f->gameObject();
  ASSERT_NE(food, nullptr);
  engine::Camera& camera = *engine::Camera::main();
  const engine::Vector2 from = camera.WorldToScreenPoint(food->transform().position()).xy();
  const engine::Vector2 to = camera.WorldToScreenPoint(engine::FindWithTag("ValidDrop")->transform().position()).xy();

  PushMouse(SDL_MOUSEMOTION, from);
  PushMouse(SDL_MOUSEBUTTONDOWN, from);
  frame();
  for (int i = 1; i <= 15; ++i) {
    // One step a frame: for a path of 300 pixels each frame moves 20, and at i = 15 the pointer is
    // on the target, where the button is then released.
    PushMouse(SDL_MOUSEMOTION, from + (to - from) * (static_cast<float>(i) / 15));
    frame();
  }
  PushMouse(SDL_MOUSEBUTTONUP, to);
  for (int i = 0; i < 10 && !feeding.isCatHappy; ++i) frame();
  EXPECT_TRUE(feeding.isCatHappy);
  EXPECT_EQ(loaf.Fullness(), 10 + loaf.feedAmount);
  engine::Clock::UseSystemClock();
}

namespace {

// The way out in a real window: Escape and a click on the back badge, each pushed through
// SDL's event queue, leave the minigame for the room.
class MinigameWindowWayOut : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the engine goes first, while the backend and the
  // data directory still exist.
  engine::SdlBackend backend;
  TempDir dataDir;
  std::unique_ptr<engine::Engine> engine;

  void SetUp() override {
    std::string error;
    engine::SdlBackendOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    // A skip in SetUp also skips the test body, but TearDown still runs, with the engine pointer
    // null; it must not use the engine.
    if (!backend.Init(options, &error)) GTEST_SKIP() << "no video here: " << error;
    engine::Files::SetPersistentDataPath(dataDir.path());
    engine::Settings::Reload();
    engine::Random::Seed(7);
    engine::Clock::Set(engine::LocalDateTime::FromCivil(2026, 12, 23, 9, 0, 0));
    engine::Audio::SetDevice(nullptr);
    engine = std::make_unique<engine::Engine>();
    RegisterScenes(*engine, GameContent::Load(ContentDir()));
  }
  // The fixed clock is static and would otherwise stay in force for later tests in the same
  // process.
  void TearDown() override { engine::Clock::UseSystemClock(); }
  void Frame() {
    backend.BeginFrame(*engine);
    engine->Step(1.0f / 60);
    backend.EndFrame(*engine);
  }
  bool FramesUntilScene(int scene, int maxFrames) {
    // The scene is compared again after the loop, so arriving on the very last frame still counts.
    for (int i = 0; i < maxFrames && engine->ActiveSceneBuildIndex() != scene; ++i) Frame();
    return engine->ActiveSceneBuildIndex() == scene;
  }
  void EnterWithLoaf(int scene) {
    engine->LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    Frame();
    GameManager& gm = *GameManager::Instance();
    // The cat is selected before the minigame loads, as the minigame is played for the selected
    // cat.
    gm.SetSelectedCat(gm.cats.at(0)->GetComponent<Cat>());
    if (scene == SceneBuildData::feedingSceneBuildIndex)
      gm.LoadFeedingMiniGame();
    else
      gm.LoadEntertainmentMiniGame();
    ASSERT_TRUE(FramesUntilScene(scene, 200));
    Frame();
  }
  static void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    // The scancode is looked up from the key code, so both fields of the event name the same key.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
};

TEST_F(MinigameWindowWayOut, EscapePushedThroughSdlLeavesTheFeedingGame) {
  EnterWithLoaf(SceneBuildData::feedingSceneBuildIndex);
  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  // A frame between press and release lets the game see the key held down.
  Frame();
  PushKey(SDL_KEYUP, SDLK_ESCAPE);
  EXPECT_TRUE(FramesUntilScene(SceneBuildData::mainGameSceneBuildIndex, 150));
}

TEST_F(MinigameWindowWayOut, AClickOnTheBackBadgePushedThroughSdlLeavesThePettingGame) {
  EnterWithLoaf(SceneBuildData::pettingSceneBuildIndex);
  engine::GameObject* badge = engine->Find("BackButton");
  ASSERT_NE(badge, nullptr);
  auto* rect = badge->GetComponent<engine::ui::RectTransform>();
  const engine::Vector2 at = rect->rootCanvas()->CanvasToScreenPoint(rect->canvasCenter());
  PushMouse(SDL_MOUSEMOTION, at);
  PushMouse(SDL_MOUSEBUTTONDOWN, at);
  // The press gets a frame of its own; the release is handled by the first frame of the wait
  // below.
  Frame();
  PushMouse(SDL_MOUSEBUTTONUP, at);
  EXPECT_TRUE(FramesUntilScene(SceneBuildData::mainGameSceneBuildIndex, 150));
}

}  // namespace
