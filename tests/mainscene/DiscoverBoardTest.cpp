// The discover board played through taps: fostering normal and unique cats, the deals on
// the timer, and a foster while the room is full.
#include <algorithm>
#include <cstdint>

#include "core/PlayerData.h"
#include "core/SaveSystem.h"
#include "core/SceneObjectNames.h"
#include "mainscene/CatDiscoveryContainer.h"
#include "mainscene/Discover.h"
#include "platform/ui/Image.h"
#include "tests/support/BoardsFixture.h"

namespace {

// Plays the discover board by tapping its cards and letting its timer run, then compares the cards
// with the game's roster, pool and save. The helpers go from the board to a card's object and its
// CatDiscoveryContainer, which holds the dealt cat, while Dealer gives the Discover component that
// sets the timer and the chance of a unique cat. Tests that need a certain first deal script the
// random numbers before opening the board, since opening it deals the cards. Later deals come from
// running the clock.
class DiscoverBoardTest : public BoardsFixture {
 protected:
  engine::GameObject& Board() { return *Window(sceneobject::kDiscoverBoard); }
  engine::GameObject& Card(int i) { return *Descendant(Board(), "DiscoverCard" + std::to_string(i)); }
  CatDiscoveryContainer& Offer(int i) { return *Card(i).GetComponent<CatDiscoveryContainer>(); }
  Discover& Dealer() { return *Board().GetComponent<Discover>(); }
  std::vector<CatDiscoveryContainer*> Offers() {
    std::vector<CatDiscoveryContainer*> out;
    // A deal is four cards, named DiscoverCard0 to DiscoverCard3.
    for (int i = 0; i < 4; ++i) out.push_back(&Offer(i));
    return out;
  }
  // What every deal must hold: two different traits on each normal card, never a unique
  // trait there, and at most one unique cat.
  void ExpectFairDeal(const CatData& data) {
    int unique = 0;
    for (CatDiscoveryContainer* offer : Offers()) {
      if (data.IsUniqueCatType(offer->catType)) {
        ++unique;
        // A unique cat brings its own fixed traits, so the rules for drawn traits do not apply to
        // it.
        continue;
      }
      EXPECT_NE(offer->firstTrait, offer->secondTrait) << offer->catName;
      // The unique traits are the last values of Trait. If 3 of 20 were unique, indexes 0 to 16
      // would pass and 17 to 19 would fail.
      EXPECT_LT(static_cast<int>(offer->firstTrait), kTraitCount - data.numUniqueCatTraits);
      EXPECT_LT(static_cast<int>(offer->secondTrait), kTraitCount - data.numUniqueCatTraits);
      // The card's text is checked as well as its data, so a new deal that left old text on a card
      // would fail.
      EXPECT_EQ(TextOf(offer->gameObject(), "FirstTrait"), TraitName(offer->firstTrait));
      EXPECT_EQ(TextOf(offer->gameObject(), "SecondTrait"), TraitName(offer->secondTrait));
    }
    EXPECT_LE(unique, 1);
  }
};

TEST_F(DiscoverBoardTest, FosteringANormalCatAddsItToTheRoomAndSaves) {
  GameManager& gm = StartMainScene();
  // The first card rolls no unique cat; it offers a normal cat.
  engine::Random::ScriptInts({99});
  Open(sceneobject::kDiscoverBoard);
  // A reference to the live card, not a copy. It still describes the fostered cat below because no
  // new deal falls in between.
  CatDiscoveryContainer& offer = Offer(0);
  ASSERT_FALSE(Content()->catalogue.catData->IsUniqueCatType(offer.catType));
  std::string name = TextOf(Card(0), "Name");
  EXPECT_EQ(name, offer.catName);
  // Empties the record, so the sounds read after the tap are those of the foster alone.
  TakePlayed();

  Tap(Card(0), "FosterButton");

  ASSERT_EQ(gm.cats.size(), 2u);
  Cat& cat = CatAt(1);
  EXPECT_EQ(cat.GetName(), name);
  EXPECT_EQ(std::string(TraitName(cat.GetFirstTrait())), TextOf(Card(0), "FirstTrait"));
  EXPECT_EQ(std::string(TraitName(cat.GetSecondTrait())), TextOf(Card(0), "SecondTrait"));
  EXPECT_EQ(cat.GetCatType(), offer.catType);
  EXPECT_EQ(cat.Relationship(), 0);
  EXPECT_EQ(cat.Fullness(), 80);
  EXPECT_EQ(cat.Entertainment(), 80);
  EXPECT_TRUE(cat.IsCatActive()) << "there was room in the room";
  EXPECT_EQ(gm.GetNumNormalCatsFound(), 1);
  EXPECT_EQ(gm.GetNumSpecialCatsFound(), 1) << "Loaf, the starter cat";
  EXPECT_FALSE(Interactable(Card(0), "FosterButton")) << "an offer is fostered once";
  EXPECT_EQ(TextOf(Card(0), "Label"), "In room");
  auto played = TakePlayed();
  ASSERT_EQ(played.size(), 1u);
  // A normal cat may use either of two meows, so both are accepted.
  EXPECT_TRUE(played[0] == "meow" || played[0] == "meow2") << played[0];

  // A second tap on the spent button fosters nothing.
  Tap(Card(0), "FosterButton");
  EXPECT_EQ(gm.cats.size(), 2u);

  // The test never asks for a save, so a file with the new cat in it shows that the foster itself
  // wrote one. Loaf is entry 0 and the new cat entry 1.
  auto saved = SaveSystem::LoadPlayerData();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->numCats, 2);
  EXPECT_EQ(saved->names.at(1), name);
  EXPECT_EQ(saved->numNormalCatsFound, 1);
}

TEST_F(DiscoverBoardTest, AUniqueCatLeavesThePoolAndIsNotOfferedAgain) {
  GameManager& gm = StartMainScene();
  ASSERT_EQ(gm.GetAvailableUniqueCats().size(), 5u);
  // First card: a roll of 0 (a unique cat), then the second cat of the pool, komiCat.
  engine::Random::ScriptInts({0, 1});
  Open(sceneobject::kDiscoverBoard);
  ASSERT_EQ(Offer(0).catType, CatType::komiCat);
  EXPECT_EQ(TextOf(Card(0), "Name"), "Komi");
  EXPECT_EQ(TextOf(Card(0), "FirstTrait"), "Sensitive");
  EXPECT_EQ(TextOf(Card(0), "SecondTrait"), "Shy");
  // The first card took the deal's one unique cat, so the other three must be normal.
  for (int i = 1; i < 4; ++i)
    EXPECT_FALSE(Content()->catalogue.catData->IsUniqueCatType(Offer(i).catType)) << "one unique cat a deal";
  TakePlayed();

  Tap(Card(0), "FosterButton");

  ASSERT_EQ(gm.cats.size(), 2u);
  EXPECT_EQ(CatAt(1).GetCatType(), CatType::komiCat);
  EXPECT_EQ(CatAt(1).GetName(), "Komi");
  EXPECT_EQ(TakePlayed(), std::vector<std::string>{"komi_meow"});
  EXPECT_EQ(gm.GetNumSpecialCatsFound(), 2);
  const auto& pool = gm.GetAvailableUniqueCats();
  EXPECT_EQ(pool.size(), 4u);
  EXPECT_EQ(std::count(pool.begin(), pool.end(), CatType::komiCat), 0);

  // Every later deal offers a unique cat (the chance is certain), never Komi again.
  Dealer().percentChanceOfUnique = 99;
  Dealer().timeTillCatReshuffle = 1;
  // A single deal could miss Komi by luck even if she were still in the pool; twelve deals make
  // that unlikely.
  for (int deal = 0; deal < 12; ++deal) {
    RunSeconds(1.0);
    int unique = 0;
    for (CatDiscoveryContainer* offer : Offers()) {
      EXPECT_NE(offer->catType, CatType::komiCat);
      if (Content()->catalogue.catData->IsUniqueCatType(offer->catType)) ++unique;
    }
    EXPECT_EQ(unique, 1) << "deal " << deal;
  }
}

TEST_F(DiscoverBoardTest, TheTimerCountsDownAndDealsAFreshFairRow) {
  StartMainScene();
  Open(sceneobject::kDiscoverBoard);
  EXPECT_EQ(TextOf(Board(), "Timer"), "Cats will refresh in 30 s");
  // The extra hundredth carries the clock past the one second mark, leaving 28.99, which is shown
  // as 29. The 29 seconds run further down bring the total to 30.01, just past the deal.
  RunSeconds(1.01);
  EXPECT_EQ(TextOf(Board(), "Timer"), "Cats will refresh in 29 s");

  // Spends one button, so that the next deal has something to bring back.
  Tap(Card(2), "FosterButton");
  ASSERT_FALSE(Interactable(Card(2), "FosterButton"));
  std::vector<std::string> before;
  // Joins the name and the first trait, so a card that happens to repeat a name still counts as
  // changed when its trait differs.
  for (auto* offer : Offers()) before.push_back(offer->catName + std::string(TraitName(offer->firstTrait)));

  // Fixes the random numbers of the coming deal, so the comparison with the old row does not hang
  // on chance.
  engine::Random::Seed(7);
  RunSeconds(29.0);
  EXPECT_EQ(TextOf(Board(), "Timer"), "Cats will refresh in 30 s") << "the frame of the deal shows the full time";
  EXPECT_TRUE(Interactable(Card(2), "FosterButton")) << "a new deal brings the button back";
  EXPECT_EQ(TextOf(Card(2), "Label"), "Foster");
  std::vector<std::string> after;
  for (auto* offer : Offers()) after.push_back(offer->catName + std::string(TraitName(offer->firstTrait)));
  EXPECT_NE(before, after);

  // Many deals at an even chance of a unique cat: each one fair.
  Dealer().timeTillCatReshuffle = 1;
  Dealer().percentChanceOfUnique = 50;
  for (int deal = 0; deal < 40; ++deal) {
    RunSeconds(1.0);
    ExpectFairDeal(*Content()->catalogue.catData);
  }
}

TEST_F(DiscoverBoardTest, NoDealShowsTheSamePortraitOnTwoCards) {
  StartMainScene();
  Open(sceneobject::kDiscoverBoard);
  Dealer().timeTillCatReshuffle = 1;
  Dealer().percentChanceOfUnique = 30;  // unique cats among the deals too
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    // Seeding before each deal ties its random numbers to the seed that a failure message prints.
    engine::Random::Seed(seed);
    RunSeconds(1.0);
    std::vector<const engine::Sprite*> portraits;
    std::vector<CatType> kinds;
    for (CatDiscoveryContainer* offer : Offers()) {
      portraits.push_back(offer->catPortraitImg->sprite.get().get());
      kinds.push_back(offer->catType);
    }
    // Starting b at a + 1 compares each pair of cards once and no card with itself: six pairs for
    // four cards.
    for (std::size_t a = 0; a < portraits.size(); ++a)
      for (std::size_t b = a + 1; b < portraits.size(); ++b) {
        EXPECT_NE(kinds[a], kinds[b]) << "seed " << seed << ": cards " << a << " and " << b;
        // Compares the sprite objects themselves. This is checked apart from the kinds, because
        // two different kinds could still be given one picture.
        EXPECT_NE(portraits[a], portraits[b]) << "seed " << seed << ": cards " << a << " and " << b;
      }
  }
}

TEST_F(DiscoverBoardTest, AFosterIntoAFullRoomGoesToStorageAndSaysSo) {
  GameManager& gm = StartMainScene();
  gm.CreateCat(CatType::normCat2, "Pepper", Trait::Calm, Trait::Shy, 0, 80, 80, true);
  gm.CreateCat(CatType::normCat3, "Mochi", Trait::Calm, Trait::Shy, 0, 80, 80, true);
  // Confirms the starting point: Loaf and the two cats made above fill the room, so the next
  // foster has no place in it.
  ASSERT_FALSE(gm.CanActivateMoreCats());
  engine::Random::ScriptInts({99});
  Open(sceneobject::kDiscoverBoard);

  Tap(Card(1), "FosterButton");

  ASSERT_EQ(gm.cats.size(), 4u);
  // The fourth cat joins the roster at index 3 but stays inactive, and the count of active cats
  // remains at three.
  EXPECT_FALSE(CatAt(3).IsCatActive());
  EXPECT_EQ(gm.activeCats.size(), 3u);
  EXPECT_EQ(TextOf(Card(1), "Label"), "Stored");
}

}  // namespace
