// The storage list and the history as the roster and the records grow: rebuilding each list,
// and one frame of the game with the storage list open and scrolled to its middle.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchContent.h"
#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/SceneBuildData.h"
#include "core/SceneObjectNames.h"
#include "mainscene/CatStorageHandler.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VirtualList.h"
#include "rehome/RehomeHistoryHandler.h"

namespace {

// The main scene with `cats` cats in the roster (three roam) and `records` rehomings.
struct ListWorld {
  std::string dir;
  engine::Engine engine;
  engine::HeadlessBackend backend;

  ListWorld(int cats, int records) {
    // The name depends on the cat count alone, so worlds of the same count share a folder and must
    // live one after another, as they do in these benchmarks; each removes it when destroyed.
    dir = (std::filesystem::temp_directory_path() / ("catfoster-bench-lists-" + std::to_string(cats))).string();
    // The folder is emptied before the scene loads, so that a save left by an earlier run cannot
    // add to the roster built below.
    UseEmptyDataFolder(dir);
    engine::Random::Seed(99);
    RegisterScenes(engine, BenchContent());
    engine.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    backend.RunFrames(engine, 1);
    GameManager& gm = *GameManager::Instance();
    gm.autoSaveTime = 1e9f;  // frame cost without the periodic save
    // Counting starts at 1 because the new game already holds one cat: for 100 cats the loop makes
    // 99, and for 1 it makes none.
    for (int i = 1; i < cats; ++i)
      gm.CreateCat(static_cast<CatType>(i % 5), "Cat" + std::to_string(i), Trait::Calm, Trait::Shy, i % 100, 80, 80,
                   true);
    for (int i = 0; i < records; ++i)
      gm.RecordRehome("Cat" + std::to_string(i), static_cast<CatType>(i % kCatTypeCount), "Amelia", i % 8);
    backend.RunFrames(engine, 1);
  }
  ~ListWorld() { std::filesystem::remove_all(dir); }

  // Looks only at the direct children of each canvas and returns the first with the name. It
  // doesn't check whether the child is active, so a closed window can be fetched in order to open
  // it. A missing name throws rather than letting a benchmark time the wrong thing.
  engine::GameObject& Window(const std::string& name) {
    for (auto* canvas : engine.FindObjectsOfType<engine::ui::Canvas>())
      for (engine::GameObject* child : canvas->gameObject().transform().children())
        if (child->name == name) return *child;
    throw std::runtime_error("no window " + name);
  }
  // The frame after opening lets the window do its first work before the caller starts timing.
  void Open(const std::string& name) {
    engine::ui::PanelStack::current()->Open(Window(name));
    backend.RunFrames(engine, 1);
  }
};

void StorageRefresh(benchmark::State& state) {
  ListWorld world(static_cast<int>(state.range(0)), 0);
  world.Open(sceneobject::kStorageList);
  auto& handler = *world.Window(sceneobject::kStorageList).GetComponent<CatStorageHandler>();
  // A reference to the manager's own list, taken once outside the loop, so each pass rebuilds from
  // the same unchanged roster and only the refresh is timed.
  auto& cats = GameManager::Instance()->GetCatList();
  for (auto _ : state) handler.RefreshStorage(cats);
  state.SetComplexityN(state.range(0));
}
// The N set in the function is the roster size, and oN fits the three timings to a straight line;
// a large RMS in the report means the cost doesn't grow in proportion to the cats.
BENCHMARK(StorageRefresh)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void HistoryRefresh(benchmark::State& state) {
  // The roster stays at a single cat so that the number of records is the only size that varies.
  ListWorld world(1, static_cast<int>(state.range(0)));
  world.Open(sceneobject::kRehomeHistory);
  auto& handler = *world.Window(sceneobject::kRehomeHistory).GetComponent<RehomeHistoryHandler>();
  auto& records = GameManager::Instance()->GetRehomeRecords();
  for (auto _ : state) handler.RefreshRehomeHistory(records);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(HistoryRefresh)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void StorageOpenFrame(benchmark::State& state) {
  ListWorld world(static_cast<int>(state.range(0)), 0);
  world.Open(sceneobject::kStorageList);
  auto& handler = *world.Window(sceneobject::kStorageList).GetComponent<CatStorageHandler>();
  handler.containerParentObject->scroll->SetVerticalNormalizedPosition(0.5f);
  // Two untimed frames take in the jump to the middle, so the loop measures a list that is no
  // longer being scrolled.
  world.backend.RunFrames(world.engine, 2);
  for (auto _ : state) world.backend.RunFrames(world.engine, 1);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(StorageOpenFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same roster with every window closed: what the frame costs without the list, so the
// list's own share is the difference.
void StorageClosedFrame(benchmark::State& state) {
  ListWorld world(static_cast<int>(state.range(0)), 0);
  for (auto _ : state) world.backend.RunFrames(world.engine, 1);
  state.SetComplexityN(state.range(0));
}
// Keep these sizes equal to those of StorageOpenFrame: the subtraction is made size by size, the
// 1000-cat result here from the 1000-cat result there.
BENCHMARK(StorageClosedFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
