// The petting minigame played with taps at the circles' places on the screen: the presses a
// win needs, the strikes that lose it, the cat walking off, and the game without a cat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Cat.h"
#include "core/CatAI.h"
#include "minigames/PettingGameManager.h"
#include "minigames/ProgressBar.h"
#include "minigames/TargetCircleScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/support/MinigameFixture.h"

using engine::GameObject;

namespace {

// The lookups search the running scene on every call, so a test may use them only while the
// petting scene is loaded: petting() and Score() follow the result without a null check. Values
// needed after the return to the main scene are copied first, or read from the cat in the room.
class PettingTest : public MinigameFixture {
 protected:
  PettingGameManager& petting() { return *engine.FindFirstObjectOfType<PettingGameManager>(); }
  TargetCircleScript* Circle() { return engine.FindFirstObjectOfType<TargetCircleScript>(); }
  int CircleCount() { return static_cast<int>(engine.FindObjectsOfType<TargetCircleScript>().size()); }
  std::string Score() { return petting().scoreText->text; }
  bool ShownNamed(const std::string& name) { return Shown(name) != nullptr; }
  // Taps the live circle; the press counts in the frame it lands.
  void TapCircle() {
    // The circle is looked up afresh for each tap, because a press ends the old circle and another
    // takes its place; a pointer kept from the tap before would be stale.
    TargetCircleScript* circle = Circle();
    // A fatal assertion in a helper leaves only the helper: the failure is recorded, but the
    // calling test runs on.
    ASSERT_NE(circle, nullptr);
    backend.TapScreen(ScreenOf(circle->gameObject()));
    Frames(1);
  }
  int MadIconsShown() {
    int n = 0;
    for (auto& icon : petting().madCatIcons) n += icon->activeSelf() ? 1 : 0;
    return n;
  }
};

// presses is the smallest count, at least one, whose points reach pointWin. With 40 a press and a
// goal of 100 the score goes 40, 80, 120, so the third press wins and the label shows 120, not the
// goal.
struct WinCase {
  const char* name;
  float pointGain;
  float pointWin;
  int presses;
  const char* label;
};

class PettingWinTest : public PettingTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(PettingWinTest, ThePressesItNeedsWinEntertainTheCatAndFadeBack) {
  const WinCase& c = GetParam();
  GameManager& gm = EnterMinigame(SceneBuildData::pettingSceneBuildIndex);
  Cat& loaf = CatAt(0);
  // Starting at 20 leaves room below the cap of 100, so a gain at the winning press can be seen.
  loaf._entertainment = 20;
  petting().pointGain = c.pointGain;
  petting().pointWin = c.pointWin;
  // The bar keeps its own maximum, so it has to be changed together with pointWin for the fill to
  // be measured against this case's goal.
  petting().progressBar->GetComponent<ProgressBar>()->SetMax(c.pointWin);
  ASSERT_TRUE(petting().cat) << "a copy of the selected cat";
  EXPECT_TRUE(petting().catAI->isSelected);

  // Runs the presses short of the win: two for PastTheGoal (40 and 80 points), none for
  // ZeroGoalWinsAtOnce, whose first press already wins.
  for (int i = 1; i < c.presses; ++i) {
    TapCircle();
    EXPECT_EQ(loaf.Entertainment(), 20) << "press " << i << " does not win yet";
    EXPECT_TRUE(petting().catAI->isHappy);
    EXPECT_EQ(CircleCount(), 1) << "one circle at a time";
    Frames(1);
  }
  TapCircle();
  // Read straight after the frame in which the press landed, so that the wait for the main scene
  // is measured from the win itself.
  const double wonAt = engine.time().time;
  EXPECT_EQ(loaf.Entertainment(), std::min(100, 20 + loaf.entertainAmount)) << "entertained at the winning press";
  EXPECT_EQ(Score(), c.label);
  // The fill stops at 1 even where the score passes the goal, as 120 of 100 does.
  EXPECT_FLOAT_EQ(engine.Find("Fill")->GetComponent<engine::ui::Image>()->fillAmount(), 1.0f);
  EXPECT_TRUE(ShownNamed("Pass Icon"));
  EXPECT_FALSE(ShownNamed("Fail Icon"));
  EXPECT_TRUE(petting().cat->GetComponent<engine::Animator>()->GetBool("Win"));
  Frames(1);
  EXPECT_EQ(CircleCount(), 0) << "no circle after the win";
  const double backAt = RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 6);
  // Two seconds of the pass icon, a one-second fade and one second of black.
  EXPECT_NEAR(backAt - wonAt, 4.0, 3.0 / 60);
  // gm was obtained before the scene changes and is still used here, so this check also relies on
  // the manager outliving the minigame's scene.
  EXPECT_FALSE(gm.IsMinigameActive());
}

INSTANTIATE_TEST_SUITE_P(Scores, PettingWinTest,
                         ::testing::Values(WinCase{"TenPressesOfTen", 10, 100, 10, "Score: 100"},
                                           WinCase{"HalfPoints", 2.5f, 5, 2, "Score: 5"},
                                           WinCase{"PastTheGoal", 40, 100, 3, "Score: 120"},
                                           WinCase{"ZeroGoalWinsAtOnce", 30, 0, 1, "Score: 30"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The winning press plays the win, never the happy pose first: a cat that was not happy
// before it (just selected, or cross after a strike) is not made happy by it.
struct WinningPressCase {
  const char* name;
  float pointWin;       // with the authored 10 points a press
  // The strike takes no points away: the score stays at 10 through it, so the next press reaches
  // the goal of 20.
  bool strikeBeforeWin;  // one press, then a circle left to close
};

class PettingWinningPressTest : public PettingTest, public ::testing::WithParamInterface<WinningPressCase> {};

TEST_P(PettingWinningPressTest, PlaysTheWinWithoutTheHappyPose) {
  const WinningPressCase& c = GetParam();
  EnterMinigame(SceneBuildData::pettingSceneBuildIndex);
  // The cases' goals are counted in presses of 10 points. Another authored gain would move the win
  // to a different press, so the test stops here if it changes.
  ASSERT_FLOAT_EQ(petting().pointGain, 10);
  petting().pointWin = c.pointWin;
  if (c.strikeBeforeWin) {
    TapCircle();
    Frames(1);
    // Stepping one frame at a time stops on the very frame that counts the strike, before anything
    // later can change the cat's mood.
    ASSERT_GT(RunUntil([&] { return petting().strikes == 1; }, {1.0f / 60}, 3), 0);
    // The next circle is up a frame after the strike; TapCircle needs it.
    Frames(1);
  }
  CatAI& ai = *petting().catAI;
  // In the strike case the first press did make the cat happy, and the strike must have cleared
  // that. Otherwise the checks below would be looking at a pose left over from the earlier press.
  ASSERT_FALSE(ai.isHappy) << "not happy before the winning press";
  TapCircle();
  ASSERT_GE(petting().score, c.pointWin) << "the press won";
  const engine::Animator& animator = *petting().cat->GetComponent<engine::Animator>();
  EXPECT_TRUE(animator.GetBool("Win"));
  EXPECT_FALSE(animator.GetBool("IsHappy"));
  EXPECT_FALSE(ai.isHappy) << "the winning press set the happy pose";
}

INSTANTIATE_TEST_SUITE_P(Presses, PettingWinningPressTest,
                         ::testing::Values(WinningPressCase{"FirstPressWins", 10, false},
                                           WinningPressCase{"WinRightAfterAStrike", 20, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PettingTest, TheThirdMissedCircleLosesAndTheCatWalksOff) {
  GameManager& gm = EnterMinigame(SceneBuildData::pettingSceneBuildIndex);
  Cat& loaf = CatAt(0);
  // Kept before play starts, to compare with once the main scene is back.
  const int entertainment = loaf.Entertainment();
  TapCircle();  // a press in between does not save the game
  Frames(1);
  EXPECT_EQ(Score(), "Score: 10");

  // Strike n lights the n-th cross icon and puts out the happy icon at index n - 1. The press made
  // above changes neither count, so the first missed circle is still strike 1.
  for (int strike = 1; strike <= 2; ++strike) {
    ASSERT_GT(RunUntil([&] { return petting().strikes == strike; }, {1.0f / 60}, 3), 0);
    EXPECT_EQ(MadIconsShown(), strike);
    EXPECT_FALSE(petting().happyCatIcons[static_cast<std::size_t>(strike - 1)]->activeSelf());
    EXPECT_TRUE(petting().catAI->isAngry);
    Frames(1);
    EXPECT_EQ(CircleCount(), 1) << "the game goes on after strike " << strike;
  }
  ASSERT_GT(RunUntil([&] { return petting().strikes == 3; }, {1.0f / 60}, 3), 0);
  const double lostAt = engine.time().time;
  EXPECT_EQ(MadIconsShown(), 3);
  EXPECT_TRUE(ShownNamed("Fail Icon"));
  EXPECT_TRUE(petting().cat->GetComponent<engine::Animator>()->GetBool("Lose"));
  Frames(1);
  EXPECT_EQ(CircleCount(), 0);

  // The cat stands for half a second, then slides to x = -13 in two seconds.
  GameObject& cat = *petting().cat;
  // With the single frame run above this is about 0.42 s after the loss, still inside the half
  // second of standing.
  backend.RunSeconds(engine, 0.4);
  EXPECT_FLOAT_EQ(cat.transform().position().x, 0);
  // The time since the loss is now about 1.52 s, of which 1.02 s is sliding: 1.02 / 2 of the way
  // to -13 is about -6.6, within the tolerance around -6.5.
  backend.RunSeconds(engine, 1.1);  // 1.5 s after the loss: half way
  EXPECT_NEAR(cat.transform().position().x, -6.5f, 0.25f);
  // At about 2.62 s the slide, over at 2.5 s, has ended, so the position must be exactly -13.
  backend.RunSeconds(engine, 1.1);
  EXPECT_FLOAT_EQ(cat.transform().position().x, -13);

  // About 2.6 of the 4 seconds have already been run, so a limit of 3 is enough here where the win
  // test allows 6.
  const double backAt = RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 3);
  EXPECT_NEAR(backAt - lostAt, 4.0, 3.0 / 60);
  EXPECT_EQ(loaf.Entertainment(), entertainment) << "a lost game entertains nobody";
  EXPECT_FALSE(gm.IsMinigameActive());
}

TEST_F(PettingTest, TheRingClosesOverTheCirclesTime) {
  EnterMinigame(SceneBuildData::pettingSceneBuildIndex);
  TargetCircleScript* circle = Circle();
  ASSERT_NE(circle, nullptr);
  auto& renderer = *circle->gameObject().GetComponent<engine::SpriteRenderer>();
  backend.RunSeconds(engine, circle->totalTime / 2);
  // The arc is a share of 360 degrees, so half the time gives 180. The tolerance is the arc
  // covered in one frame plus half a degree: a circle lasting 2 s would move 3 degrees a frame and
  // be allowed 3.5.
  EXPECT_NEAR(renderer.GetFloat("_Arc1"), 180.0f, 360.0f / 60 / circle->totalTime + 0.5f);
  // Checks the quad that is drawn as well as the renderer's property, so a value that never
  // reaches the drawing fails too.
  EXPECT_NEAR(renderer.MakeQuad().ringArcDegrees, 180.0f, 6.0f) << "half the ring is left";
}

// The circles play without a cat, but the win shows no "your cat loved it" for nobody.
TEST_F(PettingTest, WithNoSelectedCatTheGamePlaysWithoutTheCatShowsNoSuccessAndReturnsToTheMainScene) {
  // Loading the scene directly skips the main scene, which is why there is no GameManager and no
  // selected cat to copy.
  engine.LoadSceneNow(SceneBuildData::pettingSceneBuildIndex);  // as `--scene 3` starts it
  Frames(1);
  ASSERT_EQ(GameManager::Instance(), nullptr);
  EXPECT_FALSE(petting().cat);
  // Drops the sounds of the scene's start, so that the search for the fanfare covers only what the
  // presses and the win play.
  engine::Audio::Recorded().clear();
  for (int i = 0; i < 10; ++i) {
    TapCircle();
    Frames(1);
  }
  EXPECT_EQ(Score(), "Score: 100");
  EXPECT_EQ(CircleCount(), 0) << "the game is over";
  EXPECT_FALSE(ShownNamed("Pass Icon"));
  for (const std::string& clip : TakeSounds()) EXPECT_NE(clip, petting().successSFX->clip->name()) << "no win fanfare";
  ASSERT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 6), 0);
  Frames(1);
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_EQ(CatAt(0).Entertainment(), 100);
}

TEST_F(PettingTest, ALossWithoutACatStillEndsInTheMainScene) {
  engine.LoadSceneNow(SceneBuildData::pettingSceneBuildIndex);
  Frames(1);
  // One wait spans all three strikes, hence a limit of 10 where a single strike is given 3.
  ASSERT_GT(RunUntil([&] { return petting().strikes == 3; }, {1.0f / 60}, 10), 0);
  EXPECT_TRUE(ShownNamed("Fail Icon"));
  EXPECT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 6), 0);
}

}  // namespace

namespace {

// The fade darkens the score, the bar and the strikes too, not only the lawn behind them.
TEST_F(PettingTest, TheBlackoutCoversTheInterface) {
  EnterMinigame(SceneBuildData::pettingSceneBuildIndex);
  backend.EnableDrawing(true);
  Frames(1);
  // The point is taken once and used for both readings, so the two colours come from the same
  // pixel.
  const engine::Vector2 score = ScreenPointOf("Score Panel");
  engine::Color before, after;
  ASSERT_TRUE(backend.ReadPixel(static_cast<int>(score.x) + 60, static_cast<int>(score.y), &before));
  EXPECT_GT(before.r + before.g + before.b, 2.0f) << "the cream score panel";
  // The blackout is set to full black directly instead of playing a game to its fade; what is
  // tested is only that it is drawn over the interface.
  engine::FindWithTag("Blackout")->GetComponent<engine::SpriteRenderer>()->color = engine::Color::Black();
  Frames(1);
  ASSERT_TRUE(backend.ReadPixel(static_cast<int>(score.x) + 60, static_cast<int>(score.y), &after));
  EXPECT_LT(after.r + after.g + after.b, 0.05f);
}

}  // namespace

namespace {

// The result's caption reads the same over any cat and any lawn: with a white cat under it,
// and with the cat and the background gone, its box shows the same picture, dark letters on
// a light ground.
struct ResultCase {
  const char* name;
  bool win;
  const char* icon;
};

class PettingResultTextTest : public PettingTest, public ::testing::WithParamInterface<ResultCase> {
 protected:
  // Samples a grid of 41 by 7 points around the caption's centre, 14 pixels apart across and 7
  // down, reaching 280 pixels to each side and 21 up and down. Points that cannot be read are left
  // out, and a caption that is not shown gives an empty list, so callers must check the sizes
  // before comparing.
  std::vector<engine::Color> CaptionPixels() {
    std::vector<engine::Color> colours;
    GameObject* caption = Shown("Caption");
    if (!caption) return colours;
    auto* rect = caption->GetComponent<engine::ui::RectTransform>();
    const engine::Vector2 centre = rect->rootCanvas()->CanvasToScreenPoint(rect->canvasCenter());
    for (int i = -20; i <= 20; ++i)
      for (int j = -3; j <= 3; ++j) {
        engine::Color c;
        if (backend.ReadPixel(static_cast<int>(centre.x) + 14 * i, static_cast<int>(centre.y) + 7 * j, &c))
          colours.push_back(c);
      }
    return colours;
  }
};

TEST_P(PettingResultTextTest, ReadsTheSameOverAWhiteCatAndOverNothing) {
  GameManager& gm = StartMainScene();
  gm.CreateCat(CatType::normCat5, "Snow", Trait::Calm, Trait::Shy, 40, 60, 30, true);
  Frames(1);
  Cat& snow = *gm.cats.back()->GetComponent<Cat>();
  // The cats are set well apart so that the tap picks Snow; the petting scene then shows a copy of
  // whichever cat is selected.
  PlaceCat(snow, {-2, -2, 0});
  PlaceCat(CatAt(0), {3, -3, 0});
  TapCat(snow);
  ASSERT_EQ(gm.GetSelectedCat(), &snow);
  Tap("PetButton");
  ASSERT_GT(RunUntilScene(SceneBuildData::pettingSceneBuildIndex), 0);
  Frames(1);
  if (GetParam().win) {
    while (petting().score < petting().pointWin) TapCircle();
  } else {
    ASSERT_GT(RunUntil([&] { return petting().strikes == 3; }, {1.0f / 60}, 10), 0);
  }
  ASSERT_TRUE(ShownNamed(GetParam().icon));
  // Drawing is turned on only now, since the game up to the result needs no pixels.
  backend.EnableDrawing(true);
  Frames(1);
  const std::vector<engine::Color> overTheCat = CaptionPixels();
  petting().cat->SetActive(false);
  engine.Find("Background")->SetActive(false);
  Frames(1);
  const std::vector<engine::Color> overNothing = CaptionPixels();
  ASSERT_EQ(overTheCat.size(), overNothing.size());
  ASSERT_FALSE(overTheCat.empty());
  int same = 0, ink = 0, ground = 0;
  for (std::size_t i = 0; i < overTheCat.size(); ++i) {
    const engine::Color& a = overTheCat[i];
    const engine::Color& b = overNothing[i];
    // Two samples count as the same when their channels differ by less than 0.03 in sum. Lightness
    // is also a sum of three channels, from 0 to 3: below 1.2 is ink, above 2.4 is ground, and the
    // blended edges of letters fall in neither.
    if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.03f) ++same;
    const float light = a.r + a.g + a.b;
    if (light < 1.2f) ++ink;
    if (light > 2.4f) ++ground;
  }
  EXPECT_EQ(same, static_cast<int>(overTheCat.size())) << "what lies behind shows through the caption";
  EXPECT_GT(ink, 5) << "dark letters";
  // Ink and ground are counted in the first picture only; the check that every sample is the same
  // carries the result over to the second. With all 287 points read, at least 144 must be ground.
  EXPECT_GT(ground, static_cast<int>(overTheCat.size()) / 2) << "on a light ground";
}

INSTANTIATE_TEST_SUITE_P(BothResults, PettingResultTextTest,
                         ::testing::Values(ResultCase{"Win", true, "Pass Icon"}, ResultCase{"Loss", false, "Fail Icon"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
