#pragma once
// The real main scene in a real SDL window (the dummy video driver under ctest, an X server
// under Xvfb when SDL_VIDEODRIVER=x11), stepped one 60 Hz frame at a time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GameContent.h"
#include "core/SceneBuildData.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "tests/support/FirstMinuteDone.h"
#include "tests/support/TempDir.h"

class SdlMainScene {
 public:
  TempDir dataDir;
  engine::Engine engine;
  engine::SdlBackend backend;

  // False (with the reason) when no window can be opened here.
  bool Open(int width, int height, std::string* why) {
    engine::Files::SetPersistentDataPath(dataDir.path());
    engine::Settings::Reload();
    MarkFirstMinuteDone();
    engine::Random::Seed(7);
    engine::Audio::SetDevice(nullptr);
    engine::SdlBackendOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    if (!backend.Init(options, why)) return false;
    static std::shared_ptr<const GameContent> content = GameContent::Load(ContentDir());
    RegisterScenes(engine, content);
    engine.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    Frames(2);
    return true;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      backend.BeginFrame(engine);
      engine.Step(1.0f / 60.0f);
      backend.EndFrame(engine);
    }
  }
};
