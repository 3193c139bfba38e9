// The data folder's files: crash-safe writes, files kept aside, and the settings store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "tests/support/TempDir.h"

using engine::Files;
using engine::Settings;

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int FilesStartingWith(const std::string& dir, const std::string& prefix) {
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator(dir)) n += e.path().filename().string().rfind(prefix, 0) == 0;
  return n;
}

class SettingsTest : public ::testing::Test {
 protected:
  TempDir dir;
  void SetUp() override {
    Files::SetPersistentDataPath(dir.path());
    Settings::Reload();
  }
  void TearDown() override { Settings::Reload(); }
};

}  // namespace

TEST(FilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  TempDir dir;
  const std::string file = dir.File("data.bin");
  std::vector<std::uint8_t> first(100000, 7), second = {1, 2, 3};
  ASSERT_TRUE(Files::WriteAtomically(file, first));
  ASSERT_TRUE(Files::WriteAtomically(file, second));
  EXPECT_EQ(*Files::ReadAll(file), second);
  EXPECT_EQ(FilesStartingWith(dir.path(), "data.bin"), 1);
  std::string error;
  EXPECT_FALSE(Files::WriteAtomically(dir.File("missing/folder/data.bin"), first, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Files::ReadAll(dir.File("nothing")), std::nullopt);
}

TEST(FilesTest, KeptAsideFilesNeverReplaceEachOther) {
  TempDir dir;
  engine::Clock::Set(engine::LocalDateTime::FromCivil(2026, 12, 23, 9, 30, 0));
  const std::string file = dir.File("playerdata.cats");
  std::vector<std::string> kept;
  for (const char* body : {"first", "second", "third"}) {
    std::ofstream(file) << body;
    auto aside = Files::KeepAside(file);
    ASSERT_TRUE(aside);
    kept.push_back(*aside);
    EXPECT_FALSE(Files::Exists(file));
  }
  engine::Clock::UseSystemClock();
  EXPECT_EQ(Read(kept[0]), "first");
  EXPECT_EQ(Read(kept[1]), "second");
  EXPECT_EQ(Read(kept[2]), "third");
  EXPECT_NE(kept[0].find("playerdata.cats.unreadable-20261223-093000"), std::string::npos);
}

TEST_F(SettingsTest, FloatsAndStringsPersistInTheirOwnFile) {
  EXPECT_EQ(Settings::GetFloat("masterVolume"), 0.0f);
  EXPECT_EQ(Settings::GetFloat("bgmVolume", -3.0f), -3.0f);
  Settings::SetFloat("masterVolume", -12.5f);
  Settings::SetString("rebinds", "{\"bindings\":[]}");
  Settings::Reload();  // as the next run of the app would
  EXPECT_EQ(Settings::GetFloat("masterVolume"), -12.5f);
  EXPECT_EQ(Settings::GetString("rebinds"), "{\"bindings\":[]}");
  EXPECT_TRUE(Settings::HasKey("rebinds"));
  EXPECT_EQ(Settings::GetString("masterVolume", "none"), "none") << "a float is not a string";
  EXPECT_TRUE(Files::Exists(dir.File("settings.json")));
  EXPECT_EQ(FilesStartingWith(dir.path(), "settings.json"), 1) << "no temporary left behind";
}

TEST_F(SettingsTest, AnUnreadableFileGivesDefaultsAndIsKeptAside) {
  const char* broken[] = {"{ \"masterVolume\": ", "[1, 2, 3]", "{\"masterVolume\": [1]}", "\xff\xfe"};
  for (const char* body : broken) {
    SCOPED_TRACE(body);
    std::ofstream(dir.File("settings.json")) << body;
    Settings::Reload();
    engine::LogCapture log;
    EXPECT_EQ(Settings::GetFloat("masterVolume", 1.5f), 1.5f);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FALSE(Files::Exists(dir.File("settings.json"))) << "moved aside, not overwritten";
    Settings::SetFloat("sfxVolume", -6);  // the next change writes a fresh file
    EXPECT_TRUE(Files::Exists(dir.File("settings.json")));
  }
  int kept = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path()))
    kept += e.path().filename().string().rfind("settings.json.unreadable-", 0) == 0;
  EXPECT_EQ(kept, 4) << "each kept under its own name, even within one second";
}
