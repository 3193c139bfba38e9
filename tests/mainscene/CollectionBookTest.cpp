// The collection book as a player meets it: opened from the ID page over a save, a card per
// kind of cat showing what the save tells of it, and closed again by a tap, Esc or the
// controller's back, back to the ID page.
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "core/SaveSystem.h"
#include "core/SceneObjectNames.h"
#include "mainscene/CollectionBook.h"
#include "mainscene/CollectionBookCard.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualList.h"
#include "tests/mainscene/MainScenePlay.h"

namespace {

// What a card shows: its name and counts line once found, else nothing but the hint.
struct CardView {
  bool found = false;
  std::string name;
  std::string counts;
  // Compares all three fields. A card not yet found leaves both texts empty, so it equals a
  // default CardView.
  bool operator==(const CardView&) const = default;
};
// Lets a failed comparison print the card in words.
std::ostream& operator<<(std::ostream& os, const CardView& c) {
  return os << (c.found ? "found \"" + c.name + "\" \"" + c.counts + "\"" : "silhouette");
}

// Shared ground for the book's tests: it writes a save, starts the scene, opens the book the way a
// player does and reads the cards back. WriteSave has to come before Start to be the save the
// scene starts from; a test that skips it plays a new game.
class CollectionBookTest : public MainScenePlay {
 protected:
  // A save as an earlier run left it: the roster's kinds (the first roams), the kinds that
  // were rehomed, and the pool of unique kinds not yet found.
  void WriteSave(const std::vector<CatType>& roster, const std::vector<CatType>& rehomed,
                 const std::vector<CatType>& pool) {
    PlayerData d;
    d.numCats = static_cast<int>(roster.size());
    // The lists run in parallel, so each cat adds exactly one entry to each of them and numCats
    // equals their length. A list left short would shift or lose a cat's values.
    for (std::size_t i = 0; i < roster.size(); ++i) {
      d.catTypes.push_back(static_cast<int>(roster[i]));
      d.firstTraits.push_back(static_cast<int>(Trait::Calm));
      d.secondTraits.push_back(static_cast<int>(Trait::Shy));
      d.relationshipValues.push_back(50);
      d.fullnessValues.push_back(80);
      d.entertainmentValues.push_back(80);
      d.names.push_back("Cat " + std::to_string(i));
      d.activeStates.push_back(i == 0);
    }
    // The rehomed cats have parallel lists of their own, with the same rule of one entry per cat
    // in each.
    d.numCatsRehomed = static_cast<int>(rehomed.size());
    for (std::size_t i = 0; i < rehomed.size(); ++i) {
      d.rehomedCatNames.push_back("Gone " + std::to_string(i));
      d.rehomedCatTypes.push_back(static_cast<int>(rehomed[i]));
      d.ownerNames.push_back("Priya");
      d.ownerIndexes.push_back(0);
    }
    for (CatType kind : pool) d.availableUniqueCats.push_back(static_cast<int>(kind));
    d.date = engine::Clock::Now();
    // Encoded by the game's own SaveSystem, so the file has the format that the game reads.
    auto bytes = SaveSystem::EncodePlayerData(d);
    // Binary mode keeps the bytes from being changed as line ends. The stream is a temporary that
    // closes at the end of the statement, so the file is complete before the scene starts.
    std::ofstream(dataDir.File("playerdata.cats"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void Start() {
    StartMainScene();
    Frames(2);
  }
  void OpenIDPage() {
    Frames(30);  // the tray's slide at start ends first
    Tap("TrayTab");
    // The tray gets time to slide out before the button on it is tapped.
    Frames(30);
    Tap("IDButton");
    Frames(2);
    ASSERT_NE(Shown(sceneobject::kIDPage), nullptr);
  }
  // Leaves two windows open, the ID page and the book over it, which the closing tests rely on.
  void OpenBookByTap() {
    OpenIDPage();
    Tap("CollectionButton");
    ASSERT_NE(Shown(sceneobject::kCollectionBook), nullptr);
  }
  CollectionBook& book() { return *engine.FindFirstObjectOfType<CollectionBook>(); }
  // Every card in view, by the kind it shows.
  std::map<CatType, CardView> Cards() {
    std::map<CatType, CardView> cards;
    // The list index is taken as the kind, so the cards must stand in the order of CatType. Only
    // cards in view are returned; callers that need them all check the size of the map.
    for (auto [index, card] : book().cardList->VisibleCards()) {
      auto* view = card->GetComponent<CollectionBookCard>();
      CardView v;
      v.found = view->ShowsFound();
      if (v.found) {
        v.name = view->nameField->text;
        v.counts = view->countsField->text;
      } else {
        // The hint is checked here and kept out of CardView, so a silhouette compares equal
        // whatever its hint says.
        EXPECT_FALSE(view->hintField->text.empty()) << "kind " << index << " has a silhouette but no hint";
      }
      cards[static_cast<CatType>(index)] = v;
    }
    return cards;
  }
  engine::GameObject* Focused() { return engine::ui::EventSystem::current()->currentSelectedGameObject(); }
  // The kind the focused card shows, or -1 when the focus is not on a card.
  int FocusedCard() {
    for (auto [index, card] : book().cardList->VisibleCards())
      if (card == Focused()) return index;
    return -1;
  }
};

// Builds the expected card with the book's own wording: 3 and 1 give "Fostered 3  Rehomed 1", with
// two spaces between the counts.
CardView Found(const std::string& name, int fostered, int rehomed) {
  return {true, name, "Fostered " + std::to_string(fostered) + "  Rehomed " + std::to_string(rehomed)};
}

// The unique kinds a new game has still to find. Loaf is unique too but is the starter cat, so it
// is not in the pool.
const std::vector<CatType> kFullPool = {CatType::frogCat, CatType::komiCat, CatType::momoCat, CatType::skyCat,
                                        CatType::witchCat};

// The roster, rehomed and pool lists go into the save; found and foundLine are what the book must
// then show.
struct SaveCase {
  const char* name;
  std::vector<CatType> roster;
  std::vector<CatType> rehomed;
  std::vector<CatType> pool;
  std::map<CatType, CardView> found;  // every other kind shows its silhouette
  const char* foundLine;
};

// GoogleTest uses this to print the parameter by its name instead of its raw bytes.
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class CollectionBookSaveTest : public CollectionBookTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(CollectionBookSaveTest, ShowsTheKindsTheSaveHoldsWithTheirCountsAndSilhouettesForTheRest) {
  const SaveCase& c = GetParam();
  WriteSave(c.roster, c.rehomed, c.pool);
  Start();
  OpenBookByTap();
  std::map<CatType, CardView> cards = Cards();
  // Must come before the loop: cards[kind] would quietly insert an empty view for a missing card,
  // and that view looks just like a silhouette.
  ASSERT_EQ(cards.size(), static_cast<std::size_t>(kCatTypeCount)) << "every kind has a card in view";
  for (int i = 0; i < kCatTypeCount; ++i) {
    auto kind = static_cast<CatType>(i);
    // Kinds the case does not list are expected as silhouettes, so a card wrongly shown as found
    // fails too.
    auto expected = c.found.count(kind) ? c.found.at(kind) : CardView{};
    EXPECT_EQ(cards[kind], expected) << CatTypeName(kind);
  }
  EXPECT_EQ(book().foundText->text, c.foundLine);
}

// Fostered counts include cats that have left: two orange tabbies on the roster and one rehomed
// give 3 fostered, 1 rehomed. In the last case witchCat is in neither list, yet its absence from
// the pool marks it as found, with both counts 0. The case names become test names, so they keep
// to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Saves, CollectionBookSaveTest,
    ::testing::Values(
        SaveCase{"a_new_game_knows_only_the_starter", {CatType::loafCat}, {}, kFullPool,
                 {{CatType::loafCat, Found("Loaf", 1, 0)}}, "1 of 11 kinds found"},
        SaveCase{"rehomed_cats_count_as_fostered_and_as_rehomed",
                 {CatType::loafCat, CatType::normCat1, CatType::normCat1, CatType::normCat3},
                 {CatType::normCat1, CatType::normCat2},
                 kFullPool,
                 {{CatType::loafCat, Found("Loaf", 1, 0)},
                  {CatType::normCat1, Found("Orange tabby", 3, 1)},
                  {CatType::normCat2, Found("Black cat", 1, 1)},
                  {CatType::normCat3, Found("Grey socks", 1, 0)}},
                 "4 of 11 kinds found"},
        SaveCase{"a_special_cat_fostered_leaves_the_pool",
                 {CatType::loafCat, CatType::skyCat, CatType::normCat5},
                 {},
                 {CatType::frogCat, CatType::komiCat, CatType::momoCat, CatType::witchCat},
                 {{CatType::loafCat, Found("Loaf", 1, 0)},
                  {CatType::skyCat, Found("Sky", 1, 0)},
                  {CatType::normCat5, Found("Patched white", 1, 0)}},
                 "3 of 11 kinds found"},
        SaveCase{"a_special_kind_gone_from_the_pool_was_found_though_no_cat_of_it_is_left",
                 {CatType::loafCat},
                 {},
                 {CatType::frogCat, CatType::komiCat, CatType::momoCat, CatType::skyCat},
                 {{CatType::loafCat, Found("Loaf", 1, 0)}, {CatType::witchCat, Found("Hazel", 0, 0)}},
                 "2 of 11 kinds found"}),
    [](const auto& info) { return std::string(info.param.name); });

// How the book is put away, and where that leaves the player.
struct CloseCase {
  const char* name;
  // Takes the base fixture because the closing fixture is declared further down and needs this
  // type for its parameter.
  std::function<void(CollectionBookTest&)> close;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

// Runs the same closing test once for each way out. The using lines make the inherited protected
// helpers public, since the lambdas that call them stand outside the class.
class CollectionBookCloseTest : public CollectionBookTest, public ::testing::WithParamInterface<CloseCase> {
 public:
  using CollectionBookTest::PressKey;
  using CollectionBookTest::Tap;
  void PressPad(const std::string& button) {
    // A pad press only queues input for the game, so frames are run for it to take effect.
    backend.PressPadButton(button);
    Frames(2);
  }
};

TEST_P(CollectionBookCloseTest, ClosesBackToTheIDPage) {
  Start();
  OpenBookByTap();
  ASSERT_NE(Shown(sceneobject::kIDPage), nullptr) << "the book opens over the page";
  GetParam().close(*this);
  EXPECT_EQ(Shown(sceneobject::kCollectionBook), nullptr);
  EXPECT_NE(Shown(sceneobject::kIDPage), nullptr);
  // The page is the topmost window again: the next Esc closes it.
  PressKey("escape");
  EXPECT_EQ(Shown(sceneobject::kIDPage), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CollectionBookCloseTest,
    ::testing::Values(CloseCase{"a_tap_on_its_close_badge", [](CollectionBookTest& t) {
                                  // The cast down is valid because the test passes *this, which is
                                  // a CollectionBookCloseTest.
                                  static_cast<CollectionBookCloseTest&>(t).Tap(sceneobject::kCollectionBook, "Close");
                                }},
                      CloseCase{"escape", [](CollectionBookTest& t) {
                                  static_cast<CollectionBookCloseTest&>(t).PressKey("escape");
                                }},
                      CloseCase{"the_controllers_back_button", [](CollectionBookTest& t) {
                                  static_cast<CollectionBookCloseTest&>(t).PressPad("b");
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollectionBookTest, KeysOpenTheBookVisitEveryCardAndTheCloseAndCloseIt) {
  Start();
  OpenIDPage();
  // Stops as soon as the button has the focus and gives up after eight presses; the asserts below
  // then report where the focus was left.
  for (int i = 0; i < 8 && (!Focused() || Focused()->name != "CollectionButton"); ++i) PressKey("tab");
  ASSERT_NE(Focused(), nullptr);
  ASSERT_EQ(Focused()->name, "CollectionButton");
  PressKey("enter");
  ASSERT_NE(Shown(sceneobject::kCollectionBook), nullptr);

  // Along the top row, back, down to the second row and along it: every card; then up to
  // the close badge over the right page.
  std::vector<int> visited;
  // Notes the focused card after each press, not before, with -1 when the focus is off the cards.
  auto press = [&](const char* key, int times) {
    for (int i = 0; i < times; ++i) {
      PressKey(key);
      visited.push_back(FocusedCard());
    }
  };
  // More presses than the two rows of cards need, so the first card is reached from whichever card
  // the focus began on.
  for (int i = 0; i < 4; ++i) PressKey("up");
  for (int i = 0; i < 8; ++i) PressKey("left");
  ASSERT_EQ(FocusedCard(), 0) << "the focus starts on a card and the arrows reach the first";
  press("right", 5);
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5})) << "across the spine too";
  press("left", 5);
  // The way back to card 0 was recorded as well, so it is dropped before the second row is
  // checked.
  visited.clear();
  press("down", 1);
  press("right", 4);
  EXPECT_EQ(visited, (std::vector<int>{6, 7, 8, 9, 10}));
  // The second row starts with 6 under 0, so 10 lies under 4. Up and then right therefore ends on
  // 5, the last card of the top row.
  press("up", 1);
  press("right", 1);
  EXPECT_EQ(visited.back(), 5);
  for (int i = 0; i < 3 && (!Focused() || Focused()->name != "Close"); ++i) PressKey("up");
  ASSERT_NE(Focused(), nullptr);
  EXPECT_EQ(Focused()->name, "Close") << "the close badge is above the right page";

  PressKey("enter");
  EXPECT_EQ(Shown(sceneobject::kCollectionBook), nullptr);
  EXPECT_NE(Shown(sceneobject::kIDPage), nullptr);
}

// Unlike the book's own ways of closing, which leave the ID page open, going home through the tray
// closes both windows.
TEST_F(CollectionBookTest, TheTrayPutsTheBookAwayWithThePage) {
  Start();
  OpenBookByTap();
  Tap("TrayTab");
  Frames(30);
  Tap("HomeButton");
  EXPECT_EQ(Shown(sceneobject::kCollectionBook), nullptr);
  EXPECT_EQ(Shown(sceneobject::kIDPage), nullptr);
}

}  // namespace
