// The main scene drawn offscreen: each roaming cat appears where it stands, mirrored while
// it walks right.
#include <gtest/gtest.h>

#include <cmath>

#include "core/CatAI.h"
#include "platform/Camera.h"
#include "platform/render/Animator.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/MainSceneFixture.h"

namespace {

// Pixels of `a` that differ clearly from `b`, as a mask over the whole picture.
std::vector<bool> Difference(const engine::Image& a, const engine::Image& b) {
  // One flag per pixel, row by row: pixel (x, y) is at y * width + x. The size comes from `a`
  // alone, so `b` must be at least as large.
  std::vector<bool> mask(static_cast<std::size_t>(a.width * a.height));
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      engine::Color p = a.At(x, y), q = b.At(x, y);
      float d = std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
      // The threshold applies to the sum of the three channels: 0.03 in each makes 0.09 and
      // counts, while 0.05 in a single channel does not. Alpha is left out.
      mask[static_cast<std::size_t>(y * a.width + x)] = d > 0.08f;
    }
  return mask;
}

struct Box {
  // The limits start inside out, so the first pixel sets all four. An empty mask leaves count at 0
  // and a box that contains no point of the picture.
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
  bool Contains(engine::Vector2 p, int margin = 0) const {
    return p.x >= minX - margin && p.x <= maxX + margin && p.y >= minY - margin && p.y <= maxY + margin;
  }
};

// The bounding box (rows from the top) of the mask's pixels.
Box BoundsOf(const std::vector<bool>& mask, int width) {
  Box b;
  for (std::size_t i = 0; i < mask.size(); ++i)
    if (mask[i]) {
      // Undoes the row by row index: at width 100, index 205 is column 5 of row 2.
      int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
      b.minX = std::min(b.minX, x);
      b.maxX = std::max(b.maxX, x);
      b.minY = std::min(b.minY, y);
      b.maxY = std::max(b.maxY, y);
      ++b.count;
    }
  return b;
}

class CatRenderTest : public MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    // The tests compare real pictures, so drawing is switched on here, before any of them starts
    // the scene.
    backend.EnableDrawing(true);
  }
  // Freezes every cat's behaviour and animation so frames can be compared.
  void Freeze() {
    for (auto& go : GameManager::Instance()->cats) {
      // Holds the cat still through its selected state; the walking test clears this flag for a
      // single frame. Cats made after the call are not frozen, so Freeze comes after CreateCat.
      go->GetComponent<CatAI>()->isSelected = true;
      go->GetComponent<engine::Animator>()->speed = 0;
    }
  }
  engine::Vector2 ScreenOf(engine::Vector3 world) { return engine::Camera::main()->WorldToScreenPoint(world).xy(); }
  engine::Image Frame() {
    backend.RunFrames(engine, 1);
    return backend.LastFrame();
  }
};

}  // namespace

TEST_F(CatRenderTest, EachRoamingCatIsDrawnWhereItStands) {
  GameManager& gm = StartMainScene();
  gm.CreateCat(CatType::witchCat, "Hazel", Trait::Magical, Trait::Trickster, 0, 80, 80, true);
  gm.CreateCat(CatType::normCat2, "Pepper", Trait::Calm, Trait::Shy, 0, 80, 80, true);
  Freeze();
  const engine::Vector3 spots[] = {{-5, -3, 0}, {0, 0, 0}, {5, -1.5f, 0}};
  for (std::size_t i = 0; i < 3; ++i) gm.cats[i]->transform().SetPosition(spots[i]);
  engine::Image withCats = Frame();
  ASSERT_FALSE(withCats.Empty());
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The same picture with only this cat parked off screen: what changed is this cat.
    gm.cats[i]->transform().SetPosition({-100, -100, 0});
    engine::Image without = Frame();
    // Back to its spot before the next pass, or the next difference would show two cats instead of
    // one.
    gm.cats[i]->transform().SetPosition(spots[i]);
    Box drawn = BoundsOf(Difference(withCats, without), withCats.width);
    ASSERT_GT(drawn.count, 500) << "the cat covers a real patch of the picture";
    engine::Vector2 feet = ScreenOf(spots[i]);
    // Screen points count y from the bottom and picture rows count from the top. In a picture 600
    // high, y 100 becomes row 499.
    engine::Vector2 feetFromTop{feet.x, static_cast<float>(withCats.height - 1) - feet.y};
    // The art faces left, so its outline leans a little that way from its centre line.
    EXPECT_NEAR((drawn.minX + drawn.maxX) / 2.0f, feetFromTop.x, 15.0f) << "centred on its x";
    EXPECT_NEAR(static_cast<float>(drawn.maxY), feetFromTop.y, 16.0f) << "standing on its feet";
    EXPECT_LT(drawn.maxX - drawn.minX, 220) << "about two world units wide, not the whole screen";
  }
}

TEST_F(CatRenderTest, AWalkRightIsDrawnMirrored) {
  GameManager& gm = StartMainScene();
  Freeze();
  engine::GameObject& loaf = *gm.cats[0];
  CatAI& ai = *loaf.GetComponent<CatAI>();
  auto* sprite = loaf.GetComponent<engine::SpriteRenderer>();
  loaf.transform().SetPosition({-2, -2, 0});
  loaf.SetActive(true);
  // The cat is put away for one frame to get the bare room, which both walking pictures are
  // compared with.
  gm.MakeCatInactive(loaf, true);
  engine::Image empty = Frame();
  gm.MakeCatActive(loaf, true);
  // Draws one frame of a walk towards targetX. Each call starts from the same place, so the two
  // pictures differ by direction and not by distance covered. The cat is selected again
  // afterwards, which keeps it from walking on in later frames.
  auto walk = [&](float targetX) {
    loaf.transform().SetPosition({-2, -2, 0});
    ai.isSelected = false;
    ai.currentState = CatState::walk;
    ai.targetLocation = {targetX, -2, 0};
    engine::Image img = Frame();
    ai.isSelected = true;
    return img;
  };
  // The cat stands at x -2, so a target of -6 sends it left and a target of 2 sends it right.
  engine::Image left = walk(-6);
  EXPECT_FALSE(sprite->flipX);
  engine::Image right = walk(2);
  EXPECT_TRUE(sprite->flipX);

  auto leftMask = Difference(left, empty), rightMask = Difference(right, empty);
  Box lb = BoundsOf(leftMask, left.width), rb = BoundsOf(rightMask, right.width);
  ASSERT_GT(lb.count, 500);
  // Mirror the right-walking picture about its own centre and compare with the left one.
  float axis = (rb.minX + rb.maxX) / 2.0f, leftAxis = (lb.minX + lb.maxX) / 2.0f;
  int overlap = 0, unmirroredOverlap = 0;
  for (int y = 0; y < left.height; ++y)
    for (int x = 0; x < left.width; ++x) {
      if (!leftMask[static_cast<std::size_t>(y * left.width + x)]) continue;
      // Shifts x from the left cat's centre to the right cat's, then reflects it there. With
      // leftAxis 100 and axis 110, x 90 shifts to 100 and reflects to 120; ux below keeps the
      // unreflected 100.
      int mx = static_cast<int>(std::lround(2 * axis - (x - leftAxis + axis)));
      int ux = static_cast<int>(std::lround(x - leftAxis + axis));
      // The range check comes before the lookup, because a column outside the picture would read a
      // pixel of a neighbouring row.
      if (mx >= 0 && mx < left.width && rightMask[static_cast<std::size_t>(y * left.width + mx)]) ++overlap;
      if (ux >= 0 && ux < left.width && rightMask[static_cast<std::size_t>(y * left.width + ux)]) ++unmirroredOverlap;
    }
  // Some outline pixels may miss through rounding: of 1000 left pixels at least 851 must match.
  EXPECT_GT(overlap, lb.count * 0.85) << "the right-walking cat is the left-walking one mirrored";
  // Guards against an outline so even that it would match either way round; the mirrored fit has
  // to be the better one.
  EXPECT_LT(unmirroredOverlap, overlap) << "and not the same picture unmirrored";
}
