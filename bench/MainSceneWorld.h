#pragma once
// The main scene on the headless backend for the frame benchmarks: a data folder of its own
// (made anew, gone with the object), a seeded random source and `roamingCats` cats roaming,
// without the periodic save. A returning player's room has the first minute's hints done
// before the scene loads, as a player who has played before has them.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "BenchContent.h"
#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/SaveSystem.h"
#include "core/SceneBuildData.h"
#include "mainscene/FirstMinuteHint.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/backend/headless/HeadlessBackend.h"

struct MainSceneWorld {
  enum class Player { AsTheSettingsHaveIt, Returning };

  std::string dir;
  engine::Engine engine;
  engine::HeadlessBackend backend;

  explicit MainSceneWorld(int roamingCats, Player player = Player::AsTheSettingsHaveIt) {
    // A new folder each time: benchmark runs side by side must not share one.
    std::string pattern = (std::filesystem::temp_directory_path() / "catfoster-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) dir = pattern;
    engine::Files::SetPersistentDataPath(dir);
    if (player == Player::Returning) {
      engine::Settings::Reload();
      engine::Settings::SetFloat(FirstMinuteHint::kStepKey, static_cast<float>(FirstMinuteHint::Step::Done));
    }
    engine::Random::Seed(99);
    RegisterScenes(engine, BenchContent());
    engine.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    backend.RunFrames(engine, 1);
    GameManager& gm = *GameManager::Instance();
    gm.maxActiveCats = roamingCats;
    gm.autoSaveTime = 1e9f;  // frame cost without the periodic save
    for (int i = 1; i < roamingCats; ++i)
      gm.CreateCat(static_cast<CatType>(i % 5), "Bench", Trait::Calm, Trait::Shy, 50, 100, 100, true);
    backend.RunFrames(engine, 1);
  }
  ~MainSceneWorld() {
    SaveSystem::WaitForSaves();  // a save still being written goes into the folder first
    std::error_code ignored;
    if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
  }
};
