// The roaming cat's behaviour state machine, frame by frame on the headless clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Cat.h"
#include "core/GameManager.h"
#include "core/CatAI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// SetUp registers each of these on the controller, so a parameter that a test sets or reads has to
// be listed here.
const char* const kParameters[] = {"IsMoving", "IsPose1",  "IsPose2", "IsLoafing", "IsSelected",
                                   "IsAngry",  "IsHappy", "Win",     "Lose"};

// Builds one cat by hand, with no scene or content files, so tests can set the state machine's
// fields directly and step it a frame at a time.
class CatAITest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::HeadlessBackend backend;
  std::shared_ptr<SpawnArea> area = std::make_shared<SpawnArea>();
  Cat* cat = nullptr;
  CatAI* ai = nullptr;
  engine::Animator* animator = nullptr;
  engine::SpriteRenderer* sprite = nullptr;

  void SetUp() override {
    // A fixed seed makes the draws that a test does not script the same on each run.
    engine::Random::Seed(5);
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip still;
    still.frames = {engine::Sprite::Solid(8, 8)};
    controller->AddState("idle", still);
    for (const char* p : kParameters) controller->AddBool(p);
    engine::GameObject& go = engine.CreateGameObject("cat");
    sprite = &go.AddComponent<engine::SpriteRenderer>();
    animator = &go.AddComponent<engine::Animator>();
    animator->controller = controller;
    cat = &go.AddComponent<Cat>();
    cat->InitCatValues("Loaf", Trait::Loyal, Trait::Intelligent, 100, 50, 100, 100, CatType::loafCat);
    cat->hungerProcTime = cat->entertainmentProcTime = 1e9f;  // keep the stats out of the way
    ai = &go.AddComponent<CatAI>();
    ai->mCat = *cat;
    ai->mAnimator = *animator;
    ai->mSprite = *sprite;
    ai->area = area;
    // One unit a second means 1/60 of a unit per frame; the distances expected below rest on this.
    ai->speed = 1;
    // CatAI subscribed in OnEnable, before mCat was set; subscribe now as a template would.
    go.SetActive(false);
    go.SetActive(true);
  }
  void Tick(int frames = 1) { backend.RunFrames(engine, frames); }
  engine::Vector3 Position() const { return ai->gameObject().transform().position(); }
  // Puts the cat in mid-walk without a pick, so no random number is used up. The animator is
  // untouched: a test that needs IsMoving sets it itself.
  void StartWalk(engine::Vector3 from, engine::Vector3 to) {
    ai->gameObject().transform().SetPosition(from);
    ai->currentState = CatState::walk;
    ai->targetLocation = to;
  }
};

}  // namespace

TEST_F(CatAITest, FirstTickPicksAStateAndItsTimerAndParameters) {
  struct Case {
    // The first scripted integer chooses the state and the second is the timer in seconds.
    int pick, timerDraw;
    CatState state;
    const char* parameter;  // the one set true, or none
    float timer;
  };
  const Case cases[] = {
      {0, 7, CatState::idle, nullptr, 7},  {1, 0, CatState::walk, "IsMoving", 0},
      {2, 3, CatState::pose1, "IsPose1", 3}, {3, 7, CatState::pose2, "IsPose2", 7},
      {4, 5, CatState::loaf, "IsLoafing", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pick);
    ai->currentState = CatState::idle;
    ai->stateTimer = 0;
    // All four start true, so the check below also proves that a pick clears the parameters of the
    // other states.
    for (const char* p : {"IsMoving", "IsPose1", "IsPose2", "IsLoafing"}) animator->SetBool(p, true);
    engine::Random::ScriptInts({c.pick, c.timerDraw});
    engine::Random::ScriptFloats({3.0f, -2.0f});
    Tick();
    EXPECT_EQ(ai->currentState, c.state);
    // For idle the expected parameter is null, which makes the expected value false for all four.
    for (const char* p : {"IsMoving", "IsPose1", "IsPose2", "IsLoafing"})
      EXPECT_EQ(animator->GetBool(p), c.parameter && std::string(p) == c.parameter) << p;
    // A walk takes its target from the two scripted floats, x then y, and has no timer to check.
    if (c.state == CatState::walk) {
      EXPECT_EQ(ai->targetLocation, engine::Vector3(3, -2, 0));
    } else {
      EXPECT_FLOAT_EQ(ai->stateTimer, c.timer);
    }
    // A walk leaves the timer draw unused and the other states leave the floats; left in place,
    // they would feed the next case.
    engine::Random::ClearScript();
  }
}

// Draws many picks and checks two ranges: 1 to 9 seconds for idle, 3 to 7 for the poses and
// loafing. Seeing both ends of each range shows that the limits are reached as well as kept.
TEST_F(CatAITest, TimersAreWholeSecondsInTheirRanges) {
  std::vector<int> idleSeen(11, 0), poseSeen(11, 0);
  for (int i = 0; i < 600; ++i) {
    ai->currentState = CatState::idle;
    // An idle cat with no time left picks again on the next tick, so each pass gives one fresh
    // draw.
    ai->stateTimer = 0;
    Tick();
    if (ai->currentState == CatState::walk) continue;
    float t = ai->stateTimer;
    // Casting to int and back drops any fraction, so equality means a whole number.
    ASSERT_EQ(t, static_cast<float>(static_cast<int>(t)));
    int whole = static_cast<int>(t);
    if (ai->currentState == CatState::idle) {
      ASSERT_GE(whole, 1);
      ASSERT_LE(whole, 9);
      idleSeen[static_cast<std::size_t>(whole)]++;
    } else {
      ASSERT_GE(whole, 3);
      ASSERT_LE(whole, 7);
      poseSeen[static_cast<std::size_t>(whole)]++;
    }
  }
  EXPECT_GT(idleSeen[1], 0);
  EXPECT_GT(idleSeen[9], 0);
  EXPECT_GT(poseSeen[3], 0);
  EXPECT_GT(poseSeen[7], 0);
}

TEST_F(CatAITest, TimedStateRunsDownThenPicks) {
  ai->currentState = CatState::pose1;
  ai->stateTimer = 1.0f;
  // Pick 2 is pose1 again, with 4 seconds. The new timer is what shows that a pick took place.
  engine::Random::ScriptInts({2, 4});
  Tick(30);
  EXPECT_EQ(ai->currentState, CatState::pose1);
  EXPECT_NEAR(ai->stateTimer, 0.5f, 1e-3);
  // Thirty frames took off half a second and thirty more bring the timer to about zero; the extra
  // frame is the one that picks. The value is exactly 4 because nothing has been taken off it yet.
  Tick(31);
  EXPECT_FLOAT_EQ(ai->stateTimer, 4.0f) << "picked again (pose1 repeated) when the timer ran out";
}

// The target is 0.005 away and a frame's step is about 0.0167, so an unlimited step would
// overshoot. The walk must stop on the target and choose the next state in that frame.
TEST_F(CatAITest, WalkLandsExactlyOnTheTargetAndPicksInTheSameFrame) {
  StartWalk({1, 1, 0}, {1.005f, 1, 0});
  engine::Random::ScriptInts({0, 5});
  Tick();
  EXPECT_EQ(Position(), engine::Vector3(1.005f, 1, 0));
  EXPECT_EQ(ai->currentState, CatState::idle);
  EXPECT_FLOAT_EQ(ai->stateTimer, 5);
  EXPECT_FALSE(sprite->flipX) << "every walk ends unflipped";
}

TEST_F(CatAITest, WalkingRightIsMirroredUntilArrivalWalkingLeftNever) {
  StartWalk({0, 0, 0}, {1, 0, 0});
  Tick(10);
  EXPECT_TRUE(sprite->flipX);
  // Ten frames at 1/60 of a unit each.
  EXPECT_NEAR(Position().x, 10.0f / 60.0f, 1e-4);
  EXPECT_EQ(ai->currentState, CatState::walk);
  // The last step lands exactly on the target: the two x are equal, so no mirror.
  StartWalk({0.99f, 0, 0}, {1, 0, 0});
  engine::Random::ScriptInts({0, 3});
  Tick();
  EXPECT_EQ(Position(), engine::Vector3(1, 0, 0));
  EXPECT_FALSE(sprite->flipX);
  EXPECT_EQ(ai->currentState, CatState::idle);

  StartWalk({0, 0, 0}, {-1, 0.5f, 0});
  // The path is about 1.12 units long, some 68 frames, so 90 is enough to arrive; the loop ends as
  // soon as she is no longer walking.
  for (int i = 0; i < 90 && ai->currentState == CatState::walk; ++i) {
    Tick();
    ASSERT_FALSE(sprite->flipX);
  }
}

// Each case freezes a walk for 30 frames, then lifts the pause. Position, timer, state and
// animation must all be held, so that she carries on as if nothing had happened.
TEST_F(CatAITest, PausesWhileStoredSelectedAngryHappyOrInAMinigame) {
  struct Case {
    const char* why;
    std::function<void()> pause, resume;
  };
  GameManager* gm = nullptr;
  engine::GameObject& gmObject = engine.CreateGameObject("gm");
  gm = &gmObject.AddComponent<GameManager>();
  gm->SetEnabled(false);  // only its minigame flag is needed here, not a game
  // Each pair must undo itself fully, as the same cat goes on to the next case. The happy case
  // resumes through SetAngry, which ends the happy state, and then clears the anger.
  std::vector<Case> cases = {
      {"stored", [&] { cat->SetCatActive(false); }, [&] { cat->SetCatActive(true); }},
      {"selected", [&] { ai->selectCat(); }, [&] { ai->deselectCat(); }},
      {"angry", [&] { ai->SetAngry(); }, [&] { ai->isAngry = false; }},
      {"happy", [&] { ai->SetHappy(); }, [&] { ai->SetAngry(); ai->isAngry = false; }},
      {"minigame", [&] { gm->isMinigameActive = true; }, [&] { gm->isMinigameActive = false; }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.why);
    StartWalk({0, 0, 0}, {2, 0, 0});
    animator->SetBool("IsMoving", true);
    ai->stateTimer = 3;
    c.pause();
    Tick(30);
    EXPECT_EQ(Position(), engine::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(ai->stateTimer, 3);
    EXPECT_EQ(ai->currentState, CatState::walk);
    EXPECT_TRUE(animator->GetBool("IsMoving")) << "frozen mid-walk with the walk showing";
    c.resume();
    Tick(30);
    // Thirty frames at one unit a second cover 0.5, counted from the start because the paused
    // frames added nothing.
    EXPECT_NEAR(Position().x, 0.5f, 1e-3) << "resumes toward the same target";
  }
}

// Each value is compared with the one before it: a repeated 50 is no fall, 40 is, 45 is a rise
// that calms her, and 0 is a fall again.
TEST_F(CatAITest, RelationshipFallsMakeTheCatAngry) {
  const int values[] = {50, 50, 40, 45, 0};
  const bool angry[] = {false, false, true, false, true};
  for (int i = 0; i < 5; ++i) {
    // Raising the event by hand does not alter the cat's stored bond, which is why it still
    // reports 50 after this loop.
    cat->OnRelationshipUpdated.Raise(values[i]);
    EXPECT_EQ(ai->isAngry, angry[i]) << "event " << i << " value " << values[i];
    EXPECT_EQ(animator->GetBool("IsAngry"), angry[i]);
  }
  // A fall from the cat's own decay reaches the behaviour through the same event.
  cat->ModifyRelationship(0);  // 50: not a fall
  EXPECT_FALSE(ai->isAngry);
  // From 50 to 40, a fall that now comes through the cat's own method.
  cat->ModifyRelationship(-10);
  EXPECT_TRUE(ai->isAngry);
}

// A new reaction switches off the parameter of the one before it, but the flags that pause the cat
// are separate: after PlayWin the animator no longer says happy while isHappy still holds her in
// place.
TEST_F(CatAITest, ReactionsSetTheirParametersAndWinKeepsHappyPaused) {
  ai->selectCat();
  EXPECT_TRUE(animator->GetBool("IsSelected"));
  ai->SetHappy();
  EXPECT_FALSE(animator->GetBool("IsSelected"));
  EXPECT_TRUE(animator->GetBool("IsHappy"));
  ai->PlayWin();
  EXPECT_TRUE(animator->GetBool("Win"));
  EXPECT_FALSE(animator->GetBool("IsHappy"));
  EXPECT_TRUE(ai->isHappy) << "PlayWin leaves the happy flag";
  StartWalk({0, 0, 0}, {2, 0, 0});
  Tick(10);
  EXPECT_EQ(Position(), engine::Vector3(0, 0, 0));
  ai->PlayLose();
  EXPECT_TRUE(animator->GetBool("Lose"));
}

// COUNT is no real state. The cat stays in it, so three frames give three messages.
TEST_F(CatAITest, InvalidStateLogsEveryTick) {
  engine::LogCapture log;
  ai->currentState = CatState::COUNT;
  Tick(3);
  EXPECT_EQ(log.Count("Cat is in an invalid State"), 3);
}

TEST_F(CatAITest, CopiedCatReactsToItsOwnRelationship) {
  engine::GameObject& copy = engine.Instantiate(ai->gameObject(), {0, 0, 0});
  auto* copyAI = copy.GetComponent<CatAI>();
  auto* copyCat = copy.GetComponent<Cat>();
  ASSERT_NE(copyAI, nullptr);
  // The copy's reference must point to the Cat on the copy; if it still pointed to the source cat,
  // the two would share one bond.
  EXPECT_EQ(copyAI->mCat.get(), copyCat);
  // Raised on the copy alone, so only the copy's behaviour may react.
  copyCat->OnRelationshipUpdated.Raise(0);
  EXPECT_TRUE(copyAI->isAngry);
  EXPECT_FALSE(ai->isAngry) << "the original is not subscribed to the copy";
}
