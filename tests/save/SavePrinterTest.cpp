// `catfoster save show FILE`: a save file's fields printed as JSON.
#include <gtest/gtest.h>

#include <sstream>

#include "app/SavePrinter.h"
#include "platform/Files.h"
#include "tests/save/RecordJson.h"
#include "tests/save/StreamBytes.h"
#include "tests/support/TempDir.h"

namespace {

// Runs RunSaveShow on a fixture save and on files it cannot use, judging it by its return code and
// by what lands on the output and error streams. A good file must return 0 with nothing on the
// error stream, and its JSON keys must be the version followed by this list in this order. An
// unusable or missing file must return 1 with its reason on the error stream.
const std::string kFields[] = {"numCats",        "numNormalCatsFound", "numSpecialCatsFound", "numCatsRehomed",
                               "catTypes",       "firstTraits",        "secondTraits",        "relationshipValues",
                               "fullnessValues", "entertainmentValues", "names",              "activeStates",
                               "rehomedCatNames", "rehomedCatTypes",   "ownerNames",          "ownerIndexes",
                               "availableUniqueCats", "date"};

TEST(SavePrinter, PrintsItsVersionThenTheEighteenFieldsAsJson) {
  const std::string file = std::string(CATFOSTER_TEST_DATA_DIR) + "/save/roster.cats";
  std::ostringstream out, err;
  ASSERT_EQ(RunSaveShow(file, out, err), 0) << err.str();
  EXPECT_TRUE(err.str().empty());
  // ordered_json keeps the keys in the order they were printed; plain nlohmann::json sorts them,
  // and the order check below would then compare the wrong sequence.
  const auto shown = nlohmann::ordered_json::parse(out.str());
  std::vector<std::string> keys;
  for (const auto& item : shown.items()) keys.push_back(item.key());
  std::vector<std::string> expectedKeys{"catfosterVersion"};
  expectedKeys.insert(expectedKeys.end(), std::begin(kFields), std::end(kFields));
  EXPECT_EQ(keys, expectedKeys);
  EXPECT_EQ(shown["catfosterVersion"], CATFOSTER_VERSION) << "the build's one version";

  const nlohmann::json mono = ReadJson("roster.json");
  const PlayerData expected = ExpectedFromJson(mono);
  EXPECT_EQ(shown["names"].get<std::vector<std::string>>(), expected.names);
  EXPECT_EQ(shown["activeStates"].get<std::vector<bool>>(), expected.activeStates);
  EXPECT_EQ(shown["ownerIndexes"].get<std::vector<int>>(), expected.ownerIndexes);
  EXPECT_EQ(shown["numCatsRehomed"].get<int>(), expected.numCatsRehomed);
  // Local wall-clock time, as mono printed it.
  EXPECT_EQ(shown["date"].get<std::string>(), mono["date"]["iso"].get<std::string>());
}

TEST(SavePrinter, UnusableFileGivesOneLineAndIsLeftAlone) {
  TempDir dir;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {{"garbage.cats", {1, 2, 3}}, {"list.cats", ReadFixture("list.bin")}};
  for (const Case& c : cases) {
    const std::string file = dir.File(c.name);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()),
                                                static_cast<std::streamsize>(c.bytes.size()));
    std::ostringstream out, err;
    EXPECT_EQ(RunSaveShow(file, out, err), 1);
    EXPECT_TRUE(out.str().empty());
    const std::string said = err.str();
    // Exactly one newline, so the message can neither spill over several lines nor lack its line
    // end.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(file), std::string::npos);
    // Showing a file must not touch it, unlike SaveSystem::LoadPlayerData, which moves an
    // unreadable save aside. A file gone from its path fails here too.
    EXPECT_EQ(engine::Files::ReadAll(file), c.bytes);
  }
  std::ostringstream out, err;
  EXPECT_EQ(RunSaveShow(dir.File("missing.cats"), out, err), 1);
  EXPECT_NE(err.str().find("no such file"), std::string::npos);
}

}  // namespace
