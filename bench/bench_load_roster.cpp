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

std::shared_ptr<const GameContent> Content() {
  static std::shared_ptr<const GameContent> content = GameContent::Load(ContentDir());
  return content;
}

// A data folder of its own holding a save of `cats` cats (three of them roaming) and a
// rehoming for every tenth.
class SavedRoster {
 public:
  explicit SavedRoster(int cats) {
    std::string pattern = (std::filesystem::temp_directory_path() / "catfoster-roster-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
    engine::Files::SetPersistentDataPath(path_);
    const int rehomes = cats / 10;
    std::vector<std::string> names, rehomedNames, owners;
    std::vector<int> types, first, second, rel, full, fun, rehomedTypes, ownerIndexes;
    std::vector<bool> active;
    for (int i = 0; i < cats; ++i) {
      names.push_back("Cat " + std::to_string(i));
      types.push_back(i % kCatTypeCount);
      first.push_back(i % 4);
      second.push_back(i * 3 % 4);
      rel.push_back(i % 100);
      full.push_back(i % 101);
      fun.push_back(i * 7 % 101);
      active.push_back(i < 3);
    }
    for (int i = 0; i < rehomes; ++i) {
      rehomedNames.push_back("Rehomed " + std::to_string(i));
      rehomedTypes.push_back(i % kCatTypeCount);
      owners.push_back("Owner " + std::to_string(i % 20));
      ownerIndexes.push_back(i % 20);
    }
    saved_ = SaveSystem::SavePlayerData(cats, names, types, first, second, rel, full, fun, active, cats, 1, rehomes,
                                        rehomedNames, rehomedTypes, owners, ownerIndexes, {5, 6, 8, 9, 10},
                                        engine::Clock::Now());
  }
  ~SavedRoster() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  SavedRoster(const SavedRoster&) = delete;
  SavedRoster& operator=(const SavedRoster&) = delete;
  bool saved() const { return saved_; }

 private:
  std::string path_;
  bool saved_ = false;
};

// One run of the game up to the end of the main scene's first frame.
struct StartedGame {
  engine::Engine engine;
  engine::HeadlessBackend backend;
  StartedGame() {
    RegisterScenes(engine, Content());
    engine.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    backend.RunFrames(engine, 1);
  }
};

void LoadRoster(benchmark::State& state) {
  const int cats = static_cast<int>(state.range(0));
  Content();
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
  Content();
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
