// The cost of loading a scene and running its first frame (the game's own work, no drawing):
// the main scene, the feeding minigame and the petting minigame by build index. A minigame is
// entered as the game enters it: a game manager is running and the starter cat is selected.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchContent.h"
#include "content/GameContent.h"
#include "core/Cat.h"
#include "core/GameManager.h"
#include "core/SceneBuildData.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace {

void SceneLoad(benchmark::State& state) {
  const int buildIndex = static_cast<int>(state.range(0));
  const std::string dir = (std::filesystem::temp_directory_path() / "catfoster-bench-scene-load").string();
  UseEmptyDataFolder(dir);
  engine::Random::Seed(5);
  BenchContent();
  engine::Engine engine;
  engine::HeadlessBackend backend;
  RegisterScenes(engine, BenchContent());
  engine.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
  backend.RunFrames(engine, 1);
  GameManager& gm = *GameManager::Instance();
  gm.SetSelectedCat(gm.cats.at(0)->GetComponent<Cat>());
  gm.isMinigameActive = buildIndex != SceneBuildData::mainGameSceneBuildIndex;
  for (auto _ : state) {
    engine.LoadSceneNow(buildIndex);
    backend.RunFrames(engine, 1);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(SceneLoad)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
