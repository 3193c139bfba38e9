// The painter keeps the picture and paints again only where items changed: every frame must
// still show exactly what painting every item would.
//
// KeptPictureTest paints runs of frames that change in one way twice, mending the kept
// picture and painting every item straight into the output, and compares the pictures.
// MendedPictureTest paints runs of frames that change as a room does (a cat stepping under a
// window, walking across a button, windows opening, the view panning, the output resized)
// and compares each mended frame, pixel for pixel, with the same frame painted whole.
// TakingIn and StretchedCopies check the same while a large window goes into the kept
// picture over several frames, and while copies of stretched pictures come and go.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/backend/headless/OffscreenCanvas.h"
#include "platform/backend/sdl/SdlPainter.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"

using namespace engine;

namespace {

const std::string kArt = std::string(CATFOSTER_CONTENT_DIR) + "/art";

// The items of a room-like frame: an opaque backdrop picture, a scenery picture, a solid
// rug, a cat-sized picture in front, and a canvas panel with a label and a clipped card.
struct Scene {
  SpriteRef backdrop = Sprite::Load(kArt + "/background/main.svg", 120);
  SpriteRef button = Sprite::Load(kArt + "/ui/button.svg", 100);
  SpriteRef otherButton = Sprite::Load(kArt + "/ui/button_green.svg", 100);
  DrawList list;

  Scene() {
    list.view = DrawView{{0, 0}, 16, 9, 16.0f / 9.0f, true};
    list.canvasReferenceSize = {1280, 720};
    DrawQuad back;
    back.sprite = backdrop;
    back.size = {16, 9};
    list.AddWorld(back, -100);
    DrawQuad scenery;
    scenery.sprite = button;
    scenery.center = {-5, 2};
    scenery.size = {3, 1};
    list.AddWorld(scenery, -50);
    DrawQuad rug;
    rug.center = {2, -2};
    rug.size = {4, 1.5f};
    rug.color = Color(0.6f, 0.2f, 0.2f, 0.8f);
    list.AddWorld(rug, -40);
    DrawQuad cat;
    cat.sprite = button;
    cat.center = {1, -1};
    cat.size = {2, 2};
    cat.color = Color(1, 1, 1, 0.9f);
    list.AddWorldYSorted(cat, 0, -1);
    DrawQuad panel;
    panel.center = {1100, 360};
    panel.size = {300, 600};
    panel.color = Color(0.9f, 0.9f, 0.8f, 0.7f);
    list.AddCanvas(panel);
    DrawText label;
    label.text = "Storage";
    label.box = {960, 600, 280, 60};
    label.fontSize = 32;
    label.color = Color(0.1f, 0.1f, 0.1f, 1);
    list.AddCanvasText(label);
    DrawQuad card;
    card.sprite = otherButton;
    card.center = {1100, 300};
    card.size = {260, 120};
    card.clipped = true;
    card.clip = {960, 250, 280, 100};
    list.AddCanvas(card);
  }
  DrawQuad& World(std::size_t i) { return list.world[i].quad; }
};

struct Case {
  std::string name;
  // Changes the frame about to be painted (its number from 0); most frames change nothing.
  std::function<void(Scene&, int frame)> change;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class KeptPictureTest : public ::testing::TestWithParam<Case> {};

int LargestDifference(const Image& a, const Image& b) {
  int worst = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) worst = std::max(worst, std::abs(a.rgba[i] - b.rgba[i]));
  return worst;
}

TEST_P(KeptPictureTest, EveryFrameShowsWhatPaintingEveryItemShows) {
  OffscreenCanvas kept(320, 180), direct(320, 180);
  ASSERT_TRUE(kept.Ok() && direct.Ok());
  direct.painter().SetRepaintsOnlyChanges(false);
  // Each painter draws its own pictures: a sprite keeps the textures of one painter only.
  Scene keptScene, directScene;
  bool mended = false;
  for (int frame = 0; frame < 40; ++frame) {
    GetParam().change(keptScene, frame);
    GetParam().change(directScene, frame);
    kept.painter().Paint(keptScene.list);
    direct.painter().Paint(directScene.list);
    mended = mended || kept.painter().PixelsPainted() < 320 * 180;
    Image a = kept.Snapshot(), b = direct.Snapshot();
    ASSERT_EQ(a.rgba.size(), b.rgba.size());
    // Blending into the kept picture's texture may round a little differently from blending
    // into the output; a stale picture differs by far more.
    EXPECT_LE(LargestDifference(a, b), 4) << "frame " << frame;
  }
  EXPECT_TRUE(mended) << "no frame was mended from the kept picture: the case does not test it";
}

INSTANTIATE_TEST_SUITE_P(
    Painter, KeptPictureTest,
    ::testing::Values(
        Case{"NothingMoves", [](Scene&, int) {}},
        Case{"TheCatWalks", [](Scene& s, int frame) { s.World(3).center.x = 1 + 0.25f * static_cast<float>(frame); }},
        Case{"SceneryBehindTheCatIsRecoloured",
             [](Scene& s, int frame) {
               if (frame == 10) s.World(1).color = Color(0.5f, 1, 0.5f, 1);
               if (frame == 20) s.World(1).color = Color(1, 0.5f, 0.5f, 0.6f);
             }},
        Case{"SceneryBehindTheCatFlickers",  // composed, broken at once, left alone a while, composed again
             [](Scene& s, int frame) {
               if (frame % 3 == 0) s.World(1).color = frame % 2 == 0 ? Color(1, 1, 1, 1) : Color(0.7f, 0.7f, 1, 1);
             }},
        Case{"TheBackdropPictureIsSwapped",
             [](Scene& s, int frame) {
               if (frame == 10) s.World(0).sprite = s.otherButton;
               if (frame == 20) s.World(0).sprite = s.backdrop;
             }},
        Case{"TheCameraMoves",
             [](Scene& s, int frame) {
               if (frame == 10 || frame == 20) s.list.view.center.x += 0.5f;
             }},
        Case{"ALabelChanges",
             [](Scene& s, int frame) {
               if (frame == 10) s.list.canvas[1].text.text = "Rehome";
               if (frame == 20) s.list.canvas[1].text.text = "Storage (3)";
             }},
        Case{"TheListScrolls",
             [](Scene& s, int frame) {
               if (frame == 10 || frame == 20) s.list.canvas[2].quad.center.y += 30;
             }},
        Case{"AnItemIsTakenAway",
             [](Scene& s, int frame) {
               if (frame == 10) s.list.world.erase(s.list.world.begin() + 2);
               if (frame == 20) s.list.world.erase(s.list.world.begin() + 1);
             }},
        Case{"AnItemIsAddedBehindTheRest",
             [](Scene& s, int frame) {
               if (frame != 10 && frame != 20) return;
               DrawItem extra = s.list.world[2];
               extra.quad.center.y += 1;
               extra.quad.color = Color(0.2f, 0.2f, 0.8f, 1);
               s.list.world.insert(s.list.world.begin() + 1, extra);
             }}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// A software renderer painting into a texture of the output's size, which a case can
// resize, and a painter of its own (a sprite keeps the textures of one painter only).
class Output {
 public:
  Output(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
    if (renderer_) painter_ = std::make_unique<SdlPainter>(renderer_, SDL_PIXELFORMAT_RGBA32);
    Resize(width, height);
  }
  ~Output() {
    painter_.reset();  // its textures belong to the renderer
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  bool Ok() const { return painter_ && target_; }
  SdlPainter& painter() { return *painter_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void Resize(int width, int height) {
    if (!renderer_ || (target_ && width == width_ && height == height_)) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    width_ = width;
    height_ = height;
    if (target_) SDL_SetRenderTarget(renderer_, target_);
  }
  Image Read() {
    Image img;
    img.width = width_;
    img.height = height_;
    img.rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), width_ * 4);
    return img;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  SDL_Texture* target_ = nullptr;
  int width_ = 0, height_ = 0;
  std::unique_ptr<SdlPainter> painter_;
};

// A picture of 12 x 4 pixels in two colours, written once: a PNG is made at its own size,
// so drawn larger it is magnified as a quick stand-in is until its sharp picture comes.
SpriteRef SmallPicture() {
  static const std::string path = [] {
    std::string file = (std::filesystem::temp_directory_path() / "catfoster-kept-small.png").string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 160, 90, 255));
    SDL_Rect half{0, 0, 6, 2};
    SDL_FillRect(s, &half, SDL_MapRGBA(s->format, 200, 60, 40, 200));
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    return file;
  }();
  return Sprite::Load(path, 4);
}

// A room: a backdrop, scenery, two cats stepping through their idle pictures, a petting
// ring, a fade over everything (clear until a case darkens it), a long toy that can turn;
// on the canvas a button the first cat can walk across, a half-transparent window over the cat with a title, and a
// card in a scrolling list. Indices name the items the cases change.
struct Room {
  static constexpr std::size_t kScenery = 1, kCat = 2, kOtherCat = 3, kRing = 4, kFade = 5, kToy = 6;
  static constexpr std::size_t kButton = 0, kWindow = 1, kTitle = 2, kCard = 3;
  std::vector<SpriteRef> idle, otherIdle;
  SpriteRef backdrop = Sprite::Load(kArt + "/background/main.svg", 120);
  SpriteRef button = Sprite::Load(kArt + "/ui/button.svg", 100);
  SpriteRef card = Sprite::Load(kArt + "/ui/button_green.svg", 100);
  DrawList list;
  int outW = 320, outH = 180;
  std::vector<DrawItem> setAside;  // items a case took out, to put back

  Room() {
    for (int i = 0; i < 4; ++i) {
      idle.push_back(Sprite::Load(kArt + "/cats/normCat1/idle_" + std::to_string(i) + ".svg", 128));
      otherIdle.push_back(Sprite::Load(kArt + "/cats/frogCat/idle_" + std::to_string(i) + ".svg", 128));
    }
    list.view = DrawView{{0, 0}, 16, 9, 16.0f / 9.0f, true};
    list.canvasReferenceSize = {1280, 720};
    list.AddWorld(Quad(backdrop, {0, 0}, {16, 9}), -100);
    list.AddWorld(Quad(button, {-5, 2}, {3, 1}), -50);
    list.AddWorldYSorted(Quad(idle[0], {-1, -1}, {2.2f, 2.2f}), 0, -1);
    list.AddWorldYSorted(Quad(otherIdle[0], {5.5f, -2.5f}, {2, 2}), 0, -2.5f);
    DrawQuad ring = Quad(nullptr, {-5, -2.5f}, {2, 2}, Color(1, 1, 1, 0));
    ring.ringRadius = 1.1f;  // reaching past its quad
    ring.ringWidth = 0.3f;
    ring.ringColor = Color(0.9f, 0.3f, 0.5f, 0.9f);
    list.AddWorld(ring, 10);
    list.AddWorldOverInterface(Quad(nullptr, {0, 0}, {16, 9}, Color(0, 0, 0, 0)), 100);
    list.AddWorld(Quad(card, {2.5f, 2.5f}, {3, 0.8f}), 20);
    list.AddCanvas(Quad(button, {560, 260}, {220, 80}));
    list.AddCanvas(Quad(nullptr, {560, 420}, {420, 260}, Color(0.95f, 0.9f, 0.8f, 0.6f)));
    DrawText title;
    title.text = "Momo";
    title.box = {380, 500, 360, 60};
    title.fontSize = 40;
    title.color = Color(0.2f, 0.1f, 0.1f, 1);
    list.AddCanvasText(title);
    DrawQuad listed = Quad(card, {1100, 300}, {260, 120});
    listed.clipped = true;
    listed.clip = {960, 250, 280, 100};
    list.AddCanvas(listed);
  }
  static DrawQuad Quad(SpriteRef sprite, Vector2 center, Vector2 size, Color color = Color(1, 1, 1, 1)) {
    DrawQuad q;
    q.sprite = std::move(sprite);
    q.center = center;
    q.size = size;
    q.color = color;
    return q;
  }
  DrawQuad& World(std::size_t i) { return list.world[i].quad; }
  DrawQuad& Canvas(std::size_t i) { return list.canvas[i].quad; }
  // A window of four items opened between the button and the half-transparent window.
  void OpenWindow() {
    std::vector<DrawItem> window(4);
    window[0].quad = Quad(nullptr, {640, 360}, {600, 400}, Color(0.3f, 0.5f, 0.7f, 0.85f));
    window[1].kind = DrawItem::Kind::Text;
    window[1].text.text = "Take out?";
    window[1].text.box = {360, 460, 560, 80};
    window[1].text.fontSize = 48;
    window[1].text.color = Color(1, 1, 1, 1);
    window[2].quad = Quad(button, {520, 260}, {200, 70});
    window[3].quad = Quad(card, {760, 260}, {200, 70});
    list.canvas.insert(list.canvas.begin() + 1, window.begin(), window.end());
  }
  void CloseWindow() { list.canvas.erase(list.canvas.begin() + 1, list.canvas.begin() + 5); }
};

struct Mending {
  std::string name;
  // Changes the frame about to be painted (its number from 0); most frames change nothing.
  std::function<void(Room&, int frame)> change;
  // Whether some frame is mended in part: false where every change repaints the whole.
  bool mendsInPart = true;
  int frames = 18;
};

void PrintTo(const Mending& c, std::ostream* os) { *os << c.name; }

class MendedPictureTest : public ::testing::TestWithParam<Mending> {};

// The same room painted by mending the kept picture and painted whole, frame by frame.
struct MendedAndWhole {
  Output mended{320, 180}, whole{320, 180};
  Room mendedRoom, wholeRoom;

  // Changes both rooms, paints the frame both ways and checks that they show the same.
  void Frame(const std::function<void(Room&, int)>& change, int frame) {
    change(mendedRoom, frame);
    change(wholeRoom, frame);
    mended.Resize(mendedRoom.outW, mendedRoom.outH);
    whole.Resize(wholeRoom.outW, wholeRoom.outH);
    mended.painter().Paint(mendedRoom.list);
    whole.painter().PaintEverythingNext();
    whole.painter().Paint(wholeRoom.list);
    Image a = mended.Read(), b = whole.Read();
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    EXPECT_EQ(LargestDifference(a, b), 0) << "frame " << frame << ", " << PixelsPainted() << " pixels painted";
  }
  long long PixelsPainted() { return mended.painter().PixelsPainted(); }
  bool MendedInPart() {
    long long pixels = PixelsPainted();
    return pixels > 0 && pixels < static_cast<long long>(mended.width()) * mended.height();
  }
};

TEST_P(MendedPictureTest, EachFrameEqualsTheSameFramePaintedWhole) {
  MendedAndWhole painted;
  ASSERT_TRUE(painted.mended.Ok() && painted.whole.Ok());
  bool inPart = false;
  for (int frame = 0; frame < GetParam().frames; ++frame) {
    ASSERT_NO_FATAL_FAILURE(painted.Frame(GetParam().change, frame));
    inPart = inPart || painted.MendedInPart();
  }
  EXPECT_EQ(inPart, GetParam().mendsInPart) << "whether a frame was mended in part";
}

// A large window that has held still is taken into the kept picture a slice a frame, every
// frame still showing what painting it whole shows.
TEST(TakingIn, ALargeWindowGoesIntoTheKeptPictureOverSeveralFrames) {
  MendedAndWhole painted;
  ASSERT_TRUE(painted.mended.Ok() && painted.whole.Ok());
  auto change = [](Room& r, int frame) {
    if (frame != 3) return;
    r.OpenWindow();
    DrawItem dimmer;
    dimmer.quad = Room::Quad(nullptr, {640, 360}, {1280, 720}, Color(0, 0, 0, 0.4f));
    r.list.canvas.insert(r.list.canvas.begin() + 1, dimmer);
    for (int i = 0; i < 8; ++i) {  // cards of a list in the window, a tenth of the picture each
      DrawItem card;
      card.quad = Room::Quad(r.card, {200 + 120 * static_cast<float>(i), 200}, {400, 230}, Color(1, 1, 1, 0.9f));
      r.list.canvas.insert(r.list.canvas.begin() + 6, card);
    }
  };
  int framesTakingIn = 0;
  for (int frame = 0; frame < 215; ++frame) {
    ASSERT_NO_FATAL_FAILURE(painted.Frame(change, frame));
    if (frame > 100 && painted.PixelsPainted() > 0) ++framesTakingIn;
  }
  EXPECT_GE(framesTakingIn, 3) << "frames that took part of the window in";
}

// An item just under a large window that changes every frame (a sparkle) is new in each
// frame's slice: the window still goes in, and then only what changes is painted.
TEST(TakingIn, ALargeWindowOverAnItemChangingEveryFrameGoesInAllTheSame) {
  MendedAndWhole painted;
  ASSERT_TRUE(painted.mended.Ok() && painted.whole.Ok());
  auto change = [](Room& r, int frame) {
    if (frame == 3) {
      r.OpenWindow();
      DrawItem dimmer;
      dimmer.quad = Room::Quad(nullptr, {640, 360}, {1280, 720}, Color(0, 0, 0, 0.4f));
      r.list.canvas.insert(r.list.canvas.begin() + 1, dimmer);
      DrawItem sparkle;
      sparkle.quad = Room::Quad(nullptr, {100, 650}, {40, 40}, Color(1, 1, 0.6f, 1));
      r.list.canvas.insert(r.list.canvas.begin() + 1, sparkle);
    }
    if (frame > 3) r.list.canvas[1].quad.color.a = 0.5f + 0.25f * static_cast<float>(frame % 3);
  };
  std::size_t itemsOfLastFrame = 0, itemsPaintedOverTheCopy = 0;
  for (int frame = 0; frame < 215; ++frame) {
    ASSERT_NO_FATAL_FAILURE(painted.Frame(change, frame));
    if (frame == 100) itemsPaintedOverTheCopy = painted.mended.painter().ItemsPainted();
    itemsOfLastFrame = painted.mended.painter().ItemsPainted();
  }
  EXPECT_LT(itemsOfLastFrame, itemsPaintedOverTheCopy) << "the window is still painted over the kept picture each frame";
}

// Copies of stretched pictures, kept for mending where a damaged rectangle cuts them, cost
// memory as large as the pictures are drawn: they are made only for pictures that stay.
TEST(StretchedCopies, AMagnifiedPictureGetsNone) {
  MendedAndWhole painted;
  ASSERT_TRUE(painted.mended.Ok() && painted.whole.Ok());
  auto change = [](Room& r, int frame) {
    if (frame == 0) r.World(Room::kScenery).sprite = SmallPicture();
    r.World(Room::kCat).center = {-6 + 0.3f * static_cast<float>(frame), 1.5f};
  };
  for (int frame = 0; frame < 12; ++frame) {
    ASSERT_NO_FATAL_FAILURE(painted.Frame(change, frame));
    EXPECT_EQ(painted.mended.painter().StretchedCopyPixels(), 0) << "frame " << frame;
  }
}

TEST(StretchedCopies, ACopyGoesWithTheLastItemPaintingItsPictureAndIsMadeAgainWhenOneReturns) {
  MendedAndWhole painted;
  ASSERT_TRUE(painted.mended.Ok() && painted.whole.Ok());
  // A button of a picture no other item paints, drawn a little larger than it was made,
  // under a window that changes, taken out and put back.
  auto change = [](Room& r, int frame) {
    if (frame == 0) r.Canvas(Room::kButton).sprite = Sprite::Load(kArt + "/ui/button_green.svg", 100);
    if (frame == 1) r.Canvas(Room::kButton).size = {260, 95};  // stretched: its picture stays as made
    if (frame == 5) {
      r.setAside.push_back(r.list.canvas[Room::kButton]);
      r.list.canvas.erase(r.list.canvas.begin() + Room::kButton);
    }
    if (frame == 8) {
      r.list.canvas.insert(r.list.canvas.begin() + Room::kButton, r.setAside.back());
      r.setAside.pop_back();
    }
    const bool buttonOut = frame >= 5 && frame < 8;
    r.list.canvas[buttonOut ? Room::kWindow - 1 : Room::kWindow].quad.color.a = 0.5f + 0.02f * static_cast<float>(frame);
  };
  std::vector<long long> copies;
  for (int frame = 0; frame < 11; ++frame) {
    ASSERT_NO_FATAL_FAILURE(painted.Frame(change, frame));
    copies.push_back(painted.mended.painter().StretchedCopyPixels());
  }
  // The room's scenery is stretched too, and cut by the window's change all along.
  EXPECT_LT(copies[5], copies[3]) << "the button's copy stays after the button went";
  EXPECT_EQ(copies[7], copies[5]);
  EXPECT_EQ(copies[10], copies[3]) << "the button back under the window's change, its copy made again";
}

INSTANTIATE_TEST_SUITE_P(
    Painter, MendedPictureTest,
    ::testing::Values(
        Mending{"ACatStepsThroughItsIdleUnderAHalfTransparentWindow",
                [](Room& r, int frame) { r.World(Room::kCat).sprite = r.idle[static_cast<std::size_t>(frame / 3 % 4)]; }},
        Mending{"ACatWalksAcrossAButtonAndTurnsBack",
                [](Room& r, int frame) {
                  DrawQuad& cat = r.World(Room::kCat);
                  cat.center.x = frame < 10 ? -3 + 0.45f * static_cast<float>(frame) : 1.5f - 0.3f * static_cast<float>(frame - 10);
                  cat.flipX = frame >= 10;
                }},
        Mending{"TwoCatsFarApartStepTogether",
                [](Room& r, int frame) {
                  r.World(Room::kCat).sprite = r.idle[static_cast<std::size_t>(frame / 2 % 4)];
                  r.World(Room::kOtherCat).sprite = r.otherIdle[static_cast<std::size_t>((frame / 2 + 1) % 4)];
                }},
        Mending{"TheCatsChangePlacesInTheOrder",
                [](Room& r, int frame) {
                  if (frame == 6 || frame == 12) std::swap(r.list.world[Room::kCat], r.list.world[Room::kOtherCat]);
                }},
        Mending{"AWindowOpensAndCloses",
                [](Room& r, int frame) {
                  if (frame == 5) r.OpenWindow();
                  if (frame == 12) r.CloseWindow();
                }},
        Mending{"AWindowOpensWhileACatSteps",
                [](Room& r, int frame) {
                  r.World(Room::kCat).sprite = r.idle[static_cast<std::size_t>(frame % 4)];
                  if (frame == 7) r.OpenWindow();
                }},
        Mending{"AnItemIsRemoved",
                [](Room& r, int frame) {
                  if (frame == 6) r.list.world.erase(r.list.world.begin() + Room::kScenery);
                  if (frame == 11) r.list.canvas.erase(r.list.canvas.begin() + Room::kButton);
                }},
        Mending{"ThePettingRingClosesAndTurns",
                [](Room& r, int frame) {
                  r.World(Room::kRing).ringArcDegrees = 360 - 20 * static_cast<float>(frame);
                  r.World(Room::kRing).rotationDegrees = 7 * static_cast<float>(frame);
                }},
        Mending{"AToyTurns",
                [](Room& r, int frame) { r.World(Room::kToy).rotationDegrees = 11 * static_cast<float>(frame); }},
        Mending{"APictureIsMadeAgainLargerForAnotherItem",  // the small card's picture changes, not the card
                [](Room& r, int frame) {
                  if (frame == 5) r.list.AddCanvas(Room::Quad(r.card, {300, 600}, {500, 200}));
                }},
        Mending{"AButtonSharingItsPictureIsTakenOutAndPutBackLarger",  // the scenery's picture is made again with it
                [](Room& r, int frame) {
                  if (frame == 1) r.Canvas(Room::kButton).size = {260, 95};  // stretched: the picture stays as made
                  if (frame == 5) {
                    r.setAside.push_back(r.list.canvas[Room::kButton]);
                    r.list.canvas.erase(r.list.canvas.begin() + Room::kButton);
                  }
                  if (frame == 8) {
                    r.list.canvas.insert(r.list.canvas.begin() + Room::kButton, r.setAside.back());
                    r.setAside.pop_back();
                    r.Canvas(Room::kButton).size = {400, 150};
                  }
                  const bool buttonOut = frame >= 5 && frame < 8;
                  r.list.canvas[buttonOut ? Room::kWindow - 1 : Room::kWindow].quad.color.a = 0.5f + 0.02f * static_cast<float>(frame);
                },
                true, 11},
        Mending{"AListScrollsInsideItsClip",
                [](Room& r, int frame) { r.Canvas(Room::kCard).center.y = 300 + 9 * static_cast<float>(frame); }},
        Mending{"ATitleGrowsLonger",
                [](Room& r, int frame) {
                  if (frame == 5) r.list.canvas[Room::kTitle].text.text = "Momo the Brave";
                  if (frame == 10) r.list.canvas[Room::kTitle].text.text = "Mo";
                }},
        Mending{"AStretchedPictureUnderAChange",  // a picture drawn larger than made is painted whole
                [](Room& r, int frame) {
                  if (frame == 4) r.Canvas(Room::kButton).size = {260, 95};  // the button's picture stays as made
                  r.Canvas(Room::kWindow).color.a = 0.5f + 0.02f * static_cast<float>(frame);
                }},
        Mending{"TheViewPans",
                [](Room& r, int frame) {
                  if (frame >= 4 && frame < 10) r.list.view.center.x += 0.25f;
                },
                false},
        Mending{"TheFadeDarkensEverything",
                [](Room& r, int frame) {
                  if (frame >= 5) r.World(Room::kFade).color.a = 0.05f * static_cast<float>(frame - 4);
                },
                false},
        Mending{"AFadeStopsAndIsTakenIntoTheKeptPicture",  // painted over it while it changes
                [](Room& r, int frame) {
                  if (frame >= 3 && frame < 9) r.World(Room::kFade).color.a = 0.1f * static_cast<float>(frame - 2);
                  if (frame >= 20) r.World(Room::kCat).sprite = r.idle[static_cast<std::size_t>(frame / 4 % 4)];
                },
                true, 220},
        Mending{"AWindowOverADimmerOpensStaysAndCloses",
                [](Room& r, int frame) {
                  if (frame == 5) {
                    r.OpenWindow();
                    DrawItem dimmer;
                    dimmer.quad = Room::Quad(nullptr, {640, 360}, {1280, 720}, Color(0, 0, 0, 0.4f));
                    r.list.canvas.insert(r.list.canvas.begin() + 1, dimmer);
                  }
                  if (frame == 8) r.list.canvas[3].text.text = "Take out Momo?";
                  r.World(Room::kCat).sprite = r.idle[static_cast<std::size_t>(frame / 5 % 4)];
                  if (frame == 210) r.list.canvas.erase(r.list.canvas.begin() + 1, r.list.canvas.begin() + 6);
                },
                true, 220},
        Mending{"AWindowIsTakenInWhileTheCatUnderItStepsAndItsTitleChanges",  // mended under it, then painted into it
                [](Room& r, int frame) {
                  if (frame == 3) {
                    r.OpenWindow();
                    DrawItem dimmer;
                    dimmer.quad = Room::Quad(nullptr, {640, 360}, {1280, 720}, Color(0, 0, 0, 0.4f));
                    r.list.canvas.insert(r.list.canvas.begin() + 1, dimmer);
                  }
                  r.World(Room::kCat).sprite = r.idle[static_cast<std::size_t>(frame % 4)];
                  if (frame >= 180 && frame % 2 == 0) r.list.canvas[3].text.text = frame % 4 ? "Take out?" : "Take out Momo?";
                  if (frame >= 180 && frame % 3 == 0) r.World(Room::kOtherCat).center.x = 5.5f - 0.1f * static_cast<float>(frame - 180);
                },
                true, 200},
        Mending{"AWindowOpensOnTopOfAStillRoomAndCloses",  // painted into the kept picture over the room
                [](Room& r, int frame) {
                  if (frame == 2) r.list.world.erase(r.list.world.begin() + Room::kFade);  // the top is the canvas's
                  if (frame == 6) {
                    r.OpenWindow();
                    std::rotate(r.list.canvas.begin() + 1, r.list.canvas.begin() + 5, r.list.canvas.end());
                    r.list.canvas[r.list.canvas.size() - 4].quad.size = {560, 240};  // too small to be painted over the copy
                  }
                  if (frame == 9) r.World(Room::kCat).sprite = r.idle[1];
                  if (frame == 12) r.list.canvas.resize(r.list.canvas.size() - 4);
                }},
        Mending{"ACatWalksAcrossAMagnifiedPicture",  // no copy of it: it is painted whole where cut
                [](Room& r, int frame) {
                  if (frame == 0) r.World(Room::kScenery).sprite = SmallPicture();
                  r.World(Room::kCat).center = {-6 + 0.3f * static_cast<float>(frame), 1.5f};
                }},
        Mending{"TheOutputIsResized",
                [](Room& r, int frame) {
                  if (frame == 6) r.outW = 400, r.outH = 300;  // letterboxed
                  if (frame == 12) r.outW = 256, r.outH = 144;
                },
                false}),
    [](const ::testing::TestParamInfo<Mending>& info) { return info.param.name; });

}  // namespace
