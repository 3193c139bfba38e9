#pragma once
// The real main scene, with the authored content, on the headless backend. The content is
// loaded once per test binary; each case gets a fresh engine, data folder, seed and clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GameContent.h"
#include "core/Cat.h"
#include "core/GameManager.h"
#include "core/SceneBuildData.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/QualitySettings.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/FirstMinuteDone.h"
#include "tests/support/TempDir.h"

class MainSceneFixture : public ::testing::Test {
 protected:
  static const std::shared_ptr<const GameContent>& Content() {
    static std::shared_ptr<const GameContent> content = GameContent::Load(ContentDir());
    return content;
  }

  TempDir dataDir;
  engine::Engine engine;
  engine::HeadlessBackend backend;

  void SetUp() override {
    engine::Files::SetPersistentDataPath(dataDir.path());
    engine::Settings::Reload();
    MarkFirstMinuteDone();
    engine::Random::Seed(2026);
    engine::Clock::Set(engine::LocalDateTime::FromCivil(2026, 12, 23, 9, 0, 0));
    engine::Audio::SetDevice(nullptr);  // a fresh recording device
    engine::Display::SetDriver(nullptr);  // a fresh simulated display
    // The lowest quality: the drifting dust of higher levels changes every frame, which a
    // test comparing frames would take for movement. Tests of the levels pick their own.
    engine::QualitySettings::SetQualityLevelWithoutSaving(0);
    RegisterScenes(engine, Content());
  }
  void TearDown() override { engine::Clock::UseSystemClock(); }

  GameManager& StartMainScene() {
    engine.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    backend.RunFrames(engine, 1);
    return *GameManager::Instance();
  }
  Cat& CatAt(std::size_t i) { return *GameManager::Instance()->cats.at(i)->GetComponent<Cat>(); }

  // The control the keyboard focus is on, by name, and with its parent's name before it
  // ("OwnerCard1/RehomeButton") where the name alone is shared by many.
  engine::GameObject* Focused() { return engine::ui::EventSystem::current()->currentSelectedGameObject(); }
  std::string FocusedName() { return Focused() ? Focused()->name : "(nothing)"; }
  std::string FocusedPath() {
    engine::GameObject* g = Focused();
    if (!g) return "(nothing)";
    engine::GameObject* parent = g->transform().parent();
    return (parent ? parent->name + "/" : std::string()) + g->name;
  }
};
