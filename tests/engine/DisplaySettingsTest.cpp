// display.json as the player's folder holds it: each value read by its type, sizes fitted to
// what the display can show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/QualitySettings.h"
#include "tests/support/TempDir.h"

using engine::Display;

namespace {

// Writes a display.json into a temporary folder, lets Display::RestoreSaved apply it to a
// simulated display, and compares size, full screen, quality level and log with the case. A value
// of the wrong type or out of range is logged and its setting kept, while the other settings still
// apply. Text that is not JSON changes no size and the file is gone from its place. The data path
// and the driver are set through static calls, so they must be in place before RestoreSaved runs.
struct DisplayFileCase {
  std::string name;
  std::string json;
  int width, height;  // the window after the file is applied (the simulated one starts at 1280 x 720)
  bool fullScreen;
  int quality;                // the level starts at 0 here
  std::string reportedKey;    // the one key a log line names; empty: no line
};
// GoogleTest finds this by argument-dependent lookup and shows the name of the case where it would
// otherwise print the whole value.
void PrintTo(const DisplayFileCase& c, std::ostream* os) { *os << c.name; }


class DisplayFileTest : public ::testing::TestWithParam<DisplayFileCase> {
 protected:
  TempDir dir;
  void SetUp() override {
    engine::Files::SetPersistentDataPath(dir.path());
    Display::SetDriver(std::make_unique<engine::SimulatedDisplay>());  // modes up to 1920 x 1080
    engine::QualitySettings::SetQualityLevelWithoutSaving(0);
  }
  void TearDown() override {
    // Driver and quality level are reached through static calls and would carry over into later
    // tests. The level is left at 1, not at the 0 that SetUp starts from.
    Display::SetDriver(nullptr);
    engine::QualitySettings::SetQualityLevelWithoutSaving(1);
  }
};

}  // namespace

TEST_P(DisplayFileTest, EachValueIsReadByItsTypeAndTheRestIsKept) {
  const DisplayFileCase& c = GetParam();
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // RestoreSaved reads it.
  std::ofstream(dir.File("display.json")) << c.json;
  engine::LogCapture log;
  Display::RestoreSaved();
  EXPECT_EQ(Display::currentResolution().width, c.width);
  EXPECT_EQ(Display::currentResolution().height, c.height);
  EXPECT_EQ(Display::fullScreen(), c.fullScreen);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.quality);
  if (c.reportedKey.empty()) {
    // The message is built only when the check fails, and then there is a front line to show.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  } else {
    // Stops the test unless there is exactly one line, since the next check reads the first.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find(c.reportedKey), std::string::npos) << log.Lines()[0].text;
  }
  EXPECT_TRUE(std::filesystem::exists(dir.File("display.json"))) << "a JSON file is never set aside";
}

// WidthAWord keeps 1280 x 720 although its height of 900 is valid, so the two are taken together
// or not at all. 16384 x 16384 comes down to 1920 x 1080 and 1 x 1 goes up to 640 x 360, each with
// one log line. Those two files have no qualityLevel, which leaves the level at 0 without a line
// of its own.
INSTANTIATE_TEST_SUITE_P(
    Files, DisplayFileTest,
    ::testing::Values(
        DisplayFileCase{"AsWritten", R"({"width": 1600, "height": 900, "fullScreen": true, "qualityLevel": 2})", 1600,
                        900, true, 2, ""},
        DisplayFileCase{"FullScreenANumber", R"({"width": 1600, "height": 900, "fullScreen": 1, "qualityLevel": 2})",
                        1600, 900, false, 2, "\"fullScreen\""},
        DisplayFileCase{"FullScreenAWord", R"({"width": 1600, "height": 900, "fullScreen": "yes", "qualityLevel": 2})",
                        1600, 900, false, 2, "\"fullScreen\""},
        DisplayFileCase{"FullScreenNull", R"({"width": 1600, "height": 900, "fullScreen": null, "qualityLevel": 2})",
                        1600, 900, false, 2, "\"fullScreen\""},
        DisplayFileCase{"FullScreenAList", R"({"width": 1600, "height": 900, "fullScreen": [], "qualityLevel": 2})",
                        1600, 900, false, 2, "\"fullScreen\""},
        DisplayFileCase{"WidthAWord", R"({"width": "wide", "height": 900, "fullScreen": true, "qualityLevel": 2})", 1280,
                        720, true, 2, "\"width\""},
        DisplayFileCase{"QualityPastTheList", R"({"width": 1600, "height": 900, "fullScreen": true, "qualityLevel": 9})",
                        1600, 900, true, 0, "\"qualityLevel\""},
        DisplayFileCase{"LargerThanTheDisplay", R"({"width": 16384, "height": 16384, "fullScreen": false})", 1920, 1080,
                        false, 0, "16384 x 16384"},
        DisplayFileCase{"OnePixel", R"({"width": 1, "height": 1, "fullScreen": false})", 640, 360, false, 0, "1 x 1"}),
    [](const auto& info) { return info.param.name; });

TEST(DisplayFileKeptAside, AFileThatIsNotJsonIsSetAsideAndChangesNothing) {
  TempDir dir;
  engine::Files::SetPersistentDataPath(dir.path());
  Display::SetDriver(std::make_unique<engine::SimulatedDisplay>());
  // The text names a width, but it is no JSON, so the window must stay at 1280.
  std::ofstream(dir.File("display.json")) << "width=1600";
  engine::LogCapture log;
  Display::RestoreSaved();
  EXPECT_EQ(Display::currentResolution().width, 1280);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir.File("display.json")));
  // There is no fixture here to do this, so the test takes its own driver away.
  Display::SetDriver(nullptr);
}
