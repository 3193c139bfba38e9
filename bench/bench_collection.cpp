// Opening the collection book over a save whose roster holds many cats (and a quarter as
// many rehomings): the frame in which the book opens reads the whole roster and every record
// to tally the kinds, so it must stay within a frame's budget (16.7 ms at 60 Hz) however large
// the save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "BenchContent.h"
#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "core/SaveSystem.h"
#include "core/SceneBuildData.h"
#include "core/SceneObjectNames.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PanelStack.h"

namespace {

// A save of `cats` cats of every normal kind and `cats / 4` rehomings, as a long game leaves it.
PlayerData LongGame(int cats) {
  PlayerData d;
  d.numCats = cats;
  for (int i = 0; i < cats; ++i) {
    d.catTypes.push_back(i == 0 ? static_cast<int>(CatType::loafCat) : i % 5);
    d.firstTraits.push_back(i % 30);
    d.secondTraits.push_back((i + 7) % 30);
    d.relationshipValues.push_back(i % 100);
    d.fullnessValues.push_back(80);
    d.entertainmentValues.push_back(80);
    d.names.push_back("Cat" + std::to_string(i));
    d.activeStates.push_back(i < 3);
  }
  d.numNormalCatsFound = cats - 1;
  d.numSpecialCatsFound = 1;
  d.numCatsRehomed = cats / 4;
  for (int i = 0; i < d.numCatsRehomed; ++i) {
    d.rehomedCatNames.push_back("Gone" + std::to_string(i));
    d.rehomedCatTypes.push_back(i % 5);
    d.ownerNames.push_back("Priya");
    d.ownerIndexes.push_back(i % 8);
  }
  d.availableUniqueCats = {5, 6, 8, 9, 10};
  d.date = engine::Clock::Now();
  return d;
}

struct BookWorld {
  std::string dir;
  engine::Engine engine;
  engine::HeadlessBackend backend;

  explicit BookWorld(int cats) {
    dir = (std::filesystem::temp_directory_path() / ("catfoster-bench-book-" + std::to_string(cats))).string();
    UseEmptyDataFolder(dir);
    engine::Random::Seed(99);
    auto bytes = SaveSystem::EncodePlayerData(LongGame(cats));
    std::ofstream(dir + "/playerdata.cats", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    RegisterScenes(engine, BenchContent());
    engine.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    backend.RunFrames(engine, 1);
    if (static_cast<int>(GameManager::Instance()->cats.size()) != cats) throw std::runtime_error("the save did not load");
    GameManager::Instance()->autoSaveTime = 1e9f;  // frame cost without the periodic save
    backend.RunFrames(engine, 1);
  }
  ~BookWorld() { std::filesystem::remove_all(dir); }

  engine::GameObject& Window(const std::string& name) {
    for (auto* canvas : engine.FindObjectsOfType<engine::ui::Canvas>())
      for (engine::GameObject* child : canvas->gameObject().transform().children())
        if (child->name == name) return *child;
    throw std::runtime_error("no window " + name);
  }
};

// The ID page is open; each iteration opens the book over it and runs the frame that shows it.
void CollectionBookOpen(benchmark::State& state) {
  BookWorld world(static_cast<int>(state.range(0)));
  engine::ui::PanelStack& stack = *engine::ui::PanelStack::current();
  stack.Open(world.Window(sceneobject::kIDPage));
  world.backend.RunFrames(world.engine, 1);
  engine::GameObject& book = world.Window(sceneobject::kCollectionBook);
  for (auto _ : state) {
    stack.Open(book);
    world.backend.RunFrames(world.engine, 1);
    state.PauseTiming();
    stack.Close(book);
    world.backend.RunFrames(world.engine, 1);
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(CollectionBookOpen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A frame with the ID page open and the book closed, the same save: the book's share of the
// frame that opens it is the difference.
void CollectionBookClosedFrame(benchmark::State& state) {
  BookWorld world(static_cast<int>(state.range(0)));
  engine::ui::PanelStack::current()->Open(world.Window(sceneobject::kIDPage));
  world.backend.RunFrames(world.engine, 1);
  for (auto _ : state) world.backend.RunFrames(world.engine, 1);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(CollectionBookClosedFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
