// The headless room frame of a returning player (the first minute's hints long done), with
// its cats roaming as they do, and with every cat at rest and hungry, its need bubble up. At
// rest nothing in the room moves, so what keeps the bubbles and the focus rectangles over
// the cats has nothing to do; walking, they move with their cats.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/GameContent.h"
#include "core/Cat.h"
#include "core/CatAI.h"
#include "core/GameManager.h"
#include "core/SceneBuildData.h"
#include "mainscene/FirstMinuteHint.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace {

std::shared_ptr<const GameContent> Content() {
  static std::shared_ptr<const GameContent> content = GameContent::Load(ContentDir());
  return content;
}

struct ReturningPlayersRoom {
  std::string dir;
  engine::Engine engine;
  engine::HeadlessBackend backend;

  ReturningPlayersRoom(int roamingCats, bool atRest) {
    dir = (std::filesystem::temp_directory_path() / ("catfoster-bench-room-" + std::to_string(roamingCats))).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Files::SetPersistentDataPath(dir);
    engine::Settings::Reload();
    engine::Settings::SetFloat(FirstMinuteHint::kStepKey, static_cast<float>(FirstMinuteHint::Step::Done));
    engine::Random::Seed(99);
    RegisterScenes(engine, Content());
    engine.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    backend.RunFrames(engine, 1);
    GameManager& gm = *GameManager::Instance();
    gm.maxActiveCats = roamingCats;
    gm.autoSaveTime = 1e9f;  // frame cost without the periodic save
    for (int i = 1; i < roamingCats; ++i)
      gm.CreateCat(static_cast<CatType>(i % 5), "Bench", Trait::Calm, Trait::Shy, 50, 100, 100, true);
    backend.RunFrames(engine, 1);
    if (atRest)
      for (auto& go : gm.activeCats) {
        go->GetComponent<CatAI>()->SetEnabled(false);
        go->GetComponent<Cat>()->_fullness = 10;
      }
    backend.RunFrames(engine, 2);
  }
  ~ReturningPlayersRoom() { std::filesystem::remove_all(dir); }
};

void BM_FrameOfAReturningPlayer(benchmark::State& state) {
  ReturningPlayersRoom room(static_cast<int>(state.range(0)), false);
  for (auto _ : state) room.backend.RunFrames(room.engine, 1);
}
BENCHMARK(BM_FrameOfAReturningPlayer)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_FrameWithHungryCatsAtRest(benchmark::State& state) {
  ReturningPlayersRoom room(static_cast<int>(state.range(0)), true);
  for (auto _ : state) room.backend.RunFrames(room.engine, 1);
}
BENCHMARK(BM_FrameWithHungryCatsAtRest)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
