// The player's actions on the roster on the real main scene: what each one says happened,
// what the roster, the counters and the history hold afterwards, and that the save on disk
// holds the same at once. The windows that call them are played in their own tests (the
// discover board, the pop-up, the storage list, the rehome board); the rehome board's own
// use of the special-cat rule is played here.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "core/PlayerData.h"
#include "core/RehomeRecord.h"
#include "core/RosterActions.h"
#include "core/SaveSystem.h"
#include "core/SceneObjectNames.h"
#include "rehome/OwnerContainer.h"
#include "rehome/RehomeManager.h"
#include "tests/support/BoardsFixture.h"

namespace {

// The roster a case starts with: Loaf (the special starter cat, roaming) and normal cats
// named "Cat0", "Cat1", ... (Calm and Shy), the roaming ones first.
struct StartingRoster {
  // Loaf comes on top of these numbers: {2, 1} gives a full room of Loaf, Cat0 and Cat1, with Cat2
  // in storage.
  int roamingNormals = 0;
  int storedNormals = 0;
};

// Bundles the manager with the actions under test. gm has to stay declared before actions, because
// members are initialised in that order and actions is built from gm.
struct Roster {
  GameManager& gm;
  RosterActions actions{gm};
  Cat& Named(const std::string& name) {
    // Entries without an object or without a Cat component are passed over.
    for (auto& go : gm.cats)
      if (Cat* cat = go ? go->GetComponent<Cat>() : nullptr; cat && cat->GetName() == name) return *cat;
    // The function has to return a reference, so a wrong name records a failure and falls back to
    // the first cat. The case goes on but can no longer pass.
    ADD_FAILURE() << "no cat named " << name;
    return *gm.cats.front()->GetComponent<Cat>();
  }
  Cat& Loaf() { return Named("Loaf"); }
  Cat& Normal(int i) { return Named("Cat" + std::to_string(i)); }
};

// All numbers are totals after the action and include Loaf, who makes the roster and specialsFound
// start at 1. The test checks them against the running game and again against the save.
struct Expected {
  RosterOutcome outcome;
  int roster;        // cats in the roster
  int roaming;       // of which roam the room
  int normalsFound;  // the counters
  int specialsFound;
  int rehomed;
};

struct VerbCase {
  const char* name;
  StartingRoster start;
  // Takes the roster because the cats do not exist yet when the table is built. Each action looks
  // its cat up by name when the case runs.
  std::function<RosterOutcome(Roster&)> act;
  Expected expected;
};
void PrintTo(const VerbCase& c, std::ostream* os) { *os << c.name; }

// The normal cats are Calm and Shy, so this owner is satisfied by a cat's second trait. The Loud
// owner below finds neither.
const OwnerRequest kWantsShy{"Ada", 2, Trait::Shy};
const OwnerRequest kWantsLoud{"Ada", 2, Trait::Loud};
const OwnerRequest kWantsLoyal{"Ada", 2, Trait::Loyal};  // Loaf is loyal

// In "FosterIntoAFullRoomGoesToStorage" Loaf and two normals already fill the three places, so the
// new cat makes the roster 4 and leaves 3 roaming. normalsFound is 1, not 3, because the starting
// cats are created without being counted.
const VerbCase kVerbCases[] = {
    {"FosterWithRoomGoesToTheRoom", {0, 0},
     [](Roster& r) { return r.actions.Foster({CatType::normCat3, "Tansy", Trait::Loud, Trait::Calm}); },
     {RosterOutcome::fosteredToRoom, 2, 2, 1, 1, 0}},
    {"FosterIntoAFullRoomGoesToStorage", {2, 0},
     [](Roster& r) { return r.actions.Foster({CatType::normCat3, "Tansy", Trait::Loud, Trait::Calm}); },
     {RosterOutcome::fosteredToStorage, 4, 3, 1, 1, 0}},
    {"FosterASpecialCatCountsItSpecial", {0, 0},
     [](Roster& r) { return r.actions.Foster({CatType::frogCat, "Ribbit", Trait::Frog, Trait::Calm}); },
     {RosterOutcome::fosteredToRoom, 2, 2, 0, 2, 0}},
    {"OfferANormalCatForRehoming", {1, 0}, [](Roster& r) { return r.actions.OfferForRehoming(r.Normal(0)); },
     {RosterOutcome::offeredForRehoming, 2, 2, 0, 1, 0}},
    {"OfferASpecialCatForRehomingIsRefused", {1, 0}, [](Roster& r) { return r.actions.OfferForRehoming(r.Loaf()); },
     {RosterOutcome::refusedBecauseSpecial, 2, 2, 0, 1, 0}},
    {"AnOwnerWhoseTraitTheCatHasTakesIt", {1, 0},
     [](Roster& r) { return r.actions.RehomeToOwner(r.Normal(0), kWantsShy); },
     {RosterOutcome::rehomed, 1, 1, 0, 1, 1}},
    {"AnOwnerTakesAStoredCatToo", {0, 1},
     [](Roster& r) { return r.actions.RehomeToOwner(r.Normal(0), kWantsShy); },
     {RosterOutcome::rehomed, 1, 1, 0, 1, 1}},
    {"AnOwnerWantingAnotherTraitDeclines", {1, 0},
     [](Roster& r) { return r.actions.RehomeToOwner(r.Normal(0), kWantsLoud); },
     {RosterOutcome::declinedByOwner, 2, 2, 0, 1, 0}},
    {"ASpecialCatIsNeverRehomedEvenToAnOwnerItSuits", {0, 0},
     [](Roster& r) { return r.actions.RehomeToOwner(r.Loaf(), kWantsLoyal); },
     {RosterOutcome::refusedBecauseSpecial, 1, 1, 0, 1, 0}},
    {"StoreARoamingCat", {1, 0}, [](Roster& r) { return r.actions.Store(r.Normal(0)); },
     {RosterOutcome::stored, 2, 1, 0, 1, 0}},
    {"StoreFromAFullRoom", {2, 1}, [](Roster& r) { return r.actions.Store(r.Loaf()); },
     {RosterOutcome::stored, 4, 2, 0, 1, 0}},
    {"StoreAStoredCatChangesNothing", {0, 1}, [](Roster& r) { return r.actions.Store(r.Normal(0)); },
     {RosterOutcome::unchanged, 2, 1, 0, 1, 0}},
    {"TakeOutWithRoom", {0, 1}, [](Roster& r) { return r.actions.TakeOut(r.Normal(0)); },
     {RosterOutcome::takenOut, 2, 2, 0, 1, 0}},
    {"TakeOutIntoAFullRoomIsRefused", {2, 1}, [](Roster& r) { return r.actions.TakeOut(r.Normal(2)); },
     {RosterOutcome::roomFull, 4, 3, 0, 1, 0}},
    {"TakeOutARoamingCatChangesNothing", {1, 0}, [](Roster& r) { return r.actions.TakeOut(r.Normal(0)); },
     {RosterOutcome::unchanged, 2, 2, 0, 1, 0}},
};

// Counts from each cat's own flag, not from currentActiveCats, so that the test can hold the
// manager's number against an independent one.
int Roaming(const GameManager& gm) {
  int n = 0;
  for (auto& go : gm.cats)
    if (Cat* cat = go ? go->GetComponent<Cat>() : nullptr; cat && cat->IsCatActive()) ++n;
  return n;
}

// BoardsFixture is already a test class, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second test base.
class RosterActionsTest : public BoardsFixture, public ::testing::WithParamInterface<VerbCase> {
 protected:
  // The starting roster, saved, so that the save on disk afterwards shows what the action kept.
  Roster StartWith(StartingRoster start) {
    GameManager& gm = StartMainScene();
    // Runs on through both loops, so stored cats continue the numbering of the roaming ones and
    // names stay unique.
    int next = 0;
    for (int i = 0; i < start.roamingNormals; ++i, ++next)
      gm.CreateCat(CatType::normCat1, "Cat" + std::to_string(next), Trait::Calm, Trait::Shy, 10, 50, 50, true);
    for (int i = 0; i < start.storedNormals; ++i, ++next)
      gm.CreateCat(CatType::normCat2, "Cat" + std::to_string(next), Trait::Calm, Trait::Shy, 10, 50, 50, false);
    // Refused and unchanged actions are checked against the disk too, so the save has to hold the
    // starting roster before the action.
    gm.SaveData();
    RunFrames(1);
    return Roster{gm};
  }
};

TEST_P(RosterActionsTest, SaysWhatHappenedAndKeepsIt) {
  const VerbCase& c = GetParam();
  Roster roster = StartWith(c.start);
  GameManager& gm = roster.gm;

  // The outcome is kept before the frame runs, while the cat the action was given still exists.
  const RosterOutcome outcome = c.act(roster);
  RunFrames(1);  // a rehomed cat is destroyed at the end of the frame

  // Comparing names makes a failure print words in place of enum numbers.
  EXPECT_EQ(RosterOutcomeName(outcome), RosterOutcomeName(c.expected.outcome));
  EXPECT_EQ(static_cast<int>(gm.cats.size()), c.expected.roster);
  EXPECT_EQ(Roaming(gm), c.expected.roaming);
  EXPECT_EQ(gm.currentActiveCats, c.expected.roaming) << "the room's count follows the cats";
  EXPECT_EQ(gm.GetNumNormalCatsFound(), c.expected.normalsFound);
  EXPECT_EQ(gm.GetNumSpecialCatsFound(), c.expected.specialsFound);
  EXPECT_EQ(gm.GetNumCatsRehomed(), c.expected.rehomed);
  // The counter and the history are kept separately, so a rehoming has to add to both and a
  // refusal to neither.
  EXPECT_EQ(static_cast<int>(gm.GetRehomeRecords().size()), c.expected.rehomed);

  // The test asks for no save after the action, so what is read here has to come from the action
  // itself.
  auto saved = SaveSystem::LoadPlayerData();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->numCats, c.expected.roster) << "the save holds the action at once";
  EXPECT_EQ(std::count(saved->activeStates.begin(), saved->activeStates.end(), true), c.expected.roaming);
  EXPECT_EQ(saved->numNormalCatsFound, c.expected.normalsFound);
  EXPECT_EQ(saved->numSpecialCatsFound, c.expected.specialsFound);
  EXPECT_EQ(saved->numCatsRehomed, c.expected.rehomed);
}

INSTANTIATE_TEST_SUITE_P(Verbs, RosterActionsTest, ::testing::ValuesIn(kVerbCases),
                         [](const ::testing::TestParamInfo<VerbCase>& info) { return std::string(info.param.name); });

class RosterActionsDetailTest : public BoardsFixture {};

TEST_F(RosterActionsDetailTest, AFosteredCatArrivesAsOfferedAndAFoundSpecialCatLeavesThePool) {
  GameManager& gm = StartMainScene();
  // Without the kind in the pool at the start, its absence at the end would prove nothing.
  ASSERT_NE(std::find(gm.availableUniqueCats.begin(), gm.availableUniqueCats.end(), CatType::frogCat),
            gm.availableUniqueCats.end());
  RosterActions(gm).Foster({CatType::frogCat, "Ribbit", Trait::Frog, Trait::Calm});

  // A new cat is appended, so the last entry is the one just fostered.
  Cat& cat = *gm.cats.back()->GetComponent<Cat>();
  EXPECT_EQ(cat.GetName(), "Ribbit");
  EXPECT_EQ(cat.GetCatType(), CatType::frogCat);
  EXPECT_EQ(cat.GetFirstTrait(), Trait::Frog);
  EXPECT_EQ(cat.GetSecondTrait(), Trait::Calm);
  // The expected values are the class's own constants, so the case follows a change of the balance
  // without an edit.
  EXPECT_EQ(cat.Relationship(), RosterActions::kFosteredRelationship);
  EXPECT_EQ(cat.Fullness(), RosterActions::kFosteredFullness);
  EXPECT_EQ(cat.Entertainment(), RosterActions::kFosteredEntertainment);
  EXPECT_EQ(std::find(gm.availableUniqueCats.begin(), gm.availableUniqueCats.end(), CatType::frogCat),
            gm.availableUniqueCats.end());
  // The pool has to shrink on disk as well, otherwise the found cat could be offered again after a
  // restart. The save keeps kinds as ints, hence the cast.
  auto saved = SaveSystem::LoadPlayerData();
  ASSERT_TRUE(saved);
  EXPECT_EQ(std::count(saved->availableUniqueCats.begin(), saved->availableUniqueCats.end(),
                       static_cast<int>(CatType::frogCat)),
            0);
}

TEST_F(RosterActionsDetailTest, TheRehomedCatsRecordNamesItsOwner) {
  GameManager& gm = StartMainScene();
  gm.CreateCat(CatType::normCat1, "Pip", Trait::Calm, Trait::Shy, 10, 50, 50, true);
  // Bea asks for Calm, Pip's first trait, where the table's owner matched the second. Either one
  // is enough.
  RosterActions(gm).RehomeToOwner(*gm.cats.back()->GetComponent<Cat>(), {"Bea", 4, Trait::Calm});
  RunFrames(1);

  ASSERT_EQ(gm.GetRehomeRecords().size(), 1u);
  auto* record = gm.GetRehomeRecords()[0]->GetComponent<RehomeRecord>();
  EXPECT_EQ(record->GetCatName(), "Pip");
  EXPECT_EQ(record->GetCatType(), CatType::normCat1);
  EXPECT_EQ(record->GetOwnerName(), "Bea");
  EXPECT_EQ(record->GetOwnerIndex(), 4);
}

// The board holds the special-cat rule too: a special cat shown there (the pop-up never sends
// one) stays, whichever owner is pressed, and the board records nothing.
TEST_F(RosterActionsDetailTest, TheRehomeBoardNeverHandsOnASpecialCat) {
  GameManager& gm = StartMainScene();
  engine::GameObject& board = *Window(sceneobject::kRehomeBoard);
  auto& manager = *board.GetComponent<RehomeManager>();
  // Puts Loaf on the board directly, since the usual way there refuses a special cat before the
  // board opens.
  manager.SetCatDisplay(gm.cats.front().get());
  engine::ui::PanelStack::current()->Open(board);
  manager.GenerateAllOwners();
  RunFrames(1);
  // Every card now asks for a trait Loaf has, so a mismatch cannot be the reason he stays. This
  // has to follow GenerateAllOwners, which fills the cards.
  for (int i = 0; i < 3; ++i)
    Descendant(board, "OwnerCard" + std::to_string(i))->GetComponent<OwnerContainer>()->SetRequiredTrait(Trait::Loyal);

  Tap(*Descendant(board, "OwnerCard0"), "RehomeButton");

  // An assertion, because the next line reads the front of the roster and must not run on an empty
  // one.
  ASSERT_EQ(gm.cats.size(), 1u);
  EXPECT_EQ(gm.cats.front()->GetComponent<Cat>()->GetName(), "Loaf");
  EXPECT_EQ(gm.GetNumCatsRehomed(), 0);
  EXPECT_TRUE(gm.GetRehomeRecords().empty());
}

}  // namespace
