// Saves the game must not lose: a file it cannot read, one too large to read, one whose
// arrays go on past their counts. Each is kept (moved or copied aside) before anything is
// written over it, and when it cannot be kept the game plays on without saving over it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "core/PlayerData.h"
#include "core/SaveSystem.h"
#include "platform/Log.h"
#include "tests/save/StreamBytes.h"
#include "tests/support/GameFixture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A roster of two cats and one rehoming whose arrays hold one entry more than the counts.
PlayerData LongerThanItsCounts() {
  return PlayerData(3, {"Biscuit", "Mochi", "Pepper"}, {0, 1, 2}, {0, 1, 2}, {3, 4, 5}, {40, 50, 60}, {70, 80, 90},
                    {70, 80, 90}, {true, true, true}, 3, 0, 2, {"Gone", "Also gone"}, {3, 4}, {"Ann", "Bo"}, {0, 1}, {5},
                    engine::LocalDateTime::FromCivil(2026, 12, 23, 9, 59, 0));
}

Bytes EncodedWithCounts(PlayerData data, int numCats, int numCatsRehomed) {
  data.numCats = numCats;
  data.numCatsRehomed = numCatsRehomed;
  return SaveSystem::EncodePlayerData(data);
}

void Write(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file of `size` bytes that takes no room on disk: reading it whole would need that much memory.
void WriteSparse(const std::string& path, std::uintmax_t size) {
  Write(path, Bytes{0, 1, 0, 0, 0});
  fs::resize_file(path, size);
}

// What a file is, cheaply: its size and its first few KB (a sparse file is never read whole).
struct Fingerprint {
  std::uintmax_t size = 0;
  std::string head;
  bool operator==(const Fingerprint&) const = default;
};
Fingerprint FingerprintOf(const std::string& path) {
  Fingerprint f;
  f.size = fs::file_size(path);
  std::ifstream in(path, std::ios::binary);
  f.head.resize(4096);
  in.read(f.head.data(), static_cast<std::streamsize>(f.head.size()));
  f.head.resize(static_cast<std::size_t>(in.gcount()));
  return f;
}

std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) out.push_back(entry.path().string());
  return out;
}

constexpr std::uintmax_t kTerabytes = std::uintmax_t{4} << 40;

struct KeptSave {
  std::string name;
  std::function<void(const std::string& path)> write;
  std::size_t catsAfterLoad;  // 1: a new game with the starter cat
};

std::vector<KeptSave> SavesToKeep() {
  return {
      {"Garbage", [](const std::string& p) { Write(p, Bytes{'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}); }, 1},
      {"WrongRootClass", [](const std::string& p) { Write(p, ReadFixture("dictionary.bin")); }, 1},
      {"LargerThanAnySave", [](const std::string& p) { WriteSparse(p, kTerabytes); }, 1},
      {"JustOverTheBound", [](const std::string& p) { WriteSparse(p, (std::uintmax_t{64} << 20) + 1); }, 1},
      {"ArraysLongerThanTheirCounts", [](const std::string& p) { Write(p, EncodedWithCounts(LongerThanItsCounts(), 2, 1)); }, 2},
  };
}

class SaveKeepingFixture : public GameFixture {
 protected:
  std::string SavePath() const { return engine::Files::PersistentDataPath() + "/playerdata.cats"; }

  // Plays past an automatic save and quits, which saves again.
  void PlayAndQuit(std::size_t expectedCats) {
    RunApp([&](GameManager& gm, engine::Engine& world, engine::HeadlessBackend& headless) {
      EXPECT_EQ(gm.cats.size(), expectedCats);
      headless.RunSeconds(world, 40);
    });
  }

  // A folder so deep that a save fits in it but no dated name beside the save does, as on a
  // file system that refuses both hard links and renames that keep the old name.
  std::string FolderWithNoRoomForKeptNames() {
    std::string dir = dataDir.path();
    const std::size_t length = 4096 - sizeof("/playerdata.cats") - sizeof(".tmp") - 12;
    while (dir.size() < length) dir += "/" + std::string(std::min<std::size_t>(200, length - dir.size() - 1), 'd');
    fs::create_directories(dir);
    return dir;
  }
};

class SaveKeepingTest : public SaveKeepingFixture, public ::testing::WithParamInterface<KeptSave> {};

}  // namespace

TEST_P(SaveKeepingTest, ASaveThatCannotBeKeptAsideIsNeverWrittenOver) {
  engine::Files::SetPersistentDataPath(FolderWithNoRoomForKeptNames());
  GetParam().write(SavePath());
  const Fingerprint before = FingerprintOf(SavePath());
  engine::LogCapture log;
  PlayAndQuit(GetParam().catsAfterLoad);
  EXPECT_EQ(FingerprintOf(SavePath()), before) << "the file the game could not keep is as it was";
  ASSERT_EQ(log.Lines().size(), 1u) << "said once, at the load, not at every save";
  EXPECT_NE(log.Lines()[0].text.find("without saving over it"), std::string::npos) << log.Lines()[0].text;
  EXPECT_TRUE(FilesStartingWith(engine::Files::PersistentDataPath(), "playerdata.cats.tmp").empty());
}

TEST_P(SaveKeepingTest, ASaveItCannotUseWholeIsKeptBeforeTheNextSave) {
  GetParam().write(SavePath());
  const Fingerprint before = FingerprintOf(SavePath());
  engine::LogCapture log;
  PlayAndQuit(GetParam().catsAfterLoad);
  std::vector<std::string> kept = FilesStartingWith(dataDir.path(), "playerdata.cats.");
  std::erase_if(kept, [](const std::string& p) { return p.ends_with(".tmp"); });
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(FingerprintOf(kept[0]), before) << "kept whole";
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find(kept[0]), std::string::npos) << log.Lines()[0].text;
  // The game saved what it played, beside the kept file.
  EXPECT_TRUE(SaveSystem::LoadPlayerData().has_value());
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveKeepingTest, ::testing::ValuesIn(SavesToKeep()),
                         [](const auto& info) { return info.param.name; });

TEST_F(SaveKeepingFixture, ALongerSaveLoadsAsItsCountsSay) {
  Write(SavePath(), EncodedWithCounts(LongerThanItsCounts(), 2, 1));
  engine::LogCapture log;
  RunApp([&](GameManager& gm, engine::Engine&, engine::HeadlessBackend&) {
    ASSERT_EQ(gm.cats.size(), 2u);
    EXPECT_EQ(gm.cats[1]->GetComponent<Cat>()->GetName(), "Mochi");
    EXPECT_EQ(gm.GetRehomeRecords().size(), 1u);
  });
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("catTypes has 3 entries but numCats is 2"), std::string::npos)
      << log.Lines()[0].text;
}

TEST_F(SaveKeepingFixture, AFileTooLargeForASaveIsNotReadAtAll) {
  WriteSparse(SavePath(), kTerabytes);
  engine::LogCapture log;
  EXPECT_EQ(SaveSystem::LoadPlayerData(), std::nullopt);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("larger than the 67108864 bytes"), std::string::npos) << log.Lines()[0].text;
}
