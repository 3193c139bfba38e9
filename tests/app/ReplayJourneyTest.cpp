// The hand-written journeys of tests/data/replays/, each replayed as `catfoster --replay`
// does: every expect line must hold and the run must end as the script says.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/ReplayRunner.h"

namespace {

const std::filesystem::path kJourneyFolder = std::filesystem::path(CATFOSTER_TEST_DATA_DIR) / "replays";

// Every script in the folder is a journey: dropping a new one there is all it takes to play it.
std::vector<std::string> JourneyNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kJourneyFolder))
    if (entry.is_regular_file() && entry.path().extension() == ".replay") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ReplayJourneyTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ReplayJourneyTest, ReplaysAsWritten) {
  ReplayFileOptions options;
  options.file = (kJourneyFolder / (GetParam() + ".replay")).string();
  std::ostringstream out, err;
  const int code = RunReplayFile(options, out, err);
  EXPECT_EQ(code, 0) << out.str() << err.str();
  EXPECT_EQ(out.str().rfind("replay matches (", 0), 0u) << out.str() << err.str();
}

// The journeys the game has always had must be found, so an emptied or misnamed folder fails.
TEST(ReplayJourneyFolder, HoldsTheFirstJourneys) {
  const std::vector<std::string> names = JourneyNames();
  for (const char* first : {"a-game-started-from-the-menu", "a-cat-tapped", "a-cat-fed"})
    EXPECT_NE(std::find(names.begin(), names.end(), first), names.end()) << first;
}

INSTANTIATE_TEST_SUITE_P(Journeys, ReplayJourneyTest, ::testing::ValuesIn(JourneyNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name;
                           bool upper = true;
                           for (char c : info.param) {
                             if (c == '-' || c == '_') {
                               upper = true;
                               continue;
                             }
                             name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
                             upper = false;
                           }
                           return name;
                         });

}  // namespace
