// A stop signal that arrives while a large roster or history is being rebuilt: the game stops
// building, quits at once, and leaves the save as it was (a save of the half-built game would
// lose the rest). The game runs in a child process, whose signal handlers stay its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "core/PlayerData.h"
#include "core/RosterViews.h"
#include "core/SaveSystem.h"
#include "platform/Backend.h"
#include "platform/Log.h"
#include "tests/support/GameFixture.h"

namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Stands for the history list of the main scene; raises a stop signal at the n-th record.
class HistoryThatStops : public engine::Behaviour<HistoryThatStops>, public IRehomeHistoryList {
 public:
  int stopAt = 0;
  int* added = nullptr;
  void AddRehomeHistoryContainer(engine::GameObject&) override {
    if (++*added == stopAt) std::raise(SIGHUP);
  }
};

struct LongLoad {
  std::string name;
  int cats;
  int rehomings;
  bool stopWhileCatsAreMade;  // else while the history is rebuilt
};

class StopDuringLoadTest : public GameFixture, public ::testing::WithParamInterface<LongLoad> {};

constexpr int kStopAt = 10;

PlayerData SaveOf(const LongLoad& load) {
  PlayerData save;
  save.numCats = load.cats;
  for (int i = 0; i < load.cats; ++i) {
    save.catTypes.push_back(i % kCatTypeCount);
    save.firstTraits.push_back(1);
    save.secondTraits.push_back(2);
    save.relationshipValues.push_back(50);
    save.fullnessValues.push_back(80);
    save.entertainmentValues.push_back(80);
    save.names.push_back("Cat " + std::to_string(i));
    save.activeStates.push_back(i < 3);
  }
  save.numCatsRehomed = load.rehomings;
  for (int i = 0; i < load.rehomings; ++i) {
    save.rehomedCatNames.push_back("Gone " + std::to_string(i));
    save.rehomedCatTypes.push_back(i % kCatTypeCount);
    save.ownerNames.push_back("Owner");
    save.ownerIndexes.push_back(0);
  }
  save.date = engine::Clock::Now();
  return save;
}

}  // namespace

TEST_P(StopDuringLoadTest, QuitsAtOnceWithoutSavingOverTheFile) {
  const LongLoad& load = GetParam();
  const auto bytes = SaveSystem::EncodePlayerData(SaveOf(load));
  const std::string path = dataDir.File("playerdata.cats");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const std::string before = ReadWhole(path);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::Log::SetQuiet(true);
    engine::InstallStopSignalHandlers();
    // The player closes the terminal while the tenth cat or record is being made.
    int made = 0;
    if (load.stopWhileCatsAreMade) {
      for (auto& makeCat : catData->catTemplates) {
        makeCat = [&made, makeCat = std::move(makeCat)](engine::GameObject& go) {
          makeCat(go);
          if (++made == kStopAt) std::raise(SIGHUP);
        };
      }
    }
    engine::Engine world;
    engine::HeadlessBackend headless;
    RegisterScenes(world);
    world.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    if (!load.stopWhileCatsAreMade) {
      auto& history = world.CreateGameObject("History").AddComponent<HistoryThatStops>();
      history.stopAt = kStopAt;
      history.added = &made;
    }
    engine::RunGame(world, headless, {3600, -1});
    const double played = engine::Time::time();
    const int all = load.stopWhileCatsAreMade ? load.cats : load.rehomings;
    // Exit codes: 0 stopped at once, 1 played on, 2 built everything before the stop was seen.
    std::_Exit(made >= all ? 2 : (played > 0.5 ? 1 : 0));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the stop signal killed the game";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: everything was built before the stop was seen; 1: it played on";
  EXPECT_EQ(ReadWhole(path), before) << "the save is as it was";
  for (const auto& entry : std::filesystem::directory_iterator(dataDir.path()))
    EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Loads, StopDuringLoadTest,
                         ::testing::Values(LongLoad{"WhileTheRosterIsBuilt", 2000, 0, true},
                                           LongLoad{"WhileTheHistoryIsBuilt", 3, 2000, false}),
                         [](const auto& info) { return info.param.name; });
