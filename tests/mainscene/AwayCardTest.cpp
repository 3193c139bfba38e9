// "While you were away": a save loaded some time later opens the room with a card saying how
// long the player was gone and what each roaming cat lost, when the time away changed a stat.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/SaveSystem.h"
#include "core/SceneObjectNames.h"
#include "mainscene/AwayCard.h"
#include "platform/Clock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/MinigameFixture.h"

namespace {

// The authored texts, as the card reads them.
struct AuthoredContent : MainSceneFixture {
  using MainSceneFixture::Content;
};
const AwayCardTexts& Texts() { return AuthoredContent::Content()->onboarding.awayCard; }

struct AwayTimeCase {
  const char* name;
  long long seconds;
  const char* words;
};

class AwayTimeInWordsTest : public ::testing::TestWithParam<AwayTimeCase> {};

TEST_P(AwayTimeInWordsTest, SaysTheLargestWholeUnit) {
  EXPECT_EQ(AwayTimeInWords(GetParam().seconds, Texts()), GetParam().words);
}

constexpr long long kMinute = 60, kHour = 3600, kDay = 86400;

INSTANTIATE_TEST_SUITE_P(
    Absences, AwayTimeInWordsTest,
    ::testing::Values(AwayTimeCase{"UnderAMinuteCountsAsOne", 40, "1 minute"},
                      AwayTimeCase{"OneMinute", kMinute, "1 minute"},
                      AwayTimeCase{"MinutesRoundDown", 45 * kMinute + 59, "45 minutes"},
                      AwayTimeCase{"JustUnderAnHour", kHour - 1, "59 minutes"},
                      AwayTimeCase{"OneHour", kHour, "1 hour"},
                      AwayTimeCase{"ThreeHoursAndAHalf", 3 * kHour + 30 * kMinute, "3 hours"},
                      AwayTimeCase{"JustUnderADay", kDay - 1, "23 hours"},
                      AwayTimeCase{"OneDay", kDay, "1 day"},
                      AwayTimeCase{"TwoDaysAndSomeHours", 2 * kDay + 20 * kHour, "2 days"},
                      AwayTimeCase{"AYearAway", 365 * kDay, "365 days"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CatLineCase {
  const char* name;
  OfflineProgress::CatChange change;
  const char* line;
};

class CatChangeLineTest : public ::testing::TestWithParam<CatLineCase> {};

TEST_P(CatChangeLineTest, NamesOnlyTheStatsThatChanged) {
  EXPECT_EQ(CatChangeLine(GetParam().change, Texts()), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Cats, CatChangeLineTest,
    ::testing::Values(CatLineCase{"AllThree", {"Mochi", 80, 60, 90}, "Mochi: -80 fullness, -60 bond, -90 fun"},
                      CatLineCase{"BondKept", {"Mochi", 33, 0, 40}, "Mochi: -33 fullness, -40 fun"},
                      CatLineCase{"OnlyFun", {"Pip", 0, 0, 5}, "Pip: -5 fun"},
                      // A value loaded below 0 comes back up to 0: told as a rise, not a loss.
                      CatLineCase{"ARise", {"Pip", -3, 0, 0}, "Pip: +3 fullness"},
                      CatLineCase{"Unchanged", {"Loaf", 0, 0, 0}, "Loaf is just as you left them"}),
    [](const auto& info) { return std::string(info.param.name); });

class AwayCardTest : public MinigameFixture {
 protected:
  const engine::LocalDateTime saved = engine::LocalDateTime::FromCivil(2026, 12, 23, 9, 0, 0);

  struct SavedCat {
    std::string name;
    int relationship, fullness, entertainment;
    bool roaming;
  };
  // A save made at `saved`, then the app started `secondsLater`.
  void LoadSaveLater(const std::vector<SavedCat>& cats, long long secondsLater) {
    std::vector<std::string> names;
    std::vector<int> kinds, first, second, rel, full, fun;
    std::vector<bool> roaming;
    for (const SavedCat& c : cats) {
      names.push_back(c.name);
      kinds.push_back(static_cast<int>(CatType::normCat2));
      first.push_back(0);
      second.push_back(1);
      rel.push_back(c.relationship);
      full.push_back(c.fullness);
      fun.push_back(c.entertainment);
      roaming.push_back(c.roaming);
    }
    const int n = static_cast<int>(cats.size());
    ASSERT_TRUE(SaveSystem::SavePlayerData(n, names, kinds, first, second, rel, full, fun, roaming, n, 0, 0, {}, {},
                                           {}, {}, {5, 6, 7, 8, 9}, saved));
    engine::Clock::Set(engine::LocalDateTime{saved.ticks + secondsLater * engine::LocalDateTime::TicksPerSecond});
    StartMainScene();
    Frames(2);
  }
  std::string Line(const char* child) {
    engine::GameObject* card = Shown(sceneobject::kAwayCard);
    if (!card) return "(no card)";
    for (auto* text : card->GetComponentsInChildren<engine::ui::Text>())
      if (text->gameObject().name == child) return text->text;
    return "(no " + std::string(child) + ")";
  }
};

// Fullness falls by one every 36 s and fun every 30 s (the catalogue); a stat at 0 takes the
// rest of its falls from the bond.
TEST_F(AwayCardTest, ThreeHoursLaterTheCardSaysWhatEachRoamingCatLost) {
  LoadSaveLater({{"Mochi", 60, 80, 90, true}, {"Pip", 100, 100, 100, true}, {"Bun", 50, 50, 50, false}}, 3 * kHour);
  ASSERT_NE(Shown(sceneobject::kAwayCard), nullptr);
  EXPECT_EQ(Line("TimeAway"), "You were away for 3 hours.");
  // 10800 s: 300 falls of fullness and 360 of fun; Mochi's 80 and 90 leave 490 for its bond.
  // Bun was stored and lost nothing, so it has no line.
  EXPECT_EQ(Line("Cats"), "Mochi: -80 fullness, -60 bond, -90 fun\nPip: -100 fullness, -100 bond, -100 fun");
}

// The night band's sparkles keep clear of the words written on it: none of their gold rim
// lies among the letters of the title or of the time away, at the card's longest times.
TEST_F(AwayCardTest, TheBandsSparklesKeepClearOfItsWords) {
  backend.EnableDrawing(true);
  LoadSaveLater({{"Mochi", 60, 80, 90, true}}, 23 * kHour + 59 * kMinute);
  Frames(60);  // the card has faded in
  engine::Image picture = backend.LastFrame();
  engine::GameObject* card = Shown(sceneobject::kAwayCard);
  ASSERT_NE(card, nullptr);
  const auto letter = [](engine::Color c) { return c.r > 0.93f && c.g > 0.9f && c.b > 0.8f; };
  const auto gold = [](engine::Color c) { return c.r > 0.8f && c.g > 0.5f && c.g < 0.75f && c.b < 0.3f; };
  for (auto* text : card->GetComponentsInChildren<engine::ui::Text>()) {
    const std::string name = text->gameObject().name;
    if (name != "Title" && name != "TimeAway") continue;
    SCOPED_TRACE(name + ": " + text->text);
    auto* rect = text->gameObject().GetComponent<engine::ui::RectTransform>();
    const engine::Rect r = rect->canvasRect();
    const engine::Vector2 low = rect->rootCanvas()->CanvasToScreenPoint({r.x, r.y});
    const engine::Vector2 high = rect->rootCanvas()->CanvasToScreenPoint({r.x + r.width, r.y + r.height});
    // The letters' extent, then any gold among them (a few pixels around them included).
    int left = picture.width, right = -1;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
      for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x)
        if (letter(picture.AtScreen(x, y))) left = std::min(left, x), right = std::max(right, x);
    ASSERT_LT(left, right) << "no letters drawn";
    int goldPixels = 0;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
      for (int x = left - 6; x <= right + 6; ++x) goldPixels += gold(picture.AtScreen(x, y)) ? 1 : 0;
    EXPECT_EQ(goldPixels, 0) << "a sparkle lies among the letters";
  }
}

TEST_F(AwayCardTest, TwentyMinutesLaterTheBondIsLeftOut) {
  LoadSaveLater({{"Mochi", 60, 80, 90, true}}, 20 * kMinute);
  EXPECT_EQ(Line("TimeAway"), "You were away for 20 minutes.");
  EXPECT_EQ(Line("Cats"), "Mochi: -33 fullness, -40 fun");
}

TEST_F(AwayCardTest, ACatThatLostNothingIsToldAsFine) {
  LoadSaveLater({{"Mochi", 60, 80, 90, true}, {"Loaf", 0, 0, 0, true}}, 2 * kDay);
  EXPECT_EQ(Line("TimeAway"), "You were away for 2 days.");
  EXPECT_EQ(Line("Cats"), "Mochi: -80 fullness, -60 bond, -90 fun\nLoaf is just as you left them");
}

struct NoCardCase {
  const char* name;
  bool roaming;
  long long secondsLater;
};

class AwayCardNotShownTest : public AwayCardTest, public ::testing::WithParamInterface<NoCardCase> {};

TEST_P(AwayCardNotShownTest, NothingChangedNoCard) {
  LoadSaveLater({{"Mochi", 60, 80, 90, GetParam().roaming}}, GetParam().secondsLater);
  EXPECT_EQ(Shown(sceneobject::kAwayCard), nullptr);
  TapCat(CatAt(0));
  if (GetParam().roaming) {
    EXPECT_NE(Shown(sceneobject::kPopUp), nullptr) << "the room takes taps at once";
  }
}

INSTANTIATE_TEST_SUITE_P(Loads, AwayCardNotShownTest,
                         ::testing::Values(NoCardCase{"AShortAbsence", true, 25},
                                           NoCardCase{"OnlyStoredCats", false, 3 * kHour},
                                           NoCardCase{"AClockSetBack", true, -3 * kHour}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every way of putting the card away; the press that does it never reaches the room.
struct DismissCase {
  const char* name;
  enum { Tap, Key, Escape, PadButton, PadBack } by;
};

class AwayCardDismissTest : public AwayCardTest, public ::testing::WithParamInterface<DismissCase> {};

TEST_P(AwayCardDismissTest, PutsTheCardAwayAndLeavesTheRoomAsItWas) {
  LoadSaveLater({{"Mochi", 60, 80, 90, true}}, 3 * kHour);
  ASSERT_NE(Shown(sceneobject::kAwayCard), nullptr);
  Cat& mochi = CatAt(0);
  PlaceCat(mochi, {-1, -1.5f, 0});
  Frames(1);
  switch (GetParam().by) {
    case DismissCase::Tap: TapCat(mochi); break;  // on the card's dim screen, over the cat
    case DismissCase::Key: PressKey("space"); break;
    case DismissCase::Escape: PressKey("escape"); break;
    case DismissCase::PadButton: backend.PressPadButton("a"); Frames(2); break;
    case DismissCase::PadBack: backend.PressPadButton("b"); Frames(2); break;
  }
  Frames(1);
  EXPECT_EQ(Shown(sceneobject::kAwayCard), nullptr);
  EXPECT_EQ(Shown(sceneobject::kPopUp), nullptr) << "the dismissing press selected the cat behind the card";
  TapCat(mochi);
  EXPECT_NE(Shown(sceneobject::kPopUp), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, AwayCardDismissTest,
                         ::testing::Values(DismissCase{"ATap", DismissCase::Tap}, DismissCase{"AKey", DismissCase::Key},
                                           DismissCase{"Escape", DismissCase::Escape},
                                           DismissCase{"AControllerButton", DismissCase::PadButton},
                                           DismissCase{"TheControllersBack", DismissCase::PadBack}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AwayCardTest, ToldOnceNotAgainAfterAMinigame) {
  LoadSaveLater({{"Mochi", 60, 80, 90, true}}, 3 * kHour);
  PressKey("escape");
  GameManager& gm = *GameManager::Instance();
  gm.SetSelectedCat(&CatAt(0));
  gm.LoadFeedingMiniGame();
  ASSERT_GT(RunUntilScene(SceneBuildData::feedingSceneBuildIndex), 0);
  gm.LeaveMinigame();
  ASSERT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex), 0);
  Frames(3);
  EXPECT_EQ(Shown(sceneobject::kAwayCard), nullptr);
}

}  // namespace
