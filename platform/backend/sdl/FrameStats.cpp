/*
 * Gathers each frame's work and present times in milliseconds and turns them on request into one
 * line of means, percentiles and maxima. Samples pile up for the whole run and are sorted only as
 * copies inside the summary, so adding a frame stays cheap and the stored order is kept. Start-up
 * moments are measured from a clock reading taken during static construction.
 */
#include "platform/backend/sdl/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
const FrameStats::Clock::time_point g_programStart = FrameStats::Clock::now();

// The value below which `fraction` of the sorted samples lie (the largest for 1).
double Percentile(const std::vector<float>& sorted, double fraction) {
  // Cut down to an index: 30 samples at 0.95 give 28.5, so index 28; at 1 they give 30, held to
  // 29. The samples must not be empty, which Summary rules out by returning early.
  std::size_t at = static_cast<std::size_t>(static_cast<double>(sorted.size()) * fraction);
  return static_cast<double>(sorted[std::min(sorted.size() - 1, at)]);
}
}  // namespace

FrameStats::Clock::time_point FrameStats::ProgramStart() { return g_programStart; }

void FrameStats::AddFrame(double workSeconds, double presentSeconds) {
  work_.push_back(static_cast<float>(workSeconds * 1000.0));
  present_.push_back(static_cast<float>(presentSeconds * 1000.0));
  presentTotal_ += presentSeconds;
}

void FrameStats::MarkWindowOpen() {
  if (windowOpen_ < 0) windowOpen_ = std::chrono::duration<double>(Clock::now() - g_programStart).count();
}

void FrameStats::MarkFirstFrameShown() {
  // The backend calls this after every present; the negative starting value lets only the first
  // through. Unmarked, it prints as -1.000.
  if (firstFrame_ < 0) firstFrame_ = std::chrono::duration<double>(Clock::now() - g_programStart).count();
}

std::string FrameStats::Summary(bool vsyncEffective, double refreshHz) const {
  char line[400];
  if (work_.empty()) {
    std::snprintf(line, sizeof line, "frame stats: no frame drawn");
    return line;
  }
  std::vector<float> sorted = work_;
  std::sort(sorted.begin(), sorted.end());
  double sum = 0;
  for (float v : sorted) sum += v;
  std::vector<float> present = present_;
  std::sort(present.begin(), present.end());
  // Frames added with a present time of 0 count in the present mean and percentiles too.
  std::snprintf(line, sizeof line,
                "frame stats: %zu frames, game work mean %.2f ms, p95 %.2f ms, p99 %.2f ms, max %.2f ms; "
                "present mean %.2f ms, p99 %.2f ms, max %.2f ms; "
                "window open %.3f s and first frame shown %.3f s after start; vsync %s (%.0f Hz)",
                sorted.size(), sum / static_cast<double>(sorted.size()), Percentile(sorted, 0.95), Percentile(sorted, 0.99),
                Percentile(sorted, 1.0), presentTotal_ * 1000.0 / static_cast<double>(sorted.size()),
                Percentile(present, 0.99), Percentile(present, 1.0), windowOpen_, firstFrame_,
                vsyncEffective ? "effective" : "not effective, frames capped by sleeping", refreshHz);
  return line;
}

}  // namespace engine
