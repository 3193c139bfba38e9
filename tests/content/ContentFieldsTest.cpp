// The reader of an authored data file's required fields, which every texts file of content/
// goes through: whole numbers are held to their range however large the number written, and
// a field of an object read as a part of its parent is named with the parent.
#include "content/ContentFields.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/render/Sprite.h"

namespace {

struct NumberCase {
  const char* name;
  const char* json;
  int taken;            // when `refusal` is empty
  const char* refusal;  // the whole error, or "" when the number is taken
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class WholeNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(WholeNumberTest, TakesTheRangeAndNothingElse) {
  const NumberCase& c = GetParam();
  const nlohmann::json j = ParseContentObject(c.json, "f.json");
  const ContentFields fields(j, "f.json");
  if (std::string(c.refusal).empty()) {
    EXPECT_EQ(fields.WholeNumber("n", 0, 1000), c.taken);
    return;
  }
  try {
    fields.WholeNumber("n", 0, 1000);
    ADD_FAILURE() << "accepted";
  } catch (const engine::AssetError& e) {
    EXPECT_EQ(std::string(e.what()), c.refusal);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, WholeNumberTest,
    ::testing::Values(NumberCase{"TheLeast", R"({"n": 0})", 0, ""},
                      NumberCase{"TheMost", R"({"n": 1000})", 1000, ""},
                      NumberCase{"OnePastTheMost", R"({"n": 1001})", 0, "f.json: \"n\" must be from 0 to 1000"},
                      NumberCase{"BelowTheLeast", R"({"n": -1})", 0, "f.json: \"n\" must be from 0 to 1000"},
                      // 2^32 + 5 would read as 5 through an int.
                      NumberCase{"PastAnIntThatWouldWrapIntoRange", R"({"n": 4294967301})", 0,
                                 "f.json: \"n\" must be from 0 to 1000"},
                      NumberCase{"PastEveryWholeNumberType", R"({"n": 18446744073709551615})", 0,
                                 "f.json: \"n\" must be from 0 to 1000"},
                      NumberCase{"AFraction", R"({"n": 2.0})", 0, "f.json: \"n\" must be a whole number"},
                      NumberCase{"Missing", R"({"m": 2})", 0, "f.json: \"n\" must be a whole number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContentFieldsTest, AFieldOfAPartIsNamedWithItsParent) {
  const nlohmann::json j = ParseContentObject(R"({"card": {"title": ""}})", "f.json");
  const ContentFields card(ContentFields(j, "f.json").Object("card", "must hold the texts"), "f.json", "card");
  try {
    card.FilledText("title");
    ADD_FAILURE() << "accepted";
  } catch (const engine::AssetError& e) {
    EXPECT_EQ(std::string(e.what()), "f.json: \"card\".title is empty");
  }
}

}  // namespace
