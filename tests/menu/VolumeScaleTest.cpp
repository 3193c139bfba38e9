// The settings page's volumes as percent: where the stored decibels show on the 0-100 %
// scale, what the label says, and the way back to the same decibels.
#include "content/menu/VolumeScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "platform/audio/AudioMixer.h"

namespace {

struct VolumeCase {
  const char* name;
  float dB;
  float percent;
  const char* label;
};

void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }

class VolumeScaleTest : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(VolumeScaleTest, DecibelsShowAsPercentAndComeBackUnchanged) {
  const VolumeCase& c = GetParam();
  const float percent = VolumeScale::PercentFromDecibels(c.dB);
  EXPECT_NEAR(percent, c.percent, 1e-4);
  EXPECT_EQ(VolumeScale::VolumeText(c.dB), c.label);
  // What the store holds comes back from its percent, within the mixer's range.
  const float inRange = std::clamp(c.dB, engine::AudioMixer::kSilentDecibels, 0.0f);
  EXPECT_NEAR(VolumeScale::DecibelsFromPercent(percent), inRange, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, VolumeScaleTest,
    ::testing::Values(VolumeCase{"silence_is_off", -80, 0, "Off"},
                      VolumeCase{"full_volume", 0, 100, "100%"},
                      VolumeCase{"two_key_steps_down", -8, 90, "90%"},
                      VolumeCase{"halfway_along_the_slider", -40, 50, "50%"},
                      VolumeCase{"a_drag_between_steps", -56.3f, 29.625f, "30%"},
                      VolumeCase{"just_above_silence_is_still_heard", -79.9f, 0.125f, "1%"},
                      VolumeCase{"below_the_range_is_silence", -120, 0, "Off"},
                      VolumeCase{"above_the_range_is_full", 6, 100, "100%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VolumeScale, EveryWholePercentComesBackAsItself) {
  for (int p = 0; p <= 100; ++p) {
    const float dB = VolumeScale::DecibelsFromPercent(static_cast<float>(p));
    EXPECT_NEAR(VolumeScale::PercentFromDecibels(dB), static_cast<float>(p), 1e-4) << p;
    if (p > 0) {
      EXPECT_EQ(VolumeScale::VolumeText(dB), std::to_string(p) + "%");
    }
  }
}

}  // namespace
