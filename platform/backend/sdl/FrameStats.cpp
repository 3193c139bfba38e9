#include "platform/backend/sdl/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
const FrameStats::Clock::time_point g_programStart = FrameStats::Clock::now();
}

FrameStats::Clock::time_point FrameStats::ProgramStart() { return g_programStart; }

void FrameStats::AddFrame(double workSeconds, double presentSeconds) {
  work_.push_back(static_cast<float>(workSeconds * 1000.0));
  presentTotal_ += presentSeconds;
}

void FrameStats::MarkWindowOpen() {
  if (windowOpen_ < 0) windowOpen_ = std::chrono::duration<double>(Clock::now() - g_programStart).count();
}

void FrameStats::MarkFirstFrameShown() {
  if (firstFrame_ < 0) firstFrame_ = std::chrono::duration<double>(Clock::now() - g_programStart).count();
}

std::string FrameStats::Summary(bool vsyncEffective, double refreshHz) const {
  char line[320];
  if (work_.empty()) {
    std::snprintf(line, sizeof line, "frame stats: no frame drawn");
    return line;
  }
  std::vector<float> sorted = work_;
  std::sort(sorted.begin(), sorted.end());
  double sum = 0;
  for (float v : sorted) sum += v;
  std::size_t p95 = std::min(sorted.size() - 1, static_cast<std::size_t>(static_cast<double>(sorted.size()) * 0.95));
  std::snprintf(line, sizeof line,
                "frame stats: %zu frames, game work mean %.2f ms, p95 %.2f ms, max %.2f ms; present mean %.2f ms; "
                "window open %.3f s and first frame shown %.3f s after start; vsync %s (%.0f Hz)",
                sorted.size(), sum / static_cast<double>(sorted.size()), static_cast<double>(sorted[p95]),
                static_cast<double>(sorted.back()), presentTotal_ * 1000.0 / static_cast<double>(sorted.size()),
                windowOpen_, firstFrame_, vsyncEffective ? "effective" : "not effective, frames capped by sleeping", refreshHz);
  return line;
}

}  // namespace engine
