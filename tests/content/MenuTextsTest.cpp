// The menu's labels as authored in content/data/menu.json: the shipped file as the game reads
// it, and the broken files it refuses, each by the file's name and what is wrong.
#include "content/MenuTexts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/BoardTexts.h"
#include "content/Catalogue.h"
#include "platform/render/Sprite.h"

namespace {

// `file` is passed twice, once to read from and once as the name that errors would carry. The
// countdown is expected with {seconds} still in it, so parsing does not fill it in.
TEST(MenuTexts, TheShippedFileHoldsTheLabelsTheMenuShows) {
  const std::string file = ContentDir() + "/data/menu.json";
  const MenuTexts t = ParseMenuTexts(ReadContentFile(file), file);
  EXPECT_EQ(t.play, "Play");
  EXPECT_EQ(t.continueGame, "Continue");
  EXPECT_EQ(t.mainMenu, "Main menu");
  EXPECT_EQ(t.discoverCountdown, "Cats will refresh in {seconds} s");
}

// Plain pointers are enough because every row is made of string literals, which last as long as
// the program.
struct BrokenCase {
  const char* name;
  const char* json;
  const char* says;  // part of the error after the file's name
};

// Without this GoogleTest would show a failing row as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenMenuTexts : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenMenuTexts, AreRefusedByNameAndReason) {
  const BrokenCase& c = GetParam();
  // Catches only AssetError: a JSON library exception that slipped through would fail the test, so
  // even unreadable JSON has to be turned into the content error.
  try {
    ParseMenuTexts(c.json, "menu.json");
    ADD_FAILURE() << "accepted";
  } catch (const engine::AssetError& e) {
    const std::string what = e.what();
    EXPECT_EQ(what.rfind("menu.json: ", 0), 0u) << what;
    EXPECT_NE(what.find(c.says), std::string::npos) << what;
  }
}

// Joins adjacent string literals at compile time, so the argument must itself be a literal. The
// fixed part ends in a comma, so at least one more field has to follow; that is why the row
// without a countdown passes "x": 1.
#define LABELS_BUT(...) "{\"play\": \"Play\", \"continue\": \"Continue\", \"mainMenu\": \"Main menu\", " __VA_ARGS__ "}"

// The row with the empty label spells out its whole file, since the macro always fills in "play".
// Its countdown is valid, so the empty text is the only thing left to refuse.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenMenuTexts,
    ::testing::Values(BrokenCase{"not_json", "{\"play\": ", "not valid JSON"},
                      BrokenCase{"a_list_at_the_top", "[\"Play\"]", "expected an object"},
                      BrokenCase{"no_countdown", LABELS_BUT("\"x\": 1"), "\"discoverCountdown\" must be a text"},
                      BrokenCase{"a_countdown_that_is_a_number", LABELS_BUT("\"discoverCountdown\": 30"),
                                 "\"discoverCountdown\" must be a text"},
                      BrokenCase{"a_countdown_without_its_seconds",
                                 LABELS_BUT("\"discoverCountdown\": \"Cats will refresh soon\""), "{seconds}"},
                      BrokenCase{"an_empty_label",
                                 "{\"play\": \"\", \"continue\": \"Continue\", \"mainMenu\": \"Main menu\", "
                                 "\"discoverCountdown\": \"{seconds} s\"}",
                                 "\"play\" is empty"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
