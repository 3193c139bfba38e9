// Files we write, read back by mono's object serializer. Runs only where mono and its C#
// compiler are installed; elsewhere the committed fixtures carry the comparison one way only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/SaveSystem.h"
#include "tests/save/NewGameRecords.h"
#include "tests/save/RecordJson.h"
#include "tests/support/TempDir.h"

namespace {

// The shell's command -v exits with 0 only when it finds the tool; its output is thrown away.
bool OnPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

// A file that cannot be opened gives an empty string, not an error.
std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Varied values for the serializer to read back: names with and without non-ASCII letters, types 0
// to 10, traits 0 to 41, and values up to 399 * 3 = 1197, which need more than one byte.
PlayerData BigRoster() {
  const int cats = 400, rehomes = 150;
  std::vector<std::string> names, rehomed, owners;
  std::vector<int> types, traits, values, rehomedTypes, indexes;
  std::vector<bool> active;
  for (int i = 0; i < cats; ++i) {
    names.push_back(i % 3 ? "Cat " + std::to_string(i) : "K\xC3\xA4tzchen \xE7\x8C\xAB " + std::to_string(i));
    types.push_back(i % 11);
    traits.push_back(i % 42);
    values.push_back(i * 3);
    active.push_back(i % 5 == 0);
  }
  for (int i = 0; i < rehomes; ++i) {
    // Lengths run from 130 to 134. A prefix byte carries 7 bits, so anything over 127 takes a
    // second one.
    rehomed.push_back(std::string(130 + i % 5, 'r'));  // two-byte length prefixes
    rehomedTypes.push_back(10 - i % 11);
    owners.push_back(i % 2 ? "Agnes" : "Bj\xC3\xB6rn");
    indexes.push_back(i % 9);
  }
  // The same traits list serves as first and second traits, and the same values list as
  // relationship, fullness and entertainment.
  return PlayerData(cats, names, types, traits, traits, values, values, values, active, 399, 6, rehomes, rehomed,
                    rehomedTypes, owners, indexes, {}, engine::LocalDateTime::FromCivil(2027, 7, 4, 23, 15, 30, 250));
}

TEST(MonoVerify, ReadsBackFilesWeWrite) {
  if (!OnPath("mono") || !OnPath("mcs")) GTEST_SKIP() << "mono and mcs are not installed";
  TempDir work;
  const std::string src = std::string(CATFOSTER_TEST_DATA_DIR) + "/mono/";
  const std::string exe = work.File("MakeFixtures.exe");
  // Built before the program, which is compiled against it. The output name gives the assembly its
  // name, catfoster, the library name that the save files carry for PlayerData.
  ASSERT_EQ(std::system(("mcs -nologo -target:library -out:" + work.File("catfoster.dll") + " " + src +
                         "PlayerData.cs >/dev/null 2>&1")
                            .c_str()),
            0);
  ASSERT_EQ(std::system(("mcs -nologo -out:" + exe + " -r:" + work.File("catfoster.dll") + " " + src +
                         "MakeFixtures.cs >/dev/null 2>&1")
                            .c_str()),
            0);

  // An ordinary new game, a record whose lists are all empty, and a large one.
  const std::pair<const char*, PlayerData> records[] = {
      {"newgame", NewGame()},
      {"empty", PlayerData(0, {}, {}, {}, {}, {}, {}, {}, {}, 0, 0, 0, {}, {}, {}, {}, {}, NewGameDate())},
      {"big", BigRoster()},
  };
  for (const auto& [name, record] : records) {
    SCOPED_TRACE(name);
    const std::string file = work.File(std::string(name) + ".cats");
    const auto bytes = SaveSystem::EncodePlayerData(record);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before mono opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    const std::string out = work.File(std::string(name) + ".json");
    const std::string err = work.File(std::string(name) + ".err");
    // The program's output and errors go to separate files, so the JSON stays parseable and a
    // failure can show what mono said.
    ASSERT_EQ(std::system(("mono " + exe + " verify " + file + " >" + out + " 2>" + err).c_str()), 0) << Slurp(err);
    const nlohmann::json j = nlohmann::json::parse(Slurp(out));
    ExpectSameRecord(ExpectedFromJson(j), record);
    EXPECT_EQ(j["date"]["kind"], "Local");
    // Compares the date as text, which for the big record includes its 250 milliseconds.
    EXPECT_EQ(j["date"]["iso"], record.date.ToIso8601());
  }
}

}  // namespace
