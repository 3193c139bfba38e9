// The collection book's authored texts: the shipped file names every kind and hints at each,
// and a broken file is refused with an error that names the file and what is wrong.
#include <gtest/gtest.h>

#include <string>

#include "content/BoardTexts.h"
#include "content/Catalogue.h"
#include "content/CollectionBookTexts.h"
#include "core/CatType.h"
#include "platform/render/Sprite.h"

namespace {

// Only the first five kinds must carry a name in this file; the others may leave it out, but each
// kind needs its slot in the hints.
TEST(CollectionBookTextsTest, TheShippedFileHintsAtEveryKindAndNamesEveryNormalOne) {
  const std::string file = ContentDir() + "/data/collection.json";
  CollectionBookTexts t = ParseCollectionBookTexts(ReadContentFile(file), file);
  // An ASSERT, because hints[0] is read further down and must exist.
  ASSERT_EQ(t.hints.size(), static_cast<std::size_t>(kCatTypeCount));
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(t.kindNames[static_cast<std::size_t>(i)].empty()) << kCatTypeNames[i];
  EXPECT_EQ(t.hints[0], "Shows up on the discover board");
}

// Every kind with a hint, with `extra` spliced into the last entry.
std::string Kinds(const std::string& extra = "") {
  std::string kinds;
  for (auto name : kCatTypeNames) {
    if (!kinds.empty()) kinds += ",";
    kinds += "\"" + std::string(name) + "\":{\"hint\":\"somewhere\"";
    // `extra` lands inside the last kind's object after its hint, so it has to begin with a comma.
    // Passing a second "hint" makes a duplicate key, of which the JSON parser keeps the later one.
    if (name == kCatTypeNames.back()) kinds += extra;
    kinds += "}";
  }
  return "{" + kinds + "}";
}
// `kinds` goes in as raw JSON but `fostered` between quotes, so the latter must hold no character
// that needs escaping.
std::string Book(const std::string& kinds, const std::string& fostered = "Fostered {n}") {
  return R"({"title":"Collection","openButton":"Collection","foundCount":"{found} of {total}","fostered":")" +
         fostered + R"(","rehomed":"Rehomed {n}","kinds":)" + kinds + "}";
}

// The text is an owned string because most rows build it at run time with Book and Kinds.
struct BrokenCase {
  const char* name;
  std::string text;
  std::string expected;  // a fragment of the error
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenCollectionBookTextsTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCollectionBookTextsTest, IsRefusedWithItsReason) {
  const BrokenCase& c = GetParam();
  try {
    ParseCollectionBookTexts(c.text, "data/collection.json");
    FAIL() << "accepted";
  } catch (const engine::AssetError& e) {
    std::string what = e.what();
    // Position 0 makes rfind a test of the beginning: the error must open with the file's name,
    // while the reason may stand anywhere after it.
    EXPECT_EQ(what.rfind("data/collection.json: ", 0), 0u) << what;
    EXPECT_NE(what.find(c.expected), std::string::npos) << what;
  }
}

TEST(CollectionBookTextsTest, AWellFormedFileIsTaken) {
  // Only the last kind gets a name here, so one file shows both a name taken and a name left
  // empty.
  CollectionBookTexts t = ParseCollectionBookTexts(Book(Kinds(",\"name\":\"Hazel\"")), "data/collection.json");
  EXPECT_EQ(t.kindNames.back(), "Hazel");
  EXPECT_EQ(t.kindNames.front(), "") << "a kind without a name is left to the catalogue";
}

// Each row breaks one thing in a good file. With only normCat1 given, the error names normCat2,
// the first kind missing. The tigerCat row cuts the closing brace off Kinds() and adds an entry
// that ends in two, one for itself and one for the whole object.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenCollectionBookTextsTest,
    ::testing::Values(
        BrokenCase{"not_json", "{", "not valid JSON"},
        BrokenCase{"a_count_without_its_number", Book(Kinds(), "Fostered"), "\"fostered\" has no {n}"},
        BrokenCase{"a_kind_left_out", Book(R"({"normCat1":{"hint":"x"}})"), "no entry for normCat2"},
        BrokenCase{"a_kind_the_game_does_not_have", Book(Kinds().substr(0, Kinds().size() - 1) + R"(,"tigerCat":{"hint":"x"}})"),
                   "no kind of cat \"tigerCat\""},
        BrokenCase{"an_empty_hint", Book(Kinds(",\"hint\":\"\"")), "\"hint\" is empty"},
        BrokenCase{"a_name_that_is_not_a_text", Book(Kinds(",\"name\":3")), "witchCat: \"name\" must be a text"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
