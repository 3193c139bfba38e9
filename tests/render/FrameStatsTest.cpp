// The frame stats line a window run prints on quit: the tail of the frame times, of our own
// work and of the present, is what shows a hitch that a mean hides.
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/sdl/FrameStats.h"

using namespace engine;

TEST(FrameStats, SummaryReportsTheTailOfWorkAndOfPresent) {
  FrameStats stats;
  // 200 frames, fed out of order: own work 1..200 ms, present 0.5..100 ms.
  for (int i = 0; i < 200; ++i) {
    int rank = (i * 73) % 200 + 1;  // 73 is coprime with 200: every rank once
    stats.AddFrame(rank / 1000.0, rank / 2000.0);
  }
  std::string line = stats.Summary(true, 60);
  EXPECT_NE(line.find("200 frames"), std::string::npos) << line;
  EXPECT_NE(line.find("game work mean 100.50 ms, p95 191.00 ms, p99 199.00 ms, max 200.00 ms"), std::string::npos) << line;
  EXPECT_NE(line.find("present mean 50.25 ms, p99 99.50 ms, max 100.00 ms"), std::string::npos) << line;
}

TEST(FrameStats, OneSlowPresentIsItsMax) {
  FrameStats stats;
  for (int i = 0; i < 99; ++i) stats.AddFrame(0.001, 0.002);
  stats.AddFrame(0.001, 0.040);
  std::string line = stats.Summary(false, 60);
  EXPECT_NE(line.find("present mean 2.38 ms, p99 40.00 ms, max 40.00 ms"), std::string::npos) << line;
}
