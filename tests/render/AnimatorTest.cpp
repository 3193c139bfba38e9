// Animation controllers: parameters, transitions in priority order, clips, and Play.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Clips whose frames are distinct solid sprites, so the frame shown tells the state.
struct Clips {
  std::map<std::string, AnimationClip> byName;
  // Each frame is a new sprite, and the clip is both returned for a controller and kept under its
  // name for Owner. Making a name again replaces its entry, so Owner then knows only the newer
  // sprites.
  AnimationClip Make(const std::string& name, int frames, float fps, bool loop) {
    AnimationClip c;
    for (int i = 0; i < frames; ++i) c.frames.push_back(Sprite::Solid(1 + i, 1));
    c.fps = fps;
    c.loop = loop;
    byName[name] = c;
    return c;
  }
  // Which state and frame a sprite belongs to.
  std::string Owner(const SpriteRef& s) const {
    // Make gives frame i of every clip the same arguments, so telling "walk#0" from "idle#0" rests
    // on two such sprites comparing unequal. A sprite found in no current clip gives "?", which
    // fails the caller's comparison.
    for (const auto& [name, clip] : byName)
      for (std::size_t i = 0; i < clip.frames.size(); ++i)
        if (clip.frames[i] == s) return name + "#" + std::to_string(i);
    return "?";
  }
};

// Strongest first: when several parameters are true, the earliest rule wins, so moving a row
// changes which state the cat shows. "idle" has no row, because it is the state for when none is
// true.
const std::vector<PrecedenceRule> kCatRules = {
    {"Win", "win"},         {"Lose", "lose"},         {"IsAngry", "angry"},
    {"IsHappy", "happy"},   {"IsSelected", "selected"}, {"IsLoafing", "loaf"},
    {"IsPose2", "pose2"},   {"IsPose1", "pose1"},     {"IsMoving", "walk"},
};

struct AnimatorTest : ::testing::Test {
  Engine engine;
  HeadlessBackend backend;
  Clips clips;

  // The engine owns the object and its components, so the returned reference must not be used once
  // the object is destroyed.
  Animator& MakeAnimated(AnimatorControllerRef controller) {
    GameObject& go = engine.CreateGameObject("cat");
    go.AddComponent<SpriteRenderer>();
    auto& a = go.AddComponent<Animator>();
    a.controller = std::move(controller);
    return a;
  }
  // Makes a clip for each rule and one for idle, since the builder throws when a rule's clip is
  // missing. Two frames at 4 fps last 15 engine frames each at 60 Hz, so the loop comes round
  // after 30.
  AnimatorControllerRef CatController() {
    for (const char* s : {"idle", "walk", "pose1", "pose2", "loaf", "selected", "angry", "happy", "win", "lose"})
      clips.Make(s, 2, 4, true);
    return std::make_shared<AnimatorController>(BuildPrecedenceController(clips.byName, kCatRules, "idle"));
  }
  // Looks the renderer up on each call, so it also reads one added later. The object must have a
  // renderer, as the result is not checked for null.
  static SpriteRef Shown(Animator& a) { return a.gameObject().GetComponent<SpriteRenderer>()->sprite; }
};

}  // namespace

TEST_F(AnimatorTest, CatStateFollowsTheStrongestTrueParameter) {
  struct Case {
    std::set<std::string> on;
    std::string state;
  };
  const std::vector<Case> cases = {
      {{}, "idle"},
      {{"IsMoving"}, "walk"},
      {{"IsPose1"}, "pose1"},
      {{"IsMoving", "IsPose1"}, "pose1"},
      {{"IsPose1", "IsPose2"}, "pose2"},
      {{"IsPose2", "IsLoafing"}, "loaf"},
      {{"IsMoving", "IsSelected"}, "selected"},
      {{"IsSelected", "IsHappy"}, "happy"},
      {{"IsHappy", "IsAngry"}, "angry"},
      {{"IsAngry", "Lose", "IsSelected"}, "lose"},
      {{"Lose", "Win", "IsAngry", "IsHappy"}, "win"},
      {{"Win", "IsMoving", "IsPose1", "IsPose2", "IsLoafing", "IsSelected", "IsAngry", "IsHappy", "Lose"}, "win"},
  };
  // One Animator goes through all the cases, so each starts from the state the last one left. The
  // transitions therefore have to work from other states than idle too.
  Animator& a = MakeAnimated(CatController());
  for (const Case& c : cases) {
    // Parameters keep their values between frames, so the ones not listed are set to false to make
    // the combination exactly the case's.
    for (const PrecedenceRule& r : kCatRules) a.SetBool(r.parameter, c.on.count(r.parameter) != 0);
    backend.RunFrames(engine, 1);
    std::string label;
    for (const auto& p : c.on) label += p + " ";
    EXPECT_EQ(a.CurrentStateName(), c.state) << label;
    // Compares up to and including the "#", for example "walk#", so either frame of the right
    // state passes.
    EXPECT_EQ(clips.Owner(Shown(a)).substr(0, c.state.size() + 1), c.state + "#") << label;
  }
}

TEST_F(AnimatorTest, CatControllerDefinesAllNineParametersFalse) {
  Animator& a = MakeAnimated(CatController());
  // Reading an undefined parameter also gives false, but logs it. The empty log is what shows that
  // the parameters are defined, so the capture has to start before the reads.
  LogCapture log;
  for (const PrecedenceRule& r : kCatRules) EXPECT_FALSE(a.GetBool(r.parameter)) << r.parameter;
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(a.CurrentStateName(), "idle");
}

TEST_F(AnimatorTest, HeldStateKeepsPlayingInsteadOfRestarting) {
  Animator& a = MakeAnimated(CatController());  // 2 frames at 4 fps
  a.SetBool("IsMoving", true);
  backend.RunFrames(engine, 1);
  ASSERT_EQ(a.CurrentStateName(), "walk");
  backend.RunFrames(engine, 20);  // a third of a second in: the second frame
  EXPECT_EQ(clips.Owner(Shown(a)), "walk#1");
  // 20 frames are a third of a second of a half-second clip, about 0.67 of it. Entering walk again
  // on each frame while IsMoving stays true would hold this near 0.
  EXPECT_GT(a.normalizedTime(), 0.6f);
  a.SetBool("IsMoving", false);
  backend.RunFrames(engine, 1);
  EXPECT_EQ(a.CurrentStateName(), "idle");
  // Idle starts from its own first frame rather than carrying on at the second, where walk had got
  // to.
  EXPECT_EQ(clips.Owner(Shown(a)), "idle#0");
}

// The old state's frame step and the new one's are the same (both 0): the new state's
// picture shows all the same.
TEST_F(AnimatorTest, AStateEnteredShowsItsOwnFrameOnTheFrameItIsEntered) {
  struct Case {
    const char* how;
    void (*enterWalk)(Animator&);
    int framesToEnter;  // a transition is followed on the next frame, Play enters at once
  };
  const std::vector<Case> cases = {
      {"by a transition", [](Animator& a) { a.SetBool("IsMoving", true); }, 1},
      {"by Play", [](Animator& a) { a.Play("walk"); }, 0},
  };
  for (const Case& c : cases) {
    Animator& a = MakeAnimated(CatController());  // 2 frames at 4 fps
    backend.RunFrames(engine, 1);
    ASSERT_EQ(clips.Owner(Shown(a)), "idle#0") << c.how;
    c.enterWalk(a);
    // For Play this runs no frames, so the sprite checked next must have been written by Play
    // itself.
    backend.RunFrames(engine, c.framesToEnter);
    EXPECT_EQ(clips.Owner(Shown(a)), "walk#0") << c.how;
    // The next case makes the clips again under the same names, so this cat, whose sprites Owner
    // would no longer know, goes first.
    engine.Destroy(a.gameObject());
  }
}

// The frame has not changed since it was last written, but the renderer is another.
TEST_F(AnimatorTest, ARendererPutInPlaceOfTheOldOneShowsTheCurrentFrame) {
  Animator& a = MakeAnimated(CatController());  // 2 frames at 4 fps: the first lasts 15 frames
  backend.RunFrames(engine, 1);
  GameObject& go = a.gameObject();
  engine.Destroy(*go.GetComponent<SpriteRenderer>());
  backend.RunFrames(engine, 1);
  go.AddComponent<SpriteRenderer>();
  // Only three frames have run in all, well inside the first picture's 15. An Animator that wrote
  // the sprite only when its frame number changed would leave the new renderer without it.
  backend.RunFrames(engine, 1);
  EXPECT_EQ(clips.Owner(Shown(a)), "idle#0");
}

TEST_F(AnimatorTest, ClipsLoopOrHoldTheirLastFrame) {
  struct Case {
    bool loop;
    int frames60Hz;  // frames run after entering
    int shown;       // 3 frames at 10 fps
  };
  // At 10 fps each picture lasts 6 engine frames and the clip 18. Looping, 21 frames are 3 into
  // the second round, so picture 0, and 27 are 9 into it, so picture 1. Played once, anything past
  // 12 stays on picture 2. The looping counts fall mid-picture, so a frame of rounding does not
  // matter.
  const std::vector<Case> cases = {
      {true, 3, 0}, {true, 9, 1}, {true, 21, 0}, {true, 27, 1},
      {false, 9, 1}, {false, 15, 2}, {false, 27, 2}, {false, 300, 2},
  };
  for (const Case& c : cases) {
    Clips local;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("only", local.Make("only", 3, 10, c.loop));
    GameObject& go = engine.CreateGameObject("clip");
    go.AddComponent<SpriteRenderer>();
    auto& a = go.AddComponent<Animator>();
    a.controller = controller;
    backend.RunFrames(engine, c.frames60Hz);
    EXPECT_EQ(local.Owner(go.GetComponent<SpriteRenderer>()->sprite), "only#" + std::to_string(c.shown))
        << (c.loop ? "looping" : "once") << " after " << c.frames60Hz << " frames";
    engine.Destroy(go);
  }
}

TEST_F(AnimatorTest, PlayJumpsToANamedStateAndUnknownNamesAreLoggedOnce) {
  auto controller = std::make_shared<AnimatorController>();
  // The state added first is the one the Animator starts in, here bubble.
  for (const char* s : {"bubble", "chicken", "happy"}) controller->AddState(s, clips.Make(s, 2, 4, false));
  Animator& a = MakeAnimated(controller);
  backend.RunFrames(engine, 1);
  EXPECT_EQ(a.CurrentStateName(), "bubble");

  // Takes bubble, half a second long and not looping, to its end, so that Play is seen to reset
  // the time rather than keep it.
  backend.RunFrames(engine, 30);
  a.Play("chicken");
  EXPECT_EQ(a.CurrentStateName(), "chicken");
  EXPECT_EQ(clips.Owner(Shown(a)), "chicken#0") << "the first frame shows at once";
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0.0f);
  backend.RunFrames(engine, 10);
  EXPECT_EQ(a.CurrentStateName(), "chicken") << "no transition leads away";

  LogCapture log;
  a.Play("beef");
  a.Play("beef");
  // The two writes and the read below share a single log line for the name, as the count at the
  // end checks.
  a.SetBool("Nope", true);
  a.SetBool("Nope", false);
  EXPECT_FALSE(a.GetBool("Nope"));
  EXPECT_EQ(a.CurrentStateName(), "chicken");
  int beef = 0, nope = 0;
  for (const LogLine& l : log.Lines()) {
    // Adds 1 for each line holding the name in quotes.
    beef += l.text.find("\"beef\"") != std::string::npos;
    nope += l.text.find("\"Nope\"") != std::string::npos;
  }
  EXPECT_EQ(beef, 1);
  EXPECT_EQ(nope, 1);
}

TEST_F(AnimatorTest, TransitionsFromOneStateOnlyLeaveThatState) {
  auto controller = std::make_shared<AnimatorController>();
  for (const char* s : {"in", "out", "elsewhere"}) controller->AddState(s, clips.Make(s, 1, 4, true));
  controller->AddBool("show");
  controller->AddTransition("in", "out", {{"show", true}});
  controller->AddTransition("out", "in", {{"show", false}});
  Animator& a = MakeAnimated(controller);
  a.SetBool("show", true);
  backend.RunFrames(engine, 1);
  EXPECT_EQ(a.CurrentStateName(), "out");
  a.Play("elsewhere");
  a.SetBool("show", false);
  // "show" is now false, which is the condition for going from out to in. Several frames are run
  // to show that elsewhere is not left late either.
  backend.RunFrames(engine, 3);
  EXPECT_EQ(a.CurrentStateName(), "elsewhere") << "no transition leaves it";
  // The same false value now applies, because out is the state its transition starts from, and one
  // frame is enough to follow it.
  a.Play("out");
  backend.RunFrames(engine, 1);
  EXPECT_EQ(a.CurrentStateName(), "in");
}

TEST_F(AnimatorTest, CopyOfALiveObjectKeepsItsParametersAndDrawsItsOwnSprite) {
  Animator& original = MakeAnimated(CatController());
  original.SetBool("IsAngry", true);
  backend.RunFrames(engine, 1);
  GameObject& copy = engine.Instantiate(original.gameObject(), {0, 0, 0});
  auto* copied = copy.GetComponent<Animator>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->GetBool("IsAngry"));
  // Changing the copy in both directions shows that the values are its own: with shared parameters
  // the original would turn to win as well.
  copied->SetBool("IsAngry", false);
  copied->SetBool("Win", true);
  backend.RunFrames(engine, 1);
  EXPECT_EQ(copied->CurrentStateName(), "win");
  EXPECT_EQ(clips.Owner(copy.GetComponent<SpriteRenderer>()->sprite).substr(0, 4), "win#");
  EXPECT_EQ(original.CurrentStateName(), "angry");
  EXPECT_EQ(clips.Owner(Shown(original)).substr(0, 6), "angry#");
}

TEST(AnimatorController, PrecedenceBuilderNamesAMissingClip) {
  Clips clips;
  // Idle is made so that walk is the only clip missing.
  clips.Make("idle", 1, 4, true);
  try {
    BuildPrecedenceController(clips.byName, {{"IsMoving", "walk"}}, "idle");
    FAIL() << "no error";
  } catch (const AssetError& e) {
    // The message has to name the clip: the parameter "IsMoving" does not contain "walk", so
    // naming that alone would fail.
    EXPECT_NE(std::string(e.what()).find("walk"), std::string::npos);
  }
}
