// The storage list played through taps: storing and taking out within the room's limit,
// cards that follow their cat, the cat dex texts, and a long list that only builds the
// cards in view.
#include "core/CatDexData.h"
#include "core/SaveSystem.h"
#include "core/SceneObjectNames.h"
#include "mainscene/CatPopUpHandler.h"
#include "mainscene/CatStorageContainer.h"
#include "mainscene/CatStorageHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VirtualList.h"
#include "tests/support/BoardsFixture.h"

namespace {

class StorageListTest : public BoardsFixture {
 protected:
  engine::GameObject& List() { return *Window(sceneobject::kStorageList); }
  engine::ui::VirtualList& Cards() { return *List().GetComponent<CatStorageHandler>()->containerParentObject; }
  engine::GameObject& Card(int index) {
    engine::GameObject* card = Cards().CardAt(index);
    EXPECT_NE(card, nullptr) << "card " << index << " is not in view";
    return *card;
  }
  // Drags the list by `pixels` of screen (up when positive shows what is below).
  void DragList(float pixels) {
    engine::Vector2 middle = ScreenPoint(*Descendant(List(), "Cards"));
    backend.DragScreen(middle, middle + engine::Vector2{0, pixels}, 8);
    backend.RunFrames(engine, 12);
  }
  engine::SpriteRef Face(int index) {
    return Descendant(Card(index), "StorageButton")->GetComponent<engine::ui::Image>()->sprite;
  }
  void AddCats(GameManager& gm, int count) {
    for (int i = 0; i < count; ++i)
      gm.CreateCat(static_cast<CatType>(i % 5), "Cat" + std::to_string(i), Trait::Calm, Trait::Shy, 0, 80, 80, true);
  }
};

TEST_F(StorageListTest, TakingOutWaitsForRoomAndStoringIsNeverRefused) {
  GameManager& gm = StartMainScene();
  AddCats(gm, 3);  // Loaf, Cat0 and Cat1 roam; Cat2 waits in storage
  Open(sceneobject::kStorageList);
  DragList(200);  // the fourth card comes into view
  const BoardContent& art = Content()->boards;
  ASSERT_EQ(TextOf(Card(3), "Name"), "Cat2");
  EXPECT_EQ(TextOf(Card(3), "Label"), "Take out");
  EXPECT_EQ(Face(3), art.takeOutButton);
  EXPECT_EQ(TextOf(Card(0), "Label"), "Store");
  EXPECT_EQ(Face(0), art.storeButton);
  TakePlayed();

  Tap(Card(3), "StorageButton");  // the room is full
  EXPECT_FALSE(CatAt(3).IsCatActive());
  EXPECT_EQ(TextOf(Card(3), "Label"), "Take out");
  EXPECT_EQ(Face(3), art.takeOutButton);
  EXPECT_EQ(TakePlayed(), std::vector<std::string>{"meow2"}) << "a refused take-out sounds refused";
  ASSERT_TRUE(Descendant(Card(3), "RoomFullNotice")->activeInHierarchy()) << "and the card says why";
  EXPECT_EQ(TextOf(Card(3), "RoomFullNotice"), art.storage.roomFull);
  EXPECT_FALSE(Descendant(Card(0), "RoomFullNotice")->activeInHierarchy()) << "only on the card pressed";
  RunFrames(60 * 3);
  EXPECT_FALSE(Descendant(Card(3), "RoomFullNotice")->activeInHierarchy()) << "the notice goes after a while";
  Tap(Card(3), "StorageButton");
  EXPECT_TRUE(Descendant(Card(3), "RoomFullNotice")->activeInHierarchy()) << "and comes back with every refusal";
  TakePlayed();

  DragList(-200);                 // back to the top
  Tap(Card(0), "StorageButton");  // store Loaf
  EXPECT_FALSE(CatAt(0).IsCatActive());
  EXPECT_EQ(gm.cats[0]->transform().position().x, gm.hidePos.x);
  EXPECT_EQ(TextOf(Card(0), "Label"), "Take out");
  EXPECT_EQ(TakePlayed(), std::vector<std::string>{"open"});

  DragList(200);
  Tap(Card(3), "StorageButton");  // now there is room
  EXPECT_FALSE(Descendant(Card(3), "RoomFullNotice")->activeInHierarchy()) << "no notice once it worked";
  EXPECT_TRUE(CatAt(3).IsCatActive());
  EXPECT_EQ(TextOf(Card(3), "Label"), "Store");
  EXPECT_EQ(Face(3), art.storeButton);
  EXPECT_EQ(TakePlayed(), std::vector<std::string>{"select"});
  EXPECT_EQ(gm.activeCats.size(), 3u);
  EXPECT_EQ(gm.currentActiveCats, 3);
}

// The save file as it is on disk now, as the next start would read it after a lost display
// or a power cut, with no quit save in between.
std::vector<bool> RoamingFlagsOnDisk() {
  std::optional<PlayerData> saved = SaveSystem::LoadPlayerData();
  return saved ? saved->activeStates : std::vector<bool>{};
}

TEST_F(StorageListTest, StoringAndTakingOutAreOnDiskAtOnce) {
  GameManager& gm = StartMainScene();
  AddCats(gm, 1);  // Loaf and Cat0 roam
  Open(sceneobject::kStorageList);
  Tap(Card(1), "StorageButton");  // store Cat0
  ASSERT_FALSE(CatAt(1).IsCatActive());
  EXPECT_EQ(RoamingFlagsOnDisk(), (std::vector<bool>{true, false}));
  Tap(Card(1), "StorageButton");  // and take it out again
  ASSERT_TRUE(CatAt(1).IsCatActive());
  EXPECT_EQ(RoamingFlagsOnDisk(), (std::vector<bool>{true, true}));
}

TEST_F(StorageListTest, ACardFollowsItsCatWhileShownAndCatchesUpWhenShownAgain) {
  GameManager& gm = StartMainScene();
  AddCats(gm, 1);
  Open(sceneobject::kStorageList);
  const auto& hearts = Content()->catalogue.catData->catRelationshipImages;
  auto heart = [&] { return Descendant(Card(1), "Relationship")->GetComponent<engine::ui::Image>()->sprite.get(); };
  EXPECT_EQ(heart(), Content()->catalogue.catData->catNewBondImage) << "a new cat's bond has not fallen";
  const CatDexData& dex = *Content()->boards.catDex;
  auto dexText = [&] { return TextOf(Card(1), "DexText"); };
  EXPECT_TRUE(dexText() == "Cat0" + dex.milestone1[0] || dexText() == "Cat0" + dex.milestone1[1]) << dexText();

  CatAt(1).ModifyRelationship(60);
  EXPECT_TRUE(dexText() == "Cat0" + dex.milestone3[0] || dexText() == "Cat0" + dex.milestone3[1]) << dexText();
  EXPECT_NE(heart(), hearts.front());

  // Closed with its close button, changed while hidden, opened again: the card shows the
  // cat as it is now and follows it again.
  Tap(List(), "CloseButton");
  ASSERT_FALSE(List().activeSelf());
  CatAt(1).ModifyRelationship(40);
  Open(sceneobject::kStorageList);
  EXPECT_TRUE(dexText() == "Cat0" + dex.milestone4[0] || dexText() == "Cat0" + dex.milestone4[1]) << dexText();
  EXPECT_EQ(heart(), hearts.back());
  CatAt(1).ModifyRelationship(-100);
  EXPECT_TRUE(dexText() == "Cat0" + dex.milestone1[0] || dexText() == "Cat0" + dex.milestone1[1]) << dexText();
  EXPECT_EQ(heart(), hearts.front());
}

// A save may hold a relationship above the cat's maximum (the maximum was lowered since); it
// is kept, and the card and the pop-up show it as the top level, never as the picture or text
// of the cat shown before.
TEST_F(StorageListTest, ACatAboveItsMaximumShowsTheTopPictureAndTextInItsCardAndThePopUp) {
  GameManager& gm = StartMainScene();
  gm.CreateCat(CatType::normCat2, "Proud", Trait::Calm, Trait::Shy, 250, 80, 80, true);
  ASSERT_GT(CatAt(1).Relationship(), static_cast<int>(CatAt(1).MaxRelationship()));
  const auto& hearts = Content()->catalogue.catData->catRelationshipImages;
  const CatDexData& dex = *Content()->boards.catDex;

  Open(sceneobject::kStorageList);
  EXPECT_EQ(Descendant(Card(1), "Relationship")->GetComponent<engine::ui::Image>()->sprite, hearts.back());
  const std::string text = TextOf(Card(1), "DexText");
  EXPECT_TRUE(text == "Proud" + dex.milestone4[0] || text == "Proud" + dex.milestone4[1]) << text;
  Tap(List(), "CloseButton");

  TapCat(CatAt(0));  // Loaf, at the lowest level, new to the player
  auto* popUp = engine.FindFirstObjectOfType<CatPopUpHandler>();
  ASSERT_NE(popUp, nullptr);
  ASSERT_EQ(popUp->currentCat.get(), &CatAt(0));
  EXPECT_EQ(popUp->catRelationshipImage->sprite, Content()->catalogue.catData->catNewBondImage);
  TapCat(CatAt(1));
  ASSERT_EQ(popUp->currentCat.get(), &CatAt(1));
  EXPECT_EQ(popUp->catRelationshipImage->sprite, hearts.back());
  EXPECT_EQ(CatAt(1).Relationship(), 250) << "showing it changes nothing";
}

TEST_F(StorageListTest, EscClosesTheList) {
  StartMainScene();
  Open(sceneobject::kStorageList);
  backend.PressKey("escape");
  backend.RunFrames(engine, 2);
  EXPECT_FALSE(List().activeSelf());
}

TEST_F(StorageListTest, ALongListBuildsOnlyTheCardsInViewAndScrollsToEveryCat) {
  GameManager& gm = StartMainScene();
  AddCats(gm, 999);
  Open(sceneobject::kStorageList);
  engine::ui::VirtualList& cards = Cards();
  ASSERT_EQ(cards.Count(), 1000);
  auto built = [&] {
    return Descendant(List(), "Content")->transform().children().size();
  };
  EXPECT_LT(built(), 12u);
  engine::GameObject* third = cards.CardAt(2);
  ASSERT_NE(third, nullptr);

  // A short drag up: the cards still in view keep their places and are the same objects.
  engine::Vector2 middle = ScreenPoint(*Descendant(List(), "Cards"));
  backend.DragScreen(middle, middle + engine::Vector2{0, 60}, 6);
  backend.RunFrames(engine, 10);
  EXPECT_EQ(cards.CardAt(2), third);

  // Far down the list by the wheel's worth of drags: the cards in view show the cats at
  // their places, and no more cards exist than before.
  auto* scroll = Descendant(List(), "Cards")->GetComponent<engine::ui::ScrollRect>();
  scroll->SetVerticalNormalizedPosition(0.5f);
  backend.RunFrames(engine, 2);
  auto visible = cards.VisibleCards();
  ASSERT_FALSE(visible.empty());
  for (auto [index, card] : visible)
    EXPECT_EQ(TextOf(*card, "Name"), index == 0 ? "Loaf" : "Cat" + std::to_string(index - 1));
  EXPECT_GT(visible.front().first, 400);
  EXPECT_LT(built(), 12u);

  // A cat in view taken off the roster: the cards after it move up by one.
  int shown = visible[2].first;
  std::string next = TextOf(*visible[3].second, "Name");
  gm.RehomeCat(*gm.cats[static_cast<std::size_t>(shown)], "Amelia", 0);
  backend.RunFrames(engine, 1);
  EXPECT_EQ(cards.Count(), 999);
  EXPECT_EQ(TextOf(*cards.CardAt(shown), "Name"), next);
}

// A player on the keyboard walks the list card by card: the focused card is scrolled into
// view each time, and the last cat is reached. The wheel stays free meanwhile.
TEST_F(StorageListTest, TheKeyboardReachesEveryCardAndTheFocusedOneIsAlwaysInView) {
  GameManager& gm = StartMainScene();
  AddCats(gm, 11);
  Open(sceneobject::kStorageList);
  auto press = [&](const char* key) {
    backend.PressKey(key);
    backend.RunFrames(engine, 3);
  };
  auto* events = engine::ui::EventSystem::current();
  // The index of the card holding the focus, or -1.
  auto focusedCard = [&] {
    for (auto [index, card] : Cards().VisibleCards())
      for (engine::GameObject* g = events->currentSelectedGameObject(); g; g = g->transform().parent())
        if (g == card) return index;
    return -1;
  };
  // Whether a tap at the focused control's middle lands on it: in view, not masked.
  auto focusedInView = [&] {
    engine::GameObject* focused = events->currentSelectedGameObject();
    for (engine::GameObject* hit = focused ? events->RaycastAt(ScreenPoint(*focused)) : nullptr; hit;
         hit = hit->transform().parent())
      if (hit == focused) return true;
    return false;
  };
  int reached = -1;
  for (int step = 0; step < 30 && reached < 11; ++step) {
    press("down");
    const int index = focusedCard();
    if (index < 0) continue;  // on the close button
    reached = std::max(reached, index);
    EXPECT_TRUE(focusedInView()) << "card " << index << " has the focus out of view";
  }
  EXPECT_EQ(reached, 11) << "the keyboard does not reach the last cat";
  for (int step = 0; step < 30 && focusedCard() != 0; ++step) {
    press("up");
    if (focusedCard() >= 0) {
      EXPECT_TRUE(focusedInView()) << "card " << focusedCard() << " on the way up";
    }
  }
  EXPECT_EQ(focusedCard(), 0);

  auto* scroll = Descendant(List(), "Cards")->GetComponent<engine::ui::ScrollRect>();
  const engine::Vector2 over = ScreenPoint(*Descendant(List(), "Cards"));
  backend.At(0, [over](engine::Engine& e) {
    e.input().SetMousePosition(over);
    e.input().AddScroll({0, -3});
  });
  backend.RunFrames(engine, 5);
  EXPECT_GT(scroll->scrollOffset(), 100) << "the wheel moved the list off the focused card and it came back";
}

struct DexCase {
  const char* name;
  CatType type;
  int milestone;
  std::vector<std::string> expected;  // one of these
};

class MilestoneTextTest : public ::testing::TestWithParam<DexCase> {};

TEST_P(MilestoneTextTest, PicksTheListAndTheEntry) {
  CatDexData dex;
  for (int list = 0; list < 4; ++list) {
    std::vector<std::string>& texts = list == 0 ? dex.milestone1 : list == 1 ? dex.milestone2 : list == 2 ? dex.milestone3 : dex.milestone4;
    for (int i = 0; i < 9; ++i) texts.push_back(" m" + std::to_string(list + 1) + "e" + std::to_string(i));
  }
  const DexCase& c = GetParam();
  for (int draw = 0; draw < 20; ++draw) {
    std::string text = dex.GetMilestoneText(c.type, "Tofu", c.milestone);
    EXPECT_NE(std::find(c.expected.begin(), c.expected.end(), text), c.expected.end()) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MilestoneTextTest,
    ::testing::Values(DexCase{"NormalLevel0", CatType::normCat1, 0, {"Tofu m1e0", "Tofu m1e1"}},
                      DexCase{"NormalLevel1", CatType::normCat5, 1, {"Tofu m2e0", "Tofu m2e1"}},
                      DexCase{"Levels2And3Share", CatType::normCat2, 3, {"Tofu m3e0", "Tofu m3e1"}},
                      DexCase{"Level4IsTheMaximum", CatType::normCat3, 4, {"Tofu m4e0", "Tofu m4e1"}},
                      DexCase{"OutOfRangeReadsTheLast", CatType::normCat3, -1, {"Tofu m4e0", "Tofu m4e1"}},
                      DexCase{"FrogCatWholeText", CatType::frogCat, 2, {" m3e3"}},
                      DexCase{"WitchCatWholeText", CatType::witchCat, 0, {" m1e8"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MilestoneTextShortListTest, AListWithoutTheEntryGivesTheName) {
  CatDexData dex;  // every list empty
  EXPECT_EQ(dex.GetMilestoneText(CatType::skyCat, "Sky", 2), "Sky");
  EXPECT_EQ(dex.GetMilestoneText(CatType::normCat1, "Tofu", 0), "Tofu");
}

}  // namespace
