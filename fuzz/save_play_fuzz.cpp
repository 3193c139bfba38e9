// Arbitrary bytes as the save file, played: any save the loader accepts is loaded by the real
// main scene (with the time since its date applied offline), played for a minute, and saved
// on the way out, with no sanitizer finding; the save it writes must load again and hold the
// same roster and history.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "content/GameContent.h"
#include "core/SaveSystem.h"
#include "core/SceneBuildData.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMaxPlayedCats = 300;

void Require(bool condition) {
  if (!condition) std::abort();
}

struct World {
  std::shared_ptr<const GameContent> content;
  std::string dataDir;
};

const World& TheWorld() {
  static const World world = [] {
    engine::Log::SetQuiet(true);
    engine::Audio::SetDevice(std::make_unique<engine::RecordingAudioDevice>());
    World w;
    w.content = GameContent::Load(ContentDir());
    std::string pattern = (fs::temp_directory_path() / "catfoster-fuzz-XXXXXX").string();
    Require(::mkdtemp(pattern.data()) != nullptr);
    w.dataDir = pattern;
    engine::Files::SetPersistentDataPath(w.dataDir);
    return w;
  }();
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const World& world = TheWorld();
  const DecodedPlayerData decoded = SaveSystem::DecodePlayerData({data, size});
  if (!decoded.data) return 0;
  // Large rosters are the business of the roster tests and benchmarks: a minute of play with
  // thousands of cats under the sanitizers outlasts the fuzzer's time limit per input.
  const PlayerData& d = *decoded.data;
  if (d.numCats > kMaxPlayedCats || d.numCatsRehomed > kMaxPlayedCats || d.catTypes.size() > std::size_t{kMaxPlayedCats} ||
      d.rehomedCatNames.size() > std::size_t{kMaxPlayedCats})
    return 0;

  for (const auto& entry : fs::directory_iterator(world.dataDir)) fs::remove_all(entry.path());
  std::ofstream(SaveSystem::GetPath(), std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::Settings::Reload();
  engine::Random::Seed(size);
  engine::Clock::Set(engine::LocalDateTime::FromCivil(2026, 12, 23, 10, 0, 0));

  {
    engine::Engine engine;
    RegisterScenes(engine, world.content);
    engine::HeadlessBackend backend;
    engine.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    // A minute of play in tenth-of-a-second frames: the rules see the same minute as at
    // 60 Hz, in a sixth of the frames.
    for (int frame = 0; frame < 600; ++frame) {
      backend.BeginFrame(engine);
      engine.Step(0.1f);
      backend.EndFrame(engine);
    }
    engine.SendApplicationQuit();
  }

  const std::optional<PlayerData> again = SaveSystem::LoadPlayerData();
  Require(again.has_value());
  Require(again->numCats == decoded.data->numCats);
  Require(again->names == decoded.data->names);
  Require(again->catTypes == decoded.data->catTypes);
  Require(again->numCatsRehomed == decoded.data->numCatsRehomed);
  Require(again->rehomedCatNames == decoded.data->rehomedCatNames);
  Require(again->availableUniqueCats == decoded.data->availableUniqueCats);
  return 0;
}
