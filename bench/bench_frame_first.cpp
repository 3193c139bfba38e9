// The hitch of a scene's first painted frame: the scene built, one frame run and painted by
// a painter that has made none of its pictures yet, as when a window first shows a scene.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchContent.h"
#include "content/GameContent.h"
#include "core/SceneBuildData.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/OffscreenCanvas.h"
#include "platform/render/Renderer.h"

namespace {

void BM_FirstPaintedFrameOfScene(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  int scene = static_cast<int>(state.range(0));
  int height = static_cast<int>(state.range(1));
  std::string dir = (std::filesystem::temp_directory_path() / "catfoster-bench-first-frame").string();
  for (auto _ : state) {
    state.PauseTiming();
    UseEmptyDataFolder(dir);
    engine::Random::Seed(7);
    auto engine = std::make_unique<engine::Engine>();
    engine::HeadlessBackend backend(height * 16 / 9, height);
    RegisterScenes(*engine, BenchContent());
    engine->LoadSceneNow(scene);
    // A painter of its own with no pictures made yet (the sprites' own stay with the content).
    auto canvas = std::make_unique<engine::OffscreenCanvas>(height * 16 / 9, height);
    engine::Renderer renderer(canvas->painter());
    state.ResumeTiming();
    backend.RunFrames(*engine, 1);
    renderer.DrawNow(*engine);
    state.PauseTiming();
    canvas.reset();
    engine.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
  state.SetLabel(scene == SceneBuildData::mainMenuSceneBuildIndex ? "menu" : "room");
  engine::Log::SetQuiet(false);
}
// Scene (0 menu, 1 room) and picture height (16:9).
BENCHMARK(BM_FirstPaintedFrameOfScene)->Args({0, 720})->Args({1, 720})->Args({1, 1080})->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
