// Cost of drawing one frame offscreen (software renderer) as the number of cats grows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/render/AnimationClips.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

const std::string kContent = CATFOSTER_CONTENT_DIR;

// Cat kinds with art, each an animated controller that walks.
std::vector<AnimatorControllerRef> CatControllers() {
  std::vector<AnimatorControllerRef> out;
  std::string json = kContent + "/animations/cat_animations.json";
  ClipLoadOptions options;
  options.pixelsPerUnit = 128;
  options.pivot = {0.5f, 16.0f / 256.0f};
  if (std::filesystem::exists(json))
    for (const auto& kind : std::filesystem::directory_iterator(kContent + "/art/cats")) {
      if (!kind.is_directory()) continue;
      // A kind whose clips fail to load with AssetError is left out and the loop goes on to the
      // next folder; an exception of another type still ends the run.
      try {
        auto clips = LoadAnimationClips(json, kind.path().string(), options);
        out.push_back(std::make_shared<AnimatorController>(
            BuildPrecedenceController(clips, {{"IsMoving", "walk"}}, "idle")));
      } catch (const AssetError&) {
      }
    }
  // The list returned is never empty, which the benchmark relies on: it picks a controller by
  // index modulo the size, and a size of zero would divide by zero.
  if (out.empty()) {  // no art: solid stand-ins
    AnimationClip clip;
    clip.frames.push_back(Sprite::Solid(256, 256, 128));
    auto c = std::make_shared<AnimatorController>();
    c->AddState("idle", clip);
    c->AddBool("IsMoving");
    out.push_back(c);
  }
  return out;
}

void BM_DrawFrameOffscreen(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine;
  HeadlessBackend backend(1280, 720);
  backend.EnableDrawing(true);
  GameObject& cam = engine.CreateGameObject("Main Camera");
  cam.AddComponent<Camera>();
  std::string background = kContent + "/art/background/main.svg";
  if (std::filesystem::exists(background)) {
    auto& bg = engine.CreateGameObject("Background").AddComponent<SpriteRenderer>();
    bg.sprite = Sprite::Load(background, 120);
    bg.sortingOrder = -100;
    bg.sortByY = false;
  }
  auto controllers = CatControllers();
  auto cats = static_cast<int>(state.range(0));
  for (int i = 0; i < cats; ++i) {
    GameObject& go = engine.CreateGameObject("cat");
    // Rows of 15, one unit apart, each row 0.9 above the last. The division is on integers: cat 16
    // is in column 1 of row 1, at (-6, -2.6), and cat 99 at (2, 1.9).
    go.transform().localPosition = {-7.0f + static_cast<float>(i % 15), -3.5f + static_cast<float>(i / 15) * 0.9f, 0};
    go.AddComponent<SpriteRenderer>().flipX = i % 2 == 1;
    auto& a = go.AddComponent<Animator>();
    a.controller = controllers[static_cast<std::size_t>(i) % controllers.size()];
    // Every third cat is set walking, counting from cat 0: one of 3, or 34 of 100.
    a.SetBool("IsMoving", i % 3 == 0);
  }
  backend.RunFrames(engine, 30);  // decode and rasterise everything first
  for (auto _ : state) backend.RunFrames(engine, 1);
  state.counters["cats"] = cats;
  Log::SetQuiet(false);
}
BENCHMARK(BM_DrawFrameOffscreen)->Arg(3)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
