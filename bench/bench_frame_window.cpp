// What a window's frame costs to paint: the real scenes drawn by SDL's software renderer
// into a picture of a window's size, with the still part of the frame composed once (as a
// window paints) and, for comparison, with every item painted every frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchContent.h"
#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/SceneBuildData.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/OffscreenCanvas.h"
#include "platform/render/Renderer.h"

namespace {

// A scene running headless, painted after each frame into a picture of the given size.
struct PaintedScene {
  std::string dir;
  engine::Engine engine;
  engine::HeadlessBackend backend;
  engine::OffscreenCanvas canvas;
  engine::Renderer renderer{canvas.painter()};

  PaintedScene(int scene, int width, int height) : backend(width, height), canvas(width, height) {
    dir = (std::filesystem::temp_directory_path() / ("catfoster-bench-window-" + std::to_string(scene))).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Files::SetPersistentDataPath(dir);
    engine::Random::Seed(7);
    RegisterScenes(engine, BenchContent());
    engine.LoadSceneNow(scene);
    if (GameManager* gm = GameManager::Instance()) gm->autoSaveTime = 1e9f;  // painting, not saving
    Frame(120);  // two seconds in: windows have slid in, pictures are made
  }
  ~PaintedScene() { std::filesystem::remove_all(dir); }
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      backend.RunFrames(engine, 1);
      renderer.DrawNow(engine);
    }
  }
};

void PaintScene(benchmark::State& state, bool still) {
  engine::Log::SetQuiet(true);
  int scene = static_cast<int>(state.range(0));
  int height = static_cast<int>(state.range(1));
  PaintedScene s(scene, height * 16 / 9, height);
  s.canvas.painter().SetStillLayer(still);
  s.Frame(2);
  for (auto _ : state) s.Frame();
  state.counters["items_from_still_layer"] = static_cast<double>(s.canvas.painter().ItemsFromStillLayer());
  state.SetLabel(scene == SceneBuildData::mainMenuSceneBuildIndex ? "menu" : "room");
  engine::Log::SetQuiet(false);
}

void BM_WindowFrameStillLayer(benchmark::State& state) { PaintScene(state, true); }
void BM_WindowFrameEveryItem(benchmark::State& state) { PaintScene(state, false); }

// Scene (0 menu, 1 room) and picture height (16:9).
BENCHMARK(BM_WindowFrameStillLayer)->Args({0, 720})->Args({1, 720})->Args({1, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrameEveryItem)->Args({0, 720})->Args({1, 720})->Args({1, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
