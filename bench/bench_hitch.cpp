// The hitch of a minigame's first painted frame: the room left for a minigame, whose scene is
// built, run and painted for one frame by a painter that has made none of its pictures yet
// (cold), or that was asked for them ahead and given the time of the fade to make them. And
// the texts of the room's windows on the frame that first shows them, laid out then (cold) or
// asked for ahead when the room was first drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchContent.h"
#include "content/InterfacePictures.h"
#include "content/GameContent.h"
#include "core/Cat.h"
#include "core/GameManager.h"
#include "core/SceneBuildData.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/OffscreenCanvas.h"
#include "platform/render/PictureWarmup.h"
#include "platform/render/Renderer.h"

namespace {

void BM_FirstPaintedFrameOfMinigame(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  const int scene = static_cast<int>(state.range(0));
  const bool ahead = state.range(1) != 0;
  constexpr int kWidth = 1280, kHeight = 720;
  std::string dir = (std::filesystem::temp_directory_path() / "catfoster-bench-hitch").string();
  for (auto _ : state) {
    state.PauseTiming();
    UseEmptyDataFolder(dir);
    engine::Random::Seed(7);
    auto engine = std::make_unique<engine::Engine>();
    engine::HeadlessBackend backend(kWidth, kHeight);
    RegisterScenes(*engine, BenchContent());
    engine->LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    auto canvas = std::make_unique<engine::OffscreenCanvas>(kWidth, kHeight);
    canvas->painter().SetMakesPicturesAhead(true);
    auto renderer = std::make_unique<engine::Renderer>(canvas->painter());
    renderer->Attach(*engine);
    backend.RunFrames(*engine, 1);
    renderer->DrawNow(*engine);
    if (GameManager* gm = GameManager::Instance(); gm && !gm->cats.empty() && gm->cats.front())
      gm->selectedCat = engine::Ref<Cat>(gm->cats.front()->GetComponent<Cat>());
    if (ahead) {
      engine::PictureWarmup::Of(*engine).AskForScene(scene);
      for (int frame = 0; frame < 8; ++frame) {  // the fade's frames give them the time
        canvas->painter().textures().FinishBackgroundWork();
        canvas->painter().textures().BeginFrame();
      }
    }
    engine->LoadSceneNow(scene);
    state.ResumeTiming();
    backend.RunFrames(*engine, 1);
    renderer->DrawNow(*engine);
    state.PauseTiming();
    renderer.reset();
    canvas.reset();
    engine.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
  state.SetLabel(std::string(scene == SceneBuildData::feedingSceneBuildIndex ? "feeding" : "petting") +
                 (ahead ? ", pictures made ahead" : ", cold"));
  engine::Log::SetQuiet(false);
}
// Minigame (2 feeding, 3 petting) and whether its pictures were asked for ahead.
BENCHMARK(BM_FirstPaintedFrameOfMinigame)
    ->Args({2, 0})->Args({2, 1})->Args({3, 0})->Args({3, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(5);

// Every label of the room's windows (the closed ones included), painted in one frame at
// 1280 x 720 by a painter with no text made yet, or one whose worker made them ahead.
void BM_FrameShowingEveryLabelOfTheRoom(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  const bool ahead = state.range(0) != 0;
  constexpr int kWidth = 1280, kHeight = 720;
  std::string dir = (std::filesystem::temp_directory_path() / "catfoster-bench-labels").string();
  UseEmptyDataFolder(dir);
  engine::Random::Seed(7);
  auto engine = std::make_unique<engine::Engine>();
  engine::HeadlessBackend backend(kWidth, kHeight);
  RegisterScenes(*engine, BenchContent());
  engine->LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
  backend.RunFrames(*engine, 1);
  const std::vector<engine::TextAhead> texts = InterfaceTexts(*engine);
  engine::DrawList list;
  if (!texts.empty()) list.canvasReferenceSize = texts.front().referenceSize;
  for (const engine::TextAhead& t : texts) {
    engine::DrawText label;
    label.text = t.text;
    label.box = engine::Rect{0, 0, t.boxSize.x, t.boxSize.y};
    label.fontSize = t.fontSize;
    label.bold = t.bold;
    label.align = t.align;
    list.AddCanvasText(label);
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto canvas = std::make_unique<engine::OffscreenCanvas>(kWidth, kHeight);
    canvas->painter().SetMakesPicturesAhead(true);
    if (ahead) {
      canvas->painter().PrewarmTexts(texts);
      canvas->painter().texts().FinishBackgroundWork();  // the room's idle frames give it the time
    }
    state.ResumeTiming();
    canvas->painter().Paint(list);
    state.PauseTiming();
    canvas.reset();
    state.ResumeTiming();
  }
  engine.reset();
  std::filesystem::remove_all(dir);
  state.SetLabel(std::to_string(texts.size()) + " labels" + (ahead ? ", made ahead" : ", cold"));
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_FrameShowingEveryLabelOfTheRoom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
