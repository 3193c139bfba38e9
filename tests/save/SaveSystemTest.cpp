// The save file on disk: saving and loading through the persistent data folder, files that
// cannot be used, saves that cannot be written, and a save killed at any moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "core/CatType.h"
#include "core/SaveSystem.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "tests/save/NewGameRecords.h"
#include "tests/save/StreamBytes.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

PlayerData Roster(int cats, int rehomes, int seed) {
  std::vector<std::string> names, rehomedNames, owners;
  std::vector<int> types, first, second, rel, full, fun, rehomedTypes, ownerIndexes;
  std::vector<bool> active;
  for (int i = 0; i < cats; ++i) {
    names.push_back("Cat " + std::to_string(seed) + "-" + std::to_string(i));
    types.push_back(i % 11);
    first.push_back(i % 42);
    second.push_back((i + seed) % 42);
    rel.push_back(seed);
    full.push_back(100 - i % 100);
    fun.push_back(i % 100);
    active.push_back(i < 3);
  }
  for (int i = 0; i < rehomes; ++i) {
    rehomedNames.push_back("Gone " + std::to_string(i));
    rehomedTypes.push_back(i % 11);
    owners.push_back("Owner " + std::to_string(i % 7));
    ownerIndexes.push_back(i % 7);
  }
  return PlayerData(cats, names, types, first, second, rel, full, fun, active, cats, 1, rehomes, rehomedNames,
                    rehomedTypes, owners, ownerIndexes, {5, 6, 8}, engine::LocalDateTime::FromCivil(2026, 12, 23, 9, 0, seed % 60));
}

bool Save(const PlayerData& d) {
  return SaveSystem::SavePlayerData(d.numCats, d.names, d.catTypes, d.firstTraits, d.secondTraits, d.relationshipValues,
                                    d.fullnessValues, d.entertainmentValues, d.activeStates, d.numNormalCatsFound,
                                    d.numSpecialCatsFound, d.numCatsRehomed, d.rehomedCatNames, d.rehomedCatTypes,
                                    d.ownerNames, d.ownerIndexes, d.availableUniqueCats, d.date);
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The files in `dir` whose names start with `prefix`.
std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) out.push_back(entry.path().string());
  std::sort(out.begin(), out.end());
  return out;
}

class SaveFileTest : public ::testing::Test {
 protected:
  TempDir dir;
  void SetUp() override {
    engine::Files::SetPersistentDataPath(dir.path());
    engine::Clock::Set(engine::LocalDateTime::FromCivil(2026, 12, 23, 10, 0, 0));
  }
  void TearDown() override { engine::Clock::UseSystemClock(); }
  std::string SavePath() const { return dir.File("playerdata.cats"); }
};

TEST_F(SaveFileTest, SaveThenLoadQuietly) {
  engine::LogCapture log;
  EXPECT_FALSE(SaveSystem::DoesSaveDataExist());
  EXPECT_EQ(SaveSystem::LoadPlayerData(), std::nullopt);  // no file: none, and nothing said
  const PlayerData saved = Roster(5, 2, 1);
  ASSERT_TRUE(Save(saved));
  EXPECT_EQ(SaveSystem::GetPath(), SavePath());
  EXPECT_TRUE(SaveSystem::DoesSaveDataExist());
  EXPECT_EQ(SaveSystem::LoadPlayerData(), saved);
  // A later save replaces the whole file.
  const PlayerData smaller = Roster(1, 0, 2);
  ASSERT_TRUE(Save(smaller));
  EXPECT_EQ(SaveSystem::LoadPlayerData(), smaller);
  EXPECT_EQ(*engine::Files::ReadAll(SavePath()), SaveSystem::EncodePlayerData(smaller));
  EXPECT_TRUE(log.Lines().empty());
  SaveSystem::DeletePlayerData();
  EXPECT_FALSE(SaveSystem::DoesSaveDataExist());
  SaveSystem::DeletePlayerData();  // nothing to delete: nothing happens
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveFileTest, LoadsAFileFromTheObjectSerializer) {
  WriteFile(SavePath(), ReadFixture("roster.cats"));
  auto loaded = SaveSystem::LoadPlayerData();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->numCats, 6);
  EXPECT_TRUE(engine::Files::Exists(SavePath()));
}

// ---- files that cannot be used -------------------------------------------------------------

struct UnreadableFile {
  std::string name;
  Bytes bytes;
};

std::vector<UnreadableFile> UnreadableFiles() {
  std::vector<UnreadableFile> cases;
  // A new game's file cut at every record boundary, and one byte into each record.
  const std::vector<Bytes> records = NewGameRecords();
  Bytes cut;
  for (std::size_t r = 0; r < records.size(); ++r) {
    cases.push_back({"CutBeforeRecord" + std::to_string(r), cut});
    if (records[r].size() > 1) {
      cases.push_back({"CutInsideRecord" + std::to_string(r), cut});
      cases.back().bytes.push_back(records[r][0]);
    }
    cut.insert(cut.end(), records[r].begin(), records[r].end());
  }
  cases.push_back({"WrongRoot", ReadFixture("dictionary.bin")});
  cases.push_back({"RootIsAnArray", ReadFixture("matrix.bin")});
  PlayerData bad = Roster(2, 1, 3);
  bad.firstTraits[1] = 42;
  cases.push_back({"BadTrait", SaveSystem::EncodePlayerData(bad)});
  bad = Roster(2, 1, 3);
  bad.numCats = 3;
  cases.push_back({"ShortArrays", SaveSystem::EncodePlayerData(bad)});
  std::mt19937 random(7);
  Bytes noise(512);
  for (auto& b : noise) b = static_cast<std::uint8_t>(random());
  cases.push_back({"RandomBytes", noise});
  return cases;
}

class UnreadableSave : public SaveFileTest, public ::testing::WithParamInterface<UnreadableFile> {};

TEST_P(UnreadableSave, IsKeptAsideWithOneLogLine) {
  WriteFile(SavePath(), GetParam().bytes);
  engine::LogCapture log;
  EXPECT_EQ(SaveSystem::LoadPlayerData(), std::nullopt);
  EXPECT_FALSE(engine::Files::Exists(SavePath()));
  const auto kept = FilesStartingWith(dir.path(), "playerdata.cats.unreadable-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(*engine::Files::ReadAll(kept[0]), GetParam().bytes);  // kept whole
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find(kept[0]), std::string::npos) << log.Lines()[0].text;
  // The next save starts afresh beside the kept file.
  ASSERT_TRUE(Save(Roster(1, 0, 4)));
  EXPECT_EQ(SaveSystem::LoadPlayerData(), Roster(1, 0, 4));
  EXPECT_EQ(FilesStartingWith(dir.path(), "playerdata.cats.unreadable-").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableSave, ::testing::ValuesIn(UnreadableFiles()),
                         [](const auto& info) { return info.param.name; });

TEST_F(SaveFileTest, TwoUnreadableFilesAreBothKept) {
  engine::LogCapture log;
  WriteFile(SavePath(), {1, 2, 3});
  EXPECT_EQ(SaveSystem::LoadPlayerData(), std::nullopt);
  WriteFile(SavePath(), {4, 5, 6});
  EXPECT_EQ(SaveSystem::LoadPlayerData(), std::nullopt);
  const auto kept = FilesStartingWith(dir.path(), "playerdata.cats.unreadable-");
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_NE(*engine::Files::ReadAll(kept[0]), *engine::Files::ReadAll(kept[1]));
  EXPECT_EQ(log.Lines().size(), 2u);
}

// ---- saves that cannot be written ------------------------------------------------------------

// Keeps the process from growing any file past `bytes` while it lives, as a full disk would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = ::signal(SIGXFSZ, SIG_IGN);  // make write() fail with EFBIG instead
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit old_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(SaveFileTest, FullDiskKeepsTheOldSave) {
  const PlayerData old = Roster(3, 1, 5);
  ASSERT_TRUE(Save(old));
  const Bytes before = *engine::Files::ReadAll(SavePath());
  engine::LogCapture log;
  {
    FileSizeLimit full(256);
    EXPECT_FALSE(Save(Roster(50, 10, 6)));
  }
  EXPECT_EQ(*engine::Files::ReadAll(SavePath()), before);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find(SavePath()), std::string::npos);
  EXPECT_EQ(FilesStartingWith(dir.path(), "playerdata.cats.tmp").size(), 0u);  // no half-written leftovers
  // The game goes on: once there is room the next save works.
  ASSERT_TRUE(Save(Roster(50, 10, 6)));
  EXPECT_EQ(SaveSystem::LoadPlayerData(), Roster(50, 10, 6));
}

TEST_F(SaveFileTest, UnwritableFolderKeepsTheOldSave) {
  const PlayerData old = Roster(3, 1, 5);
  ASSERT_TRUE(Save(old));
  engine::LogCapture log;
  // The temporary file cannot be created when something else stands at its name, as in a
  // folder that cannot be written (which does not stop root, so this works for every user).
  const std::string blocker = SavePath() + ".tmp";
  fs::create_directory(blocker);
  EXPECT_FALSE(Save(Roster(4, 1, 6)));
  EXPECT_EQ(SaveSystem::LoadPlayerData(), old);
  EXPECT_EQ(log.Lines().size(), 1u);
  fs::remove(blocker);
  EXPECT_TRUE(Save(Roster(4, 1, 6)));
  EXPECT_EQ(SaveSystem::LoadPlayerData(), Roster(4, 1, 6));
}

TEST_F(SaveFileTest, ReadOnlyFolderKeepsTheOldSave) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const PlayerData old = Roster(3, 1, 5);
  ASSERT_TRUE(Save(old));
  engine::LogCapture log;
  ::chmod(dir.path().c_str(), 0555);
  EXPECT_FALSE(Save(Roster(4, 1, 6)));
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(SaveSystem::LoadPlayerData(), old);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SaveFileTest, RecordTheLoaderWouldRefuseIsNotSaved) {
  const PlayerData old = Roster(3, 1, 5);
  ASSERT_TRUE(Save(old));
  engine::LogCapture log;
  PlayerData bad = Roster(3, 1, 5);
  bad.catTypes[2] = kCatTypeCount;
  EXPECT_FALSE(Save(bad));
  PlayerData negative = Roster(3, 1, 5);
  negative.numCatsRehomed = -1;
  EXPECT_FALSE(Save(negative));
  EXPECT_EQ(SaveSystem::LoadPlayerData(), old);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_NE(log.Lines()[0].text.find("catTypes[2] is 11"), std::string::npos) << log.Lines()[0].text;
}

// ---- a save killed at any moment ---------------------------------------------------------------

TEST_F(SaveFileTest, KilledWhileSavingLeavesALoadableSave) {
  // Rosters of very different sizes, so a kill can land anywhere in a long write.
  const PlayerData small = Roster(2, 1, 7);
  const PlayerData large = Roster(3000, 1500, 8);
  ASSERT_TRUE(Save(small));
  std::mt19937 random(99);
  for (int round = 0; round < 30; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      engine::Log::SetQuiet(true);
      for (int i = 0;; ++i) Save(i % 2 ? large : small);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(200, 20000)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

    engine::LogCapture log;
    auto loaded = SaveSystem::LoadPlayerData();
    ASSERT_TRUE(loaded) << "round " << round << ": " << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_TRUE(*loaded == small || *loaded == large) << "round " << round;
    // A killed save may leave its temporary file behind: never more than the one, reused by
    // the next save, and never mistaken for the save.
    EXPECT_LE(FilesStartingWith(dir.path(), "playerdata.cats.tmp").size(), 1u) << "round " << round;
  }
}

}  // namespace
