// Reading replay scripts of 1 KB to 60 MB: the time, and the most memory the parse holds at
// once (counted by this binary's allocation functions) against the script's own size. Two
// shapes: one long `frames A-B mouse-path` line, and a recording's many short lines.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/replay/ReplayScript.h"

namespace {

// Counted only while a parse is measured, so the other benchmarks of this binary pay one
// flag test per allocation and nothing more.
std::atomic<bool> g_counting{false};
std::atomic<long long> g_inUse{0}, g_peak{0};

void Count(void* p) {
  if (!p || !g_counting.load(std::memory_order_relaxed)) return;
  const auto size = static_cast<long long>(malloc_usable_size(p));
  const long long now = g_inUse.fetch_add(size) + size;
  long long peak = g_peak.load();
  while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
  }
}

const std::string kHeader = "catfoster-replay 1\nseed 1\nscene 1\nclock 2026-12-23T09:00:00\n";

// One mouse path over as many frames as fit in `bytes`.
std::string OnePathLine(std::size_t bytes) {
  const std::size_t frames = std::max<std::size_t>(1, (bytes - kHeader.size() - 40) / 8);
  std::string s = kHeader + "frames 1-" + std::to_string(frames) + " mouse-path";
  s.reserve(bytes + 64);
  for (std::size_t f = 0; f < frames; ++f) {
    s += ' ';
    s += std::to_string(f % 1280);
    s += ' ';
    s += std::to_string(f % 720);
  }
  return s + "\nend " + std::to_string(frames) + "\n";
}

// A recording's lines: a tap, a key and a few moves in turn.
std::string ManyShortLines(std::size_t bytes) {
  std::string s = kHeader;
  s.reserve(bytes + 64);
  std::int64_t frame = 1;
  while (s.size() + 40 < bytes) {
    const std::string f = std::to_string(frame);
    switch (frame % 4) {
      case 0: s += "frame " + f + " mouse-down 640 360\n"; break;
      case 1: s += "frame " + f + " mouse-up 640 360\n"; break;
      case 2: s += "frame " + f + " key-down escape\n"; break;
      default: s += "frame " + f + " mouse-move 10.5 20.25\n"; break;
    }
    ++frame;
  }
  return s + "end " + std::to_string(frame) + "\n";
}

void Measure(benchmark::State& state, const std::string& text) {
  long long peakOverScript = 0;
  for (auto _ : state) {
    g_inUse.store(0);
    g_peak.store(0);
    g_counting.store(true);
    {
      auto parsed = engine::ReplayScript::Parse(text);
      benchmark::DoNotOptimize(parsed);
      if (!parsed.script) state.SkipWithError("the script did not parse");
    }
    g_counting.store(false);
    peakOverScript = std::max(peakOverScript, g_peak.load());
  }
  state.counters["script_MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["peak_MB"] = static_cast<double>(peakOverScript) / 1e6;
  state.counters["peak_per_script_byte"] = static_cast<double>(peakOverScript) / static_cast<double>(text.size());
}

void BM_ParseOnePathLine(benchmark::State& state) { Measure(state, OnePathLine(static_cast<std::size_t>(state.range(0)))); }
void BM_ParseManyShortLines(benchmark::State& state) {
  Measure(state, ManyShortLines(static_cast<std::size_t>(state.range(0))));
}

BENCHMARK(BM_ParseOnePathLine)->Arg(1 << 10)->Arg(1 << 20)->Arg(16 << 20)->Arg(60 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseManyShortLines)->Arg(1 << 10)->Arg(1 << 20)->Arg(16 << 20)->Arg(60 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

// Every allocation of this binary goes through these, so the parse's peak can be read off.
// They pair malloc with free themselves, which the compiler cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  Count(p);
  return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept {
  if (p && g_counting.load(std::memory_order_relaxed)) g_inUse.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
  std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
