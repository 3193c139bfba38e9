#include "app/GameRunner.h"

#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/DataFolderLock.h"
#include "app/ReplaySession.h"

#include "content/ContentFolder.h"
#include "content/GameContent.h"
#include "core/SaveSystem.h"
#include "platform/Backend.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlAudioDevice.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/sdl/SdlMessageBox.h"
#include "platform/backend/sdl/SdlPrefPath.h"
#include "platform/render/Sprite.h"

namespace {

bool ShowsAWindow(const RunOptions& options) { return options.replay ? options.replayInWindow : !options.headless; }

// Makes the data folder this run's own: created if need be and locked before anything in it
// is read, so a second copy of the game started on the same folder leaves it alone instead
// of overwriting the first one's save with its own. Answers none when the run may go on,
// else the exit code.
std::optional<int> UseDataFolder(const RunOptions& options, DataFolderLock& lock) {
  std::string dir = options.dataDir.empty() ? engine::DefaultDataFolder("catfoster") : options.dataDir;
  if (dir.empty() || !engine::Files::CreateDirectories(dir)) {
    std::cerr << "catfoster: cannot use the data folder \"" << dir << "\"\n";
    return 1;
  }
  std::string error;
  switch (lock.Take(dir, &error)) {
    case DataFolderLock::Outcome::held: break;
    case DataFolderLock::Outcome::inUse: {
      const std::string message = "Another copy of catfoster is already running on the data folder \"" + dir +
                                  "\". Close it, or give this one a folder of its own with --data-dir.";
      std::cerr << "catfoster: " << message << " This copy quits without touching the folder.\n";
      if (ShowsAWindow(options)) engine::ShowErrorMessageBox("catfoster is already running", message);
      return 4;
    }
    case DataFolderLock::Outcome::unlockable:
      // A folder that takes no lock file (read-only media) still plays; it cannot be shared safely.
      std::cerr << "catfoster: cannot lock the data folder (" << error << "); carrying on without the lock\n";
      break;
  }
  engine::Files::SetPersistentDataPath(dir);
  engine::Settings::Reload();
  return std::nullopt;
}

// A seed of its own for a run not given one, so that a recording can say which it was.
std::uint64_t FreshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) | device();
}

std::string Joined(const std::vector<std::string>& folders) {
  std::string out;
  for (const std::string& f : folders) out += (out.empty() ? "\"" : ", \"") + f + "\"";
  return out.empty() ? "nowhere" : out;
}

// Runs frames on `backend` until the run ends, then writes the screenshot if one was asked for.
int Run(engine::Engine& engine, engine::Backend& backend, const RunOptions& options, long long frameLimit) {
  engine::InstallStopSignalHandlers();  // a stopped process quits, and so saves, like a closed app
  engine::RunGame(engine, backend, {frameLimit >= 0 ? -1 : options.seconds, frameLimit});
  if (!options.screenshot.empty() && !backend.SaveScreenshot(options.screenshot)) return 1;
  return 0;
}

}  // namespace

int RunCatfoster(const RunOptions& options) {
  std::optional<std::string> contentDir = ContentFolder::Find(options.contentDir);
  if (!contentDir) {
    std::cerr << "catfoster: no game content found (looked in " << Joined(ContentFolder::Candidates(options.contentDir))
              << "); name the folder with --content-dir or CATFOSTER_CONTENT_DIR\n";
    return 1;
  }
  DataFolderLock lock;  // held until the run has ended and saved
  if (std::optional<int> refused = UseDataFolder(options, lock)) return *refused;
  const std::uint64_t seed = options.replay ? options.replay->seed : options.seed.value_or(FreshSeed());
  engine::Random::Seed(seed);
  const int scene = options.replay ? options.replay->scene : options.scene;

  engine::Engine engine;
  std::shared_ptr<const GameContent> content;
  try {
    content = GameContent::Load(*contentDir);
  } catch (const engine::AssetError& e) {
    std::cerr << "catfoster: broken content: " << e.what() << "\n";
    return 1;
  }
  RegisterScenes(engine, content);
  if (!engine.HasScene(scene)) {
    std::cerr << "catfoster: scene " << scene << " is not part of this build\n";
    return 2;
  }
  ReplaySession session(options, seed, scene);

  if (!ShowsAWindow(options)) {
    engine::Audio::SetDevice(std::make_unique<engine::RecordingAudioDevice>());
    engine::HeadlessBackend backend;
    engine::Backend& played = session.Wrap(backend, false);
    engine::Display::RestoreSaved();
    engine.LoadSceneNow(scene);
    return session.Finish(Run(engine, played, options, session.FrameLimit()), options.out ? *options.out : std::cout, std::cerr);
  }

  engine::SdlBackend backend;
  std::string error;
  engine::SdlBackendOptions windowOptions;
  windowOptions.ignoreInput = options.replay != nullptr;
  if (!backend.Init(windowOptions, &error)) {
    std::cerr << "catfoster: cannot open the window: " << error << "\n";
    return 1;
  }
  engine::Audio::SetDevice(engine::MakeSdlAudioDevice());
  // A window's frames come in real time: its saves are written off the frame. Headless runs
  // and replays write them at once, so the file is there the moment a save returns.
  struct BackgroundSaves {
    BackgroundSaves() { SaveSystem::SetWritesInBackground(true); }
    ~BackgroundSaves() { SaveSystem::SetWritesInBackground(false); }
  } backgroundSaves;
  engine::Backend& played = session.Wrap(backend, true);
  engine::Display::RestoreSaved();
  engine.LoadSceneNow(scene);
  int code = session.Finish(Run(engine, played, options, session.FrameLimit()), options.out ? *options.out : std::cout, std::cerr);
  engine::Audio::SetDevice(nullptr);
  return code;
}
