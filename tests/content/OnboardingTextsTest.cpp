// The "while you were away" card's authored texts (content/data/onboarding.json): a file
// with a broken entry is refused with the whole error, which names the file, the card's
// entry and what is wrong with it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "content/BoardTexts.h"
#include "content/Catalogue.h"
#include "content/OnboardingTexts.h"
#include "platform/render/Sprite.h"

namespace {

// Each case hands the parser a whole text and compares the single string RefusalOf returns, so an
// unexpected acceptance shows up as a plain mismatch. The first suite starts from the shipped file
// and damages one entry of its card, which keeps every other entry as shipped and ties the error
// to the damaged one. The second suite passes short hand-written texts that hold no card object at
// all.
nlohmann::json ShippedTexts() {
  return nlohmann::json::parse(ReadContentFile(ContentDir() + "/data/onboarding.json"));
}

// The whole error the parser refuses `text` with, or "accepted".
std::string RefusalOf(const std::string& text) {
  // Only AssetError counts as a refusal. An exception of another type leaves this function and
  // fails the case, so broken JSON too has to reach the caller as an AssetError.
  try {
    ParseAwayCardTexts(text, "onboarding.json");
  } catch (const engine::AssetError& e) {
    return e.what();
  }
  return "accepted";
}

struct BrokenEntry {
  const char* name;
  const char* key;        // in "awayCard"
  nlohmann::json value;   // null: the key is taken out
  const char* message;    // after "onboarding.json: "
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenEntry.
void PrintTo(const BrokenEntry& c, std::ostream* os) { *os << c.name; }

class BrokenOnboardingTextsTest : public ::testing::TestWithParam<BrokenEntry> {};

TEST_P(BrokenOnboardingTextsTest, IsRefusedNamingTheCardsEntry) {
  const BrokenEntry& c = GetParam();
  nlohmann::json j = ShippedTexts();
  // JSON null is taken as the order to erase, so a row cannot ask for an entry that holds null.
  // "NoTitle" removes the key, while "AnEmptyOneDay" keeps its key with an empty text.
  if (c.value.is_null())
    j["awayCard"].erase(c.key);
  else
    j["awayCard"][c.key] = c.value;
  // The comparison is exact, prefix included, so "accepted" can never match an expected message.
  EXPECT_EQ(RefusalOf(j.dump()), std::string("onboarding.json: ") + c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BrokenOnboardingTextsTest,
    ::testing::Values(BrokenEntry{"NoTitle", "title", nullptr, "\"awayCard\".title must be a text"},
                      BrokenEntry{"ANumberForTheDismissal", "dismiss", 3, "\"awayCard\".dismiss must be a text"},
                      BrokenEntry{"AnEmptyOneDay", "oneDay", "", "\"awayCard\".oneDay is empty"},
                      BrokenEntry{"MinutesWithoutTheirNumber", "minutes", "some minutes",
                                  "\"awayCard\".minutes must hold {n}"},
                      BrokenEntry{"ACatLineWithoutTheChanges", "catLine", "{name} changed",
                                  "\"awayCard\".catLine must hold {changes}"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenFile {
  const char* name;
  const char* text;
  const char* message;  // after "onboarding.json: "
};
void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.name; }

class BrokenOnboardingFileTest : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenOnboardingFileTest, IsRefusedWithItsReason) {
  const BrokenFile& c = GetParam();
  EXPECT_EQ(RefusalOf(c.text), std::string("onboarding.json: ") + c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenOnboardingFileTest,
    ::testing::Values(BrokenFile{"NotJson", "{\"awayCard\": ", "not valid JSON"},
                      BrokenFile{"AListAtTheTop", "[]", "expected an object at the top"},
                      BrokenFile{"NoCard", "{}", "\"awayCard\" must hold the card's texts"},
                      BrokenFile{"ACardThatIsAText", "{\"awayCard\": \"away\"}",
                                 "\"awayCard\" must hold the card's texts"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
