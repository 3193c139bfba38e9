// The data folder's files: crash-safe writes, files kept aside, and the settings store.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "tests/support/TempDir.h"

using engine::Files;
using engine::Settings;

namespace {

// Runs Files directly in a temporary folder, and Settings through a fixture that points the data
// path at one. The Settings tests put a settings.json in place, by hand or through the setters,
// and read values back. Loading is lazy: Reload drops what is in memory, and the next getter goes
// to the file. A LogCapture therefore has to exist before the first getter to see what the load
// reports. The data path, the settings and the clock are static state shared by the whole process,
// so tests set them up and reset them around their checks.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Counts by prefix, so a leftover such as "settings.json" plus a suffix counts beside the file
// itself. rfind(prefix, 0) can match only at position 0, and each comparison adds 0 or 1.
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
    // Forgets values loaded under an earlier test's path. Nothing is read yet, so a test body can
    // still write its settings.json without a Reload of its own.
    Settings::Reload();
  }
  // Runs before the members are destroyed, so the values are dropped while the folder still
  // exists.
  void TearDown() override { Settings::Reload(); }
};

}  // namespace

TEST(FilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  TempDir dir;
  const std::string file = dir.File("data.bin");
  // The second body is far shorter than the first, so writing over the old bytes in place would
  // leave a 100000-byte file with 3 bytes changed.
  std::vector<std::uint8_t> first(100000, 7), second = {1, 2, 3};
  ASSERT_TRUE(Files::WriteAtomically(file, first));
  ASSERT_TRUE(Files::WriteAtomically(file, second));
  EXPECT_EQ(*Files::ReadAll(file), second);
  EXPECT_EQ(FilesStartingWith(dir.path(), "data.bin"), 1);
  std::string error;
  // The parent folder does not exist: the write must fail with a reason, not create the folders.
  EXPECT_FALSE(Files::WriteAtomically(dir.File("missing/folder/data.bin"), first, &error));
  EXPECT_FALSE(error.empty());
  // A file that is absent gives nullopt, which callers can tell from an empty file's empty vector.
  EXPECT_EQ(Files::ReadAll(dir.File("nothing")), std::nullopt);
}

TEST(FilesTest, KeptAsideFilesNeverReplaceEachOther) {
  TempDir dir;
  // Freezes the time so that all three files get the same stamp, and their names must differ by
  // something else.
  engine::Clock::Set(engine::LocalDateTime::FromCivil(2026, 12, 23, 9, 30, 0));
  const std::string file = dir.File("playerdata.cats");
  std::vector<std::string> kept;
  for (const char* body : {"first", "second", "third"}) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // file is moved.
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
  // The stamp is the frozen local time, 2026-12-23 09:30:00. A substring search allows for the
  // folder in front and for whatever keeps the names apart behind.
  EXPECT_NE(kept[0].find("playerdata.cats.unreadable-20261223-093000"), std::string::npos);
}

TEST_F(SettingsTest, FloatsAndStringsPersistInTheirOwnFile) {
  EXPECT_EQ(Settings::GetFloat("masterVolume"), 0.0f);
  EXPECT_EQ(Settings::GetFloat("bgmVolume", -3.0f), -3.0f);
  Settings::SetFloat("masterVolume", -12.5f);
  // The value is itself JSON, so its quotes must survive being escaped on writing and restored on
  // reading.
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
  // In turn: an object cut short, valid JSON whose root is not an object, text that is not JSON,
  // and bytes that are not valid UTF-8.
  const char* broken[] = {"{ \"masterVolume\": ", "[1, 2, 3]", "masterVolume = 1", "\xff\xfe"};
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

namespace {

// NaN can mark "unchanged" in readBack because it equals nothing, itself included, so no case
// could expect it through EXPECT_EQ.
struct NonFiniteCase {
  std::string name;
  float value;
  float readBack;  // NaN: the key keeps its earlier value
};

// Uses WithParamInterface because SettingsTest already derives from Test; TestWithParam would
// bring in a second Test base.
class SettingsNonFiniteTest : public SettingsTest, public ::testing::WithParamInterface<NonFiniteCase> {};

}  // namespace

TEST_P(SettingsNonFiniteTest, NeverCostsTheFileItsOtherKeys) {
  Settings::SetString("rebinds", "{\"bindings\":[\"<Keyboard>/space\"]}");
  Settings::SetFloat("masterVolume", -6.0f);
  Settings::SetFloat("sfxVolume", -3.0f);
  // Overwrites a good -3. NaN must leave that -3 in place, while an infinity is stored as the
  // nearest finite float.
  Settings::SetFloat("sfxVolume", GetParam().value);
  Settings::Reload();  // the next start of the app
  engine::LogCapture log;
  EXPECT_EQ(Settings::GetString("rebinds"), "{\"bindings\":[\"<Keyboard>/space\"]}");
  EXPECT_EQ(Settings::GetFloat("masterVolume"), -6.0f);
  const float expected = std::isnan(GetParam().readBack) ? -3.0f : GetParam().readBack;
  EXPECT_EQ(Settings::GetFloat("sfxVolume"), expected);
  EXPECT_TRUE(log.Lines().empty()) << "the file reads back whole";
}

// Minus infinity pairs with lowest(), since min() is the smallest positive normal float.
INSTANTIATE_TEST_SUITE_P(Values, SettingsNonFiniteTest,
                         ::testing::Values(NonFiniteCase{"NotANumber", std::nanf(""), std::nanf("")},
                                           NonFiniteCase{"PlusInfinity", std::numeric_limits<float>::infinity(),
                                                         std::numeric_limits<float>::max()},
                                           NonFiniteCase{"MinusInfinity", -std::numeric_limits<float>::infinity(),
                                                         std::numeric_limits<float>::lowest()}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SettingsTest, AnEntryWithoutAUsableNumberCostsOnlyItself) {
  // null is what a float that was not finite used to be written as; 1e300 is past float.
  std::ofstream(dir.File("settings.json")) << R"({"masterVolume": null, "bgmVolume": 1e300, "sfxVolume": -4.5,)"
                                           << R"( "rebinds": "{}"})";
  engine::LogCapture log;
  // 7 differs from the getter's own default of 0, so the result shows that the caller's fallback
  // was used.
  EXPECT_EQ(Settings::GetFloat("masterVolume", 7.0f), 7.0f);
  EXPECT_EQ(Settings::GetFloat("bgmVolume", 7.0f), 7.0f);
  EXPECT_EQ(Settings::GetFloat("sfxVolume"), -4.5f);
  EXPECT_EQ(Settings::GetString("rebinds"), "{}");
  ASSERT_EQ(log.Lines().size(), 1u) << "null is an old way of writing \"no value\"; 1e300 is reported";
  EXPECT_NE(log.Lines()[0].text.find("\"bgmVolume\""), std::string::npos) << log.Lines()[0].text;
}

// The value is pasted into the file as raw JSON: "[1]" yields "masterVolume": [1], a list and not
// a string.
struct WrongTypedVolumeCase {
  std::string name;
  std::string value;  // JSON for masterVolume
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const WrongTypedVolumeCase& c, std::ostream* os) { *os << c.name; }


class SettingsWrongTypeTest : public SettingsTest, public ::testing::WithParamInterface<WrongTypedVolumeCase> {};

TEST_P(SettingsWrongTypeTest, AWrongTypedValueFallsBackAloneAndTheFileStays) {
  std::ofstream(dir.File("settings.json"))
      << R"({"masterVolume": )" << GetParam().value
      << R"(, "bgmVolume": -8, "sfxVolume": -4.5, "rebinds": "{\"bindings\":[]}"})";
  engine::LogCapture log;
  EXPECT_EQ(Settings::GetFloat("masterVolume", 7.0f), 7.0f);
  // Written as -8 with no fraction: an integer in the JSON still counts as a float.
  EXPECT_EQ(Settings::GetFloat("bgmVolume"), -8.0f);
  EXPECT_EQ(Settings::GetFloat("sfxVolume"), -4.5f);
  EXPECT_EQ(Settings::GetString("rebinds"), "{\"bindings\":[]}") << "the key bindings are kept";
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("\"masterVolume\""), std::string::npos) << log.Lines()[0].text;
  EXPECT_EQ(FilesStartingWith(dir.path(), "settings.json.unreadable-"), 0) << "nothing kept aside";
}

// PastFloat is a well-formed JSON number, but float ends near 3.4e38, so it has to be handled like
// a wrong type.
INSTANTIATE_TEST_SUITE_P(Values, SettingsWrongTypeTest,
                         ::testing::Values(WrongTypedVolumeCase{"Flag", "true"}, WrongTypedVolumeCase{"List", "[1]"},
                                           WrongTypedVolumeCase{"Object", R"({"db": -3})"},
                                           WrongTypedVolumeCase{"PastFloat", "-1e39"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SettingsTest, AFileTooLargeForSettingsIsKeptAsideUnread) {
  std::ofstream(dir.File("settings.json")) << "{}";
  // 4 << 40 bytes is 4 TiB. The cast comes first because shifting a 32-bit int by 40 is undefined.
  std::filesystem::resize_file(dir.File("settings.json"), std::uintmax_t{4} << 40);  // sparse: no disk used
  engine::LogCapture log;
  EXPECT_EQ(Settings::GetFloat("masterVolume", 1.5f), 1.5f);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(FilesStartingWith(dir.path(), "settings.json.unreadable-"), 1);
}

TEST(FilesTest, ReadsAreBoundedWhateverTheFileClaims) {
  TempDir dir;
  const std::string file = dir.File("data.bin");
  struct Case {
    const char* name;
    std::size_t fileSize;
    std::size_t bound;
    bool read;
  };
  // The bound is inclusive: 16 bytes fit a bound of 16 and 17 do not. With a bound of 0, an empty
  // file still reads successfully.
  const Case cases[] = {{"Empty", 0, 16, true},          {"UnderTheBound", 5, 16, true},
                        {"ExactlyTheBound", 16, 16, true}, {"OneOverTheBound", 17, 16, false},
                        {"EmptyWithNoRoom", 0, 0, true},   {"ByteWithNoRoom", 1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(c.fileSize, 'x');
    std::string error;
    const auto bytes = Files::ReadAll(file, c.bound, &error);
    ASSERT_EQ(bytes.has_value(), c.read) << error;
    if (bytes) {
      EXPECT_EQ(bytes->size(), c.fileSize);
    } else {
      EXPECT_NE(error.find("larger than the " + std::to_string(c.bound) + " bytes"), std::string::npos) << error;
    }
  }
  std::string error;
  EXPECT_EQ(Files::ReadAll(dir.path(), 16, &error), std::nullopt) << "a folder is not read";
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}
