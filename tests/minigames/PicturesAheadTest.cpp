// The real scenes ask for their pictures ahead: the room for every window it may open, a
// minigame for its art as the screen starts fading to it, long before its scene is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/PictureWarmup.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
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
  void Paint(const engine::DrawList&) override {}
  void Prewarm(const std::vector<engine::PictureAhead>& pictures) override {
    for (const engine::PictureAhead& p : pictures) asked.push_back({p, engine::Engine::Current().ActiveSceneBuildIndex()});
  }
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
