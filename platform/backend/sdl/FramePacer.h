#pragma once
#include <chrono>
#include <deque>

namespace engine {

// Keeps the frame rate at the display's refresh without spinning a core. When the
// renderer's vsync really blocks in present, it does the pacing; where it does not
// (virtual displays, some drivers), or while nothing is presented (minimised window),
// the pacer sleeps out the rest of each frame interval.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  void SetRefreshRate(double hz) { interval_ = 1.0 / (hz > 0 ? hz : 60.0); }
  double interval() const { return interval_; }

  // Call once per frame after presenting (presentSeconds: time spent in present), or
  // with presented = false when the frame was not presented. Sleeps if needed.
  void EndFrame(bool presented, double presentSeconds);
  // Whether presents have been seen to wait for the display.
  bool VsyncEffective() const { return vsyncEffective_; }

  // The decision rule, on recent frames: vsync counts as effective when the typical present
  // waits at least a fifth of the frame interval and the typical frame, not counting our
  // own sleeping, takes the whole interval. A present that is merely slow (a software
  // picture copied to the screen) waits but leaves frames shorter than the interval.
  static bool PresentsWaitForDisplay(const std::deque<double>& presentSeconds, const std::deque<double>& frameSeconds,
                                     double interval);

 private:
  static constexpr std::size_t kWindow = 30;
  double interval_ = 1.0 / 60.0;
  bool vsyncEffective_ = false;
  std::deque<double> presents_;
  std::deque<double> frames_;     // frame times without the pacer's sleep
  Clock::time_point last_{};      // when the last frame was due to end
  Clock::time_point awake_{};     // when the pacer last stopped sleeping
  bool started_ = false;
};

}  // namespace engine
