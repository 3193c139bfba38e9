// Recording a run (on the headless backend with scripted input, and on the SDL backend with
// events pushed through SDL's own queue) and replaying it headless to the same state.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "app/GameStateProbe.h"
#include "app/ReplayRunner.h"
#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/SaveSystem.h"
#include "core/SceneBuildData.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/replay/Base64.h"
#include "platform/replay/RecordingBackend.h"
#include "platform/replay/ReplayScript.h"
#include "tests/support/TempDir.h"

using engine::ReplayScript;

namespace {

// What one replay gave: its exit code, and the text it wrote to each of the two streams. The -1
// stands until RunReplayFile has returned.
struct ReplayRun {
  int exitCode = -1;
  std::string out, err;
};

// The tests share one path: Record plays a game and returns its script, a test checks or alters
// that script's text, and Replay writes it to a file and runs it. Tests of `expect` lines write
// the script by hand and use Replay alone.
class RecordReplayTest : public ::testing::Test {
 protected:
  // A function-local static loads the content once, on first use, and the tests in this binary
  // share it read-only.
  static const std::shared_ptr<const GameContent>& Content() {
    static std::shared_ptr<const GameContent> content = GameContent::Load(ContentDir());
    return content;
  }

  TempDir dir;

  // Plays the main scene of a new game on `inner` for `frames` frames with a recorder, as
  // the app's loop does; `beforeFrame` runs before each frame reads its input.
  ReplayScript Record(engine::Backend& inner, long long frames,
                      const std::function<void(long long, engine::Engine&)>& beforeFrame = {}) {
    // The data path, settings, audio device and random source belong to the process, not to
    // `world`, so they are set before the world is built. Otherwise a recording could start from
    // what an earlier one left behind.
    engine::Files::CreateDirectories(dir.File("played"));
    engine::Files::SetPersistentDataPath(dir.File("played"));
    engine::Settings::Reload();
    engine::Audio::SetDevice(nullptr);
    ReplayScript header;
    header.seed = 77;
    header.scene = SceneBuildData::mainGameSceneBuildIndex;
    header.clock = engine::LocalDateTime::FromCivil(2026, 12, 23, 9, 0, 0);
    // Seeded from the header itself, so the seed written in the script is the one this run was
    // played with. It comes before the scene loads, so that any draw made while loading already
    // follows the seed.
    engine::Random::Seed(header.seed);
    engine::Engine world;
    RegisterScenes(world, Content());
    GameStateProbe probe;
    engine::RecordingBackend recorder(inner, header, probe);
    world.LoadSceneNow(header.scene);
    // Frames count from 1, as in the script: input given at f == 20 is expected on a `frame 20`
    // line.
    for (long long f = 1; f <= frames && !recorder.QuitRequested(); ++f) {
      // Has to come before the recorder takes the frame's time and input, or what the test sends
      // would be recorded one frame late.
      if (beforeFrame) beforeFrame(f, world);
      const float dt = recorder.NextDeltaTime();
      recorder.BeginFrame(world);
      // A quit can arrive with the input just read; that frame is then not stepped.
      if (recorder.QuitRequested()) break;
      world.Step(dt);
      recorder.EndFrame(world);
    }
    world.SendApplicationQuit();
    return recorder.Finish();
  }

  ReplayRun Replay(const std::string& text) {
    const std::string file = dir.File("run.replay");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before RunReplayFile opens it.
    std::ofstream(file) << text;
    std::ostringstream out, err;
    ReplayRun r;
    ReplayFileOptions options;
    options.file = file;
    r.exitCode = RunReplayFile(options, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
  }

  // Where the first cat of the roster stands, in screen pixels (origin bottom-left).
  static engine::Vector2 FirstCatOnScreen() {
    // Needs a loaded main scene: before that there is no roster to read. `at(0)` throws on an
    // empty roster instead of reading past it.
    engine::Vector3 p = GameManager::Instance()->cats.at(0)->transform().position();
    return engine::Camera::main()->WorldToScreenPoint(p).xy();
  }
};

// Matches anywhere in the text, so a test can give just the start of a line and leave off a
// position or digest it cannot know beforehand.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Sends one input of each kind at its own frame, looks for the lines they should leave in the
// script, then replays that script to the same end.
TEST_F(RecordReplayTest, HeadlessInputOfEveryKindIsRecordedAndReplaysToTheSameState) {
  engine::HeadlessBackend headless;
  auto text = Record(headless, 400, [&](long long f, engine::Engine&) {
    switch (f) {
      // A tap spans two frames: the press is expected at frame 10 and the release at 11. The key
      // at 20, the touch at 50 and the pad button at 90 follow the same pattern.
      case 10: headless.TapScreen(FirstCatOnScreen()); break;
      case 20: headless.PressKey("escape"); break;
      case 30: headless.TypeText("miso #1"); break;
      case 40: headless.DragScreen({100, 100}, {400, 300}, 5); break;
      case 50: headless.TapTouch({640, 360}, 0); break;
      // A delay of 0 puts the scroll into this same frame, which is why the script must say `frame
      // 60 wheel -2`.
      case 60: headless.At(0, [](engine::Engine& e) { e.input().AddScroll({0, -2}); }); break;
      case 70: headless.SendPause(true); break;
      case 71: headless.SendPause(false); break;
      case 80: headless.SendFocus(false); break;
      case 81: headless.SendFocus(true); break;
      case 90: headless.PressPadButton("start"); break;
      case 100: headless.MovePadAxis("lefty", -0.8f); break;
      case 101: headless.MovePadAxis("lefty", 0); break;
      case 110: headless.PressPadButton("a"); break;
      default: break;
    }
  }).Write();
  // The typed `#` is expected as `%23`, since a bare `#` begins a note in a script. The lines are
  // searched for one by one, so their order here does not matter.
  for (const char* line : {"frame 90 pad-down start", "frame 91 pad-up start", "frame 100 pad-axis lefty -0.8",
                           "frame 101 pad-axis lefty 0", "frame 110 pad-down a", "frame 10 mouse-down", "frame 11 mouse-up", "frame 20 key-down escape", "frame 21 key-up escape",
                           "frame 30 text miso %231", "mouse-path", "frame 50 touch-begin 0 640 360",
                           "frame 51 touch-end 0 640 360", "frame 60 wheel -2", "frame 70 pause 1", "frame 71 pause 0",
                           "frame 80 focus 0", "frame 81 focus 1", "frame 60 check ", "end 400 digest "})
    EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
  // A script carries `dt` lines just for frames of another length, so a steady run should have
  // none.
  EXPECT_FALSE(Has(text, " dt ")) << "headless frames run at exactly 1/60 s";

  ReplayRun r = Replay(text);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "replay matches (400 frames)\n") << r.err;
}

// The same script is replayed twice, first as recorded and then with longer frames, so that the
// difference in the second can only come from the frame times.
TEST_F(RecordReplayTest, ARecordingWhoseFrameTimesWereChangedDivergesAtTheFirstCheckThatDiffers) {
  engine::HeadlessBackend headless;
  // Input every second, so that the recording holds a digest every 60 frames.
  ReplayScript s = Record(headless, 3000, [&](long long f, engine::Engine&) {
    // Presses at frames 1, 61, 121 and so on, 50 in all over the 3000 frames.
    if (f % 60 == 1) headless.PressKey("a");
  });
  // The change below reaches up to frame 3000, so the recording must not have ended early.
  ASSERT_EQ(s.endFrame, 3000);
  ReplayRun same = Replay(s.Write());
  EXPECT_EQ(same.out, "replay matches (3000 frames)\n") << same.err;

  // Time runs ten times faster from frame 1200 on: the cat grows hungry sooner.
  s.deltaTimes.push_back({1200, 3000, 1.0f / 6.0f});
  ReplayRun faster = Replay(s.Write());
  // Exit code 3 means that the replay ran and the state differed; 0 is a match, and 2 a script
  // that was refused before running.
  EXPECT_EQ(faster.exitCode, 3) << faster.out << faster.err;
  // `rfind` with position 0 tests for a prefix. The frame number is left open, because it depends
  // on when the state first shows the change.
  EXPECT_EQ(faster.out.rfind("replay diverged: the state differs from the recording at frame ", 0), 0u) << faster.out;
  EXPECT_TRUE(Has(faster.out, "(it last matched at frame ")) << faster.out;
}

// Events are pushed into SDL's queue in SDL's own terms (y from the top, fingers in fractions of
// the window), and the script must hold them in the game's: pixels counted from the bottom left.
// The replay then runs without SDL's input.
TEST_F(RecordReplayTest, AnSdlRecordingWithEventsThroughSdlsQueueReplaysHeadlessToTheSameDigest) {
  engine::SdlBackend sdl;
  std::string error;
  if (!sdl.Init(engine::SdlBackendOptions{}, &error)) GTEST_SKIP() << "no video here: " << error;
  // SDL copies the event into its queue, so a local one may be passed. A failed ASSERT leaves only
  // this lambda; the test is marked failed and plays on.
  auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
  // SDL_Event is a union, so the position has to go into the member that belongs to the type:
  // `motion` for moves, `button` for presses and releases.
  auto mouse = [&](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    push(e);
  };
  auto key = [&](Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    push(e);
  };
  // Positions are fractions of the window: (0.5, 0.25) is 640 across and 180 down of 1280x720,
  // recorded as 640 540. Finger 5 is expected as touch 0, so SDL's own id does not reach the
  // script.
  auto finger = [&](Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 5;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  };
  auto window = [&](Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    push(e);
  };
  // Kept outside the lambda because the expected mouse-down line is built from them after the run.
  int catX = 0, catY = 0;
  ReplayScript s = Record(sdl, 150, [&](long long f, engine::Engine&) {
    // By now the first frame has been stepped. The place is taken once, so press and release hit
    // the same pixel even if the cat walks on.
    if (f == 2) {
      engine::Vector2 cat = FirstCatOnScreen();
      catX = static_cast<int>(cat.x);
      catY = 720 - static_cast<int>(cat.y);  // SDL counts from the top
    }
    switch (f) {
      case 5: mouse(SDL_MOUSEMOTION, 300, 200); break;
      case 10: mouse(SDL_MOUSEBUTTONDOWN, catX, catY); break;
      case 12: mouse(SDL_MOUSEBUTTONUP, catX, catY); break;
      case 20: key(SDL_KEYDOWN, SDLK_ESCAPE); break;
      case 21: key(SDL_KEYUP, SDLK_ESCAPE); break;
      case 30: finger(SDL_FINGERDOWN, 0.5f, 0.25f); break;
      case 33: finger(SDL_FINGERMOTION, 0.55f, 0.25f); break;
      case 36: finger(SDL_FINGERUP, 0.55f, 0.25f); break;
      case 40: {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = 3;
        push(e);
        break;
      }
      case 50: window(SDL_WINDOWEVENT_FOCUS_LOST); break;
      case 52: window(SDL_WINDOWEVENT_FOCUS_GAINED); break;
      default: break;
    }
  });
  const std::string text = s.Write();
  // The y values are flipped back: the move to 200 from the top reads 520. The finger's 0.55
  // across becomes 704.
  for (const std::string& line : {std::string("frame 5 mouse-move 300 520"),
                                 "frame 10 mouse-down " + std::to_string(catX) + " " + std::to_string(720 - catY),
                                 std::string("frame 20 key-down escape"), std::string("frame 30 touch-begin 0 640 540"),
                                 std::string("frame 33 touch-move 0 704 540"), std::string("frame 36 touch-end 0 704 540"),
                                 std::string("frame 40 wheel 3"), std::string("frame 50 focus 0"),
                                 std::string("frame 52 focus 1")})
    EXPECT_TRUE(Has(text, line)) << line << "\n" << text;

  ReplayRun r = Replay(text);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err << text;
  EXPECT_EQ(r.out, "replay matches (150 frames)\n") << r.err;
}

// Starts from a save with one roaming and one stored cat, so the stored one has had no earlier
// frames in which it could have been shown.
TEST_F(RecordReplayTest, ACatInStorageIsNotShownWhetherOrNotItEverRoamed) {
  // Loaf roams; the sky cat waits in storage and has never roamed in this run.
  const PlayerData save(2, {"Loaf", "Sky"}, {7, 9}, {17, 1}, {14, 2}, {0, 0}, {100, 100}, {100, 100}, {true, false}, 0,
                        2, 0, {}, {}, {}, {}, {5, 6, 8, 10}, engine::LocalDateTime::FromCivil(2026, 12, 23, 9, 0, 0));
  // The save is binary; Base64 makes it one word that fits on the `start-save` line. The clock
  // equals the save's own date, so no time has passed since it was written.
  const std::string head = "catfoster-replay 1\nseed 5\nscene 1\nclock 2026-12-23T09:00:00\nstart-save " +
                           engine::Base64::Encode(SaveSystem::EncodePlayerData(save)) + "\n";
  // Checking loafCat as well shows that the cats were in the scene, so skyCat's 0 does not pass
  // merely because nothing had been built.
  ReplayRun stored = Replay(head + "frame 2 expect-shown skyCat 0\nframe 2 expect-shown loafCat 1\nend 2\n");
  EXPECT_EQ(stored.exitCode, 0) << stored.out << stored.err;
  EXPECT_EQ(stored.out, "replay matches (2 frames)\n");
}

// A passing script comes first; each later one adds a single line to it, so the outcome can be
// laid to that line.
TEST_F(RecordReplayTest, ExpectLinesCheckTheStateByTheSaveFieldsAndAFailedOneNamesItsLine) {
  const std::string head =
      "catfoster-replay 1\nseed 5\nscene 1\nclock 2026-12-23T09:00:00\n"
      "frame 1 expect numCats 1\n"
      "frame 1 expect names[0] Loaf\n"
      "frame 1 expect activeStates[0] true\n"
      "frame 1 expect scene 1\n"
      "frame 1 expect availableUniqueCats [5,6,8,9,10]\n"
      "frame 2 expect-shown Main Camera 1\n"
      "frame 2 expect-shown PopUp 0\n";
  ReplayRun ok = Replay(head + "end 2\n");
  EXPECT_EQ(ok.exitCode, 0) << ok.out << ok.err;
  EXPECT_EQ(ok.out, "replay matches (2 frames)\n");

  ReplayRun wrong = Replay(head + "frame 2 expect numCats 2\nend 2\n");
  EXPECT_EQ(wrong.exitCode, 3);
  EXPECT_EQ(wrong.out, "replay diverged: frame 2: numCats is 1, expected 2 (line 12)\n");

  // The field exists but the index is past its end. That shows only in the running game's state,
  // so it counts as a divergence (3) and not as a bad script (2).
  ReplayRun missing = Replay(head + "frame 2 expect names[4] Miso\nend 2\n");
  EXPECT_EQ(missing.exitCode, 3);
  EXPECT_TRUE(Has(missing.out, "names[4] does not exist (names has 1 entries)")) << missing.out;

  ReplayRun hidden = Replay(head + "frame 2 expect-shown Main Camera 0\nend 2\n");
  EXPECT_EQ(hidden.exitCode, 3);
  EXPECT_TRUE(Has(hidden.out, "\"Main Camera\" is shown, expected not shown")) << hidden.out;

  ReplayRun unknown = Replay(head + "frame 2 expect numDogs 2\nend 2\n");
  EXPECT_EQ(unknown.exitCode, 2) << "a field the save does not have is a bad line, and nothing runs";
  EXPECT_TRUE(unknown.out.empty());
  EXPECT_TRUE(Has(unknown.err, "run.replay:12: \"numDogs\" is not a field")) << unknown.err;
}

}  // namespace
