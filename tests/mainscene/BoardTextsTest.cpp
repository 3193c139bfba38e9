// The boards' authored texts: the shipped files hold what the boards need, and a broken file
// is refused with an error that names the file and what is wrong.
#include <gtest/gtest.h>

#include "content/BoardContent.h"
#include "content/BoardTexts.h"
#include "content/Catalogue.h"
#include "core/Trait.h"
#include "platform/render/Sprite.h"

namespace {

// Checks the boards' texts from both sides: the shipped content must load and be complete, and
// small broken files must be refused. The broken cases pass JSON text straight to the parsers,
// with a path that serves only as the name expected in the error. Each case expects an AssetError
// whose message starts with that path and contains a given fragment. The helpers build files that
// are valid except for the piece a case replaces, so the error can be tied to that piece.
TEST(BoardTextsTest, TheShippedTextsCoverEveryTraitAndNineTextsPerMilestone) {
  BoardContent boards = LoadBoardContent(ContentDir());
  for (const auto* list : {&boards.catDex->milestone1, &boards.catDex->milestone2, &boards.catDex->milestone3,
                           &boards.catDex->milestone4}) {
    // Stops the test on a wrong size, since the loops below index up to 8.
    ASSERT_EQ(list->size(), 9u);
    // Normal cats' texts follow the name, so they start with a space or punctuation.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(std::isalnum(static_cast<unsigned char>((*list)[i].front()))) << (*list)[i];
    for (int i = 3; i < 9; ++i) EXPECT_FALSE((*list)[i].empty());
  }
  // The size must hold before the loop indexes one request per trait.
  ASSERT_EQ(boards.rehome.traitRequestText.size(), static_cast<std::size_t>(kTraitCount));
  for (int t = 0; t < kTraitCount; ++t)
    EXPECT_NE(boards.rehome.traitRequestText[t].find(kTraitNames[t]), std::string::npos)
        << "the request names the trait it asks for: " << kTraitNames[t];
  EXPECT_GE(boards.ownerPortraits.size(), 8u);
  EXPECT_GE(boards.rehome.ownerNames.size(), 8u);
  EXPECT_FALSE(boards.rehome.successResponces.empty());
  EXPECT_FALSE(boards.rehome.failedResponces.empty());
}

// One broken file: the full JSON text, the parser it goes to, and what the error must mention.
struct BrokenCase {
  const char* name;
  bool dex;  // which parser
  std::string text;
  std::string expected;  // a fragment of the error
};

class BrokenBoardTextsTest : public ::testing::TestWithParam<BrokenCase> {};

std::string NineTexts() { return R"(["a","b","c","d","e","f","g","h","i"])"; }
// The argument is inserted as raw JSON, not quoted, so a case can pass a list of any shape. The
// first three milestones are valid, which leaves the fourth as the only possible fault.
std::string Dex(const std::string& last) {
  return R"({"milestone1":)" + NineTexts() + R"(,"milestone2":)" + NineTexts() + R"(,"milestone3":)" + NineTexts() +
         R"(,"milestone4":)" + last + "}";
}
// Both arguments are raw JSON. The names default to one owner, so a case about requests fails on
// its requests alone.
std::string Rehome(const std::string& requests, const std::string& names = R"(["Amelia"])") {
  return R"({"ownerNames":)" + names + R"(,"ownerPortraits":["owners/owner_0.svg"],"neutralOwnerPortrait":"x.svg",)" +
         R"("successResponses":["yes"],"failedResponses":["no"],"traitRequests":)" + requests + "}";
}

// Catches the error by hand because its message is examined; an exception of another type isn't
// caught here and fails the test.
TEST_P(BrokenBoardTextsTest, IsRefusedWithItsReason) {
  const BrokenCase& c = GetParam();
  try {
    if (c.dex) ParseCatDex(c.text, "data/catdex.json");
    else ParseRehomeTexts(c.text, "data/rehome.json");
    FAIL() << "accepted";
  } catch (const engine::AssetError& e) {
    std::string what = e.what();
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // when the message begins with the path and npos otherwise.
    EXPECT_EQ(what.rfind(c.dex ? "data/catdex.json: " : "data/rehome.json: ", 0), 0u) << what;
    EXPECT_NE(what.find(c.expected), std::string::npos) << what;
  }
}

// The number case has eight texts and a 9, nine entries in all, so it passes the count and must
// fail on the entry's type. The case without owners has no trait requests either, yet the error
// must speak of the owner names.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenBoardTextsTest,
    ::testing::Values(
        BrokenCase{"NotJson", true, "{milestone1", "not valid JSON"},
        BrokenCase{"NotAnObject", true, "[1,2]", "expected an object"},
        BrokenCase{"MissingList", true, R"({"milestone1":[]})", "needs 9 texts"},
        BrokenCase{"EightTexts", true, Dex(R"(["a","b","c","d","e","f","g","h"])"), "\"milestone4\" needs 9 texts, has 8"},
        BrokenCase{"ANumberAmongTheTexts", true, Dex(R"(["a","b","c","d","e","f","g","h",9])"), "not a text"},
        BrokenCase{"NoOwners", false, Rehome("{}", "[]"), "\"ownerNames\" is empty"},
        BrokenCase{"UnknownTrait", false, Rehome(R"({"Sleepy":"zzz"})"), "names no trait \"Sleepy\""},
        BrokenCase{"MissingTrait", false, Rehome(R"({"Social":"hi"})"), "has no request for Loner"},
        BrokenCase{"RequestNotAText", false, Rehome(R"({"Social":3})"), "the request for Social is not a text"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Needs no parser flag, unlike BrokenCase, as every case goes to ParseStorageTexts.
struct BrokenStorageCase {
  const char* name;
  std::string text;
  std::string expected;  // a fragment of the error
};

class BrokenStorageTextsTest : public ::testing::TestWithParam<BrokenStorageCase> {};

TEST_P(BrokenStorageTextsTest, IsRefusedWithItsReason) {
  const BrokenStorageCase& c = GetParam();
  try {
    ParseStorageTexts(c.text, "data/storage.json");
    FAIL() << "accepted";
  } catch (const engine::AssetError& e) {
    std::string what = e.what();
    // The path must open the message, so the reader learns first which file to mend.
    EXPECT_EQ(what.rfind("data/storage.json: ", 0), 0u) << what;
    EXPECT_NE(what.find(c.expected), std::string::npos) << what;
  }
}

// A missing notice and one of the wrong type share the same complaint, while an empty text has its
// own.
INSTANTIATE_TEST_SUITE_P(Files, BrokenStorageTextsTest,
                         ::testing::Values(BrokenStorageCase{"NoNotice", "{}", "\"roomFull\" must be a text"},
                                           BrokenStorageCase{"NoticeNotAText", R"({"roomFull":3})", "must be a text"},
                                           BrokenStorageCase{"EmptyNotice", R"({"roomFull":""})", "is empty"},
                                           BrokenStorageCase{"NotAnObject", R"(["The room is full"])",
                                                             "expected an object"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Looks for a fragment only, so the notice can be reworded around it; on failure the whole text is
// printed.
TEST(StorageTextsTest, TheShippedNoticeSaysTheRoomIsFull) {
  BoardContent boards = LoadBoardContent(ContentDir());
  EXPECT_NE(boards.storage.roomFull.find("room is full"), std::string::npos) << boards.storage.roomFull;
}

}  // namespace
