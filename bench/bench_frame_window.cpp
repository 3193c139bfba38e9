// What a window's frame costs to paint: the real scenes drawn by SDL's software renderer
// into a picture of a window's size, mending the kept picture where items changed (as a
// window paints) and, for comparison, with every item painted every frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
    UseEmptyDataFolder(dir);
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
  s.canvas.painter().SetRepaintsOnlyChanges(still);
  s.Frame(2);
  double worst = 0, total = 0;
  for (auto _ : state) {
    s.Frame();
    double paint = s.canvas.painter().LastCosts().paint;
    worst = std::max(worst, paint);
    total += paint;
  }
  // Of each frame the painting alone, and the costliest one (a cat's next picture, say).
  state.counters["paint_mean_ms"] = state.iterations() ? 1e3 * total / static_cast<double>(state.iterations()) : 0;
  state.counters["paint_max_ms"] = 1e3 * worst;
  state.SetLabel(scene == SceneBuildData::mainMenuSceneBuildIndex ? "menu" : "room");
  engine::Log::SetQuiet(false);
}

void BM_WindowFrameStillLayer(benchmark::State& state) { PaintScene(state, true); }
void BM_WindowFrameEveryItem(benchmark::State& state) { PaintScene(state, false); }

// Scene (0 menu, 1 room) and picture height (16:9).
BENCHMARK(BM_WindowFrameStillLayer)->Args({0, 720})->Args({1, 720})->Args({1, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrameEveryItem)->Args({0, 720})->Args({1, 720})->Args({1, 1080})->Unit(benchmark::kMillisecond);

// The room's frame painted with a window of a dozen items open, then closed again, in turn:
// each iteration is one frame that opens or closes it.
void BM_WindowFrameAWindowOpensOrCloses(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  int height = static_cast<int>(state.range(0));
  PaintedScene s(SceneBuildData::mainGameSceneBuildIndex, height * 16 / 9, height);
  engine::DrawList closed = s.renderer.LastList(), open = closed;
  const std::string ui = ContentDir() + "/art/ui/";
  engine::SpriteRef panel = engine::Sprite::Load(ui + "panel.svg"), button = engine::Sprite::Load(ui + "button.svg");
  engine::DrawQuad back;
  back.sprite = panel;
  back.center = open.canvasReferenceSize * 0.5f;
  back.size = {900, 600};
  back.color = engine::Color(1, 1, 1, 0.95f);
  open.AddCanvas(back, 50);
  for (int i = 0; i < 4; ++i) {
    engine::DrawQuad b;
    b.sprite = button;
    b.center = back.center + engine::Vector2{-300.0f + 200.0f * static_cast<float>(i), -200};
    b.size = {180, 80};
    b.color = engine::Color(1, 1, 1, 1);
    open.AddCanvas(b, 51);
    engine::DrawText label;
    label.text = i % 2 ? "Rehome" : "Store";
    label.box = {b.center.x - 80, b.center.y - 30, 160, 60};
    label.fontSize = 36;
    label.color = engine::Color(0.1f, 0.1f, 0.1f, 1);
    open.AddCanvasText(label, 52);
  }
  engine::DrawText title;
  title.text = "Momo, a calm cat who likes the window";
  title.box = {back.center.x - 400, back.center.y + 150, 800, 100};
  title.fontSize = 44;
  title.color = engine::Color(0.1f, 0.1f, 0.1f, 1);
  open.AddCanvasText(title, 52);
  s.canvas.painter().Paint(open);  // pictures and texts made once, as a window's art is made ahead
  s.canvas.painter().Paint(closed);
  bool opening = true;
  for (auto _ : state) {
    s.canvas.painter().Paint(opening ? open : closed);
    opening = !opening;
  }
  state.counters["pixels_painted"] = static_cast<double>(s.canvas.painter().PixelsPainted());
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_WindowFrameAWindowOpensOrCloses)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond);

// The room's frame over four panes behind it, each a little under a quarter of the picture,
// tinted one way, then the other, in turn: each iteration mends nearly all of a kept picture
// of the same size and view (as when a large window that was taken into it closes).
void BM_WindowFrameMostOfTheRoomRepainted(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  int height = static_cast<int>(state.range(0));
  PaintedScene s(SceneBuildData::mainGameSceneBuildIndex, height * 16 / 9, height);
  engine::DrawList list = s.renderer.LastList();
  const engine::DrawView& view = list.view;
  std::vector<engine::DrawItem> panes;
  for (int i = 0; i < 4; ++i) {
    engine::DrawItem pane;
    pane.quad.size = {view.width * 0.49f, view.height * 0.49f};
    pane.quad.center = view.center + engine::Vector2{(i % 2 ? 0.25f : -0.25f) * view.width, (i / 2 ? 0.25f : -0.25f) * view.height};
    panes.push_back(pane);
  }
  list.world.insert(list.world.begin(), panes.begin(), panes.end());
  s.canvas.painter().Paint(list);
  bool tinted = false;
  for (auto _ : state) {
    tinted = !tinted;
    for (int i = 0; i < 4; ++i)
      list.world[static_cast<std::size_t>(i)].quad.color = tinted ? engine::Color(0.5f, 0.5f, 0.6f, 1) : engine::Color(0.6f, 0.5f, 0.5f, 1);
    s.canvas.painter().Paint(list);
  }
  state.counters["pixels_painted"] = static_cast<double>(s.canvas.painter().PixelsPainted());
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_WindowFrameMostOfTheRoomRepainted)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace
