/*
 * Plays the whole game headless, on input generated from a seed or on a given script, and checks
 * the game's state after each frame. Both ways in go through Play, which sets up a fresh data
 * folder and the process-wide state, then puts a CheckedPlay between the engine and the replay
 * player. For each coming frame the generator's events are appended to the script that the player
 * reads and written to the stream file, so one script object is shared and grows during the run. A
 * run that ends without failure has its save loaded by a second engine and compared. Data path,
 * clock and audio device belong to the process, so runs in one process must follow each other and
 * not overlap.
 */
#include "app/RandomPlay.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/GameStateProbe.h"
#include "app/RandomInput.h"
#include "content/ContentFolder.h"
#include "content/GameContent.h"
#include "core/Cat.h"
#include "core/GameManager.h"
#include "core/SaveSystem.h"
#include "core/SceneBuildData.h"
#include "platform/Application.h"
#include "platform/Backend.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/QualitySettings.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/replay/ReplayBackend.h"

namespace {

using engine::ReplayScript;

// A fresh folder for the run's save and settings, removed with this object.
class RunFolder {
 public:
  RunFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "catfoster-random-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` holds the real name afterwards. When it
    // fails, path_ stays empty, which Play reports and the destructor skips.
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~RunFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the same folder a second time, possibly while the other object still uses
  // it.
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The script written out as it grows, each frame's lines with one write, so that what was
// played is on disk whatever happens to the process next.
class ScriptStream {
 public:
  explicit ScriptStream(const std::string& path) {
    // A stream left at this path by an earlier run is emptied. With an empty path or a failed
    // open, fd_ stays negative and Write does nothing, so the run goes on without a stream.
    if (!path.empty()) fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  }
  ~ScriptStream() {
    if (fd_ >= 0) ::close(fd_);
  }
  ScriptStream(const ScriptStream&) = delete;
  ScriptStream& operator=(const ScriptStream&) = delete;
  void Write(const std::string& text) {
    // write may take only part of the text, so the loop goes on from what is done: if 60 of 100
    // bytes were taken, the next turn offers the other 40.
    for (std::size_t done = 0; fd_ >= 0 && done < text.size();) {
      const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }

 private:
  int fd_ = -1;
};

// Rules that hold over a stretch of frames: the cat the player chose is the one that goes
// to the minigame (nothing changes the selection while the screen fades), and a minigame
// shows that cat, drawn, once it has begun.
class JourneyWatch {
 public:
  // Must be called once per frame, since it counts frames by its own calls. The count moves on
  // even while there is no GameManager.
  std::optional<std::string> Check(engine::Engine& engine) {
    GameManager* gm = GameManager::Instance();
    const int scene = engine.ActiveSceneBuildIndex();
    if (scene != scene_) {
      // The frame in which a scene is first seen counts as its frame 1. Only a change of index
      // restarts the count.
      scene_ = scene;
      framesInScene_ = 0;
    }
    ++framesInScene_;
    if (!gm) return std::nullopt;
    if (gm->IsTransitioning() && scene == SceneBuildData::mainGameSceneBuildIndex) {
      // The first frame of a fade records the selection, and later frames of the same fade are
      // compared with it. Leaving the fade clears fading_, so the next one records its own choice.
      if (!fading_) chosen_ = gm->selectedCat;
      fading_ = true;
      if (gm->selectedCat != chosen_) return std::string("the selected cat changed while the screen faded to a minigame");
    } else {
      fading_ = false;
    }
    const bool minigame = scene == SceneBuildData::feedingSceneBuildIndex || scene == SceneBuildData::pettingSceneBuildIndex;
    // Equality rather than >= makes this check run once per visit, on its 30th frame. A visit that
    // ends sooner is not checked.
    if (minigame && framesInScene_ == kMinigameSettled) return MinigameCatShown(engine, scene);
    return std::nullopt;
  }

 private:
  static constexpr int kMinigameSettled = 30;  // frames after a minigame's scene loaded

  static std::optional<std::string> MinigameCatShown(engine::Engine& engine, int scene) {
    const std::string where = scene == SceneBuildData::feedingSceneBuildIndex ? "the feeding game" : "the petting game";
    bool any = false;
    for (Cat* cat : engine.FindObjectsOfType<Cat>()) {
      if (cat->gameObject().IsPersistent()) continue;  // the roster's own cats, parked
      any = true;
      const auto* sprite = cat->gameObject().GetComponent<engine::SpriteRenderer>();
      if (!sprite || !sprite->enabled()) return where + " shows its cat without drawing it";
    }
    if (!any) return where + " began without a cat";
    return std::nullopt;
  }

  int scene_ = -1;
  int framesInScene_ = 0;
  bool fading_ = false;
  engine::Ref<Cat> chosen_;
};

// Plays the script through a ReplayBackend, exactly as a replay does; with a generator, it
// first asks it for each coming frame and adds that to the script. After each frame it
// makes the checks and ends the run at the first failure.
class CheckedPlay : public engine::Backend {
 public:
  // Everything passed here is kept by reference or pointer and must outlive this object. A null
  // generator means that the script is played as it stands.
  CheckedPlay(engine::Engine& engine, engine::Backend& player, ReplayScript& script, RandomInput* generator,
              ScriptStream& stream, const RandomPlayOptions& options)
      : engine_(engine), player_(player), script_(script), generator_(generator), stream_(stream), options_(options) {}

  float NextDeltaTime() override {
    // frames_ counts finished frames, so the coming one is one higher: the first call asks for
    // frame 1, where the generator starts counting.
    const std::int64_t frame = frames_ + 1;
    if (options_.onFrame) options_.onFrame(frame, engine_.ActiveSceneBuildIndex());
    // This has to come before player_.NextDeltaTime() below, so that the frame's time and events
    // are already in the script when the player turns to that frame.
    if (generator_) {
      RandomInput::Frame next = generator_->Next(engine_, frame);
      std::string lines;
      // Only an unusual frame time is written down. A frame with the default time and no events
      // leaves no line at all.
      if (next.dt != ReplayScript::kDefaultDeltaTime) {
        script_.AppendDeltaTime(frame, next.dt);
        lines += ReplayScript::DeltaTimeLine(frame, next.dt);
      }
      for (engine::ReplayEvent& e : next.events) {
        // The line is made before the event is moved into the script, as the move may leave its
        // text empty.
        lines += ReplayScript::EventLine(e);
        script_.events.push_back(std::move(e));
      }
      if (!lines.empty()) stream_.Write(lines);
    }
    return player_.NextDeltaTime();
  }
  void BeginFrame(engine::Engine& engine) override { player_.BeginFrame(engine); }
  void EndFrame(engine::Engine& engine) override {
    player_.EndFrame(engine);
    ++frames_;
    // The clamp keeps the shift within the 32 bits, as a negative or larger shift is undefined:
    // scene 2 sets the value 4, while -1 would count as bit 0 and 40 as bit 31.
    scenesSeen_ |= 1u << std::clamp(engine.ActiveSceneBuildIndex(), 0, 31);
    // The first failure is kept: a later frame is still counted, but can't replace the message or
    // its frame.
    if (failure_) return;
    if (options_.checkGame) {
      // With a start save the stat ranges are left out. The journey check waits for a passed state
      // check, and extraCheck for both, so one frame yields one message.
      failure_ = CheckGameState(!script_.startSave);
      if (!failure_) failure_ = journey_.Check(engine);
    }
    if (!failure_ && options_.extraCheck) failure_ = options_.extraCheck(engine);
    if (failure_) failureFrame_ = frames_;
  }
  // A failed check shows up as a quit request, which is how it ends the run from inside the frame
  // loop.
  bool QuitRequested() const override { return failure_.has_value() || player_.QuitRequested(); }
  void RequestQuit() override { player_.RequestQuit(); }
  bool SaveScreenshot(const std::string& path) override { return player_.SaveScreenshot(path); }

  long long frames() const { return frames_; }
  unsigned scenesSeen() const { return scenesSeen_; }
  const std::optional<std::string>& failure() const { return failure_; }
  std::int64_t failureFrame() const { return failureFrame_; }

 private:
  engine::Engine& engine_;
  engine::Backend& player_;
  ReplayScript& script_;
  RandomInput* generator_;
  ScriptStream& stream_;
  const RandomPlayOptions& options_;
  long long frames_ = 0;
  unsigned scenesSeen_ = 0;
  JourneyWatch journey_;
  std::optional<std::string> failure_;
  std::int64_t failureFrame_ = 0;
};

// What a process starts from, for a run after another in the same process: the engine's
// own defaults, nothing read yet.
void StartAsAFreshProcess(const std::string& dataDir) {
  // The path comes first, so that Reload looks in the new folder and not in that of the run
  // before. The other calls clear state that outlives an Engine object.
  engine::Files::SetPersistentDataPath(dataDir);
  engine::Settings::Reload();
  engine::Display::SetDriver(nullptr);
  engine::QualitySettings::SetQualityLevelWithoutSaving(0);
  engine::AudioMixer::Main().Reset();
  engine::Application::ClearQuitRequest();
}

// The game as a save made now would hold it, undated; none before a game has begun.
std::optional<PlayerData> SavedGame() {
  // The default date stands in for the time of saving, so that two games can be compared with ==
  // although they are read at different moments.
  GameManager* gm = GameManager::Instance();
  return gm ? gm->CurrentPlayerData(engine::LocalDateTime{}) : std::nullopt;
}

// Starts the app again on the save the run left and compares the game it rebuilds.
std::optional<std::string> CheckReload(const std::shared_ptr<const GameContent>& content, const PlayerData& before) {
  engine::Engine engine;
  engine::HeadlessBackend backend;
  // A quit request left from the run would otherwise still stand when this second engine starts.
  engine::Application::ClearQuitRequest();
  RegisterScenes(engine, content);
  // Goes straight to the room, whichever scene the run started in.
  engine.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
  backend.RunFrames(engine, 1);
  // Read before the quit is sent, while the engine and its GameManager are still running.
  const std::optional<PlayerData> after = SavedGame();
  engine.SendApplicationQuit();
  if (!after) return "the saved game did not load again";
  // This comparison alone decides. The calls to `field` below only name what differs: changed
  // numCats and names give "numCats, names".
  if (*after == before) return std::nullopt;
  std::string differs;
  auto field = [&](const char* name, bool same) {
    if (!same) differs += std::string(differs.empty() ? "" : ", ") + name;
  };
  field("numCats", after->numCats == before.numCats);
  field("names", after->names == before.names);
  field("catTypes", after->catTypes == before.catTypes);
  field("traits", after->firstTraits == before.firstTraits && after->secondTraits == before.secondTraits);
  field("relationshipValues", after->relationshipValues == before.relationshipValues);
  field("fullnessValues", after->fullnessValues == before.fullnessValues);
  field("entertainmentValues", after->entertainmentValues == before.entertainmentValues);
  field("activeStates", after->activeStates == before.activeStates);
  field("counters", after->numNormalCatsFound == before.numNormalCatsFound &&
                        after->numSpecialCatsFound == before.numSpecialCatsFound &&
                        after->numCatsRehomed == before.numCatsRehomed);
  field("rehomings", after->rehomedCatNames == before.rehomedCatNames && after->ownerNames == before.ownerNames);
  field("availableUniqueCats", after->availableUniqueCats == before.availableUniqueCats);
  return "the game loaded from its save differs from the game that saved it (" + differs + ")";
}

// `script` is both input and result: a generator adds to it, and its endFrame is set from what was
// played. Without a generator the run's length comes from script.endFrame instead of
// options.frames.
RandomPlayResult Play(ReplayScript& script, RandomInput* generator, const RandomPlayOptions& options) {
  RandomPlayResult result;
  const std::optional<std::string> contentDir = ContentFolder::Find(options.contentDir);
  RunFolder folder;
  // Tested before any process-wide state is touched, so a run that can't start leaves that state
  // as it was.
  if (!contentDir || folder.path().empty()) {
    result.failure = !contentDir ? "no game content found" : "no temporary data folder";
    return result;
  }
  StartAsAFreshProcess(folder.path());
  auto writeStart = [](const std::string& path, const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (bytes) engine::Files::WriteAtomically(path, *bytes, nullptr);
  };
  // Both paths are asked for only after the data folder is set. Absent bytes write nothing, so
  // such a run finds no file and starts from nothing.
  writeStart(SaveSystem::GetPath(), script.startSave);
  writeStart(engine::Settings::FilePath(), script.startSettings);
  // Needed a second time: the Reload in StartAsAFreshProcess ran before the start settings were
  // written.
  engine::Settings::Reload();

  ScriptStream stream(options.streamFile);
  if (generator) {
    // Write gives a finished script, so its end line is cut off to let the frames' lines follow.
    // rfind takes the last "end ", as the same letters may occur earlier. FinishStreamedScript
    // puts an end line back.
    std::string header = script.Write();
    header.erase(header.rfind("end "));
    stream.Write(header);
  }

  // The same steps, in the same order, as a replay's run (see RunCatfoster).
  engine::Random::Seed(script.seed);
  // These outlive the block below, because the reload needs them after the run's engine is gone.
  engine::LocalDateTime lastClock;
  std::optional<PlayerData> before;
  std::shared_ptr<const GameContent> content;
  {
    engine::Engine engine;
    content = GameContent::Load(*contentDir);
    RegisterScenes(engine, content);
    engine::Audio::SetDevice(std::make_unique<engine::RecordingAudioDevice>());
    engine::HeadlessBackend headless;
    GameStateProbe probe;
    // The player and CheckedPlay get the same script object, which is how appended events reach
    // the player. Locals are destroyed in reverse order, so `play` goes before what it refers to.
    engine::ReplayBackend player(headless, script, probe);
    CheckedPlay play(engine, player, script, generator, stream, options);
    engine::Display::RestoreSaved();
    engine.LoadSceneNow(script.scene);
    engine::RunGame(engine, play, {-1, generator ? options.frames : script.endFrame});
    result.frames = play.frames();
    result.scenesSeen = play.scenesSeen();
    result.failure = play.failure();
    result.failureFrame = play.failureFrame();
    result.endDigest = probe.Digest();
    // Taken while the run's engine still exists. It stays empty when no game had begun, and then
    // there is no reload to compare.
    if (!result.failure) before = SavedGame();
    lastClock = engine::Clock::Now();
  }
  // A run that failed in frame 412 ends its script at 412, so a replay stops where the failure
  // showed.
  script.endFrame = result.failure ? result.failureFrame : result.frames;
  if (!result.failure && before && options.checkGame) {
    engine::Clock::Set(lastClock);  // the app starts again at once: no time away
    result.failure = CheckReload(content, *before);
    if (result.failure) result.failureFrame = result.frames;
    engine::Clock::UseSystemClock();
  }
  // Dropped only after the reload, so that the second engine has the recording device too.
  engine::Audio::SetDevice(nullptr);
  result.script = script;
  return result;
}

}  // namespace

ReplayScript RandomPlayHeader(std::uint64_t seed, const std::vector<std::vector<std::uint8_t>>& startSaves) {
  // The constant gives these draws another starting state than a Dice made from the seed itself.
  // Each draw moves the state on, so a draw added in between changes what later ones give for a
  // seed.
  Dice dice(seed ^ 0x9a11e5c0ffee0001ull);
  ReplayScript script;
  script.seed = seed;
  // Mostly from the menu, as the app starts; otherwise straight into the room.
  script.scene = dice.Chance(0.6) ? SceneBuildData::mainMenuSceneBuildIndex : SceneBuildData::mainGameSceneBuildIndex;
  // Below leaves out its upper end: days run from 1 to 31, hours from 0 to 23, minutes and seconds
  // from 0 to 59.
  script.clock = engine::LocalDateTime::FromCivil(2026, 12, dice.Below(1, 32), dice.Below(0, 24), dice.Below(0, 60),
                                                  dice.Below(0, 60));
  // Drawn last, so that having start saves or not leaves a seed's scene and clock alone. The empty
  // test also guards Pick, which needs at least one item.
  if (!startSaves.empty() && dice.Chance(0.3)) script.startSave = dice.Pick(startSaves);
  return script;
}

// `streamed` must still lack its end line. If the text doesn't parse, it is kept untidied, with
// the end line and the note added.
std::string FinishStreamedScript(const std::string& streamed, std::int64_t endFrame, const std::string& note) {
  std::string text = streamed + "end " + std::to_string(endFrame) + "\n";
  if (engine::ReplayScript::ParseResult parsed = engine::ReplayScript::Parse(text); parsed.script) {
    // The stream gives each frame's time on a line of its own; runs of equal times become one.
    ReplayScript tidy = std::move(*parsed.script);
    // The runs are taken out and appended again frame by frame, which lets AppendDeltaTime join
    // neighbours: lines for frames 5, 6 and 7 with one time become a single run from 5 to 7.
    std::vector<engine::DeltaTimeRun> runs = std::move(tidy.deltaTimes);
    tidy.deltaTimes.clear();
    for (const engine::DeltaTimeRun& run : runs)
      for (std::int64_t frame = run.first; frame <= run.last; ++frame) tidy.AppendDeltaTime(frame, run.dt);
    text = tidy.Write();
  }
  std::string comment = note;
  // A line break in the note would put its remainder on a line of its own, outside the comment.
  std::replace(comment.begin(), comment.end(), '\n', ' ');
  text.insert(text.find('\n') + 1, "# " + comment + "\n");
  return text;
}

// One seed feeds both the header and the generator, so seed and start saves together settle what
// the run begins with.
RandomPlayResult PlayRandomly(const RandomPlayOptions& options) {
  ReplayScript script = RandomPlayHeader(options.seed, options.startSaves);
  RandomInput generator(options.seed);
  return Play(script, &generator, options);
}

RandomPlayResult ReplayWithChecks(const ReplayScript& script, const std::string& contentDir, const PlayCheck& extraCheck) {
  // Play writes the end frame into its script, so it gets a copy. The options keep checkGame on
  // and name no stream file.
  ReplayScript copy = script;
  RandomPlayOptions options;
  options.contentDir = contentDir;
  options.extraCheck = extraCheck;
  return Play(copy, nullptr, options);
}

// The order matters: roster entries are found non-null before they are used, and roaming cats are
// found in the roster before their positions are read. Without a GameManager there is nothing to
// check.
std::optional<std::string> CheckGameState(bool statsInRange) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return std::nullopt;
  // The list and the separate counter must each respect the limit, and the message gives the
  // larger: 5 listed, 7 counted and a limit of 6 reads "7 cats roam, more than the 6".
  const int roaming = static_cast<int>(gm->activeCats.size());
  if (roaming > gm->maxActiveCats || gm->currentActiveCats > gm->maxActiveCats)
    return std::to_string(std::max(roaming, gm->currentActiveCats)) + " cats roam, more than the " +
           std::to_string(gm->maxActiveCats) + " the room allows";
  for (std::size_t i = 0; i < gm->cats.size(); ++i) {
    if (!gm->cats[i]) return "the roster holds a destroyed cat (entry " + std::to_string(i) + ")";
    // The count includes the entry itself, so 1 is normal and 2 means a duplicate.
    if (std::count(gm->cats.begin(), gm->cats.end(), gm->cats[i]) > 1)
      return "the roster holds the same cat twice (entry " + std::to_string(i) + ")";
    const Cat* cat = gm->cats[i]->GetComponent<Cat>();
    if (!cat || !statsInRange) continue;
    // Both ends are allowed: with a maximum of 100, 0 and 100 pass while -1 and 101 fail.
    auto inRange = [](int v, float max) { return v >= 0 && static_cast<float>(v) <= max; };
    if (!inRange(cat->Fullness(), cat->MaxFullness()) || !inRange(cat->Relationship(), cat->MaxRelationship()) ||
        !inRange(cat->Entertainment(), cat->MaxEntertainment()))
      return "cat " + std::to_string(i) + " has a stat out of its range (fullness " + std::to_string(cat->Fullness()) +
             ", relationship " + std::to_string(cat->Relationship()) + ", entertainment " +
             std::to_string(cat->Entertainment()) + ")";
  }
  for (const engine::Ref<engine::GameObject>& roamer : gm->activeCats)
    if (!roamer || std::find(gm->cats.begin(), gm->cats.end(), roamer) == gm->cats.end())
      return "a roaming cat is not in the roster";
  if (Cat* selected = gm->selectedCat.get())
    if (std::find(gm->cats.begin(), gm->cats.end(), engine::Ref<engine::GameObject>(selected->gameObject())) ==
        gm->cats.end())
      return "the selected cat is not in the roster";
  // Settled in the room: no minigame on, and every roaming cat back from its parking place.
  if (engine::Engine::Current().ActiveSceneBuildIndex() == SceneBuildData::mainGameSceneBuildIndex &&
      !gm->IsTransitioning() && !gm->IsBlackingOut()) {
    if (gm->IsMinigameActive()) return "the room shows while a minigame is on";
    for (std::size_t i = 0; i < gm->activeCats.size(); ++i) {
      // Compared exactly, and without z: a cat even slightly off the parking place passes.
      const engine::Vector3 p = gm->activeCats[i]->transform().position();
      if (p.x == gm->hidePos.x && p.y == gm->hidePos.y)
        return "roaming cat " + std::to_string(i) + " stands at the parking place in the room";
    }
  }
  return std::nullopt;
}
