// A quality detail rests between changes of the level; its children still follow every
// change, including one made while the detail's object was switched off.
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/QualityDetail.h"
#include "platform/QualitySettings.h"
#include "platform/backend/headless/HeadlessBackend.h"

using namespace engine;

namespace {

// Walks the quality level through 2, 0 and 1 and checks after each step that the child object is
// active exactly when the level reaches the detail's minimum of 1. The parameter decides whether
// the detail's object is active or switched off while the level changes.
struct LevelChangeCase {
  const char* name;
  bool detailOffDuringTheChange;
};
void PrintTo(const LevelChangeCase& c, std::ostream* os) { *os << c.name; }

class QualityDetailTest : public ::testing::TestWithParam<LevelChangeCase> {
 protected:
  // The level is set through static calls and so outlives each test's engine; resetting it on both
  // sides keeps one test's last level out of the next.
  void SetUp() override { QualitySettings::SetQualityLevelWithoutSaving(0); }
  void TearDown() override { QualitySettings::SetQualityLevelWithoutSaving(0); }
  Engine engine;
  HeadlessBackend backend;
};

}  // namespace

TEST_P(QualityDetailTest, ItsChildrenFollowEachLevel) {
  GameObject& detailObject = engine.CreateGameObject("Light");
  GameObject& beam = engine.CreateGameObject("Beam", &detailObject);
  detailObject.AddComponent<QualityDetail>().minimumLevel = 1;
  backend.RunFrames(engine, 30);
  ASSERT_FALSE(beam.activeSelf()) << "hidden at the low level";

  // Starting hidden at level 0, this order flips the expected state at every step: shown at 2,
  // hidden at 0, shown at exactly the minimum, 1. A missed change therefore can't pass by luck.
  for (int level : {2, 0, 1}) {
    SCOPED_TRACE(level);
    if (GetParam().detailOffDuringTheChange) detailObject.SetActive(false);
    // Enough frames for the detail to come to rest, so the change has to reach a resting
    // component.
    backend.RunFrames(engine, 30);
    QualitySettings::SetQualityLevelWithoutSaving(level);
    backend.RunFrames(engine, 30);
    if (GetParam().detailOffDuringTheChange) {
      detailObject.SetActive(true);
      // A detail switched back on gets a single frame to catch up with the level it missed.
      backend.RunFrames(engine, 1);
    }
    EXPECT_EQ(beam.activeSelf(), level >= 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, QualityDetailTest,
                         ::testing::Values(LevelChangeCase{"WhileTheDetailIsOn", false},
                                           LevelChangeCase{"WhileTheDetailIsOff", true}),
                         [](const auto& info) { return std::string(info.param.name); });
