// Rehoming as the player meets it: the question before the offer, the answers that leave
// everything as it was, the one rehoming a Yes makes however often it is pressed, the
// goodbye card and the board's hint afterwards; the star every window shows on a special
// cat, whose Rehome button says why it is off; and the notice of a cat fostered into a full
// room.
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

#include "content/BoardTexts.h"
#include "content/GoodbyeTexts.h"
#include "core/RehomeRecord.h"
#include "core/SaveSystem.h"
#include "core/SceneObjectNames.h"
#include "mainscene/CatDiscoveryContainer.h"
#include "platform/Files.h"
#include "platform/ui/ConfirmDialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/VirtualList.h"
#include "rehome/NamedText.h"
#include "rehome/OwnerContainer.h"
#include "rehome/RehomeGoodbye.h"
#include "rehome/RehomeManager.h"
#include "tests/support/BoardsFixture.h"

namespace {

// The tests of the question and the goodbye start from OfferPepper, which brings the board to the
// point where card 2 is sure to say yes; those about Loaf or fostering set up their own scene.
// Window() reaches the board even when closed, while Showing() has to be false for a closed one,
// so Showing() is the way to ask what the player sees.
class RehomeConfirmTest : public BoardsFixture {
 protected:
  const GoodbyeTexts& Texts() { return Content()->boards.goodbyes; }
  engine::GameObject& Board() { return *Window(sceneobject::kRehomeBoard); }
  engine::GameObject& OwnerCard(int i) { return *Descendant(Board(), "OwnerCard" + std::to_string(i)); }
  OwnerContainer& Owner(int i) { return *OwnerCard(i).GetComponent<OwnerContainer>(); }
  bool Showing(const char* name) { return world->Find(name) != nullptr; }
  // The whole file is read as raw bytes, in binary mode so that no line ending is translated. A
  // missing file gives an empty string, which is why the caller asserts that the first reading is
  // not empty.
  static std::string SaveBytes() {
    std::ifstream in(engine::Files::PersistentDataPath() + "/playerdata.cats", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Pepper, Calm and Shy, on the board; Loaf waits in storage. Card 2 is the rigged owner,
  // who asks for Calm and takes her (the draws as the rehome board test scripts them).
  Cat& OfferPepper(GameManager& gm) {
    gm.CreateCat(CatType::normCat2, "Pepper", Trait::Calm, Trait::Shy, 30, 80, 80, true);
    gm.MakeCatInactive(*gm.cats.front(), true);
    // Saving now puts both cats on disk as the baseline, so a later difference in bytes or in the
    // save count comes from the answer.
    gm.SaveData();
    Cat& pepper = *gm.cats.back()->GetComponent<Cat>();
    OfferThroughPopUp(pepper, {2, 0, 0, 0, 3, 1, 1, 5, 0, 2});
    // ASSERT cannot be used in a function that returns a value, so a board that failed to open is
    // reported and the test goes on.
    EXPECT_TRUE(Board().activeInHierarchy());
    return pepper;
  }
};

TEST_F(RehomeConfirmTest, TheRehomeButtonAsksWithTheCatAndTheOwnerByName) {
  GameManager& gm = StartMainScene();
  OfferPepper(gm);
  const std::string owner = Owner(2).GetOwnerName();
  EXPECT_EQ(TextOf(Board(), "Hint"), Texts().pickOwnerHint);

  Tap(OwnerCard(2), "RehomeButton");

  ASSERT_TRUE(Showing(sceneobject::kConfirmDialog));
  EXPECT_EQ(TextOf(*Window(sceneobject::kConfirmDialog), "Question"), "Rehome Pepper with " + owner + "?");
  EXPECT_EQ(TextOf(*Descendant(*Window(sceneobject::kConfirmDialog), "YesButton"), "Label"), "Yes");
  EXPECT_EQ(TextOf(*Descendant(*Window(sceneobject::kConfirmDialog), "NoButton"), "Label"), "No");
  EXPECT_EQ(gm.cats.size(), 2u) << "asking rehomes nothing";
  EXPECT_TRUE(gm.GetRehomeRecords().empty());
}

// Every way of saying no.
struct NoCase {
  const char* name;
  const char* key;  // pressed to answer; none: the No button is tapped
};
void PrintTo(const NoCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter alone. TestWithParam would bring a second ::testing::Test
// base beside the one the fixture already has.
class SayingNoTest : public RehomeConfirmTest, public ::testing::WithParamInterface<NoCase> {};

TEST_P(SayingNoTest, LeavesTheCatTheBoardAndTheSaveAsTheyWere) {
  GameManager& gm = StartMainScene();
  Cat& pepper = OfferPepper(gm);
  const std::string saveBefore = SaveBytes();
  // Two empty readings would be equal, so without this a missing file would pass the comparison at
  // the end.
  ASSERT_FALSE(saveBefore.empty());
  const int savesBefore = gm.SaveCount();
  Tap(OwnerCard(2), "RehomeButton");
  ASSERT_TRUE(Showing(sceneobject::kConfirmDialog));

  // A null key stands for the No button; Escape goes through the keyboard and must close the
  // question without reaching the board behind it.
  if (GetParam().key) {
    screen->PressKey(GetParam().key);
    RunFrames(2);
  } else {
    Answer("NoButton");
  }

  EXPECT_FALSE(Showing(sceneobject::kConfirmDialog));
  EXPECT_FALSE(Showing(sceneobject::kRehomeGoodbye));
  EXPECT_TRUE(Board().activeInHierarchy()) << "only the question closed";
  EXPECT_EQ(gm.cats.size(), 2u);
  EXPECT_EQ(gm.cats.back()->GetComponent<Cat>(), &pepper);
  EXPECT_TRUE(gm.GetRehomeRecords().empty());
  EXPECT_EQ(gm.GetNumCatsRehomed(), 0);
  // The two checks cover each other: the count notices a save that wrote the same bytes, the bytes
  // a write that was not counted.
  EXPECT_EQ(gm.SaveCount(), savesBefore);
  EXPECT_EQ(SaveBytes(), saveBefore);
  EXPECT_FALSE(Owner(2).GetIsRehomed());
  EXPECT_TRUE(Interactable(OwnerCard(2), "RehomeButton")) << "the owner can be asked again";
  EXPECT_EQ(TextOf(Board(), "CatName"), "Pepper");
}

INSTANTIATE_TEST_SUITE_P(Answers, SayingNoTest,
                         ::testing::Values(NoCase{"NoButton", nullptr}, NoCase{"Escape", "escape"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every way of saying yes, once or more.
class SayingYesTest;
// The case points at a method of SayingYesTest, and that class takes the case as its parameter.
// The forward declaration above is what lets the two refer to each other.
struct YesCase {
  const char* name;
  void (SayingYesTest::*answer)();
};
void PrintTo(const YesCase& c, std::ostream* os) { *os << c.name; }

// The ways of answering are public because the list of cases below takes their addresses from
// outside the class. Each expects the question to be open already.
class SayingYesTest : public RehomeConfirmTest, public ::testing::WithParamInterface<YesCase> {
 public:
  engine::ui::ConfirmDialog& Dialog() {
    return *world->Find(sceneobject::kConfirmDialog)->GetComponent<engine::ui::ConfirmDialog>();
  }
  void TapYes() { Answer("YesButton"); }
  // After the taps that led here the first key only shows where the focus is (on Yes);
  // the second answers.
  void PressReturn() {
    for (int i = 0; i < 2; ++i) {
      screen->PressKey("enter");
      RunFrames(2);
    }
  }
  void TapYesTwice() {
    // The point is worked out before the first tap, while the button exists to be measured. The
    // second tap goes to the same place on the screen, whatever is there by then.
    const engine::Vector2 yes = ScreenPoint(*Descendant(Dialog().gameObject(), "YesButton"));
    screen->TapScreen(yes);
    RunFrames(3);
    screen->TapScreen(yes);  // lands on the goodbye card
    RunFrames(3);
  }
  // Yes pressed twice in one frame, as two handlers holding the button would.
  void PressYesTwiceInOneFrame() {
    engine::ui::Button& yes = *Dialog().yesButton;
    // No frame runs between the two presses, so the second one comes before the windows have had a
    // frame to react. One record must still be the result.
    yes.Press();
    yes.Press();
    RunFrames(1);
  }
  void AnswerYesAgainDuringTheGoodbye() {
    // The dialog is looked up before the tap, because Dialog() finds it by name and has nothing to
    // dereference once it has closed.
    engine::ui::ConfirmDialog& dialog = Dialog();
    TapYes();
    ASSERT_NE(world->Find(sceneobject::kRehomeGoodbye), nullptr);
    dialog.AnswerYes();
    RunFrames(2);
  }
};

TEST_P(SayingYesTest, RehomesOnceSavesAndSaysGoodbye) {
  GameManager& gm = StartMainScene();
  OfferPepper(gm);
  const std::string owner = Owner(2).GetOwnerName();
  Tap(OwnerCard(2), "RehomeButton");
  ASSERT_TRUE(Showing(sceneobject::kConfirmDialog));

  (this->*GetParam().answer)();

  ASSERT_EQ(gm.GetRehomeRecords().size(), 1u);
  EXPECT_EQ(gm.GetRehomeRecords()[0]->GetComponent<RehomeRecord>()->GetCatName(), "Pepper");
  EXPECT_EQ(gm.GetNumCatsRehomed(), 1);
  EXPECT_EQ(gm.cats.size(), 1u) << "Pepper left the roster";
  auto saved = SaveSystem::LoadPlayerData();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->numCatsRehomed, 1);
  EXPECT_EQ(saved->rehomedCatNames, std::vector<std::string>{"Pepper"});
  EXPECT_EQ(saved->numCats, 1);
  EXPECT_FALSE(Showing(sceneobject::kConfirmDialog));
  // The board shows no cat now, and says how to bring one.
  EXPECT_EQ(TextOf(Board(), "CatName"), " ");
  EXPECT_EQ(TextOf(Board(), "Hint"), Texts().noCatHint);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SayingYesTest,
    ::testing::Values(YesCase{"YesTapped", &SayingYesTest::TapYes},
                      YesCase{"ReturnOnTheFocusedYes", &SayingYesTest::PressReturn},
                      YesCase{"YesTappedTwice", &SayingYesTest::TapYesTwice},
                      YesCase{"YesPressedTwiceInOneFrame", &SayingYesTest::PressYesTwiceInOneFrame},
                      YesCase{"YesAnsweredAgainDuringTheGoodbye", &SayingYesTest::AnswerYesAgainDuringTheGoodbye}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RehomeConfirmTest, TheGoodbyeShowsBothAndTheAnswerThenGoesByItself) {
  GameManager& gm = StartMainScene();
  OfferPepper(gm);
  const std::string owner = Owner(2).GetOwnerName();
  const engine::SpriteRef ownerPortrait =
      Content()->boards.ownerPortraits[static_cast<std::size_t>(Owner(2).GetOwnerIndex())];
  Tap(OwnerCard(2), "RehomeButton");
  Answer("YesButton");

  engine::GameObject* goodbye = world->Find(sceneobject::kRehomeGoodbye);
  ASSERT_NE(goodbye, nullptr);
  EXPECT_EQ(TextOf(*goodbye, "Title"), "Pepper is going home with " + owner);
  // Which of the success answers is given is not fixed by the script, so the line is compared with
  // the card's own text, not with a constant.
  EXPECT_EQ(TextOf(*goodbye, "Line"), TextOf(OwnerCard(2), "Speech")) << "the owner's own answer";
  auto sprite = [&](const char* name) { return Descendant(*goodbye, name)->GetComponent<engine::ui::Image>()->sprite.get(); };
  EXPECT_EQ(sprite("CatPortrait"), Content()->catalogue.catData->GetCatPortrait(CatType::normCat2));
  EXPECT_EQ(sprite("OwnerPortrait"), ownerPortrait);
  EXPECT_FALSE(Descendant(*goodbye, "SpecialBadge")->activeSelf());

  // The card is still there after 2 seconds and gone after 2 + 4 = 6, so its time on screen may
  // change within those bounds without breaking the test.
  RunSeconds(2);
  EXPECT_TRUE(Showing(sceneobject::kRehomeGoodbye)) << "it stays a moment";
  RunSeconds(4);
  EXPECT_FALSE(Showing(sceneobject::kRehomeGoodbye));
  EXPECT_TRUE(Board().activeInHierarchy()) << "and the board is left behind it";
}

class DismissGoodbyeTest : public RehomeConfirmTest, public ::testing::WithParamInterface<const char*> {};

// A tap anywhere, Esc, or Enter (after the key that shows the focus).
TEST_P(DismissGoodbyeTest, ATapOrAKeyDismissesTheGoodbye) {
  // As a std::string the parameter is compared by its text; == on two const char* would compare
  // addresses.
  const std::string way = GetParam();
  GameManager& gm = StartMainScene();
  OfferPepper(gm);
  Tap(OwnerCard(2), "RehomeButton");
  Answer("YesButton");
  engine::GameObject* goodbye = world->Find(sceneobject::kRehomeGoodbye);
  ASSERT_NE(goodbye, nullptr);
  RunSeconds(0.5);  // past the card's first moment, which a double tap on Yes falls in
  if (way == "tap") {
    Tap(*goodbye);
  } else {
    for (int i = 0; i < (way == "enter" ? 2 : 1); ++i) {
      screen->PressKey(way);
      RunFrames(2);
    }
  }
  EXPECT_FALSE(Showing(sceneobject::kRehomeGoodbye));
  // Escape also closes the board when nothing is in front of it, so the goodbye has to use the key
  // up.
  EXPECT_TRUE(Board().activeInHierarchy()) << "the dismissal closes only the card";
}

INSTANTIATE_TEST_SUITE_P(Ways, DismissGoodbyeTest, ::testing::Values("tap", "escape", "enter"));

// Loaf, the starter cat, is special: each window that shows her carries the star.
class SpecialBadgeTest;
struct BadgeCase {
  const char* name;
  // Opens the window on Loaf and returns the object her star sits on.
  engine::GameObject* (SpecialBadgeTest::*show)(GameManager&);
};
void PrintTo(const BadgeCase& c, std::ostream* os) { *os << c.name; }

// The public methods fit the pointer in BadgeCase: each opens one window with Loaf in it and
// returns the object to search for the star, or null when it is not found. The test asserts on
// that null.
class SpecialBadgeTest : public RehomeConfirmTest, public ::testing::WithParamInterface<BadgeCase> {
 public:
  engine::GameObject* PopUp(GameManager& gm) {
    TapCat(*gm.cats.front()->GetComponent<Cat>());
    return world->Find(sceneobject::kPopUp);
  }
  engine::GameObject* StorageCard(GameManager& gm) {
    // Pepper is the counterpart: a star shown on every card would satisfy the check on Loaf, so
    // her card must have it switched off. She is created before the list opens.
    gm.CreateCat(CatType::normCat2, "Pepper", Trait::Calm, Trait::Shy, 30, 80, 80, true);
    Open(sceneobject::kStorageList);
    engine::GameObject* pepper = StorageCardOf("Pepper");
    EXPECT_TRUE(pepper && !Descendant(*pepper, "SpecialBadge")->activeSelf()) << "Pepper is a normal cat";
    return StorageCardOf("Loaf");
  }
  engine::GameObject* DiscoverCard(GameManager&) {
    // First card: a roll of 0 (a special cat), then the second of the pool.
    engine::Random::ScriptInts({0, 1});
    // The script comes before Open because opening the board is what draws the cards. The loop
    // below then checks that the star does not appear on cards 1 to 3.
    Open(sceneobject::kDiscoverBoard);
    engine::GameObject& board = *Window(sceneobject::kDiscoverBoard);
    for (int i = 1; i < 4; ++i)
      EXPECT_FALSE(Descendant(*Descendant(board, "DiscoverCard" + std::to_string(i)), "SpecialBadge")->activeSelf())
          << "card " << i << " offers a normal cat";
    return Descendant(board, "DiscoverCard0");
  }
  engine::GameObject* RehomeBoard(GameManager& gm) {
    // Loaf is put on the board directly, because the pop-up's Rehome button is off for a special
    // cat and cannot lead here.
    Board().GetComponent<RehomeManager>()->SetCatDisplay(gm.cats.front().get());
    Open(sceneobject::kRehomeBoard);
    return Descendant(Board(), "Cat");
  }

 private:
  engine::GameObject* StorageCardOf(const std::string& name) {
    auto& list = *Window(sceneobject::kStorageList)->GetComponentInChildren<engine::ui::VirtualList>();
    // CardAt may give null for a row, so the card is tested before its name is read. The first
    // match is returned, and names are taken to be unique.
    for (int i = 0; i < list.Count(); ++i)
      if (auto* card = list.CardAt(i); card && TextOf(*card, "Name") == name) return card;
    return nullptr;
  }
};

TEST_P(SpecialBadgeTest, ASpecialCatCarriesTheStar) {
  GameManager& gm = StartMainScene();
  engine::GameObject* holder = (this->*GetParam().show)(gm);
  ASSERT_NE(holder, nullptr);
  engine::GameObject* star = Descendant(*holder, "SpecialBadge");
  ASSERT_NE(star, nullptr);
  // activeInHierarchy also fails when a parent of the star is hidden, which activeSelf would miss.
  EXPECT_TRUE(star->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Windows, SpecialBadgeTest,
                         ::testing::Values(BadgeCase{"PopUp", &SpecialBadgeTest::PopUp},
                                           BadgeCase{"StorageCard", &SpecialBadgeTest::StorageCard},
                                           BadgeCase{"DiscoverCard", &SpecialBadgeTest::DiscoverCard},
                                           BadgeCase{"RehomeBoard", &SpecialBadgeTest::RehomeBoard}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RehomeConfirmTest, ASpecialCatsRehomeButtonIsOffAndSaysWhy) {
  GameManager& gm = StartMainScene();
  TapCat(*gm.cats.front()->GetComponent<Cat>());
  engine::GameObject* popUp = world->Find(sceneobject::kPopUp);
  ASSERT_NE(popUp, nullptr);
  EXPECT_FALSE(Interactable(*popUp, "RehomeButton"));
  EXPECT_EQ(TextOf(*Descendant(*popUp, "RehomeButton"), "Label"), "Special cats stay with you");
  Tap(*popUp, "RehomeButton");
  EXPECT_FALSE(Showing(sceneobject::kRehomeBoard)) << "the button does nothing";
  EXPECT_EQ(gm.cats.size(), 1u);

  // A normal cat's pop-up, after hers, offers the rehoming again.
  gm.CreateCat(CatType::normCat2, "Pepper", Trait::Calm, Trait::Shy, 30, 80, 80, true);
  RunFrames(1);
  // Loaf is moved aside so that the tap meant for Pepper cannot land on her.
  gm.cats.front()->GetComponent<Cat>()->gameObject().transform().SetPosition({4, 2, 0});
  TapCat(*gm.cats.back()->GetComponent<Cat>());
  // The pop-up is looked up afresh, since the earlier pointer belongs to the one opened for Loaf.
  // Button, label and star must all have been set back from her state.
  popUp = world->Find(sceneobject::kPopUp);
  ASSERT_NE(popUp, nullptr);
  EXPECT_TRUE(Interactable(*popUp, "RehomeButton"));
  EXPECT_EQ(TextOf(*Descendant(*popUp, "RehomeButton"), "Label"), "Rehome");
  EXPECT_FALSE(Descendant(*popUp, "SpecialBadge")->activeSelf());
}

TEST_F(RehomeConfirmTest, ASpecialCatOnTheBoardCannotBeOfferedAndTheHintSaysWhy) {
  GameManager& gm = StartMainScene();
  RehomeManager& manager = *Board().GetComponent<RehomeManager>();
  manager.SetCatDisplay(gm.cats.front().get());
  Open(sceneobject::kRehomeBoard);
  manager.GenerateAllOwners();
  RunFrames(1);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Interactable(OwnerCard(i), "RehomeButton")) << i;
  EXPECT_EQ(TextOf(Board(), "Hint"), "Special cats stay with you");
  Tap(OwnerCard(0), "RehomeButton");
  EXPECT_FALSE(Showing(sceneobject::kConfirmDialog)) << "nothing to ask";
}

TEST_F(RehomeConfirmTest, AFosterIntoAFullRoomSaysWentToStorage) {
  GameManager& gm = StartMainScene();
  Open(sceneobject::kDiscoverBoard);
  engine::GameObject& board = *Window(sceneobject::kDiscoverBoard);
  auto card = [&](int i) -> engine::GameObject& { return *Descendant(board, "DiscoverCard" + std::to_string(i)); };
  Tap(card(0), "FosterButton");
  Tap(card(1), "FosterButton");
  // The room holds three: Loaf and the cats of cards 0 and 1. The test stops here if that changes,
  // as card 2 would then no longer be the one too many.
  ASSERT_EQ(gm.currentActiveCats, 3) << "Loaf and two fostered cats fill the room";
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(Descendant(card(i), "StoredNotice")->activeSelf()) << i;

  Tap(card(2), "FosterButton");  // the fourth cat

  ASSERT_EQ(gm.cats.size(), 4u);
  EXPECT_FALSE(gm.cats.back()->GetComponent<Cat>()->IsCatActive());
  engine::GameObject* notice = Descendant(card(2), "StoredNotice");
  EXPECT_TRUE(notice->activeInHierarchy());
  EXPECT_EQ(TextOf(*notice, "Text"), "Went to storage");
  RunSeconds(3);
  EXPECT_FALSE(notice->activeSelf()) << "the notice is short";
}

// The authored patterns filled in for one cat and one owner.
struct FillCase {
  const char* name;
  const char* pattern;
  const char* cat;
  const char* owner;
  const char* filled;
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
class FillNamesTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillNamesTest, PutsTheNamesInPlace) {
  const FillCase& c = GetParam();
  EXPECT_EQ(FillNames(c.pattern, c.cat, c.owner), c.filled);
}

// Names are put in during a single pass. In ANameThatLooksLikeAPlaceholder the cat is called
// {owner}: replacing {cat} first and {owner} afterwards would give "Priya with Priya". In
// AnUnclosedBrace the first { has no match of its own, stays as it is and does not stop {owner}
// from being filled.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FillNamesTest,
    ::testing::Values(
        FillCase{"TheQuestion", "Rehome {cat} with {owner}?", "Mochi", "Priya", "Rehome Mochi with Priya?"},
        FillCase{"OwnerFirst", "{owner} takes {cat} home", "Mochi", "Priya", "Priya takes Mochi home"},
        FillCase{"EachTwice", "{cat}, {cat} and {owner}, {owner}", "A", "B", "A, A and B, B"},
        FillCase{"ANameThatLooksLikeAPlaceholder", "{cat} with {owner}", "{owner}", "Priya", "{owner} with Priya"},
        FillCase{"AnUnclosedBrace", "{cat with {owner}", "Mochi", "Priya", "{cat with Priya"}),
    [](const auto& info) { return std::string(info.param.name); });

// The goodbyes file: what the windows rely on, or an error naming the file and the key.
struct BrokenGoodbyes {
  const char* name;
  const char* key;
  nlohmann::json value;  // null: the key is taken out
  const char* message;
};
void PrintTo(const BrokenGoodbyes& c, std::ostream* os) { *os << c.name; }
class GoodbyeTextsTest : public ::testing::TestWithParam<BrokenGoodbyes> {};

TEST_P(GoodbyeTextsTest, ABrokenEntryIsRefusedByName) {
  const BrokenGoodbyes& c = GetParam();
  const std::string file = std::string(CATFOSTER_TEST_DATA_DIR) + "/../../content/data/goodbyes.json";
  nlohmann::json j = nlohmann::json::parse(ReadContentFile(file));
  // The untouched file is parsed first. With one key changed after that, the error must come from
  // that key.
  EXPECT_NO_THROW(ParseGoodbyeTexts(j.dump(), "goodbyes.json")) << "the authored file is whole";
  if (c.value.is_null())
    j.erase(c.key);
  else
    j[c.key] = c.value;
  try {
    ParseGoodbyeTexts(j.dump(), "goodbyes.json");
    // Reached when nothing was thrown; without it an accepted broken file would pass in silence.
    ADD_FAILURE() << "accepted";
  } catch (const engine::AssetError& e) {
    // The whole message is compared. Its start is the name given as the second argument, so the
    // path on disk does not appear in it.
    EXPECT_EQ(std::string(e.what()), std::string("goodbyes.json: ") + c.message);
  }
}

// A missing key and a value of the wrong kind share one message, as NoQuestion and the number 3 in
// NumberForANotice show. An empty text has its own, and so has a pattern without one of the two
// placeholders: "Rehome {cat}?" lacks {owner}.
INSTANTIATE_TEST_SUITE_P(
    Entries, GoodbyeTextsTest,
    ::testing::Values(BrokenGoodbyes{"NoQuestion", "confirmRehome", nullptr, "\"confirmRehome\" must be a text"},
                      BrokenGoodbyes{"QuestionWithoutTheOwner", "confirmRehome", "Rehome {cat}?",
                                     "\"confirmRehome\" must name {cat} and {owner}"},
                      BrokenGoodbyes{"TitleWithoutTheCat", "goodbyeTitle", "Bye, {owner}",
                                     "\"goodbyeTitle\" must name {cat} and {owner}"},
                      BrokenGoodbyes{"EmptyYes", "yes", "", "\"yes\" is empty"},
                      BrokenGoodbyes{"NumberForANotice", "wentToStorage", 3, "\"wentToStorage\" must be a text"},
                      BrokenGoodbyes{"NoHintWithoutACat", "noCatHint", nullptr, "\"noCatHint\" must be a text"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
