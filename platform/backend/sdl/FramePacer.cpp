#include "platform/backend/sdl/FramePacer.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace engine {

bool FramePacer::PresentsWaitForDisplay(const std::deque<double>& presentSeconds, double interval) {
  if (presentSeconds.empty()) return false;
  std::vector<double> sorted(presentSeconds.begin(), presentSeconds.end());
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
  return sorted[sorted.size() / 2] >= interval * 0.2;
}

void FramePacer::EndFrame(bool presented, double presentSeconds) {
  if (presented) {
    presents_.push_back(presentSeconds);
    if (presents_.size() > kWindow) presents_.pop_front();
    // Decide once a window is full, and again with every frame after it.
    if (presents_.size() == kWindow) vsyncEffective_ = PresentsWaitForDisplay(presents_, interval_);
  }
  Clock::time_point now = Clock::now();
  if (started_ && (!presented || !vsyncEffective_)) {
    auto due = last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval_));
    if (now < due) {
      std::this_thread::sleep_until(due);
      now = Clock::now();
    }
    // After a long frame, start afresh rather than rushing to catch up.
    last_ = now - due > std::chrono::milliseconds(50) ? now : std::max(due, now - std::chrono::milliseconds(2));
  } else {
    last_ = now;
  }
  started_ = true;
}

}  // namespace engine
