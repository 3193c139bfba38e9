#pragma once
// The real scenes with the authored content, for the road into the minigames and back:
// helpers to run frames of any length, to find things on screen and to wait for a scene.
#include <functional>
#include <vector>

#include "core/GameManager.h"
#include "core/SceneBuildData.h"
#include "minigames/Food.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "tests/mainscene/MainScenePlay.h"

class MinigameFixture : public MainScenePlay {
 protected:
  // One frame of `dt` seconds, as a backend with real frame times runs it.
  void Frame(float dt) {
    backend.BeginFrame(engine);
    engine.Step(dt);
    backend.EndFrame(engine);
  }
  // Frames of the given lengths, repeated, until `done` holds after a frame. Returns the game
  // time at that frame, or a negative number when `maxSeconds` ran out.
  double RunUntil(const std::function<bool()>& done, const std::vector<float>& frameTimes, double maxSeconds) {
    const double start = engine.time().time;
    for (std::size_t i = 0; engine.time().time - start < maxSeconds; ++i) {
      Frame(frameTimes[i % frameTimes.size()]);
      if (done()) return engine.time().time;
    }
    return -1;
  }
  double RunUntilScene(int buildIndex, double maxSeconds = 20) {
    return RunUntil([&] { return engine.ActiveSceneBuildIndex() == buildIndex; }, {1.0f / 60}, maxSeconds);
  }

  static engine::Vector2 ScreenOf(engine::Vector3 world) {
    return engine::Camera::main()->WorldToScreenPoint(world).xy();
  }
  static engine::Vector2 ScreenOf(const engine::GameObject& go) { return ScreenOf(go.transform().position()); }

  engine::GameObject* FoodItem(FoodType type) {
    for (Food* food : engine.FindObjectsOfType<Food>())
      if (food->GetFoodType() == type) return &food->gameObject();
    return nullptr;
  }
  // The main scene with the starter cat selected, then the road into a minigame scene.
  GameManager& EnterMinigame(int buildIndex) {
    GameManager& gm = StartMainScene();
    gm.SetSelectedCat(&CatAt(0));
    if (buildIndex == SceneBuildData::feedingSceneBuildIndex)
      gm.LoadFeedingMiniGame();
    else
      gm.LoadEntertainmentMiniGame();
    RunUntilScene(buildIndex);
    backend.RunFrames(engine, 1);  // the minigame's scene start
    return gm;
  }
  // Fosters cats until `roaming` roam, then one more that is stored.
  void FillRoster(GameManager& gm, int roaming, int stored) {
    for (int i = gm.currentActiveCats; i < roaming; ++i)
      gm.CreateCat(CatType::normCat2, "Pip", Trait::Calm, Trait::Shy, 30, 60, 60, true);
    for (int i = 0; i < stored; ++i) gm.CreateCat(CatType::normCat3, "Bun", Trait::Loud, Trait::Shy, 30, 60, 60, false);
  }
};
