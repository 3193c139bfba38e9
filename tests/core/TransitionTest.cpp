// The road into a minigame and back on the real scenes: the save, the fade, the clear list,
// the parked cats, the frozen stats, the return, and the timings at several frame rates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ButtonSceneHandler.h"
#include "core/Cat.h"
#include "core/MusicPlayer.h"
#include "core/SceneObjectNames.h"
#include "minigames/FeedingMinigameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/MinigameFixture.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Takes the main scene into a minigame scene and back, and checks what GameManager does on the
// way. A request starts a fade of the object tagged Blackout; once it is black the registered
// windows are destroyed, and a second later the minigame scene loads. The tests follow this by
// running frames until a condition holds, and the two parameterised suites repeat it with other
// start colours and frame times. Tests that need a GameManager call StartMainScene first. This
// helper dereferences its lookups unchecked, so the loaded scene must hold an active Blackout
// object with a SpriteRenderer.
engine::SpriteRenderer& BlackoutRenderer() {
  return *engine::FindWithTag("Blackout")->GetComponent<engine::SpriteRenderer>();
}

// Compares x and y only, each to within 1e-4, so a difference in z does not count.
bool Near(Vector3 a, Vector3 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f; }

class TransitionTest : public MinigameFixture {
 protected:
  // Each call makes a new object with its own handler. A test that crosses a scene load calls it
  // again instead of keeping the old reference, because the object made here is not marked
  // persistent.
  ButtonSceneHandler& Buttons() {
    return engine.CreateGameObject("Minigame Buttons").AddComponent<ButtonSceneHandler>();
  }
};

TEST_F(TransitionTest, FeedingRoadParksTheCatsFeedsTheSelectedCatAndBringsEveryCatBack) {
  GameManager& gm = StartMainScene();
  // Three active cats and one stored; the stored one is the last in gm.cats, as the assertion
  // below confirms.
  FillRoster(gm, 3, 1);
  // The later check wants a fall of more than 4 points within about two seconds of fade and wait,
  // so the value has to be small.
  for (auto& go : gm.cats) go->GetComponent<Cat>()->hungerProcTime = 0.25f;  // stats fall fast
  backend.RunFrames(engine, 1);
  // These references are used until the end of the test, across two scene loads, so they rely on
  // the cats outliving the scene they were made in.
  Cat& loaf = CatAt(0);
  GameObject& stored = *gm.cats.back();
  ASSERT_FALSE(stored.GetComponent<Cat>()->IsCatActive());
  PlaceCat(loaf, {-2, -2, 0});
  TapCat(loaf);
  ASSERT_NE(Shown(sceneobject::kPopUp), nullptr);
  ASSERT_EQ(gm.GetSelectedCat(), &loaf);
  ASSERT_EQ(gm.activeCats.size(), 3u);

  // Read before the tap, because the request saves at once and the count is compared straight
  // after it.
  const int savesBefore = gm.SaveCount();
  const int fullnessAtRequest = loaf.Fullness();
  const float saveTimerAtRequest = gm.timeElapsedTillSave;
  Tap("FeedButton");  // the click lands on the release
  EXPECT_EQ(gm.SaveCount(), savesBefore + 1) << "a save before the fade";
  EXPECT_TRUE(gm.IsBlackingOut());
  EXPECT_EQ(Shown(sceneobject::kPopUp), nullptr);
  EXPECT_EQ(Shown(sceneobject::kSideTray), nullptr);

  // The cats roam on through the fade; they are parked from where they stand then.
  std::vector<Vector3> places;
  ASSERT_GT(RunUntil(
                [&] {
                  // Once the minigame is active the lambda stops copying, so places keeps what was
                  // seen at the last check before the cats were parked.
                  if (gm.IsMinigameActive()) return engine.ActiveSceneBuildIndex() == SceneBuildData::feedingSceneBuildIndex;
                  // Emptied at each check, so only the latest position of each cat is left, in the
                  // order of activeCats.
                  places.clear();
                  for (auto& go : gm.activeCats) places.push_back(go->transform().position());
                  return false;
                },
                {1.0f / 60}, 5),
            0);
  // During the fade and the black second the cats went on living.
  EXPECT_LT(loaf.Fullness(), fullnessAtRequest - 4);
  // Fade and wait add up to about 2 s; the limit of 1.9 leaves about six frames of slack at 60 Hz.
  EXPECT_GT(gm.timeElapsedTillSave, saveTimerAtRequest + 1.9f);
  EXPECT_TRUE(gm.IsMinigameActive());
  // The stored cat has no entry here: only the three active cats have a place to go back to.
  ASSERT_EQ(gm.activeCatPositions.size(), 3u);
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Remembered in the parking frame, at most one walking step after the last look.
    EXPECT_NEAR(gm.activeCatPositions[i].x, places[i].x, 0.05f);
    EXPECT_NEAR(gm.activeCatPositions[i].y, places[i].y, 0.05f);
    // From here on places holds the exact remembered positions, so the check after the return can
    // use the tight tolerance of Near.
    places[i] = {gm.activeCatPositions[i].x, gm.activeCatPositions[i].y, 0};
  }
  const Vector3 parking{gm.hidePos.x, gm.hidePos.y, 0};
  for (auto& go : gm.activeCats) EXPECT_TRUE(Near(go->transform().position(), parking));
  EXPECT_TRUE(Near(stored.transform().position(), parking));

  // Frozen while the minigame runs.
  backend.RunFrames(engine, 60);
  // The baseline is read after a first second in the minigame, so the comparison covers the next
  // 60 frames alone.
  const int fullnessInGame = loaf.Fullness();
  const float saveTimerInGame = gm.timeElapsedTillSave;
  backend.RunFrames(engine, 60);
  EXPECT_EQ(loaf.Fullness(), fullnessInGame);
  EXPECT_EQ(gm.timeElapsedTillSave, saveTimerInGame);

  FeedingMinigameManager& feeding = *FeedingMinigameManager::Instance();
  GameObject* food = FoodItem(feeding.wantedFoodType);
  ASSERT_NE(food, nullptr);
  const int relationshipBefore = loaf.Relationship();
  backend.DragScreen(ScreenOf(*food), ScreenOf(*engine::FindWithTag("ValidDrop")), 20);
  ASSERT_GT(RunUntil([&] { return feeding.isCatHappy; }, {1.0f / 60}, 2), 0);
  // Fullness stops at 100: from 95 with a feed amount of 10 the result would be 100, not 105. The
  // value read in the minigame can serve as the base because hunger is frozen there.
  EXPECT_EQ(loaf.Fullness(), std::min(100, fullnessInGame + loaf.feedAmount));
  EXPECT_EQ(loaf.Relationship(), relationshipBefore + loaf.relationshipIncreaseAmount);

  const int savesBeforeReturn = gm.SaveCount();
  // The test asks for nothing more: after the feeding the minigame returns to the main scene by
  // itself, within 12 seconds.
  ASSERT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 12), 0);
  EXPECT_EQ(gm.SaveCount(), savesBeforeReturn + 1) << "a save before the return";
  EXPECT_EQ(GameManager::Instance(), &gm) << "the persistent game manager carries on";
  EXPECT_FALSE(gm.IsMinigameActive());
  for (std::size_t i = 0; i < places.size(); ++i) EXPECT_TRUE(Near(gm.activeCats[i]->transform().position(), places[i]));
  EXPECT_TRUE(Near(stored.transform().position(), parking));
  EXPECT_EQ(gm.blackoutTVal, 0);
  EXPECT_FALSE(Paused(loaf)) << "back with no cat selected, the fed cat roams again";
}

// Repeats the request 0.5 s into the fade, again at 1.5 s in the black wait, and once more inside
// the feeding scene. A second transition would remember the cats' places when they already stand
// at the parking place, and they would never get back to their own.
TEST_F(TransitionTest, RequestsDuringATransitionAreIgnoredSoTheCatsKeepTheirPlaces) {
  GameManager& gm = StartMainScene();
  FillRoster(gm, 3, 0);
  ButtonSceneHandler& buttons = Buttons();
  buttons.RequestLoadFeedingMiniGame();
  backend.RunSeconds(engine, 0.5);
  buttons.RequestLoadEntertainmentMiniGame();  // mid-fade
  backend.RunSeconds(engine, 1.0);
  buttons.RequestLoadFeedingMiniGame();  // in the black second
  ASSERT_GT(RunUntilScene(SceneBuildData::feedingSceneBuildIndex), 0);
  // The cats walk on during the fade; these are the places they were parked from.
  const engine::Vector2 parking = gm.hidePos;
  std::vector<Vector3> places;
  for (engine::Vector2 p : gm.activeCatPositions) {
    EXPECT_FALSE(std::abs(p.x - parking.x) < 1e-4f && std::abs(p.y - parking.y) < 1e-4f)
        << "a repeated request remembered the parking place";
    places.push_back({p.x, p.y, 0});
  }
  // An empty list would pass the loop above without a single check, and the loop after the return
  // runs over this size.
  ASSERT_EQ(places.size(), 3u);
  Buttons().RequestLoadEntertainmentMiniGame();  // while the minigame runs
  // Longer than the two seconds a transition takes, so an accepted request would have changed the
  // scene by now.
  backend.RunSeconds(engine, 3);
  EXPECT_EQ(engine.ActiveSceneBuildIndex(), SceneBuildData::feedingSceneBuildIndex);
  gm.LoadMainScene();
  backend.RunFrames(engine, 1);
  ASSERT_EQ(engine.ActiveSceneBuildIndex(), SceneBuildData::mainGameSceneBuildIndex);
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Back where they were parked from, give or take the step walked in the first frame.
    EXPECT_NEAR(gm.activeCats[i]->transform().position().x, places[i].x, 0.05f) << "cat " << i;
    EXPECT_NEAR(gm.activeCats[i]->transform().position().y, places[i].y, 0.05f) << "cat " << i;
  }
}

TEST_F(TransitionTest, HidesTheTutorialButtonAndTheTrayAndClearsTheRegisteredWindowsOnlyOnceBlack) {
  GameManager& gm = StartMainScene();
  GameObject& board = engine.CreateGameObject("A Board");
  gm.AddToClearList(board);
  // The Ref turns false when the object is destroyed, whereas the plain reference must not be used
  // after that.
  Ref<GameObject> boardRef(board);
  backend.RunFrames(engine, 1);
  ASSERT_NE(Shown(sceneobject::kTutorialButton), nullptr);
  ASSERT_NE(Shown(sceneobject::kSideTray), nullptr);

  gm.LoadFeedingMiniGame();
  EXPECT_EQ(Shown(sceneobject::kTutorialButton), nullptr);
  EXPECT_EQ(Shown(sceneobject::kSideTray), nullptr);
  EXPECT_TRUE(boardRef) << "kept until the screen is black";
  // Blacking out ends when the fade does, a second before the scene loads, so the main scene's
  // Blackout object can still be read below.
  ASSERT_GT(RunUntil([&] { return !gm.IsBlackingOut(); }, {1.0f / 60}, 3), 0);
  EXPECT_TRUE(engine::Color::Black().ApproximatelyEquals(BlackoutRenderer().color));
  EXPECT_FALSE(boardRef) << "destroyed once the screen is black";
  EXPECT_TRUE(gm.sceneObjectsToClear.empty());
}

// One start colour for the Blackout sprite and the fade time expected from it; 0 means that it is
// opaque black already.
struct AuthoredBlackout {
  const char* name;
  engine::Color start;
  double secondsToBlack;
};

class TransitionBlackoutTest : public TransitionTest, public ::testing::WithParamInterface<AuthoredBlackout> {};

// The fade goes from the authored colour to opaque black; one already black needs no fade.
TEST_P(TransitionBlackoutTest, FadesFromTheAuthoredColourAndLoadsOneSecondAfterBlack) {
  const AuthoredBlackout& c = GetParam();
  GameManager& gm = StartMainScene();
  GameObject& board = engine.CreateGameObject("A Board");
  gm.AddToClearList(board);
  Ref<GameObject> boardRef(board);
  // Has to be set before the request, since the fade starts from the colour it finds.
  BlackoutRenderer().color = c.start;
  const double start = engine.time().time;
  gm.LoadFeedingMiniGame();
  // No frame has run since the request, so an already black screen must clear the list inside the
  // call itself.
  if (c.secondsToBlack == 0) {
    EXPECT_TRUE(gm.sceneObjectsToClear.empty()) << "cleared in the frame of the request";
  }
  backend.RunSeconds(engine, c.secondsToBlack / 2);
  if (c.secondsToBlack > 0) {
    // Grey 0.5 should be at 0.25 halfway with alpha still 1, and transparent black at alpha 0.5.
    // The tolerance of 0.02 is a little more than one 60 Hz frame of a one second fade.
    const engine::Color mid = c.start + (engine::Color::Black() - c.start) * 0.5f;
    const engine::Color now = BlackoutRenderer().color;
    EXPECT_NEAR(now.r, mid.r, 0.02f);
    EXPECT_NEAR(now.a, mid.a, 0.02f);
  }
  const double loadedAt = RunUntilScene(SceneBuildData::feedingSceneBuildIndex);
  ASSERT_GT(loadedAt, 0);
  EXPECT_FALSE(boardRef);
  const double frame = 1.0 / 60;
  // The fade and the wait may each end up to a frame late, never early: a one second fade loads
  // between 2.0 and about 2.033 s after the request, an already black screen between 1.0 and about
  // 1.033 s.
  EXPECT_GE(loadedAt - start, c.secondsToBlack + 1.0 - 1e-6);
  EXPECT_LE(loadedAt - start, c.secondsToBlack + 1.0 + 2 * frame + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Colours, TransitionBlackoutTest,
                         ::testing::Values(AuthoredBlackout{"TransparentBlack", {0, 0, 0, 0}, 1.0},
                                           AuthoredBlackout{"OpaqueGrey", {0.5f, 0.5f, 0.5f, 1}, 1.0},
                                           AuthoredBlackout{"AlreadyBlack", {0, 0, 0, 1}, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The frame times are handed to RunUntil in turn; a single entry gives a steady rate.
struct FramePattern {
  const char* name;
  std::vector<float> frameTimes;
};

class TransitionTimingTest : public TransitionTest, public ::testing::WithParamInterface<FramePattern> {};

// The fade lasts 1 / blackoutSpeed seconds and the scene loads one second after black, each
// within a frame, whatever the frame times.
TEST_P(TransitionTimingTest, FadeAndWaitHoldWithinAFrame) {
  const FramePattern& pattern = GetParam();
  // An event can only be noticed at the end of a frame, so the longest frame sets the tolerance.
  // For Uneven it is 0.05 s: black by 1.05 s, and loaded at most 1.1 s after that.
  const float longest = *std::max_element(pattern.frameTimes.begin(), pattern.frameTimes.end());
  GameManager& gm = StartMainScene();
  const double start = engine.time().time;
  gm.LoadEntertainmentMiniGame();
  const double blackAt =
      RunUntil([&] { return engine::Color::Black().ApproximatelyEquals(BlackoutRenderer().color); }, pattern.frameTimes, 3);
  ASSERT_GT(blackAt, 0);
  EXPECT_GE(blackAt - start, 1.0 - 1e-4);
  EXPECT_LE(blackAt - start, 1.0 + longest + 1e-4);
  const double loadedAt =
      RunUntil([&] { return engine.ActiveSceneBuildIndex() == SceneBuildData::pettingSceneBuildIndex; },
               pattern.frameTimes, 3);
  ASSERT_GT(loadedAt, 0);
  // The black test passes on the frame after black; the wait then ends on its first frame
  // at or past one second.
  EXPECT_GE(loadedAt - blackAt, 1.0 - 1e-4);
  EXPECT_LE(loadedAt - blackAt, 1.0 + 2 * longest + 1e-4);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TransitionTimingTest,
                         ::testing::Values(FramePattern{"At60Hz", {1.0f / 60}}, FramePattern{"At30Hz", {1.0f / 30}},
                                           FramePattern{"Uneven", {1.0f / 60, 1.0f / 24, 1.0f / 144, 1.0f / 40, 0.05f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// No scene is started here, so there is no GameManager and the active build index is -1. The three
// seconds outlast a whole transition, which would show any request that was carried out.
TEST_F(TransitionTest, MinigameButtonsDoNothingWithoutAGameManager) {
  ASSERT_EQ(GameManager::Instance(), nullptr);
  ButtonSceneHandler& buttons = Buttons();
  buttons.RequestLoadFeedingMiniGame();
  buttons.RequestLoadEntertainmentMiniGame();
  backend.RunSeconds(engine, 3);
  EXPECT_EQ(engine.ActiveSceneBuildIndex(), -1);
}

TEST_F(TransitionTest, TheMusicPlayerCarriesTheMusicIntoTheMinigameAndBack) {
  StartMainScene();
  MusicPlayer* music = MusicPlayer::Instance();
  ASSERT_NE(music, nullptr);
  // This pointer is used in all three scenes and stays valid only as long as the first player
  // survives both loads.
  auto* source = music->gameObject().GetComponent<engine::AudioSource>();
  ASSERT_TRUE(source->isPlaying());
  GameManager::Instance()->LoadEntertainmentMiniGame();
  ASSERT_GT(RunUntilScene(SceneBuildData::pettingSceneBuildIndex), 0);
  // The petting scene brings a player of its own, and destruction waits for the end of a frame, so
  // the count is taken after the frames.
  backend.RunFrames(engine, 2);
  EXPECT_EQ(MusicPlayer::Instance(), music);
  EXPECT_EQ(engine.FindObjectsOfType<MusicPlayer>().size(), 1u) << "the scene's own copy removed itself";
  EXPECT_TRUE(source->isPlaying());
  GameManager::Instance()->LoadMainScene();
  backend.RunFrames(engine, 2);
  EXPECT_EQ(MusicPlayer::Instance(), music);
  EXPECT_EQ(engine.FindObjectsOfType<MusicPlayer>().size(), 1u);
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
