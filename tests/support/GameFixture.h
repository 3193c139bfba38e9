#pragma once
// A small world for the game's rules: a main scene holding only a game manager, and cat
// templates with a Cat and a CatAI. The data folder is a fresh temporary one, the random
// source is seeded and the clock fixed, so every case starts the same.
#include <gtest/gtest.h>

#include <memory>

#include "core/Cat.h"
#include "core/CatData.h"
#include "core/GameManager.h"
#include "core/SceneBuildData.h"
#include "core/CatAI.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "tests/support/TempDir.h"

struct CatFixtureValues {
  float hungerProcTime = 1.0f;
  float entertainmentProcTime = 1.0f;
  int relationshipDecreaseAmount = 5;
};

class GameFixture : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::HeadlessBackend backend;
  TempDir dataDir;
  std::shared_ptr<CatData> catData = std::make_shared<CatData>();
  std::shared_ptr<SpawnArea> area = std::make_shared<SpawnArea>();
  CatFixtureValues catValues;
  int maxActiveCats = 3;

  void SetUp() override {
    engine::Files::SetPersistentDataPath(dataDir.path());
    engine::Settings::Reload();
    engine::Random::Seed(1234);
    engine::Clock::Set(engine::LocalDateTime::FromCivil(2026, 12, 23, 10, 0, 0));
    for (int kind = 0; kind < kCatTypeCount; ++kind) {
      catData->catTemplates.push_back([this](engine::GameObject& go) {
        go.name = "Cat";
        auto& cat = go.AddComponent<Cat>();
        cat.hungerProcTime = catValues.hungerProcTime;
        cat.entertainmentProcTime = catValues.entertainmentProcTime;
        cat.relationshipDecreaseAmount = catValues.relationshipDecreaseAmount;
        auto& ai = go.AddComponent<CatAI>();
        ai.mCat = cat;
        ai.area = area;
      });
      catData->relationshipValues.push_back(kind >= 5 ? 150 : 100);
    }
    catData->catNames = {"Biscuit", "Mochi", "Pepper"};
    catData->uniqueCatNames = {"Ribbit", "Komi", "Loaf", "Momo", "Sky", "Hazel"};
    catData->starterCat = {CatType::loafCat, "Loaf", Trait::Loyal, Trait::Intelligent, 0, 100, 100};
    RegisterScenes(engine);
  }
  void RegisterScenes(engine::Engine& world) {
    world.RegisterScene(SceneBuildData::mainGameSceneBuildIndex, "main", [this](engine::Engine& e) {
      auto& gm = e.CreateGameObject("Game Manager").AddComponent<GameManager>();
      gm.catData = catData;
      gm.spawnArea = area;
      gm.maxActiveCats = maxActiveCats;
    });
    world.RegisterScene(SceneBuildData::feedingSceneBuildIndex, "feeding", [](engine::Engine& e) {
      e.CreateGameObject("Feeding");
    });
  }
  // One run of the app on its own engine: the main scene starts (loading the save), `play`
  // acts on the game, then the app quits as a player closing it would.
  template <class Play>
  void RunApp(Play&& play) {
    engine::Engine world;
    engine::HeadlessBackend headless;
    RegisterScenes(world);
    world.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    headless.RunFrames(world, 1);
    play(*GameManager::Instance(), world, headless);
    world.SendApplicationQuit();
  }
  void TearDown() override { engine::Clock::UseSystemClock(); }

  // Loads the main scene and runs its first frame (the game manager's scene start).
  GameManager& StartMainScene() {
    engine.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    backend.RunFrames(engine, 1);
    return gm();
  }
  GameManager& gm() { return *GameManager::Instance(); }
  Cat& CatAt(std::size_t i) { return *gm().cats.at(i)->GetComponent<Cat>(); }
  Cat& Foster(CatType kind, bool tryActivate = true) {
    gm().CreateCat(kind, "Foster", Trait::Calm, Trait::Shy, 0, 80, 80, tryActivate);
    return *gm().cats.back()->GetComponent<Cat>();
  }
  void RunSeconds(double s) { backend.RunSeconds(engine, s); }
};
