// The stand-alone prototype components: hunger and relationship on their timers, the
// stats labels, and the two tap-timing games driven by touches at 60 frames a second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/CatHunger.h"
#include "minigames/CatRelationship.h"
#include "minigames/CatStatsDisplay.h"
#include "minigames/QTETouch.h"
#include "minigames/RhythmEvent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

using namespace engine;

namespace {

// Builds one cat with its hunger, relationship and labels, wired by hand as a scene would wire
// them. The pointers are filled by the scene's builder, which runs when the scene is loaded, so
// they are null before SetUp has finished. Tests then drive the components directly or let time
// pass through the backend, and read the results from the fields, the labels and the cat's sprite.
class PrototypeCatTest : public ::testing::Test {
 protected:
  Engine e;
  HeadlessBackend backend;
  CatHunger* hunger = nullptr;
  CatRelationship* relationship = nullptr;
  GameObject* indicator = nullptr;
  ui::Text* relationsLabel = nullptr;
  ui::Text* fullnessLabel = nullptr;
  SpriteRef hungry = Sprite::Solid(2, 2), neutral = Sprite::Solid(2, 2), happy = Sprite::Solid(2, 2);
  int hungerEvents = 0, relationsEvents = 0;

  void SetUp() override {
    e.RegisterScene(0, "cat", [&](Engine& world) {
      GameObject& cat = world.CreateGameObject("Cat");
      cat.AddComponent<SpriteRenderer>();
      relationship = &cat.AddComponent<CatRelationship>();
      hunger = &cat.AddComponent<CatHunger>();
      hunger->relations = *relationship;
      hunger->hungryCat = hungry;
      hunger->neutralCat = neutral;
      hunger->happyCat = happy;
      // The thresholds split the steps of 25 that a feed gives: 25 falls below 30, 50 lies between
      // the two, and 75 and 100 lie above 70.
      hunger->neutralThreshold = 30;
      hunger->happyThreshold = 70;
      indicator = &world.CreateGameObject("Best friends");
      // Starts hidden, so that seeing it active later proves the relationship turned it on.
      indicator->SetActive(false);
      relationship->maxRelationshipIndicator = *indicator;
      hunger->hungerChanged.AddListener([this] { ++hungerEvents; });
      relationship->relationsChanged.AddListener([this] { ++relationsEvents; });

      ui::Canvas& canvas = ui::WidgetFactory::CreateCanvas(world);
      relationsLabel = &ui::WidgetFactory::CreateText(canvas.gameObject(), "Relations", "");
      fullnessLabel = &ui::WidgetFactory::CreateText(canvas.gameObject(), "Fullness", "");
      auto& display = canvas.gameObject().AddComponent<CatStatsDisplay>();
      display.relationsUIObject = relationsLabel->gameObject();
      display.fullnessUIObject = fullnessLabel->gameObject();
      display.relationship = *relationship;
      display.hunger = *hunger;
      // As the scene binds them: the labels follow the two events.
      hunger->hungerChanged.AddListener([&display] { display.UpdateFullnessText(); });
      // display refers to the component on the canvas, not to a local copy, so the listener can go
      // on using it after this builder has returned.
      relationship->relationsChanged.AddListener([&display] { display.UpdateRelationshipText(); });
    });
    e.LoadSceneNow(0);
    // The first frame runs before any test body, so the labels and the picture already show the
    // starting values when a test reads them.
    backend.RunFrames(e, 1);
  }
  SpriteRef Shown() const { return hunger->gameObject().GetComponent<SpriteRenderer>()->sprite; }
};

TEST_F(PrototypeCatTest, ANewCatStarvesFromItsFirstHungerStepUntilFed) {
  EXPECT_EQ(fullnessLabel->text, "Fullness: 0");
  EXPECT_EQ(relationsLabel->text, "Relationship: 0");
  EXPECT_EQ(Shown(), hungry);
  for (int i = 0; i < 2; ++i) relationship->IncreaseRelations();  // 16
  LogCapture log;
  // The hunger step comes every 30 s; the extra 0.05 s carries the run just past it. Fullness is
  // already 0 and stays there, and the relationship drops by 10, from 16 to 6.
  backend.RunSeconds(e, 30.05);
  EXPECT_EQ(log.Count("Cat growing hungry!"), 1);
  EXPECT_FLOAT_EQ(hunger->currentCatFullness(), 0);
  EXPECT_EQ(relationship->currentRelations(), 6) << "fullness 0 after the step lowers the relationship";
  // The second step takes 10 again, but 6 - 10 stops at 0 instead of going negative.
  backend.RunSeconds(e, 30);
  EXPECT_EQ(relationship->currentRelations(), 0) << "and again every step";

  // A feed gives 25 fullness and 8 relationship, so the step that follows leaves 25 - 10 = 15.
  hunger->FeedCat();
  EXPECT_FLOAT_EQ(hunger->currentCatFullness(), 25);
  EXPECT_EQ(relationship->currentRelations(), 8);
  backend.RunSeconds(e, 30);  // 15: above 0, no loss of relationship
  EXPECT_FLOAT_EQ(hunger->currentCatFullness(), 15);
  EXPECT_EQ(relationship->currentRelations(), 8);
}

TEST_F(PrototypeCatTest, FeedingAFullCatDoesNothingAndThePictureFollowsTheBands) {
  struct Band {
    int feeds;
    float fullness;
    SpriteRef* picture;
  };
  // Counts feeds across the bands, so each band's number is a total and the loop adds only the
  // missing ones, here one per band.
  int fed = 0;
  for (Band b : {Band{1, 25, &hungry}, Band{2, 50, &neutral}, Band{3, 75, &happy}, Band{4, 100, &happy}}) {
    while (fed < b.feeds) {
      hunger->FeedCat();
      ++fed;
    }
    // The picture is checked after a frame has run, as it follows the fullness in the frame
    // update.
    backend.RunFrames(e, 1);
    EXPECT_FLOAT_EQ(hunger->currentCatFullness(), b.fullness);
    EXPECT_EQ(Shown(), *b.picture) << b.fullness;
  }
  EXPECT_EQ(fullnessLabel->text, "Fullness: 100");
  // Taken at fullness 100, to show that one more feed raises no event and does not add the usual 8
  // to the relationship.
  int events = hungerEvents, relations = relationship->currentRelations();
  LogCapture log;
  hunger->FeedCat();
  EXPECT_EQ(log.Count("Cat fed!"), 0);
  EXPECT_EQ(hungerEvents, events);
  EXPECT_EQ(relationship->currentRelations(), relations);
}

TEST_F(PrototypeCatTest, TheIndicatorShowsOnTheThirteenthIncreaseAndHidesOnAnyDecrease) {
  // Each increase adds 8, so twelve give 96. The thirteenth would make 104 and is held at 100, the
  // value at which the indicator appears.
  for (int i = 1; i <= 12; ++i) relationship->IncreaseRelations();
  EXPECT_EQ(relationship->currentRelations(), 96);
  EXPECT_FALSE(indicator->activeSelf());
  relationship->IncreaseRelations();
  EXPECT_EQ(relationship->currentRelations(), 100);
  EXPECT_TRUE(indicator->activeSelf());
  EXPECT_EQ(relationsLabel->text, "Relationship: 100");
  int before = relationsEvents;
  relationship->IncreaseRelations();  // stays at 100, still raises the event
  EXPECT_EQ(relationsEvents, before + 1);
  // A decrease takes 10 and hides the indicator at once, though 90 is still high.
  relationship->DecreaseRelations();
  EXPECT_FALSE(indicator->activeSelf());
  EXPECT_EQ(relationship->currentRelations(), 90);
}

// --- the timing games ---

class TimingTest : public ::testing::Test {
 protected:
  Engine e;
  HeadlessBackend backend;
  ui::Text* qteText = nullptr;
  ui::Text* timer = nullptr;
  ui::Text* score = nullptr;
  ui::Image* outer = nullptr;

  // Makes a scene around either game and loads it at once, so the returned reference and the label
  // pointers are valid from here on. The first wait is set while the scene is built, before any
  // frame can count it down. The `if constexpr` lines compile only for the matching game, so each
  // game needs only its own field.
  template <class Game>
  Game& Build(float firstWait = 5) {
    Game* game = nullptr;
    e.RegisterScene(0, "timing", [&](Engine& world) {
      ui::Canvas& canvas = ui::WidgetFactory::CreateCanvas(world);
      qteText = &ui::WidgetFactory::CreateText(canvas.gameObject(), "Prompt", "");
      timer = &ui::WidgetFactory::CreateText(canvas.gameObject(), "Timer", "");
      score = &ui::WidgetFactory::CreateText(canvas.gameObject(), "Score", "");
      outer = &ui::WidgetFactory::CreateImage(canvas.gameObject(), "Outer", Color::White());
      outer->gameObject().GetComponent<ui::RectTransform>()->sizeDelta = {200, 200};
      game = &canvas.gameObject().AddComponent<Game>();
      game->qteText = *qteText;
      game->scoreText = *score;
      game->waitTimeRemaining = firstWait;
      if constexpr (std::is_same_v<Game, QTETouch>) game->qteTimer = *timer;
      if constexpr (std::is_same_v<Game, RhythmEvent>) game->outerSquare = *outer;
    });
    e.LoadSceneNow(0);
    return *game;
  }
  // A finger held on the screen for `frames` frames, from the next frame on.
  void Hold(int frames) {
    // Only queues the touches, one per coming frame, and runs no frame itself; the caller does
    // that. The finger begins once and is stationary afterwards, so a long hold tests whether a
    // touch begun earlier still counts.
    for (int f = 0; f < frames; ++f)
      backend.TouchFrame({Touch{0, {640, 360}, f == 0 ? TouchPhase::Began : TouchPhase::Stationary}}, f);
  }
  // Runs until the window opens (the first frame showing the prompt to tap).
  int RunToWindow(const std::string& prompt) {
    // Returns the number of frames run, which is 0 if the prompt is already showing. The limit of
    // 2000 frames, about 33 s, ends the loop if a window never opens.
    int frames = 0;
    while (qteText->text != prompt && frames < 2000) {
      backend.RunFrames(e, 1);
      ++frames;
    }
    return frames;
  }
};

TEST_F(TimingTest, QuickTapCountsDownFourToOneAndAMissedWindowCostsAPoint) {
  QTETouch& qte = Build<QTETouch>();
  backend.RunFrames(e, 1);
  EXPECT_EQ(score->text, "Score: 0");
  EXPECT_EQ(qteText->text, "Wait!");
  RunToWindow("Tap the square!");
  EXPECT_EQ(timer->text, "4") << "the first frame of a window shows 4 (exactly 3 s left)";
  std::vector<std::string> shown{timer->text};
  while (qte.qteTimerRunning) {
    backend.RunFrames(e, 1);
    // The running flag is checked again after the frame, so that whatever the label holds once the
    // window has closed is not recorded. The label is one more than the whole seconds left: 3.0
    // shows 4, 2.9 shows 3 and 0.5 shows 1.
    if (qte.qteTimerRunning && shown.back() != timer->text) shown.push_back(timer->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1"}));
  EXPECT_EQ(qte.score, -1);
  EXPECT_EQ(score->text, "Score: -1");
  EXPECT_TRUE(qte.waitTimerRunning);
  EXPECT_FLOAT_EQ(qte.waitTimeRemaining, 5) << "every later wait is 5 s";
}

TEST_F(TimingTest, QuickTapWithAFingerHeldScoresOnTheFirstFrameOfEveryWindow) {
  QTETouch& qte = Build<QTETouch>(1);
  // Twenty seconds of holding outlast both waits, 1 s and then 5 s. The touch begins during the
  // first wait, so the points come from a finger that is merely held.
  Hold(60 * 20);
  int firstWait = RunToWindow("Tap the square!");
  EXPECT_NEAR(firstWait, 61, 2) << "the first wait is the authored one (1 s)";
  EXPECT_EQ(qte.score, 1);
  EXPECT_FALSE(qte.qteTimerRunning) << "closed on the window's first frame";
  // Moves on from the window that has just closed. RunToWindow looks only at the prompt's text and
  // would return at once if the old prompt were still showing.
  backend.RunFrames(e, 1);
  int secondWait = RunToWindow("Tap the square!");
  EXPECT_NEAR(secondWait, 300, 3) << "later waits last 5 s";
  EXPECT_EQ(qte.score, 2);
}

TEST_F(TimingTest, RhythmScoresOnlyBetweenOnePointThreeAndOnePointSevenSeconds) {
  RhythmEvent& rhythm = Build<RhythmEvent>(1);
  backend.RunFrames(e, 1);
  EXPECT_FLOAT_EQ(outer->gameObject().transform().localScale.x, 0) << "the square starts shrunk to nothing";
  RunToWindow("Tap the circle!");
  // 1.5 s into the window: 1.5 s left, inside the scoring band.
  backend.RunFrames(e, 89);
  // The window opens with 3 s left, and 89 more frames leave 3 - 89 / 60 = 1.517 s, which is
  // inside the tolerance and the scoring band.
  EXPECT_NEAR(rhythm.qteTimeRemaining, 1.5f, 0.02f);
  // The side shrinks with the time left: the authored 200 times the seconds left times a half, so
  // about 150 at this moment.
  EXPECT_NEAR(outer->gameObject().GetComponent<ui::RectTransform>()->sizeDelta.get().x, 200 * 1.5f * 0.5f, 4);
  Hold(1);
  backend.RunFrames(e, 1);
  EXPECT_EQ(rhythm.score, 1);
  EXPECT_EQ(score->text, "Score: 1");
  EXPECT_TRUE(rhythm.waitTimerRunning);

  // Next window: a tap at its start is a miss on the frame after.
  backend.RunFrames(e, 1);  // the wait begins
  RunToWindow("Tap the circle!");
  // This tap lands with nearly 3 s left, far above the band's upper end of 1.7 s. The score stays
  // as it is in the tap's own frame and falls from 1 to 0 in the next.
  Hold(1);
  backend.RunFrames(e, 1);
  EXPECT_EQ(rhythm.score, 1) << "no point for an early tap";
  backend.RunFrames(e, 1);
  EXPECT_EQ(rhythm.score, 0) << "the window closes as a miss";
}

TEST_F(TimingTest, RhythmWithAFingerHeldMissesEveryWindow) {
  RhythmEvent& rhythm = Build<RhythmEvent>(1);
  // The hold is a second longer than the run, so the finger is never lifted while windows are
  // counted.
  Hold(60 * 16);
  backend.RunFrames(e, 60 * 15);
  // The next window would open at about 16 s, after the 15 s run has ended, so exactly three
  // points are lost.
  EXPECT_EQ(rhythm.score, -3) << "each window is missed on its second frame, then 5 s of wait: windows at 1, 6 and 11 s";
}

}  // namespace
