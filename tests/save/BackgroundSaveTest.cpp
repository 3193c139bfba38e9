// Saves written off the frame, as a window writes them: the writer keeps their order, the
// file ends as the latest save made it, a failure is still logged, and the app does not end
// before its quit save is on disk.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "core/SaveSystem.h"
#include "core/SaveWriter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// ---- the writer --------------------------------------------------------------------------------

// A job that notes its name.
SaveWriter::Job Noting(std::vector<std::string>& ran, std::string name) {
  // The job keeps a reference to ran but its own copy of name, so ran must outlive the writer. It
  // is filled from the writer's side without a lock, and the tests therefore read it only after
  // Wait or once the writer has ended.
  return [&ran, name]() -> std::optional<std::string> {
    ran.push_back(name);
    return std::nullopt;
  };
}

// A gate holds the first write open while three more are handed over. "second" and "third" are
// replaced before they start, so two of the four jobs run.
TEST(SaveWriterTest, AWriteHandedOverWhileOneWaitsReplacesItAndTheLatestLandsLast) {
  std::vector<std::string> ran;
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  std::atomic<bool> firstStarted = false;
  // Declared after the vector and the gate its jobs refer to, so it is destroyed before them.
  SaveWriter writer;
  writer.Hand([&]() -> std::optional<std::string> {
    // Tells the test that this job is running and no longer waiting. Without the spin below, the
    // next Hand could replace it and "first" might never be noted.
    firstStarted = true;
    gate.wait();
    ran.push_back("first");
    return std::nullopt;
  });
  while (!firstStarted) std::this_thread::yield();
  // While the first one writes, three more arrive: only the last of them is still worth writing.
  writer.Hand(Noting(ran, "second"));
  writer.Hand(Noting(ran, "third"));
  writer.Hand(Noting(ran, "latest"));
  // The gate is still shut here, so the answer does not depend on timing.
  EXPECT_TRUE(writer.Busy());
  release.set_value();
  writer.Wait();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "latest"}));
  EXPECT_FALSE(writer.Busy());
}

// The flag is set only after the sleep, so a Wait that came back early would find it still false.
TEST(SaveWriterTest, WaitReturnsOnlyOnceTheRunningWriteHasFinished) {
  std::atomic<bool> finished = false;
  SaveWriter writer;
  writer.Hand([&]() -> std::optional<std::string> {
    std::this_thread::sleep_for(30ms);
    finished = true;
    return std::nullopt;
  });
  writer.Wait();
  EXPECT_TRUE(finished);
}

// Each job is waited for before the next is handed over, or a later one could replace it before it
// ran and its failure would never arise.
TEST(SaveWriterTest, FailuresAreKeptInOrderUntilTakenAndAThrowIsOne) {
  SaveWriter writer;
  writer.Hand([] { return std::optional<std::string>("disk full"); });
  writer.Wait();
  // A thrown exception counts as a failure too, and its what() text is what gets kept.
  writer.Hand([]() -> std::optional<std::string> { throw std::runtime_error("out of memory"); });
  writer.Wait();
  // An empty optional means success, so it adds nothing to the failures and does not clear the two
  // already held.
  writer.Hand([] { return std::optional<std::string>(); });
  writer.Wait();
  EXPECT_EQ(writer.TakeFailures(), (std::vector<std::string>{"disk full", "out of memory"}));
  EXPECT_TRUE(writer.TakeFailures().empty()) << "each failure is taken once";
}

// The inner scope ends the writer while "waiting" is still queued or just begun; the check after
// the scope can pass only if ending it ran that job too.
TEST(SaveWriterTest, EndingTheWriterFinishesTheWriteStillWaiting) {
  std::vector<std::string> ran;
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  std::atomic<bool> started = false;
  {
    SaveWriter writer;
    writer.Hand([&]() -> std::optional<std::string> {
      started = true;
      gate.wait();
      ran.push_back("running");
      return std::nullopt;
    });
    while (!started) std::this_thread::yield();
    writer.Hand(Noting(ran, "waiting"));
    // The gate must open before the scope closes: the running job blocks on it, and ending the
    // writer waits for that job.
    release.set_value();
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"running", "waiting"}));
}

// ---- the save file, written in the background ----------------------------------------------------

PlayerData Record(int cats, int normalFound) {
  // Builds a record the loader accepts, with every per-cat list exactly cats long. Cat 7, for
  // example, gets first trait 7 % 4 = 3, second trait 7 % 3 = 1, and is not active, since only the
  // first three are. The tests vary normalFound to tell one save from the next.
  PlayerData d;
  d.numCats = cats;
  for (int i = 0; i < cats; ++i) {
    d.names.push_back("Cat " + std::to_string(i));
    d.catTypes.push_back(i % kCatTypeCount);
    d.firstTraits.push_back(i % 4);
    d.secondTraits.push_back(i % 3);
    d.relationshipValues.push_back(i % 100);
    d.fullnessValues.push_back(50);
    d.entertainmentValues.push_back(60);
    d.activeStates.push_back(i < 3);
  }
  d.numNormalCatsFound = normalFound;
  d.numSpecialCatsFound = 1;
  d.availableUniqueCats = {5, 6};
  d.date = engine::LocalDateTime::FromCivil(2026, 12, 23, 9, 0, 0);
  return d;
}

class BackgroundSaveTest : public ::testing::Test {
 protected:
  TempDir dir;
  void SetUp() override {
    // The path is set first, so no background write can go anywhere but this test's own directory.
    engine::Files::SetPersistentDataPath(dir.path());
    SaveSystem::SetWritesInBackground(true);
  }
  // The setting is static and would otherwise carry over into the tests that follow.
  void TearDown() override { SaveSystem::SetWritesInBackground(false); }
  std::string SavePath() const { return dir.File("playerdata.cats"); }
};

TEST_F(BackgroundSaveTest, ReadingTheSaveFindsTheLatestOneWritten) {
  engine::LogCapture log;
  // The records differ only in the number found, 0 to 19. Some may be replaced before they are
  // written, but the one with 19 must be what stays.
  for (int found = 0; found < 20; ++found) ASSERT_TRUE(SaveSystem::SaveRecord(Record(500, found)));
  EXPECT_TRUE(SaveSystem::DoesSaveDataExist());
  // Read without waiting first: loading must give the latest record handed over even if its write
  // is still on the way.
  EXPECT_EQ(SaveSystem::LoadPlayerData(), Record(500, 19));
  SaveSystem::WaitForSaves();
  EXPECT_EQ(*engine::Files::ReadAll(SavePath()), SaveSystem::EncodePlayerData(Record(500, 19)));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(fs::exists(SavePath() + ".tmp")) << "written beside and renamed over";
}

TEST_F(BackgroundSaveTest, AWriteThatFailsIsLoggedOnceKnownAndKeepsTheOldSave) {
  // Puts a good save on disk first, so there is an old one for the failed write to leave alone.
  ASSERT_TRUE(SaveSystem::SaveRecord(Record(3, 1)));
  SaveSystem::WaitForSaves();
  engine::LogCapture log;
  const std::string blocker = SavePath() + ".tmp";  // the temporary file cannot be made
  // A directory already bearing the temporary file's name keeps a file from being opened there.
  fs::create_directory(blocker);
  EXPECT_TRUE(SaveSystem::SaveRecord(Record(4, 2))) << "the frame only hands the record over";
  SaveSystem::WaitForSaves();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
  EXPECT_NE(log.Lines()[0].text.find("Could not save the game to " + SavePath()), std::string::npos)
      << log.Lines()[0].text;
  fs::remove(blocker);
  EXPECT_EQ(SaveSystem::LoadPlayerData(), Record(3, 1));
  EXPECT_EQ(log.Lines().size(), 1u) << "said once";
}

// The record is checked before it is handed to the writer, so the caller gets false and the log
// line at once, and the old save is untouched.
TEST_F(BackgroundSaveTest, ARecordTheLoaderWouldRefuseIsRefusedOnTheFrame) {
  ASSERT_TRUE(SaveSystem::SaveRecord(Record(3, 1)));
  engine::LogCapture log;
  PlayerData bad = Record(3, 2);
  // Valid traits end at kTraitCount - 1, so this is the first value out of range.
  bad.firstTraits[1] = kTraitCount;
  EXPECT_FALSE(SaveSystem::SaveRecord(bad));
  ASSERT_EQ(log.Lines().size(), 1u) << "before any wait";
  EXPECT_NE(log.Lines()[0].text.find("firstTraits[1]"), std::string::npos) << log.Lines()[0].text;
  EXPECT_EQ(SaveSystem::LoadPlayerData(), Record(3, 1));
}

// ---- the game, saving as a window does ----------------------------------------------------------

class BackgroundGameSaveTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    SaveSystem::SetWritesInBackground(true);
  }
  void TearDown() override {
    SaveSystem::SetWritesInBackground(false);
    GameFixture::TearDown();
  }
  // The save as it lies on disk now, without waiting for one on its way.
  std::optional<PlayerData> FileNow() {
    // Reads the file directly, because loading through SaveSystem takes saves still on their way
    // into account. Gives nothing if the file is missing or does not decode.
    auto bytes = engine::Files::ReadAll(dataDir.File("playerdata.cats"));
    return bytes ? SaveSystem::DecodePlayerData(*bytes).data : std::nullopt;
  }
};

TEST_F(BackgroundGameSaveTest, TheQuitSaveIsOnDiskWhenTheAppHasQuit) {
  GameManager& gm = StartMainScene();
  // A roster large enough that its write outlasts the quit, were the quit not to wait.
  for (int i = 0; i < 3000; ++i) Foster(CatType::normCat1, false);
  // Marks the last cat, so a stale or shorter roster on disk cannot pass.
  gm.cats.back()->GetComponent<Cat>()->catName = "Last one in";
  const int saves = gm.SaveCount();
  engine.SendApplicationQuit();
  EXPECT_EQ(gm.SaveCount(), saves + 1);
  const std::optional<PlayerData> onDisk = FileNow();
  ASSERT_TRUE(onDisk);
  // The starter cat and the 3000 fostered here.
  EXPECT_EQ(onDisk->numCats, 3001);
  EXPECT_EQ(onDisk->names.back(), "Last one in");
  // The date is taken from the file, so that the clock having moved on does not make the records
  // differ.
  EXPECT_EQ(*onDisk, *gm.CurrentPlayerData(onDisk->date));
}

TEST_F(BackgroundGameSaveTest, ThePauseSaveIsOnDiskWhenThePauseGoesOn) {
  GameManager& gm = StartMainScene();
  for (int i = 0; i < 3000; ++i) Foster(CatType::normCat2, false);
  gm.cats.back()->GetComponent<Cat>()->catName = "Paused";
  engine.SendApplicationPause(true);
  const std::optional<PlayerData> onDisk = FileNow();
  ASSERT_TRUE(onDisk);
  EXPECT_EQ(onDisk->names.back(), "Paused") << "a paused app may be ended without a quit";
}

TEST_F(BackgroundGameSaveTest, AFailedSaveIsLoggedByALaterFrame) {
  GameManager& gm = StartMainScene();
  gm.autoSaveTime = 1e9f;  // no later save to report it on its way
  // Lets any save from starting the scene finish before the directory blocks the temporary file,
  // so that only the save below can fail.
  SaveSystem::WaitForSaves();
  engine::LogCapture log;
  fs::create_directory(dataDir.File("playerdata.cats.tmp"));
  gm.SaveData();
  // No one waits for the save: the frames that follow report it once the writer is done.
  for (int frame = 0; frame < 2000 && !log.Contains("Could not save the game"); ++frame) {
    backend.RunFrames(engine, 1);
    std::this_thread::sleep_for(1ms);
  }
  int failures = 0;
  for (const engine::LogLine& line : log.Lines())
    failures += line.text.rfind("Could not save the game to " + dataDir.File("playerdata.cats"), 0) == 0;
  EXPECT_EQ(failures, 1);
}

}  // namespace
