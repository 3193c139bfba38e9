// Replaying a ten-minute recording headless, as `catfoster --replay` does: reading the
// script, loading the content, 36000 frames of the main scene with a player's input (mouse
// moves, taps on the room and on the cat, keys, uneven frame times) and the final compare.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ReplayRunner.h"
#include "platform/replay/ReplayScript.h"

namespace {

constexpr std::int64_t kTenMinutes = 10 * 60 * 60;

std::string TenMinuteRecording() {
  engine::ReplayScript s;
  s.seed = 3;
  s.scene = 1;
  s.clock = engine::LocalDateTime::FromCivil(2026, 12, 23, 9, 0, 0);
  auto add = [&](std::int64_t frame, engine::ReplayEvent::Kind kind, engine::Vector2 point = {}) -> engine::ReplayEvent& {
    engine::ReplayEvent& e = s.events.emplace_back();
    e.frame = frame;
    e.kind = kind;
    e.point = point;
    return e;
  };
  using Kind = engine::ReplayEvent::Kind;
  for (std::int64_t f = 1; f <= kTenMinutes; ++f) {
    if (f % 97 == 0) s.AppendDeltaTime(f, 0.0213f);
    const auto x = static_cast<float>((f * 37) % 1280), y = static_cast<float>((f * 53) % 720);
    if (f % 240 == 10) {
      add(f, Kind::MouseDown, {706, 150});  // Loaf (seed 3): her pop-up opens
      add(f + 1, Kind::MouseUp, {706, 150});
      add(f + 30, Kind::KeyDown).text = "escape";
      add(f + 31, Kind::KeyUp).text = "escape";
      f += 31;
    } else if (f % 120 < 40) {
      add(f, Kind::MouseMove, {x, y});
    } else if (f % 120 == 60) {
      add(f, Kind::MouseDown, {x, y});
      add(f + 1, Kind::MouseUp, {x, y});
      ++f;
    }
  }
  s.endFrame = kTenMinutes;
  return s.Write();
}

void BM_ReplayTenMinutesHeadless(benchmark::State& state) {
  const std::string file = (std::filesystem::temp_directory_path() / "catfoster-bench-ten-minutes.replay").string();
  std::ofstream(file) << TenMinuteRecording();
  ReplayFileOptions options;
  options.file = file;
  for (auto _ : state) {
    std::ostringstream out, err;
    if (RunReplayFile(options, out, err) != 0 || out.str() != "replay matches (36000 frames)\n") {
      state.SkipWithError((out.str() + err.str()).c_str());
      break;
    }
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_ReplayTenMinutesHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
