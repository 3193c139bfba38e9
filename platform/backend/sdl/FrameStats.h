#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace engine {

// Per-frame timings of our own work (input, game, drawing; not the wait for the display)
// and the time from process start to the first presented frame.
class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;

  // When the program started (taken while static objects are constructed, before main).
  static Clock::time_point ProgramStart();

  void AddFrame(double workSeconds, double presentSeconds);
  void MarkWindowOpen();
  void MarkFirstFrameShown();
  long long frames() const { return static_cast<long long>(work_.size()); }
  double FirstFrameSeconds() const { return firstFrame_; }
  // "frames 180, game work mean 0.62 ms, p95 0.90 ms, p99 1.40 ms, max 3.10 ms; present
  // mean 0.30 ms, p99 0.80 ms, max 2.00 ms; ..."
  std::string Summary(bool vsyncEffective, double refreshHz) const;

 private:
  std::vector<float> work_;     // milliseconds, one per frame
  std::vector<float> present_;  // milliseconds, one per frame
  double presentTotal_ = 0;
  double firstFrame_ = -1;
  double windowOpen_ = -1;
};

}  // namespace engine
