/*
 * Spaces frames interval_ seconds apart. EndFrame() belongs at the end of each frame, after any
 * present; it measures recent frames to learn whether presenting already waits for the display,
 * and sleeps for frames where it does not. The first call only records the time.
 */
#include "platform/backend/sdl/FramePacer.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace engine {

namespace {
double Median(const std::deque<double>& values) {
  std::vector<double> sorted(values.begin(), values.end());
  // Only the middle element needs its sorted place. For an even count it is the upper one: 1, 2,
  // 3, 4 gives 3. The input must not be empty.
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
  return sorted[sorted.size() / 2];
}
}  // namespace

bool FramePacer::PresentsWaitForDisplay(const std::deque<double>& presentSeconds, const std::deque<double>& frameSeconds,
                                        double interval) {
  if (presentSeconds.empty() || frameSeconds.empty()) return false;
  // Both must hold: at an interval of 20 ms, the median present takes at least 4 ms and the median
  // frame at least 19 ms.
  return Median(presentSeconds) >= interval * 0.2 && Median(frameSeconds) >= interval * 0.95;
}

void FramePacer::EndFrame(bool presented, double presentSeconds) {
  Clock::time_point now = Clock::now();
  if (presented && started_) {
    presents_.push_back(presentSeconds);
    // Counted from the end of the last sleep; including that sleep would make a paced frame look
    // like a wait for the display.
    frames_.push_back(std::chrono::duration<double>(now - awake_).count());
    if (presents_.size() > kWindow) presents_.pop_front();
    if (frames_.size() > kWindow) frames_.pop_front();
    // Decide once a window is full, and again with every frame after it.
    if (presents_.size() == kWindow) vsyncEffective_ = PresentsWaitForDisplay(presents_, frames_, interval_);
  }
  if (started_ && (!presented || !vsyncEffective_)) {
    // Due times follow the schedule, not the wake-up: due at 100 ms and awake at 101, last_
    // becomes 100, so small delays do not add up; awake at 105, it becomes 103.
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
  awake_ = now;
  started_ = true;
}

}  // namespace engine
