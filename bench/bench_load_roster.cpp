// The start of a saved game as the roster grows: from a save file on disk to the end of the
// main scene's first frame (the game manager's scene start rebuilds every cat), and the cost
// of a frame of play once a large roster waits in storage. Fits a complexity curve, so
// linear growth shows as O(N).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchContent.h"
#include "SavedRoster.h"

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/SaveSystem.h"
#include "core/SceneBuildData.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace {

// One run of the game up to the end of the main scene's first frame.
struct StartedGame {
  engine::Engine engine;
  engine::HeadlessBackend backend;
  StartedGame() {
    RegisterScenes(engine, BenchContent());
    engine.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    backend.RunFrames(engine, 1);
  }
};

void LoadRoster(benchmark::State& state) {
  const int cats = static_cast<int>(state.range(0));
  BenchContent();
  engine::Audio::SetDevice(nullptr);
  SavedRoster roster(cats);
  if (!roster.saved()) state.SkipWithError("the save could not be written");
  for (auto _ : state) {
    engine::Random::Seed(7);
    auto game = std::make_unique<StartedGame>();
    state.PauseTiming();
    if (GameManager::Instance()->cats.size() != static_cast<std::size_t>(cats)) state.SkipWithError("roster lost");
    game.reset();  // the teardown is not part of the start
    state.ResumeTiming();
  }
  state.SetComplexityN(cats);
}
BENCHMARK(LoadRoster)->Arg(100)->Arg(1000)->Arg(10'000)->Arg(100'000)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A frame of play (physics ticks included) with three cats roaming and the rest stored.
void FrameWithStoredRoster(benchmark::State& state) {
  const int cats = static_cast<int>(state.range(0));
  BenchContent();
  engine::Audio::SetDevice(nullptr);
  SavedRoster roster(cats);
  engine::Random::Seed(7);
  StartedGame game;
  GameManager::Instance()->autoSaveTime = 1e9f;  // the frame alone, without the periodic save
  for (auto _ : state) game.backend.RunFrames(game.engine, 3);
  state.SetLabel("3 frames");
  state.SetComplexityN(cats);
}
BENCHMARK(FrameWithStoredRoster)->Arg(100)->Arg(1000)->Arg(10'000)->Arg(100'000)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
