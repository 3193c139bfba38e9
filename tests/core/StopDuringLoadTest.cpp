// A stop signal that arrives while a large roster is being rebuilt: the game stops building,
// quits at once, and leaves the save as it was (a save of the half-built roster would lose
// the rest). The game runs in a child process, whose signal handlers stay its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "core/PlayerData.h"
#include "core/SaveSystem.h"
#include "platform/Backend.h"
#include "platform/Log.h"
#include "tests/support/GameFixture.h"

namespace {

class StopDuringLoadTest : public GameFixture {};

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST_F(StopDuringLoadTest, AStopWhileTheRosterIsBuiltQuitsWithoutSavingOverIt) {
  constexpr int kRoster = 2000;
  constexpr int kStopAtCat = 10;
  PlayerData save;
  save.numCats = kRoster;
  for (int i = 0; i < kRoster; ++i) {
    save.catTypes.push_back(i % kCatTypeCount);
    save.firstTraits.push_back(1);
    save.secondTraits.push_back(2);
    save.relationshipValues.push_back(50);
    save.fullnessValues.push_back(80);
    save.entertainmentValues.push_back(80);
    save.names.push_back("Cat " + std::to_string(i));
    save.activeStates.push_back(i < 3);
  }
  save.date = engine::Clock::Now();
  const auto bytes = SaveSystem::EncodePlayerData(save);
  const std::string path = dataDir.File("playerdata.cats");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const std::string before = ReadWhole(path);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::Log::SetQuiet(true);
    engine::InstallStopSignalHandlers();
    // The player closes the terminal while the tenth cat is being made.
    int built = 0;
    for (auto& makeCat : catData->catTemplates) {
      makeCat = [&built, makeCat = std::move(makeCat)](engine::GameObject& go) {
        makeCat(go);
        if (++built == kStopAtCat) std::raise(SIGHUP);
      };
    }
    engine::Engine world;
    engine::HeadlessBackend headless;
    RegisterScenes(world);
    world.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    engine::RunGame(world, headless, {3600, -1});
    const double played = engine::Time::time();
    // Exit codes: 0 stopped at once, 1 ran on, 2 built the whole roster first.
    std::_Exit(built >= kRoster ? 2 : (played > 0.5 ? 1 : 0));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the stop signal killed the game";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the whole roster was built before the stop was seen; 1: it played on";
  EXPECT_EQ(ReadWhole(path), before) << "the save is as it was";
  for (const auto& entry : std::filesystem::directory_iterator(dataDir.path()))
    EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
}
