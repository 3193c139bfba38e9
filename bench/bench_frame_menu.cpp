// The headless frame of the main menu with nothing happening: on its front page, and with
// the settings page open (a page of sliders, dropdowns and toggles). Nothing moves, so what
// the interface does each frame is all there is to measure.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "BenchContent.h"
#include "core/SceneBuildData.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"

namespace {

struct MainMenuWorld {
  std::string dir;
  engine::Engine engine;
  engine::HeadlessBackend backend;

  MainMenuWorld() {
    std::string pattern = (std::filesystem::temp_directory_path() / "catfoster-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) dir = pattern;
    engine::Files::SetPersistentDataPath(dir);
    engine::Random::Seed(99);
    RegisterScenes(engine, BenchContent());
    engine.LoadSceneNow(SceneBuildData::mainMenuSceneBuildIndex);
    backend.RunFrames(engine, 120);  // past the menu's fade in
  }
  ~MainMenuWorld() {
    std::error_code ignored;
    if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
  }
};

void BM_FrameOfTheMainMenuAtRest(benchmark::State& state) {
  MainMenuWorld menu;
  for (auto _ : state) menu.backend.RunFrames(menu.engine, 1);
}
BENCHMARK(BM_FrameOfTheMainMenuAtRest)->Unit(benchmark::kMicrosecond);

void BM_FrameOfTheSettingsPageAtRest(benchmark::State& state) {
  MainMenuWorld menu;
  engine::GameObject* settings = menu.engine.Find("SettingsButton");
  auto* button = settings ? settings->GetComponent<engine::ui::Button>() : nullptr;
  if (!button) {
    state.SkipWithError("no settings button");
    return;
  }
  button->onClick.Invoke();
  menu.backend.RunFrames(menu.engine, 120);  // past the page's slide in
  for (auto _ : state) menu.backend.RunFrames(menu.engine, 1);
}
BENCHMARK(BM_FrameOfTheSettingsPageAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
