// The hand-written journeys of tests/data/replays/, each replayed as `catfoster --replay`
// does: every expect line must hold and the run must end as the script says.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/ReplayRunner.h"

namespace {

class ReplayJourneyTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ReplayJourneyTest, ReplaysAsWritten) {
  ReplayFileOptions options;
  options.file = std::string(CATFOSTER_TEST_DATA_DIR) + "/replays/" + GetParam() + ".replay";
  std::ostringstream out, err;
  const int code = RunReplayFile(options, out, err);
  EXPECT_EQ(code, 0) << out.str() << err.str();
  EXPECT_EQ(out.str().rfind("replay matches (", 0), 0u) << out.str() << err.str();
}

// Add a journey by dropping its script into tests/data/replays/ and naming it here.
INSTANTIATE_TEST_SUITE_P(Journeys, ReplayJourneyTest,
                         ::testing::Values("a-game-started-from-the-menu", "a-new-game-left-alone-for-an-hour",
                                           "a-cat-tapped", "a-cat-touched", "a-cat-fed", "a-saved-roster-an-hour-later",
                                           "a-popup-closed-after-its-selection-went",
                                           "a-help-press-after-the-selection-went", "the-whole-game-by-keyboard",
                                           "the-whole-game-by-controller"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name;
                           bool upper = true;
                           for (const char* c = info.param; *c; ++c) {
                             if (*c == '-') {
                               upper = true;
                               continue;
                             }
                             name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
                             upper = false;
                           }
                           return name;
                         });

}  // namespace
