// Two copies of the game on one data folder: the second one must leave the first one's
// save and settings alone and say why it quit; a lock left behind by a copy that ended
// must not keep the next one out.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/DataFolderLock.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

// Every file in a folder with its bytes, to see that nothing was written.
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = ReadText(entry.path().string());
  return files;
}

class DataFolderLockTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string Data() const { return dir.File("data"); }
  CommandResult PlayAMinute() {
    return RunCatfoster("--headless --scene 1 --seconds 60 --seed 3 --data-dir " + Data());
  }
};

TEST_F(DataFolderLockTest, ASecondCopyOnAHeldFolderQuitsWithoutTouchingTheFirstOnesGame) {
  ASSERT_EQ(PlayAMinute().exitCode, 0);  // a game with a save and settings
  ASSERT_TRUE(std::filesystem::exists(Data() + "/playerdata.cats"));
  const auto before = Contents(Data());

  DataFolderLock firstCopy;  // the first copy, still running
  ASSERT_EQ(firstCopy.Take(Data()), DataFolderLock::Outcome::held);
  const CommandResult second = PlayAMinute();

  EXPECT_EQ(second.exitCode, 4) << second.out;
  EXPECT_NE(second.out.find("Another copy of catfoster is already running on the data folder \"" + Data() + "\""),
            std::string::npos)
      << second.out;
  EXPECT_EQ(Contents(Data()), before) << "the second copy wrote into the folder";
}

TEST_F(DataFolderLockTest, TheFolderIsFreeAgainOnceTheFirstCopyHasEnded) {
  struct Case {
    const char* name;
    bool lockFileLeftBehind;  // as a copy that crashed leaves it
  };
  for (const Case& c : {Case{"a fresh folder", false}, Case{"a lock file of a copy that ended", true}}) {
    SCOPED_TRACE(c.name);
    TempDir other;
    const std::string data = other.File("data");
    if (c.lockFileLeftBehind) {
      std::filesystem::create_directories(data);
      DataFolderLock ended;
      ASSERT_EQ(ended.Take(data), DataFolderLock::Outcome::held);
      ended.Release();
      ASSERT_TRUE(std::filesystem::exists(data + "/" + DataFolderLock::kFileName));
    }
    const CommandResult r = RunCatfoster("--headless --scene 1 --seconds 1 --data-dir " + data);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(std::filesystem::exists(data + "/playerdata.cats")) << r.out;
  }
}

TEST_F(DataFolderLockTest, ALockHeldInOneProcessIsTakenByOneHolderAtATime) {
  std::filesystem::create_directories(Data());
  DataFolderLock first, second;
  ASSERT_EQ(first.Take(Data()), DataFolderLock::Outcome::held);
  // flock locks belong to the open file, so a second opening is refused even here.
  EXPECT_EQ(second.Take(Data()), DataFolderLock::Outcome::inUse);
  DataFolderLock moved = std::move(first);
  EXPECT_EQ(second.Take(Data()), DataFolderLock::Outcome::inUse) << "a moved lock is still held";
  moved.Release();
  EXPECT_EQ(second.Take(Data()), DataFolderLock::Outcome::held);
}

TEST_F(DataFolderLockTest, AFolderWithoutRoomForTheLockFileIsReportedNotHeld) {
  std::string error;
  DataFolderLock lock;
  EXPECT_EQ(lock.Take(dir.File("missing/folder"), &error), DataFolderLock::Outcome::unlockable);
  EXPECT_NE(error.find("missing/folder/catfoster.lock"), std::string::npos) << error;
  EXPECT_FALSE(lock.Held());
}

}  // namespace
