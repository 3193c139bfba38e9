// The room's care texts (content/data/care.json): the shipped file holds the levels and the
// words the room writes, and a broken file is refused with an error that names the file and
// what is wrong.
#include <gtest/gtest.h>

#include <string>

#include "content/CareTexts.h"
#include "content/Catalogue.h"
#include "platform/render/Sprite.h"

namespace {

// Ties the shipped file to the line builder, so changing a level or a word in care.json means
// changing the numbers and strings here.
TEST(CareTextsTest, TheShippedTextsWriteAFeedingsGainsAsTheRoomShowsThem) {
  const CareTexts t = LoadCareTexts(ContentDir());
  EXPECT_EQ(t.thresholds.hungryBelow, 30);
  EXPECT_EQ(t.thresholds.boredBelow, 30);
  // Each triple is fullness, bond, fun, first before and then after the game. Here 10 to 95 gives
  // +85, 20 to 30 gives +10, and the unchanged 50 is left out.
  MinigameOutcome fed{{}, {10, 20, 50}, {95, 30, 50}, false};
  EXPECT_EQ(GainLine(fed, t.words), "+85 fullness, +10 bond");
  // The line has its own order: fun, third in the triple, is written before bond.
  MinigameOutcome petted{{}, {50, 95, 0}, {50, 100, 90}, false};
  EXPECT_EQ(GainLine(petted, t.words), "+90 fun, +5 bond");
  // A drop uses the loss wording and shows the size of the change, 40 to 30 as 10.
  MinigameOutcome worse{{}, {50, 40, 50}, {50, 30, 50}, false};
  EXPECT_EQ(GainLine(worse, t.words), "-10 bond");
  EXPECT_EQ(GainLine(MinigameOutcome{}, t.words), "");
}

// Builds a whole care file with the given pieces put in as raw JSON, so a caller that wants a
// string must include its quotes. Everything not passed in stays well formed, which leaves a
// single fault in each broken case.
std::string Care(const std::string& hungry, const std::string& gain = R"("+{amount} {stat}")",
                 const std::string& names = R"({"fullness":"fullness","entertainment":"fun","relationship":"bond"})") {
  return R"({"hungryBelow":)" + hungry + R"(,"boredBelow":30,"statNames":)" + names + R"(,"gain":)" + gain +
         R"(,"loss":"-{amount} {stat}","separator":", ","storedCat":"{name}: {changes}","bondArrow":"->"})";
}

struct BrokenCase {
  const char* name;
  std::string text;
  std::string expected;  // a fragment of the error
};

class BrokenCareTextsTest : public ::testing::TestWithParam<BrokenCase> {};

// Only an AssetError counts as a refusal; an exception of another type fails the test.
TEST_P(BrokenCareTextsTest, IsRefusedNamingTheFileAndTheFault) {
  try {
    ParseCareTexts(GetParam().text, "care.json");
    FAIL() << "accepted";
  } catch (const engine::AssetError& e) {
    const std::string what = e.what();
    // The prefix is the name handed to ParseCareTexts, not one found in the text.
    EXPECT_TRUE(what.starts_with("care.json: ")) << what;
    EXPECT_NE(what.find(GetParam().expected), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenCareTextsTest,
    ::testing::Values(BrokenCase{"NotJson", "{", "not valid JSON"},
                      BrokenCase{"AList", "[]", "an object at the top"},
                      BrokenCase{"AThresholdInWords", Care(R"("thirty")"), "\"hungryBelow\" must be a whole number"},
                      BrokenCase{"AFractionalThreshold", Care("29.5"), "\"hungryBelow\" must be a whole number"},
                      BrokenCase{"ANegativeThreshold", Care("-1"), "from 0 to 1000"},
                      BrokenCase{"AThresholdNoStatReaches", Care("5000"), "from 0 to 1000"},
                      BrokenCase{"AGainWithoutItsNumber", Care("30", R"("+ {stat}")"), "\"gain\" has no {amount}"},
                      BrokenCase{"AnEmptyStatName",
                                 Care("30", R"("+{amount} {stat}")",
                                      R"({"fullness":"","entertainment":"fun","relationship":"bond"})"),
                                 "\"fullness\" is empty"},
                      BrokenCase{"NoStatNames", Care("30", R"("+{amount} {stat}")", "[]"), "\"statNames\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the broken cases: the same builder with good pieces is accepted, and
// placeholders such as {name} are kept unfilled.
TEST(CareTextsTest, AWellFormedFileIsTakenAsWritten) {
  const CareTexts t = ParseCareTexts(Care("12"), "care.json");
  EXPECT_EQ(t.thresholds.hungryBelow, 12);
  EXPECT_EQ(t.words.storedCat, "{name}: {changes}");
  EXPECT_EQ(t.bondArrow, "->");
}

}  // namespace
