// The still part of a frame is composed once and copied on later frames: every frame must
// still show exactly what painting every item would. Each case paints a run of frames that
// change in one way twice, with the still layer and without it, and compares the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "platform/backend/headless/OffscreenCanvas.h"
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

class StillLayerTest : public ::testing::TestWithParam<Case> {};

int LargestDifference(const Image& a, const Image& b) {
  int worst = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) worst = std::max(worst, std::abs(a.rgba[i] - b.rgba[i]));
  return worst;
}

TEST_P(StillLayerTest, EveryFrameShowsWhatPaintingEveryItemShows) {
  OffscreenCanvas composed(320, 180), direct(320, 180);
  ASSERT_TRUE(composed.Ok() && direct.Ok());
  direct.painter().SetStillLayer(false);
  Scene scene;
  bool copied = false;
  for (int frame = 0; frame < 40; ++frame) {
    GetParam().change(scene, frame);
    composed.painter().Paint(scene.list);
    direct.painter().Paint(scene.list);
    copied = copied || composed.painter().ItemsFromStillLayer() > 0;
    Image a = composed.Snapshot(), b = direct.Snapshot();
    ASSERT_EQ(a.rgba.size(), b.rgba.size());
    // Blending into the still layer's texture rounds a little differently from blending into
    // the picture; a stale layer differs by far more.
    EXPECT_LE(LargestDifference(a, b), 4) << "frame " << frame;
  }
  EXPECT_TRUE(copied) << "no frame was copied from a still layer: the case does not test it";
}

INSTANTIATE_TEST_SUITE_P(
    Painter, StillLayerTest,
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

}  // namespace
