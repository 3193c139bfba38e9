// What a large stored roster costs the game once it is loaded: a save's share of the frame,
// the replay digest a recording takes every second, the drawing pass's gather, the first
// find of a type nothing asked for before, and the heap each stored cat holds. Three cats
// roam; the rest wait in storage, with a rehoming for every tenth cat.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchContent.h"
#include "SavedRoster.h"

#include "app/GameStateProbe.h"
#include "content/GameContent.h"
#include "core/Cat.h"
#include "core/GameManager.h"
#include "core/SaveSystem.h"
#include "core/SceneBuildData.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace {

// The game after the main scene's first frame, rebuilt from the folder's save.
struct LoadedGame {
  engine::Engine engine;
  engine::HeadlessBackend backend;
  LoadedGame() {
    RegisterScenes(engine, BenchContent());
    engine.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    backend.RunFrames(engine, 1);
    GameManager::Instance()->autoSaveTime = 1e9f;  // only the saves a benchmark makes
  }
};

void Prepare() {
  BenchContent();
  engine::Audio::SetDevice(nullptr);
  engine::Random::Seed(7);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10'000)->Arg(100'000)->Complexity(benchmark::oN);
}

// What a save takes from the frame that asks for it, as a window runs it. Between saves the
// file is waited for, outside the timing, so that each save starts with the writer idle.
void SaveOnTheFrame(benchmark::State& state) {
  Prepare();
  SavedRoster folder(static_cast<int>(state.range(0)));
  if (!folder.saved()) state.SkipWithError("the save could not be written");
  SaveSystem::SetWritesInBackground(true);
  {
    LoadedGame game;
    for (auto _ : state) {
      GameManager::Instance()->SaveData();
      state.PauseTiming();
      SaveSystem::WaitForSaves();
      state.ResumeTiming();
    }
  }
  SaveSystem::SetWritesInBackground(false);
  state.SetComplexityN(state.range(0));
}
// A fixed count of runs: each waits, untimed, for a write of the whole file and its sync,
// which takes far longer than the save's own share of the frame.
BENCHMARK(SaveOnTheFrame)->Apply(Sizes)->Iterations(30)->Unit(benchmark::kMillisecond);

// The same after what a save most often follows besides the autosave: a stored cat rehomed
// from the middle of the roster, and another one's stats changed (outside the timing).
// Each one waits for the last write and rehomes first, untimed, so the count of runs is fixed.
void SaveOnTheFrameAfterARehoming(benchmark::State& state) {
  Prepare();
  SavedRoster folder(static_cast<int>(state.range(0)));
  if (!folder.saved()) state.SkipWithError("the save could not be written");
  SaveSystem::SetWritesInBackground(true);
  {
    LoadedGame game;
    GameManager& gm = *GameManager::Instance();
    for (auto _ : state) {
      state.PauseTiming();
      SaveSystem::WaitForSaves();
      const std::size_t middle = gm.cats.size() / 2;
      gm.RehomeCat(*gm.cats[middle], "Ms Lee", 1);
      gm.numCatsRehomed += 1;
      if (Cat* other = gm.cats[middle / 2]->GetComponent<Cat>()) other->ModifyRelationship(1);
      state.ResumeTiming();
      gm.SaveData();
    }
    SaveSystem::WaitForSaves();
  }
  SaveSystem::SetWritesInBackground(false);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(SaveOnTheFrameAfterARehoming)->Apply(Sizes)->Iterations(30)->Unit(benchmark::kMillisecond);

// The digest a recording takes every 60 frames once input arrived.
void DigestOfTheGame(benchmark::State& state) {
  Prepare();
  SavedRoster folder(static_cast<int>(state.range(0)));
  LoadedGame game;
  GameStateProbe probe;
  for (auto _ : state) benchmark::DoNotOptimize(probe.Digest());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(DigestOfTheGame)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// What a recording's check takes from its frame: the state taken aside; the encoding and the
// hash are left to another thread (run here outside the timing).
void DigestTakenOnTheFrame(benchmark::State& state) {
  Prepare();
  SavedRoster folder(static_cast<int>(state.range(0)));
  LoadedGame game;
  GameStateProbe probe;
  for (auto _ : state) {
    std::function<std::uint64_t()> digest = probe.DigestOfNow();
    state.PauseTiming();
    benchmark::DoNotOptimize(digest());
    digest = nullptr;
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
// A fixed count of runs, as for the saves: the untimed encoding outweighs the frame's share.
BENCHMARK(DigestTakenOnTheFrame)->Apply(Sizes)->Iterations(100)->Unit(benchmark::kMillisecond);

// The drawing pass's walk over what may draw, with the roster waiting in storage.
void GatherWithStoredRoster(benchmark::State& state) {
  Prepare();
  SavedRoster folder(static_cast<int>(state.range(0)));
  LoadedGame game;
  engine::DrawList list;
  for (auto _ : state) {
    engine::Renderer::Gather(game.engine, list);
    benchmark::DoNotOptimize(list.world.data());
  }
  state.counters["items"] = static_cast<double>(list.world.size() + list.canvas.size());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(GatherWithStoredRoster)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

// Interfaces no component has: each is asked for the first time once the roster is loaded.
template <int I>
struct NeverAskedBefore {
  virtual ~NeverAskedBefore() = default;
};

template <int... I>
void AskEach(engine::Engine& engine, std::integer_sequence<int, I...>) {
  (benchmark::DoNotOptimize(engine.FindFirstObjectOfType<NeverAskedBefore<I>>()), ...);
}

// The first find of a type after the load, which sorts the components for it.
void FirstFindAfterLoad(benchmark::State& state) {
  Prepare();
  SavedRoster folder(static_cast<int>(state.range(0)));
  LoadedGame game;
  constexpr int kTypes = 16;
  for (auto _ : state) AskEach(game.engine, std::make_integer_sequence<int, kTypes>{});
  state.SetLabel("16 types, each asked once");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(FirstFindAfterLoad)->Apply(Sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

std::size_t HeapInUse() {
  const struct mallinfo2 info = ::mallinfo2();
  return info.uordblks + info.hblkhd;
}

// The heap a loaded game holds beyond an empty one's, per cat: the objects and components of
// every cat, the engine's lists of them and the rehome records. Also how long the load took.
void HeapPerStoredCat(benchmark::State& state) {
  Prepare();
  const int cats = static_cast<int>(state.range(0));
  std::size_t perCat = 0;
  double loadMs = 0;
  for (auto _ : state) {
    std::size_t empty = 0;
    {
      SavedRoster none(0);
      ::malloc_trim(0);
      const std::size_t before = HeapInUse();
      auto game = std::make_unique<LoadedGame>();
      empty = HeapInUse() - before;
    }
    SavedRoster folder(cats);
    ::malloc_trim(0);
    const std::size_t before = HeapInUse();
    const auto start = std::chrono::steady_clock::now();
    auto game = std::make_unique<LoadedGame>();
    loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const std::size_t used = HeapInUse() - before;
    perCat = used > empty ? (used - empty) / static_cast<std::size_t>(cats) : 0;
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["bytes_per_cat"] = static_cast<double>(perCat);
  state.counters["load_ms"] = loadMs;
}
BENCHMARK(HeapPerStoredCat)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
