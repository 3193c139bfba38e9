/*
 * Maps decibels linearly onto the percentage shown beside a slider, and back.
 */
#include "content/menu/VolumeScale.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"

namespace VolumeScale {

namespace {
constexpr float kSilent = engine::AudioMixer::kSilentDecibels;
constexpr float kLoudest = 0;
}  // namespace

float PercentFromDecibels(float dB) { return std::clamp((dB - kSilent) / (kLoudest - kSilent), 0.0f, 1.0f) * 100; }

float DecibelsFromPercent(float percent) {
  return kSilent + std::clamp(percent, 0.0f, 100.0f) / 100 * (kLoudest - kSilent);
}

std::string VolumeText(float dB) {
  if (dB <= kSilent + 0.05f) return "Off";
  // Anything louder than the "Off" margin shows at least 1%: -79.9 dB is 0.125 percent, which
  // rounds to 0 and is raised to 1.
  const long whole = std::max(1L, std::lround(PercentFromDecibels(dB)));
  return std::to_string(whole) + "%";
}

}  // namespace VolumeScale
