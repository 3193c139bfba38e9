// The real scenes ask for their pictures ahead: the room for every window it may open, a
// minigame for its art as the screen starts fading to it, long before its scene is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <ostream>
#include <vector>

#include "core/SceneObjectNames.h"
#include "mainscene/WindowStack.h"
#include "platform/render/Painter.h"
#include "platform/render/PictureWarmup.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/MinigameFixture.h"

namespace {

// A window's painter as far as asks go: it records each picture and the scene it came in.
class AskRecorder : public engine::Painter {
 public:
  struct Asked {
    engine::PictureAhead picture;
    int scene;
  };
  bool TakesPicturesAhead() const override { return true; }
  // Keeps the interface pictures of the last frame, as shares of the canvas.
  void Paint(const engine::DrawList& list) override {
    drawn.clear();
    for (const engine::DrawItem& item : list.canvas)
      if (item.kind == engine::DrawItem::Kind::Quad && item.quad.sprite)
        drawn.push_back(engine::PictureAhead::OnCanvas(item.quad.sprite, item.quad.size, list.canvasReferenceSize));
  }
  void Prewarm(const std::vector<engine::PictureAhead>& pictures) override {
    for (const engine::PictureAhead& p : pictures) asked.push_back({p, engine::Engine::Current().ActiveSceneBuildIndex()});
  }
  void PrewarmTexts(const std::vector<engine::TextAhead>& texts) override {
    textsAsked.insert(textsAsked.end(), texts.begin(), texts.end());
  }
  // The largest width a picture of `sprite` was asked for at, as a share of the picture.
  float LargestAsked(const engine::SpriteRef& sprite) const {
    float largest = 0;
    for (const Asked& a : asked)
      if (a.picture.sprite == sprite) largest = std::max(largest, a.picture.shareOfPicture.x);
    return largest;
  }
  bool TextAsked(const std::string& text) const {
    return std::any_of(textsAsked.begin(), textsAsked.end(), [&](const engine::TextAhead& t) { return t.text == text; });
  }
  std::vector<engine::PictureAhead> drawn;
  std::vector<engine::TextAhead> textsAsked;
  const Asked* Find(const engine::SpriteRef& sprite) const {
    auto it = std::find_if(asked.begin(), asked.end(), [&](const Asked& a) { return a.picture.sprite == sprite; });
    return it == asked.end() ? nullptr : &*it;
  }
  std::vector<Asked> asked;
};

// Every frame is "painted" by the recorder, as a window's renderer paints it.
class PicturesAheadTest : public MinigameFixture {
 protected:
  AskRecorder painter;
  engine::Renderer renderer{painter};
  void SetUp() override {
    MinigameFixture::SetUp();
    renderer.Attach(engine);
  }
  void TearDown() override {
    renderer.Detach();
    MinigameFixture::TearDown();
  }
};

TEST_F(PicturesAheadTest, TheRoomAsksForItsClosedWindowsAndTheButtonsOtherFaces) {
  StartMainScene();
  const InterfaceArt& ui = Content()->ui;
  for (const engine::SpriteRef& sprite : {ui.panelPopUp, ui.panelBox, ui.buttonPressed}) {
    const AskRecorder::Asked* asked = painter.Find(sprite);
    ASSERT_NE(asked, nullptr) << sprite->path();
    EXPECT_GT(asked->picture.shareOfPicture.x, 0) << sprite->path();
    EXPECT_LT(asked->picture.shareOfPicture.x, 1) << sprite->path() << ": a window is smaller than the screen";
  }
}

// Pictures a window is given only as it opens (a portrait dealt on the discover board, the new
// owner's face on the goodbye card, the cat offered on the rehome board), each at the largest
// size a window shows it, on the room's 1280 x 720 canvas.
struct GivenOnOpening {
  const char* name;
  std::vector<engine::SpriteRef> (*sprites)(const GameContent&);
  float drawnWidth;
};

void PrintTo(const GivenOnOpening& g, std::ostream* os) { *os << g.name; }

class GivenOnOpeningTest : public PicturesAheadTest, public ::testing::WithParamInterface<GivenOnOpening> {};

TEST_P(GivenOnOpeningTest, AreAskedForWhenTheRoomIsBuiltAtTheSizeTheyAreShown) {
  StartMainScene();
  const std::vector<engine::SpriteRef> sprites = GetParam().sprites(*Content());
  ASSERT_FALSE(sprites.empty());
  for (const engine::SpriteRef& sprite : sprites) {
    float largest = 0;
    for (const AskRecorder::Asked& a : painter.asked)
      if (a.picture.sprite == sprite) largest = std::max(largest, a.picture.shareOfPicture.x);
    EXPECT_NEAR(largest * 1280, GetParam().drawnWidth, 1) << sprite->path();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, GivenOnOpeningTest,
    ::testing::Values(
        GivenOnOpening{"DiscoverPortraits", [](const GameContent& c) { return c.catalogue.catData->catPortraits; }, 156},
        GivenOnOpening{"GoodbyeOwners", [](const GameContent& c) { return c.boards.ownerPortraits; }, 196},
        GivenOnOpening{"RehomeBoardCats", [](const GameContent& c) { return c.catalogue.catData->catSittingImages; }, 196}),
    [](const ::testing::TestParamInfo<GivenOnOpening>& info) { return info.param.name; });

// Windows whose list cards are made only when the window fills its list: the card's face is
// asked for at the size the list then gives it, before the window ever opened.
struct ListWindow {
  const char* name;
  const char* window;
  engine::SpriteRef (*face)(const GameContent&);
  // Puts something in the list, so that it shows a card.
  void (*fill)(GameManager&);
};

void PrintTo(const ListWindow& w, std::ostream* os) { *os << w.name; }

class ListCardsAheadTest : public PicturesAheadTest, public ::testing::WithParamInterface<ListWindow> {};

TEST_P(ListCardsAheadTest, AreAskedForAtTheSizeTheOpenListDrawsThem) {
  GameManager& gm = StartMainScene();
  GetParam().fill(gm);
  Frames(2);
  const engine::SpriteRef face = GetParam().face(*Content());
  const float asked = painter.LargestAsked(face);
  engine::GameObject* window = nullptr;
  for (auto* canvas : engine.FindObjectsOfType<engine::ui::Canvas>())
    for (auto* rect : canvas->gameObject().GetComponentsInChildren<engine::ui::RectTransform>(true))
      if (rect->gameObject().name == GetParam().window) window = &rect->gameObject();
  ASSERT_NE(window, nullptr);
  OpenRoomWindow(*window);
  Frames(2);
  float drawn = 0;
  for (const engine::PictureAhead& p : painter.drawn)
    if (p.sprite == face) drawn = std::max(drawn, p.shareOfPicture.x);
  ASSERT_GT(drawn, 0) << "the open list drew no card";
  EXPECT_NEAR(asked * 1280, drawn * 1280, 1) << "asked for at another size than the card is drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ListCardsAheadTest,
    ::testing::Values(ListWindow{"Storage", sceneobject::kStorageList, [](const GameContent& c) { return c.boards.wideCard; },
                                 [](GameManager& gm) {
                                   gm.CreateCat(CatType::normCat3, "Bun", Trait::Loud, Trait::Shy, 30, 60, 60, false);
                                 }},
                      ListWindow{"History", sceneobject::kRehomeHistory, [](const GameContent& c) { return c.boards.rowCard; },
                                 [](GameManager& gm) { gm.RecordRehome("Bun", CatType::normCat3, "Keiko", 0); }}),
    [](const ::testing::TestParamInfo<ListWindow>& info) { return info.param.name; });

// The settings page is filled only when it first opens; in a window it is filled ahead, hidden,
// so that its labels are made before the player opens it.
TEST_F(PicturesAheadTest, TheRoomsSettingsPageIsAskedForBeforeItOpens) {
  StartMainScene();
  engine::GameObject* page = nullptr;
  for (auto* canvas : engine.FindObjectsOfType<engine::ui::Canvas>())
    for (auto* rect : canvas->gameObject().GetComponentsInChildren<engine::ui::RectTransform>(true))
      if (rect->gameObject().name == sceneobject::kSettingsPage) page = &rect->gameObject();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->activeInHierarchy());
  for (const char* label : {"Settings", "Done", "Quit game"}) EXPECT_TRUE(painter.TextAsked(label)) << label;
}

struct Minigame {
  const char* name;
  int buildIndex;
};

void PrintTo(const Minigame& m, std::ostream* os) { *os << m.name; }

class MinigamePicturesAheadTest : public PicturesAheadTest, public ::testing::WithParamInterface<Minigame> {};

TEST_P(MinigamePicturesAheadTest, AreAskedForInTheRoomAsTheFadeBegins) {
  const int minigame = GetParam().buildIndex;
  const MinigameContent& m = Content()->minigames;
  const engine::SpriteRef background =
      minigame == SceneBuildData::feedingSceneBuildIndex ? m.feeding.background : m.petting.background;
  EnterMinigame(minigame);
  const AskRecorder::Asked* asked = painter.Find(background);
  ASSERT_NE(asked, nullptr) << "the minigame's background was never asked for";
  EXPECT_EQ(asked->scene, SceneBuildData::mainGameSceneBuildIndex) << "asked for only once the minigame was built";
  // The backdrop covers the whole picture, as the scene draws it.
  EXPECT_GE(asked->picture.shareOfPicture.x, 0.99f);
  EXPECT_GE(asked->picture.shareOfPicture.y, 0.99f);
  EXPECT_NE(painter.Find(m.backIcon), nullptr);
  // The chosen cat, drawn large in the minigame, is asked for larger than the room draws it.
  const auto* catSprite = CatAt(0).gameObject().GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(catSprite, nullptr);
  float largest = 0, inRoom = 1e9f;
  for (const AskRecorder::Asked& a : painter.asked)
    if (a.picture.sprite == catSprite->sprite) {
      largest = std::max(largest, a.picture.shareOfPicture.y);
      inRoom = std::min(inRoom, a.picture.shareOfPicture.y);
    }
  EXPECT_GT(largest, inRoom * 1.5f) << "the cat was not asked for at its minigame size";
}

INSTANTIATE_TEST_SUITE_P(Minigames, MinigamePicturesAheadTest,
                         ::testing::Values(Minigame{"Feeding", SceneBuildData::feedingSceneBuildIndex},
                                           Minigame{"Petting", SceneBuildData::pettingSceneBuildIndex}),
                         [](const ::testing::TestParamInfo<Minigame>& info) { return info.param.name; });

}  // namespace
