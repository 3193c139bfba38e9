#pragma once
// The whole game with its authored content on the headless backend, run as a player runs
// the app: Launch starts it (in the main menu by default), Quit ends it as a closed window
// does, and a later Launch is a new start of the app on the same data folder: the settings
// store and the display settings are read again from their files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameRunner.h"
#include "content/GameContent.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/QualitySettings.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TempDir.h"

class AppFixture : public ::testing::Test {
 protected:
  static const std::shared_ptr<const GameContent>& Content() {
    static std::shared_ptr<const GameContent> content = GameContent::Load(ContentDir());
    return content;
  }

  TempDir dataDir;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::HeadlessBackend> backend;

  void SetUp() override {
    engine::Files::SetPersistentDataPath(dataDir.path());
    engine::Random::Seed(2026);
    engine::Clock::Set(engine::LocalDateTime::FromCivil(2026, 12, 23, 9, 0, 0));
    FreshProcess();
  }
  void TearDown() override {
    if (engine) Quit();
    engine::Clock::UseSystemClock();
    engine::Display::SetDriver(nullptr);
  }

  // What a new process starts from: nothing read yet, the engine's own defaults.
  void FreshProcess() {
    engine::Settings::Reload();
    engine::Display::SetDriver(nullptr);
    engine::QualitySettings::SetQualityLevelWithoutSaving(0);  // see MainSceneFixture
    engine::AudioMixer::Main().Reset();
    engine::Audio::SetDevice(nullptr);
    engine::Application::ClearQuitRequest();
  }

  void Launch(int scene = RunOptions{}.scene) {
    engine = std::make_unique<engine::Engine>();
    backend = std::make_unique<engine::HeadlessBackend>();
    engine::Display::RestoreSaved();
    RegisterScenes(*engine, Content());
    engine->LoadSceneNow(scene);
    backend->RunFrames(*engine, 1);
  }
  void Quit() {
    engine->SendApplicationQuit();
    backend.reset();
    engine.reset();
    FreshProcess();
  }

  void Run(int frames) { backend->RunFrames(*engine, frames); }
  engine::GameObject* Find(const std::string& name) const { return engine->Find(name); }
  // A child of a shown object, by name, at any depth (shown or not).
  static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (engine::GameObject* c : parent->transform().children()) {
      if (c->name == name) return c;
      if (auto* deeper = Child(c, name)) return deeper;
    }
    return nullptr;
  }
  template <class T>
  T* Get(const std::string& name) const {
    engine::GameObject* go = Find(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // The screen point at a fraction of an interface object's rectangle.
  static engine::Vector2 ScreenOf(const engine::GameObject& go, engine::Vector2 fraction = {0.5f, 0.5f}) {
    auto* rt = go.GetComponent<engine::ui::RectTransform>();
    engine::Rect r = rt->canvasRect();
    return rt->rootCanvas()->CanvasToScreenPoint({r.x + r.width * fraction.x, r.y + r.height * fraction.y});
  }
  // A mouse click on a shown object; false when there is none of that name.
  bool Click(const std::string& name) {
    engine::GameObject* go = Find(name);
    if (!go) return false;
    Click(*go);
    return true;
  }
  void Click(const engine::GameObject& go) {
    backend->TapScreen(ScreenOf(go));
    Run(2);
  }
  void Touch(const engine::GameObject& go) {
    backend->TapTouch(ScreenOf(go));
    Run(3);
  }
  void Key(const std::string& key) {
    backend->PressKey(key);
    Run(2);
  }
};
