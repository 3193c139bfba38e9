#include "platform/replay/FrameTimeQuantizer.h"

#include <algorithm>
#include <cmath>

#include "platform/replay/ReplayScript.h"

namespace engine {

float FrameTimeQuantizer::Round(double seconds) {
  const double tenthsOfMs = std::clamp(std::round(seconds * 10000.0), 1.0, ReplayScript::kMaxDeltaTime * 10000.0);
  return static_cast<float>(tenthsOfMs / 10000.0);
}

float FrameTimeQuantizer::Next(float measured) {
  const double m = std::max(0.0, static_cast<double>(measured));
  average_ += (m - average_) * 0.1;
  if (std::fabs(drift_ + m - current_) > kMaxDrift) {
    float next = Round(average_ + (drift_ + m - average_) / kRepayFrames);
    // Back to exactly 1/60 s when that is what the window runs at.
    if (std::fabs(next - ReplayScript::kDefaultDeltaTime) < 0.0002f) next = ReplayScript::kDefaultDeltaTime;
    // A hitch the average cannot make up: this frame takes most of it.
    const double left = drift_ + m - next;
    if (std::fabs(left) > kMaxDrift) next = Round(drift_ + m - std::copysign(kMaxDrift / 2, left));
    current_ = next;
  }
  drift_ += m - current_;
  return current_;
}

}  // namespace engine
