// Pictures asked for ahead: made on worker threads, shown final at the size drawn (the same
// pixels as one made on the frame, never a quick stand-in), and harmless when whoever asked
// goes away before they are done.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlTextureCache.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/PictureWarmup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprite.h"
#include "tests/support/SoftwareTarget.h"

using namespace engine;

namespace {

const std::string kArt = std::string(CATFOSTER_CONTENT_DIR) + "/art";

int Width(SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  return w;
}

struct Asked {
  std::string name;
  std::string file;
  float width, height;  // screen pixels it is asked for and drawn at
};

void PrintTo(const Asked& a, std::ostream* os) { *os << a.name; }

class PrewarmedPicture : public ::testing::TestWithParam<Asked> {};

// A window's cache (background decoding on): a large picture drawn for the first time shows a
// quarter-size stand-in; one asked for ahead, given the time to be made, is final on its
// first draw, and has the very pixels the frame would have made.
TEST_P(PrewarmedPicture, IsFinalOnItsFirstDrawWithTheSamePixelsAsOneMadeThen) {
  const Asked& a = GetParam();
  SoftwareTarget ahead(1400, 800), onDemand(1400, 800);
  ASSERT_TRUE(ahead.Ok() && onDemand.Ok()) << SDL_GetError();
  auto sprite = Sprite::Load(kArt + a.file);
  auto sameFile = Sprite::Load(kArt + a.file);
  {
    SdlTextureCache warmed(ahead.renderer()), plain(onDemand.renderer());
    warmed.SetBackgroundDecoding(true);
    warmed.BeginFrame();
    warmed.Prewarm({{sprite.get(), a.width, a.height}});
    warmed.FinishBackgroundWork();  // what the fade before a scene gives the workers
    warmed.BeginFrame();
    SdlTextureCache::Picture shown = warmed.Get(*sprite, a.width, a.height);
    ASSERT_NE(shown.texture, nullptr);
    plain.BeginFrame();
    SdlTextureCache::Picture made = plain.Get(*sameFile, a.width, a.height);
    ASSERT_NE(made.texture, nullptr);
    EXPECT_EQ(Width(shown.texture), Width(made.texture)) << "a stand-in or another size was shown";
    EXPECT_EQ(shown.opaque, made.opaque);
    EXPECT_EQ(ahead.PixelsOf(shown.texture), onDemand.PixelsOf(made.texture));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PrewarmedPicture,
    ::testing::Values(Asked{"ALargeOpaqueBackdrop", "/background/feeding.svg", 1280, 720},
                      Asked{"ASmallPictureWithTransparency", "/ui/button.svg", 160, 60},
                      Asked{"AStretchedStrip", "/menu/veil.svg", 760, 720}),
    [](const ::testing::TestParamInfo<Asked>& info) { return info.param.name; });

// Asks are dropped half-way: the sprites go while their pictures are being made, the cache
// goes with pictures still being made. Nothing is left behind that a later cache trips on.
TEST(PicturePrewarm, WhatIsLeftBeforeItIsDoneDoesNoHarm) {
  SoftwareTarget target(1400, 800);
  ASSERT_TRUE(target.Ok()) << SDL_GetError();
  auto kept = Sprite::Load(kArt + "/background/petting.svg");
  {
    SdlTextureCache cache(target.renderer());
    cache.SetBackgroundDecoding(true);
    auto gone = Sprite::Load(kArt + "/background/feeding.svg");
    cache.Prewarm({{gone.get(), 1280, 720}, {kept.get(), 1280, 720}});
    gone.reset();  // the scene that asked was left: its sprite goes first
    EXPECT_EQ(cache.TextureCount(), 0u);
  }  // and the cache goes with the other picture still coming
  SdlTextureCache next(target.renderer());
  SdlTextureCache::Picture shown = next.Get(*kept, 1280, 720);
  ASSERT_NE(shown.texture, nullptr);
  EXPECT_EQ(Width(shown.texture), 1280);
  EXPECT_EQ(next.TextureCount(), 1u);
}

// A painter that records what it was asked to make ahead.
class RecordingPainter : public Painter {
 public:
  explicit RecordingPainter(bool takes = true) : takes_(takes) {}
  bool TakesPicturesAhead() const override { return takes_; }
  void Paint(const DrawList&) override {}
  void Prewarm(const std::vector<PictureAhead>& pictures) override {
    for (const PictureAhead& p : pictures) asked.push_back(p);
  }
  std::vector<PictureAhead> asked;

 private:
  bool takes_;
};

// A picture made ahead becomes a texture as a frame begins, a little each frame, not on the
// frame that first shows it (a minigame's first, which would upload all its art at once).
TEST(PicturePrewarm, APictureMadeAheadIsUploadedBeforeTheFrameThatShowsIt) {
  SoftwareTarget target(1400, 800);
  ASSERT_TRUE(target.Ok()) << SDL_GetError();
  auto backdrop = Sprite::Load(kArt + "/background/petting.svg");
  SdlTextureCache cache(target.renderer());
  cache.Prewarm({{backdrop.get(), 1280, 720}});
  cache.FinishBackgroundWork();
  EXPECT_EQ(cache.TextureCount(), 0u);
  cache.BeginFrame();  // a frame of the fade
  EXPECT_EQ(cache.TextureCount(), 1u);
  cache.BeginFrame();  // the frame that shows it
  SdlTextureCache::Picture shown = cache.Get(*backdrop, 1280, 720);
  ASSERT_NE(shown.texture, nullptr);
  EXPECT_EQ(Width(shown.texture), 1280);
  EXPECT_EQ(cache.TextureCount(), 1u);
}

// A frame that needs a picture asked for ahead that no worker has started on yet (many were
// asked for) does not wait behind the others: it makes it as it would have without the ask.
TEST(PicturePrewarm, APictureNeededBeforeItsTurnIsMadeAtOnce) {
  SoftwareTarget target(1400, 800);
  ASSERT_TRUE(target.Ok()) << SDL_GetError();
  std::vector<std::shared_ptr<Sprite>> queue;
  for (const char* file : {"/background/main.svg", "/background/feeding.svg", "/background/petting.svg"})
    for (int copy = 0; copy < 4; ++copy) queue.push_back(Sprite::Load(kArt + file));
  auto needed = Sprite::Load(kArt + "/ui/button.svg");
  SdlTextureCache cache(target.renderer());
  std::vector<SdlTextureCache::Request> asked;
  for (const auto& s : queue) asked.push_back({s.get(), 1920, 1080});
  asked.push_back({needed.get(), 160, 60});  // last in the line
  cache.Prewarm(asked);
  cache.BeginFrame();
  SdlTextureCache::Picture shown = cache.Get(*needed, 160, 60);
  ASSERT_NE(shown.texture, nullptr);
  EXPECT_EQ(Width(shown.texture), 160);
  // Made on the spot: the large ones before it in the line are still being made.
  EXPECT_GE(cache.PicturesAheadInMaking(), queue.size() / 2) << "the frame waited for the pictures asked for before it";
}

// Pictures asked for ahead hold memory before any frame shows them; the cache keeps what they
// hold under a budget of its own. Five copies of one button, each its own sprite, against a
// budget of three.
class AheadBudget : public ::testing::Test {
 protected:
  static constexpr float kWidth = 400, kHeight = 150;

  void SetUp() override {
    ASSERT_TRUE(target.Ok()) << SDL_GetError();
    for (int i = 0; i < 5; ++i) buttons.push_back(Sprite::Load(kArt + "/ui/button.svg"));
    for (int i = 0; i < 3; ++i) panels.push_back(Sprite::Load(kArt + "/ui/button_green.svg"));
    SdlTextureCache probe(target.renderer());
    probe.Prewarm({{buttons.front().get(), kWidth, kHeight}});
    perPicture = probe.AheadBytesInUse();
    ASSERT_GT(perPicture, 0u);
    probe.FinishBackgroundWork();
  }
  static std::vector<SdlTextureCache::Request> Asks(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    std::vector<SdlTextureCache::Request> asks;
    for (const auto& s : sprites) asks.push_back({s.get(), kWidth, kHeight});
    return asks;
  }
  // Lets the workers finish what they were given and the frames take it.
  static void Settle(SdlTextureCache& cache) {
    for (int i = 0; i < 4; ++i) {
      cache.FinishBackgroundWork();
      cache.BeginFrame();
    }
  }

  SoftwareTarget target{1400, 800};
  std::vector<std::shared_ptr<Sprite>> buttons, panels;
  std::size_t perPicture = 0;
};

TEST_F(AheadBudget, AsksPastTheBudgetWaitUntilAFrameDrawsWhatWasMade) {
  SdlTextureCache cache(target.renderer(), 48u << 20, 3 * perPicture);
  cache.Prewarm(Asks(buttons));
  Settle(cache);
  EXPECT_EQ(cache.TextureCount(), 3u) << "made past the budget";
  EXPECT_LE(cache.AheadBytesInUse(), 3 * perPicture);
  EXPECT_EQ(cache.PicturesAheadInMaking(), 2u);
  // Drawn, a picture leaves the budget and the next one waiting is made.
  SdlTextureCache::Picture first = cache.Get(*buttons[0], kWidth, kHeight);
  ASSERT_NE(first.texture, nullptr);
  Settle(cache);
  EXPECT_EQ(cache.TextureCount(), 4u);
  EXPECT_EQ(cache.PicturesAheadInMaking(), 1u);
}

// With the cache full, a picture made ahead for the frames to come outlasts art that frames
// drew long ago (an earlier scene's): a frame that then draws it does not make it again.
TEST_F(AheadBudget, APictureMadeAheadOutlastsArtDrawnLongAgo) {
  SdlTextureCache cache(target.renderer(), 3 * perPicture, 48u << 20);
  cache.BeginFrame();
  ASSERT_NE(cache.Get(*buttons[0], kWidth, kHeight).texture, nullptr);
  ASSERT_NE(cache.Get(*buttons[1], kWidth, kHeight).texture, nullptr);
  for (int i = 0; i < 10; ++i) cache.BeginFrame();
  cache.Prewarm(Asks({panels[0]}));
  Settle(cache);
  ASSERT_EQ(cache.PicturesAheadInMaking(), 0u);
  // A new picture passes the budget: something has to go.
  cache.BeginFrame();
  ASSERT_NE(cache.Get(*buttons[2], kWidth, kHeight).texture, nullptr);
  ASSERT_LE(cache.BytesInUse(), 3 * perPicture);
  const std::size_t made = cache.PicturesMadeOnFrames();
  cache.BeginFrame();
  ASSERT_NE(cache.Get(*panels[0], kWidth, kHeight).texture, nullptr);
  EXPECT_EQ(cache.PicturesMadeOnFrames(), made) << "the picture made ahead went before the art drawn long ago";
  ASSERT_NE(cache.Get(*buttons[0], kWidth, kHeight).texture, nullptr);
  EXPECT_EQ(cache.PicturesMadeOnFrames(), made + 1) << "the art drawn longest ago was the one let go of";
}

// The next scene's art, asked for while the screen fades, is not held up by a window's art
// that no frame drew: it takes its place, and what it let go of waits at the back of the line.
// A picture a frame draws stays, and a picture let go of is made again once the newer ones are
// drawn, the same as one made on the frame.
TEST_F(AheadBudget, ANewerAskTakesThePlaceOfPicturesNoFrameDrew) {
  SdlTextureCache cache(target.renderer(), 48u << 20, 3 * perPicture);
  cache.Prewarm(Asks(buttons));
  Settle(cache);
  cache.BeginFrame();
  SdlTextureCache::Picture drawn = cache.Get(*buttons[0], kWidth, kHeight);
  ASSERT_NE(drawn.texture, nullptr);
  cache.Prewarm(Asks(panels));
  Settle(cache);
  // Made: the drawn button and the three panels; waiting: the four buttons not drawn.
  EXPECT_EQ(cache.TextureCount(), 4u) << "older pictures no frame drew were kept past the budget";
  EXPECT_EQ(cache.PicturesAheadInMaking(), 4u) << "the newer ask waited behind pictures no frame drew";
  EXPECT_EQ(cache.Get(*buttons[0], kWidth, kHeight).texture, drawn.texture) << "a picture a frame drew was let go of";
  for (const auto& panel : panels) EXPECT_NE(cache.Get(*panel, kWidth, kHeight).texture, nullptr);
  Settle(cache);
  EXPECT_EQ(cache.TextureCount(), 7u) << "what was let go of was not made again once the newer pictures were drawn";
  EXPECT_EQ(cache.PicturesAheadInMaking(), 1u);

  SoftwareTarget other(1400, 800);
  SdlTextureCache plain(other.renderer());
  auto sameFile = Sprite::Load(kArt + "/ui/button.svg");
  for (std::size_t i = 1; i < buttons.size(); ++i) {
    SdlTextureCache::Picture again = cache.Get(*buttons[i], kWidth, kHeight);
    SdlTextureCache::Picture made = plain.Get(*sameFile, kWidth, kHeight);
    ASSERT_NE(again.texture, nullptr) << "button " << i;
    EXPECT_EQ(target.PixelsOf(again.texture), other.PixelsOf(made.texture)) << "button " << i;
  }
}

// A picture made ahead for a larger place (the cat at a minigame's size) and asked for again
// at a smaller one before any frame drew it is made again at the smaller size: it holds what
// that size needs. One asked for at two sizes at once is made at the larger.
TEST_F(AheadBudget, APictureNoFrameDrewHoldsWhatTheSizeLastAskedForNeeds) {
  SdlTextureCache cache(target.renderer(), 48u << 20, 64 * perPicture);
  cache.Prewarm({{buttons[0].get(), 2 * kWidth, 2 * kHeight}});
  Settle(cache);
  EXPECT_GE(cache.AheadBytesInUse(), 3 * perPicture);
  cache.Prewarm({{buttons[0].get(), kWidth, kHeight}});
  Settle(cache);
  EXPECT_EQ(cache.AheadBytesInUse(), perPicture);

  cache.Prewarm({{buttons[1].get(), kWidth, kHeight}, {buttons[1].get(), 2 * kWidth, 2 * kHeight}});
  Settle(cache);
  EXPECT_GE(cache.AheadBytesInUse(), 3 * perPicture) << "made at the smaller of the two sizes";
}

// A large picture (with a quick stand-in of its own) does not push out small ones no frame
// drew, unless it is the art of the scene the screen fades to: that goes first.
struct LargeAsk {
  const char* name;
  bool nextScene;
  std::size_t stillWaiting;
};

void PrintTo(const LargeAsk& a, std::ostream* os) { *os << a.name; }

class AheadBudgetForALargePicture : public AheadBudget, public ::testing::WithParamInterface<LargeAsk> {};

TEST_P(AheadBudgetForALargePicture, WaitsBehindSmallOnesUnlessItIsTheNextScenes) {
  SdlTextureCache cache(target.renderer(), 48u << 20, 3 * perPicture);
  cache.Prewarm(Asks({buttons[0], buttons[1], buttons[2]}));
  Settle(cache);
  ASSERT_EQ(cache.TextureCount(), 3u);
  auto backdrop = Sprite::Load(kArt + "/background/feeding.svg");
  cache.Prewarm({{backdrop.get(), 1280, 720}}, GetParam().nextScene);
  Settle(cache);
  EXPECT_EQ(cache.PicturesAheadInMaking(), GetParam().stillWaiting);
}

INSTANTIATE_TEST_SUITE_P(Asks, AheadBudgetForALargePicture,
                         ::testing::Values(LargeAsk{"ForAWindowLater", false, 1u}, LargeAsk{"ForTheNextScene", true, 3u}),
                         [](const ::testing::TestParamInfo<LargeAsk>& info) { return info.param.name; });

// A bare engine is in scene -1.
TEST(PictureWarmup, AsksMadeBeforeASceneIsFirstPaintedReachThePainterAfterThatFrame) {
  Engine engine;
  PictureWarmup& warmup = PictureWarmup::Of(engine);
  EXPECT_EQ(&PictureWarmup::Of(engine), &warmup) << "one warmup per engine";
  auto backdrop = Sprite::Solid(4, 4);
  warmup.Ask({PictureAhead::InWorld(backdrop, {16, 9}, 9)});
  RecordingPainter painter;
  warmup.SetPainter(&painter);
  warmup.Ask({PictureAhead::InWorld(backdrop, {16, 9}, 9)});
  EXPECT_TRUE(painter.asked.empty()) << "handed over before the scene's first frame was painted";
  warmup.FramePainted(-1);
  ASSERT_EQ(painter.asked.size(), 2u);
  EXPECT_FLOAT_EQ(painter.asked[0].shareOfPicture.x, 1.0f);
  EXPECT_FLOAT_EQ(painter.asked[0].shareOfPicture.y, 1.0f);
  // Later asks go straight through, and a scene's list is read when it is asked for.
  int listed = 0;
  warmup.SetSceneList(2, [&] {
    ++listed;
    return std::vector<PictureAhead>{PictureAhead::OnCanvas(backdrop, {480, 270}, {1920, 1080})};
  });
  EXPECT_EQ(listed, 0);
  warmup.AskForScene(2);
  warmup.AskForScene(3);  // no list: nothing asked
  EXPECT_EQ(listed, 1);
  ASSERT_EQ(painter.asked.size(), 3u);
  EXPECT_FLOAT_EQ(painter.asked[2].shareOfPicture.x, 0.25f);
  EXPECT_FLOAT_EQ(painter.asked[2].shareOfPicture.y, 0.25f);
  warmup.SetPainter(nullptr);
}

// A scene's interface list is worked out after the next painted frame (which makes what it
// shows itself), and only for a painter that makes pictures ahead; the latest list when two
// wait.
TEST(PictureWarmup, AListForAWindowIsWorkedOutOnceAWindowHasPaintedAFrame) {
  Engine engine;
  PictureWarmup& warmup = PictureWarmup::Of(engine);
  auto first = Sprite::Solid(2, 2), second = Sprite::Solid(2, 2);
  int worked = 0;
  auto listOf = [&](SpriteRef sprite) {
    return [&worked, sprite] {
      ++worked;
      return std::vector<PictureAhead>{PictureAhead::InWorld(sprite, {1, 1}, 9)};
    };
  };
  RecordingPainter offscreen(false);
  warmup.SetPainter(&offscreen);
  warmup.AskWhenDrawn(listOf(first));
  warmup.FramePainted(-1);
  EXPECT_EQ(worked, 0) << "worked out for a painter that ignores it";
  RecordingPainter window;
  warmup.SetPainter(&window);
  warmup.AskWhenDrawn(listOf(first));
  warmup.AskWhenDrawn(listOf(second));
  EXPECT_EQ(worked, 0) << "worked out before the scene's first frame was painted";
  warmup.FramePainted(-1);
  EXPECT_EQ(worked, 1);
  ASSERT_EQ(window.asked.size(), 1u);
  EXPECT_EQ(window.asked[0].sprite, second);
  warmup.FramePainted(-1);
  EXPECT_EQ(worked, 1) << "asked for again";
  warmup.SetPainter(nullptr);
}

TEST(PictureWarmup, AnEngineNoPainterDrawsKeepsOnlyTheLatestAsks) {
  Engine engine;
  PictureWarmup& warmup = PictureWarmup::Of(engine);
  auto first = Sprite::Solid(2, 2), later = Sprite::Solid(2, 2);
  for (int i = 0; i < 3000; ++i) warmup.Ask({PictureAhead::InWorld(first, {1, 1}, 9)});
  for (int i = 0; i < 3000; ++i) warmup.Ask({PictureAhead::InWorld(later, {1, 1}, 9)});
  RecordingPainter painter;
  warmup.SetPainter(&painter);
  warmup.FramePainted(-1);
  ASSERT_LT(painter.asked.size(), 6000u);
  ASSERT_FALSE(painter.asked.empty());
  EXPECT_EQ(painter.asked.back().sprite, later);
  warmup.SetPainter(nullptr);
}

// A cat drawn at twice its size asks once, when it first animates, for every frame of every
// state at that size: the states it enters later find their pictures made.
TEST(PictureWarmup, AnAnimatorAsksForAllItsFramesAtTheSizeItIsDrawn) {
  for (bool painterTakesThem : {true, false}) {
    SCOPED_TRACE(painterTakesThem ? "a window's painter" : "a painter that ignores asks");
    Engine engine;
    HeadlessBackend backend;
    RecordingPainter painter(painterTakesThem);
    PictureWarmup::Of(engine).SetPainter(&painter);
    auto& camera = engine.CreateGameObject("Main Camera").AddComponent<Camera>();
    camera.orthographicSize = 5;  // 10 units tall
    auto controller = std::make_shared<AnimatorController>();
    std::vector<SpriteRef> frames;
    for (const char* state : {"idle", "walk"}) {
      AnimationClip clip;
      clip.fps = 4;
      for (int i = 0; i < 2; ++i) {
        frames.push_back(Sprite::Solid(100, 50));  // 1 x 0.5 units
        clip.frames.push_back(frames.back());
      }
      controller->AddState(state, clip);
    }
    GameObject& cat = engine.CreateGameObject("cat");
    cat.transform().localScale = {2, 2, 1};
    cat.AddComponent<SpriteRenderer>();
    cat.AddComponent<Animator>().controller = controller;
    backend.RunFrames(engine, 3);
    PictureWarmup::Of(engine).FramePainted(-1);  // what a window's renderer says after painting
    if (!painterTakesThem) {
      EXPECT_TRUE(painter.asked.empty());
      continue;
    }
    ASSERT_EQ(painter.asked.size(), frames.size()) << "asked once, for each frame";
    for (const SpriteRef& frame : frames) {
      auto it = std::find_if(painter.asked.begin(), painter.asked.end(),
                             [&](const PictureAhead& p) { return p.sprite == frame; });
      ASSERT_NE(it, painter.asked.end());
      EXPECT_FLOAT_EQ(it->shareOfPicture.y, 1.0f / 10.0f);  // 2 x 0.5 of 10 units
      EXPECT_FLOAT_EQ(it->shareOfPicture.x, 2.0f / (10.0f * camera.aspect));
    }
    PictureWarmup::Of(engine).SetPainter(nullptr);
  }
}

}  // namespace
