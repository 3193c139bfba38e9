// The cost of simulating the main scene headless: a whole hour with three roaming cats, and
// one frame as the number of roaming cats grows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "MainSceneWorld.h"
#include "core/GameManager.h"

namespace {

using World = MainSceneWorld;

void BM_HourOfMainSceneWithThreeCats(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>(3);
    GameManager::Instance()->autoSaveTime = 30;  // the real game, saves included
    state.ResumeTiming();
    world->backend.RunSeconds(world->engine, 3600);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.SetLabel("216000 frames at 60 Hz");
}
BENCHMARK(BM_HourOfMainSceneWithThreeCats)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FrameWithRoamingCats(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)));
  for (auto _ : state) world.backend.RunFrames(world.engine, 1);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FrameWithRoamingCats)->Arg(3)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// A frame in which the mouse moves over the room and its interface: the pointer looks again
// at what is under it every frame, which a still pointer over a still interface does not.
void BM_FrameWithTheMouseMoving(benchmark::State& state) {
  World world(3);
  int frame = 0;
  for (auto _ : state) {
    const float x = 100.0f + static_cast<float>(frame++ % 1000);
    world.backend.At(0, [x](engine::Engine& e) { e.input().SetMousePosition({x, 360}); });
    world.backend.RunFrames(world.engine, 1);
  }
}
BENCHMARK(BM_FrameWithTheMouseMoving)->Unit(benchmark::kMicrosecond);

// A frame after a screenshot of a headless run: a screenshot draws its own picture and
// leaves the frames after it undrawn, so this costs what BM_FrameWithRoamingCats/3 does.
void BM_FrameAfterHeadlessScreenshot(benchmark::State& state) {
  World world(3);
  std::string shot = world.dir + "/shot.png";
  if (!world.backend.SaveScreenshot(shot)) state.SkipWithError("no screenshot");
  for (auto _ : state) world.backend.RunFrames(world.engine, 1);
}
BENCHMARK(BM_FrameAfterHeadlessScreenshot)->Unit(benchmark::kMicrosecond);

}  // namespace
