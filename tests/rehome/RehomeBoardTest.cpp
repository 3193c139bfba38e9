// The rehome board and the history played through taps: an owner who takes the cat, owners
// who decline, the board after an acceptance, and the history that remembers.
#include <cmath>
#include <cstdint>

#include "core/PlayerData.h"
#include "core/RehomeRecord.h"
#include "core/SaveSystem.h"
#include "core/SceneObjectNames.h"
#include "platform/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/VirtualList.h"
#include "rehome/OwnerContainer.h"
#include "rehome/RehomeHistoryHandler.h"
#include "rehome/RehomeManager.h"
#include "tests/support/BoardsFixture.h"

namespace {

// Tests reach the board and the history through lookups by name that are dereferenced at once, so
// StartMainScene has to run before any of them. The windows need not be open: several tests set
// the cat through Manager() while the board is still closed.
class RehomeBoardTest : public BoardsFixture {
 protected:
  engine::GameObject& Board() { return *Window(sceneobject::kRehomeBoard); }
  RehomeManager& Manager() { return *Board().GetComponent<RehomeManager>(); }
  engine::GameObject& OwnerCard(int i) { return *Descendant(Board(), "OwnerCard" + std::to_string(i)); }
  OwnerContainer& Owner(int i) { return *OwnerCard(i).GetComponent<OwnerContainer>(); }
  engine::GameObject& History() { return *Window(sceneobject::kRehomeHistory); }
  engine::ui::VirtualList& HistoryCards() {
    return *History().GetComponent<RehomeHistoryHandler>()->containerParentObject;
  }

  // Three frames follow the key so that the window it closes is out of the way before the next
  // key, as when escape closes the history and then the board.
  void PressKey(const std::string& key) {
    screen->PressKey(key);
    RunFrames(3);
  }
  // CreateCat puts the new cat at the end of gm.cats, which is why back() is Pepper and front()
  // stays Loaf. She starts with a relationship of 30, the value the declining test checks again
  // afterwards. The reference is for use before a rehoming takes her out of the list.
  engine::GameObject& AddPepper(GameManager& gm) {
    gm.CreateCat(CatType::normCat2, "Pepper", Trait::Calm, Trait::Shy, 30, 80, 80, true);
    return *gm.cats.back();
  }
  // Owners for a Calm, Shy cat: card 2 rigged (it asks for the first trait), card 0 asks
  // for Social and card 1 for Loner; portraits 0, 3, 5 and names 0, 1, 2.
  static inline const std::vector<int> kRiggedOwners{2, 0, 0, 0, 3, 1, 1, 5, 0, 2};
  // After the leading 2, cards 0 to 2 take three values each: portrait, trait, name. Card 0 takes
  // 0, 0, 0, card 1 takes 3, 1, 1, and card 2 takes 5, 0, 2, its 0 being the pick of the cat's
  // first trait. Nothing is scripted for card 3. The values must be queued before
  // GenerateAllOwners draws.
  static void RigOwners() {
    for (int v : kRiggedOwners) engine::Random::ScriptInts({v});
  }
  // The picture the frame draws topmost at the middle of an interface object.
  engine::SpriteRef SpriteDrawnOn(engine::GameObject& go) {
    // Reading the sorted draw list, not the Image's sprite, tests what the player sees, including
    // a picture swapped in for a disabled button. Items come back to front after the sort, so the
    // last quad that covers the middle wins.
    engine::DrawList list;
    engine::Renderer::Gather(*world, list);
    engine::Renderer::Sort(list);
    const engine::Vector2 middle = go.GetComponent<engine::ui::RectTransform>()->canvasCenter();
    engine::SpriteRef top;
    for (const engine::DrawItem& item : list.canvas) {
      const engine::DrawQuad& q = item.quad;
      // Edges count as covered: a quad centred at x 100 and 40 wide covers 80 to 120. The
      // comparison takes no account of rotation.
      bool covers = std::abs(middle.x - q.center.x) <= q.size.x / 2 && std::abs(middle.y - q.center.y) <= q.size.y / 2;
      // A fully transparent quad is passed over, so it cannot hide the picture below. A visible
      // quad without a picture still replaces top, and when nothing covers the middle the default
      // SpriteRef is returned.
      if (item.kind == engine::DrawItem::Kind::Quad && covers && q.color.a > 0) top = q.sprite;
    }
    return top;
  }
  bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
  }
};

TEST_F(RehomeBoardTest, NoBoardShowsTwoOwnersWithOneNameOrOneFace) {
  GameManager& gm = StartMainScene();
  engine::GameObject& pepper = AddPepper(gm);
  Manager().SetCatDisplay(&pepper);
  engine::ui::PanelStack::current()->Open(Board());
  // Owners are drawn anew from 300 seeds, and the four cards give six pairs a seed, 1800 in all.
  // EXPECT lets the run go on after a clash, and the seed in the message is enough to replay it.
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    engine::Random::Seed(seed);
    Manager().GenerateAllOwners();
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b) {
        EXPECT_NE(Owner(a).GetOwnerName(), Owner(b).GetOwnerName()) << "seed " << seed;
        EXPECT_NE(Owner(a).GetOwnerIndex(), Owner(b).GetOwnerIndex()) << "seed " << seed;
        // Index and sprite are compared separately, because two different indexes could still lead
        // to the same picture if the portrait list held it twice.
        EXPECT_NE(Owner(a).GetOwnerPortrait()->sprite, Owner(b).GetOwnerPortrait()->sprite) << "seed " << seed;
      }
  }
}

TEST_F(RehomeBoardTest, TheRiggedOwnerTakesTheCatAndTheHistoryRemembers) {
  GameManager& gm = StartMainScene();
  engine::GameObject& pepper = AddPepper(gm);
  gm.MakeCatInactive(*gm.cats.front(), true);  // Loaf waits in storage, out of the way
  // The capture has to exist before the offer, since opening the board draws the owners and logs
  // the rigged trait. A count of exactly one also shows that the rigged owner was drawn once.
  engine::LogCapture log;
  OfferThroughPopUp(*pepper.GetComponent<Cat>(), kRiggedOwners);
  ASSERT_TRUE(Board().activeInHierarchy());
  const BoardContent& art = Content()->boards;
  EXPECT_EQ(log.Count("Rigged: Calm"), 1);
  EXPECT_EQ(TextOf(Board(), "CatName"), "Pepper");
  EXPECT_EQ(TextOf(Board(), "FirstTrait"), "Calm");
  EXPECT_EQ(TextOf(Board(), "SecondTrait"), "Shy");
  EXPECT_EQ(TextOf(OwnerCard(2), "Speech"), art.rehome.traitRequestText[static_cast<int>(Trait::Calm)]);
  EXPECT_EQ(TextOf(OwnerCard(2), "OwnerName"), art.rehome.ownerNames[2]);
  EXPECT_EQ(Descendant(OwnerCard(2), "Portrait")->GetComponent<engine::ui::Image>()->sprite, art.ownerPortraits[5]);
  // Sounds played so far are dropped here, so the list compared below holds just those of the
  // rehoming, in order.
  TakePlayed();
  int savesBefore = gm.SaveCount();

  Tap(OwnerCard(2), "RehomeButton");
  Answer("YesButton");
  RunFrames(1);

  EXPECT_EQ(TakePlayed(), (std::vector<std::string>{"confirm", "purr", "goodbye"}));
  ASSERT_EQ(gm.GetRehomeRecords().size(), 1u);
  auto* record = gm.GetRehomeRecords()[0]->GetComponent<RehomeRecord>();
  EXPECT_EQ(record->GetCatName(), "Pepper");
  EXPECT_EQ(record->GetCatType(), CatType::normCat2);
  EXPECT_EQ(record->GetOwnerName(), art.rehome.ownerNames[2]);
  // The index is the portrait's position, 5 from the script. It is neither the card's number nor
  // the name's position, which are both 2.
  EXPECT_EQ(record->GetOwnerIndex(), 5);
  EXPECT_EQ(gm.GetNumCatsRehomed(), 1);
  EXPECT_EQ(gm.cats.size(), 1u) << "Pepper left the roster";
  // The record, the tally and the shorter roster go out in one save, not one for each change.
  EXPECT_EQ(gm.SaveCount(), savesBefore + 1);
  auto saved = SaveSystem::LoadPlayerData();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->numCatsRehomed, 1);
  EXPECT_EQ(saved->rehomedCatNames, std::vector<std::string>{"Pepper"});
  EXPECT_EQ(saved->ownerIndexes, std::vector<std::int32_t>{5});
  EXPECT_EQ(saved->numCats, 1);

  // The goodbye card goes at a tap; the accepted card behind it keeps its answer, and the
  // board shows no cat and takes no press.
  ASSERT_NE(world->Find(sceneobject::kRehomeGoodbye), nullptr);
  RunSeconds(0.5);  // past the card's first moment, in which a tap is the tail of a double tap
  Tap(*world->Find(sceneobject::kRehomeGoodbye));
  EXPECT_TRUE(Contains(art.rehome.successResponces, TextOf(OwnerCard(2), "Speech")));
  EXPECT_EQ(SpriteDrawnOn(*Descendant(OwnerCard(2), "RehomeButton")), art.rehomedButton)
      << "the accepted card's button shows its success picture, disabled as it is";
  EXPECT_TRUE(Owner(2).GetIsRehomed());
  EXPECT_EQ(TextOf(Board(), "CatName"), " ");
  EXPECT_EQ(Manager().catImage->color.a, 0);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Interactable(OwnerCard(i), "RehomeButton")) << i;
  // Calling the manager skips the disabled button and the question, so its own check for a cat is
  // what is tested.
  Manager().RehomeSelectedCat(0);  // even a press that reached the board: nothing to give
  EXPECT_EQ(gm.GetRehomeRecords().size(), 1u);
  EXPECT_TRUE(TakePlayed().empty());

  // The history, opened over the board, shows the rehoming.
  Open(sceneobject::kRehomeHistory);
  ASSERT_EQ(HistoryCards().Count(), 1);
  engine::GameObject& card = *HistoryCards().CardAt(0);
  EXPECT_EQ(TextOf(card, "CatName"), "Pepper");
  EXPECT_EQ(TextOf(card, "OwnerName"), art.rehome.ownerNames[2]);
  EXPECT_EQ(Descendant(card, "OwnerPortrait")->GetComponent<engine::ui::Image>()->sprite, art.ownerPortraits[5]);
  EXPECT_EQ(Descendant(card, "CatPortrait")->GetComponent<engine::ui::Image>()->sprite,
            Content()->catalogue.catData->GetCatPortrait(CatType::normCat2));
  EXPECT_FALSE(Descendant(History(), "Empty")->activeSelf());

  // Given a cat again, the board is ready for it.
  PressKey("escape");  // the history
  PressKey("escape");  // the board
  ASSERT_FALSE(Board().activeInHierarchy());
  gm.CreateCat(CatType::normCat3, "Miso", Trait::Social, Trait::Loner, 0, 80, 80, true);
  OfferThroughPopUp(*gm.cats.back()->GetComponent<Cat>());
  ASSERT_TRUE(Board().activeInHierarchy());
  EXPECT_EQ(TextOf(Board(), "CatName"), "Miso");
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Interactable(OwnerCard(i), "RehomeButton")) << i;
  EXPECT_FALSE(Owner(2).GetIsRehomed());
  EXPECT_EQ(SpriteDrawnOn(*Descendant(OwnerCard(2), "RehomeButton")), art.rehomeButton)
      << "the last acceptance's picture is gone from the card";
}

TEST_F(RehomeBoardTest, AnOwnerWhoDeclinesLeavesTheCatAsItWas) {
  GameManager& gm = StartMainScene();
  engine::GameObject& pepper = AddPepper(gm);
  OfferThroughPopUp(*pepper.GetComponent<Cat>(), kRiggedOwners);
  ASSERT_TRUE(Board().activeInHierarchy());
  ASSERT_EQ(Owner(0).GetRequiredTrait(), Trait::Social);
  TakePlayed();

  Tap(OwnerCard(0), "RehomeButton");
  Answer("YesButton");

  EXPECT_EQ(TakePlayed(), (std::vector<std::string>{"confirm", "meow2"}));
  EXPECT_TRUE(Contains(Content()->boards.rehome.failedResponces, TextOf(OwnerCard(0), "Speech")));
  EXPECT_FALSE(Interactable(OwnerCard(0), "RehomeButton"));
  EXPECT_EQ(SpriteDrawnOn(*Descendant(OwnerCard(0), "RehomeButton")), Content()->boards.buttonDisabled)
      << "a declined card's button shows the disabled face";
  EXPECT_FALSE(Owner(0).GetIsRehomed());
  EXPECT_TRUE(Interactable(OwnerCard(1), "RehomeButton")) << "the others can still be asked";
  EXPECT_EQ(gm.cats.size(), 2u);
  EXPECT_EQ(pepper.GetComponent<Cat>()->Relationship(), 30);
  EXPECT_TRUE(gm.GetRehomeRecords().empty());
  EXPECT_EQ(gm.GetNumCatsRehomed(), 0);

  Tap(OwnerCard(0), "RehomeButton");  // the declined card stays off
  EXPECT_TRUE(TakePlayed().empty());
  Tap(OwnerCard(2), "RehomeButton");  // the rigged owner still takes the cat
  Answer("YesButton");
  EXPECT_EQ(gm.GetRehomeRecords().size(), 1u);
}

TEST_F(RehomeBoardTest, EmptyAuthoredListsGivePlainTextsInsteadOfACrash) {
  GameManager& gm = StartMainScene();
  engine::GameObject& pepper = AddPepper(gm);
  RehomeManager& board = Manager();
  // The lists are emptied before the offer because the owners are drawn from them when the board
  // opens.
  board.ownerNames.clear();
  board.ownerPortraits.clear();
  board.successResponces.clear();
  board.failedResponces.clear();
  board.traitRequestText.clear();
  // With no portraits and no names nothing is drawn for them: the rigged index, then the
  // traits of cards 0 and 1, the rigged card's pick of the first trait.
  OfferThroughPopUp(*pepper.GetComponent<Cat>(), {2, 0, 1, 0});
  // The usual script has ten values; without three portraits and three names four remain. A draw
  // made for an empty list would shift the rest and change the traits checked below.
  ASSERT_TRUE(Board().activeInHierarchy());
  EXPECT_EQ(TextOf(OwnerCard(2), "Speech"), "I would love a Calm cat.");
  EXPECT_EQ(TextOf(OwnerCard(0), "Speech"), "I would love a Social cat.");
  EXPECT_EQ(TextOf(OwnerCard(1), "OwnerName"), "Someone");
  Tap(OwnerCard(0), "RehomeButton");
  Answer("YesButton");
  EXPECT_EQ(TextOf(OwnerCard(0), "Speech"), "Sorry, this one is not for me.");
  Tap(OwnerCard(2), "RehomeButton");
  Answer("YesButton");
  EXPECT_EQ(TextOf(OwnerCard(2), "Speech"), "Thank you! I will love them forever.");
  ASSERT_EQ(gm.GetRehomeRecords().size(), 1u);
  EXPECT_EQ(gm.GetRehomeRecords()[0]->GetComponent<RehomeRecord>()->GetOwnerName(), "Someone");
}

TEST_F(RehomeBoardTest, OwnersDrawnWithNoCatOnTheBoardAskForRandomTraits) {
  StartMainScene();
  // Without a cat there is no trait to match, so no owner can be rigged and the log line must not
  // appear.
  Manager().SetCatDisplay(nullptr);
  Open(sceneobject::kRehomeBoard);
  engine::LogCapture log;
  Manager().GenerateAllOwners();
  EXPECT_FALSE(log.Contains("Rigged: "));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Interactable(OwnerCard(i), "RehomeButton")) << i;
}

TEST_F(RehomeBoardTest, ARecordWhoseOwnerHasNoPortraitShowsTheNeutralOne) {
  GameManager& gm = StartMainScene();
  gm.RecordRehome("Ghost", CatType::normCat4, "Nobody", 99);
  gm.RecordRehome("Biscuit", CatType::normCat1, "Amelia", 8);
  gm.IncrementNumCatsRehomed();
  gm.IncrementNumCatsRehomed();
  Open(sceneobject::kRehomeHistory);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(Descendant(*HistoryCards().CardAt(i), "OwnerPortrait")->GetComponent<engine::ui::Image>()->sprite,
              Content()->boards.neutralOwnerPortrait);
  // The neutral portrait is for display alone: the file still holds 99 and 8, and neither is
  // changed to an index that has a picture.
  auto saved = SaveSystem::LoadPlayerData();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->ownerIndexes, (std::vector<std::int32_t>{99, 8})) << "the record stays as it was";
}

TEST_F(RehomeBoardTest, ARehomingWhileTheHistoryIsShownAddsOneCardAtTheEnd) {
  GameManager& gm = StartMainScene();
  gm.RecordRehome("Biscuit", CatType::normCat1, "Amelia", 1);
  Open(sceneobject::kRehomeHistory);
  EXPECT_TRUE(Descendant(History(), "Empty") && !Descendant(History(), "Empty")->activeSelf());
  engine::GameObject* first = HistoryCards().CardAt(0);
  engine::GameObject& pepper = AddPepper(gm);
  // The board, given the cat and its owners while the history stays in front: the rigged
  // owner's button is pressed.
  RigOwners();
  // Order matters: the cat first, since the rigged owner asks for one of its traits, then the
  // owners, then the press on card 2. RehomeSelectedCat acts without the question, so no Answer
  // follows.
  Manager().SetCatDisplay(&pepper);
  Manager().GenerateAllOwners();
  Manager().RehomeSelectedCat(2);
  RunFrames(1);
  ASSERT_EQ(HistoryCards().Count(), 2);
  EXPECT_EQ(HistoryCards().CardAt(0), first) << "the card already shown is kept";
  EXPECT_EQ(TextOf(*HistoryCards().CardAt(0), "CatName"), "Biscuit");
  EXPECT_EQ(TextOf(*HistoryCards().CardAt(1), "CatName"), "Pepper");
}

TEST_F(RehomeBoardTest, AnEmptyHistorySaysSo) {
  StartMainScene();
  Open(sceneobject::kRehomeHistory);
  EXPECT_EQ(HistoryCards().Count(), 0);
  // A missing notice ends the test here, before it is dereferenced.
  ASSERT_NE(Descendant(History(), "Empty"), nullptr);
  EXPECT_TRUE(Descendant(History(), "Empty")->activeSelf());
}

}  // namespace
