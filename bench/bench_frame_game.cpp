// The headless room frame of a returning player (the first minute's hints long done), with
// its cats roaming as they do, and with every cat at rest and hungry, its need bubble up. At
// rest nothing in the room moves, so what keeps the bubbles and the focus rectangles over
// the cats has nothing to do; walking, they move with their cats.
#include <benchmark/benchmark.h>

#include "MainSceneWorld.h"
#include "core/Cat.h"
#include "core/CatAI.h"

namespace {

void BM_FrameOfAReturningPlayer(benchmark::State& state) {
  MainSceneWorld room(static_cast<int>(state.range(0)), MainSceneWorld::Player::Returning);
  for (auto _ : state) room.backend.RunFrames(room.engine, 1);
}
BENCHMARK(BM_FrameOfAReturningPlayer)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_FrameWithHungryCatsAtRest(benchmark::State& state) {
  MainSceneWorld room(static_cast<int>(state.range(0)), MainSceneWorld::Player::Returning);
  for (auto& go : GameManager::Instance()->activeCats) {
    go->GetComponent<CatAI>()->SetEnabled(false);
    go->GetComponent<Cat>()->_fullness = 10;
  }
  room.backend.RunFrames(room.engine, 2);
  for (auto _ : state) room.backend.RunFrames(room.engine, 1);
}
BENCHMARK(BM_FrameWithHungryCatsAtRest)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
