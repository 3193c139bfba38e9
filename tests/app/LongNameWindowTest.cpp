// A save whose cat has a name of a megabyte, played in a window (SDL's dummy video driver):
// the storage list that shows the name draws like any other, so a stop signal sent while it
// is open ends the run at once, as a closed app.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "core/SaveSystem.h"
#include "core/SceneObjectNames.h"
#include "platform/Files.h"
#include "platform/replay/Base64.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

TEST(LongNameWindowTest, AStopSignalEndsAWindowShowingAMegabyteName) {
  TempDir dir;
  const auto newGame = engine::Files::ReadAll(std::string(CATFOSTER_TEST_DATA_DIR) + "/save/newgame.cats");
  ASSERT_TRUE(newGame);
  DecodedPlayerData decoded = SaveSystem::DecodePlayerData(*newGame);
  ASSERT_TRUE(decoded.data) << decoded.error;
  PlayerData save = *decoded.data;
  save.names[0].clear();
  while (save.names[0].size() < 1'000'000) save.names[0] += "Sir Whiskers Fluffington the Magnificent, ";
  // The tray's tab, then its storage button; then the run would go on for hours. The clock
  // stands at the save's own time, so no time away greets the player with a card first.
  const std::string script = "catfoster-replay 1\nseed 1\nscene 1\nclock 2026-12-23T08:30:00\nstart-save " +
                             engine::Base64::Encode(SaveSystem::EncodePlayerData(save)) +
                             "\nframe 30 mouse-down 20 365\nframe 31 mouse-up 20 365\n"
                             "frame 75 mouse-down 102 370\nframe 76 mouse-up 102 370\n"
                             "frame 100 expect-shown StorageList 1\nframe 100 screenshot open.png\nend 1000000\n";
  const std::string file = dir.File("long-name.replay"), log = dir.File("run.log");
  {
    std::ofstream(file) << script;
  }
  const std::string command = "cd '" + dir.path() + "' && exec " + std::string(CATFOSTER_BINARY) + " --replay " + file + " --window >'" + log + "' 2>&1";
  const pid_t game = ::fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Once the list has been drawn with the name in it (or a minute has gone by).
  for (int i = 0; i < 600 && !std::filesystem::exists(dir.File("open.png")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ::kill(game, SIGTERM);
  int status = 0;
  pid_t done = 0;
  for (int i = 0; i < 300 && (done = ::waitpid(game, &status, WNOHANG)) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (done == 0) {
    ::kill(game, SIGKILL);
    ::waitpid(game, &status, 0);
  }
  EXPECT_NE(done, 0) << "still drawing 30 s after the stop signal:\n" << ReadText(log);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal itself rather than as a quit";
  EXPECT_TRUE(std::filesystem::exists(dir.File("open.png"))) << "the storage list was never drawn:\n" << ReadText(log);
  EXPECT_EQ(ReadText(log).find(sceneobject::kStorageList), std::string::npos) << "the storage list was not shown:\n"
                                                                              << ReadText(log);
}
