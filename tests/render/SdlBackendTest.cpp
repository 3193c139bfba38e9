// The windowed backend, on whatever video driver the environment picks (the dummy one
// under ctest; a real X server when DISPLAY and SDL_VIDEODRIVER=x11 are set).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/backend/sdl/FramePacer.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Compares red, green and blue only, each within 0.06, which leaves room for smoothing and
// rounding; alpha is ignored.
bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.06f && std::fabs(a.g - b.g) < 0.06f && std::fabs(a.b - b.b) < 0.06f;
}

class Label : public Behaviour<Label>, public Drawable {
 public:
  void Draw(DrawList& list) const override {
    DrawText t;
    t.text = "Hello, cats!";
    // The box runs from 60 to 960 across and from 860 to 1020 up a canvas 1080 tall. That keeps
    // the text in the left half and top quarter, the region the screenshot test scans for dark
    // pixels.
    t.box = {60, 860, 900, 160};
    t.fontSize = 72;
    t.color = {0.1f, 0.1f, 0.1f, 1};
    t.align = TextAlign::Left;
    list.AddCanvasText(t);
  }
};

// Labels with a text of their own in a box of their own (canvas pixels of 1920x1080).
class Labels : public Behaviour<Labels>, public Drawable {
 public:
  struct One {
    std::string text;
    Rect box;
  };
  // Filled by the test after the component is added; Draw emits one canvas text per entry, so an
  // empty list draws nothing.
  std::vector<One> labels;
  void Draw(DrawList& list) const override {
    for (const One& one : labels) {
      DrawText t;
      t.text = one.text;
      t.box = one.box;
      t.fontSize = 40;
      t.color = {0.1f, 0.1f, 0.1f, 1};
      t.align = TextAlign::Left;
      list.AddCanvasText(t);
    }
  }
};

}  // namespace

// A text too long for its box is drawn smaller and cut after its last whole line, so that
// no ink lands outside the box; one that fits keeps its size.
TEST(SdlBackend, ATextTooLongForItsBoxStaysInsideIt) {
  SdlBackend backend;
  std::string error;
  SdlBackendOptions options;
  options.width = 960;
  options.height = 540;
  // A machine that cannot open a video driver skips the test with the reason instead of failing
  // it.
  if (!backend.Init(options, &error)) GTEST_SKIP() << "no video here: " << error;
  Engine engine;
  // White behind nearly black text (0.1) lets the checks below tell ink from background by the red
  // channel alone, with 0.5 as the dividing line.
  engine.CreateGameObject("Main Camera").AddComponent<Camera>().backgroundColor = {1, 1, 1, 1};
  std::string longName = "Sir Reginald Fluffington-Whiskerbottom the Third, Keeper of the Sunny Windowsill";
  for (int i = 0; i < 3; ++i) longName += ", Terror of Houseplants";
  auto& labels = engine.CreateGameObject("Canvas").AddComponent<Labels>();
  const Rect tight{100, 700, 400, 100};  // room for two lines of 40 px
  const Rect roomy{1000, 400, 800, 300};
  labels.labels = {{longName, tight}, {"Loaf", roomy}};
  RunGame(engine, backend, RunLimits{-1, 3});

  Image frame = backend.CaptureFrame();
  // Frame pixels per canvas pixel, taken from the captured width because the drawable may be
  // larger than the window asked for. A frame 960 wide gives 0.5, so canvas x 1000 is frame column
  // 500.
  const float scale = static_cast<float>(frame.width) / 1920.0f;
  // Dark pixels inside and outside a box grown by two pixels for smoothing.
  auto ink = [&](const Rect& box, bool inside) {
    // Counts dark pixels on one side of the box's edge: those within the grown box when inside is
    // true, those beyond it when false.
    int count = 0;
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x) {
        // The pixel is taken back to canvas units before it is compared with the box. The margin
        // is two frame pixels, which at a scale of 0.5 is 4 canvas units.
        const float cx = static_cast<float>(x) / scale, cy = static_cast<float>(y) / scale;
        const float margin = 2 / scale;
        bool in = cx >= box.x - margin && cx <= box.x + box.width + margin && cy >= box.y - margin &&
                  cy <= box.y + box.height + margin;
        // Only ink within 300 canvas units of the box counts, so the other label is not mistaken
        // for a spill. Around the tight box this reaches x = 100 + 400 + 300 = 800, short of the
        // roomy box that starts at 1000.
        bool nearThis = cx >= box.x - 300 && cx <= box.x + box.width + 300 && cy >= box.y - 300 &&
                        cy <= box.y + box.height + 300;
        if (in == inside && nearThis && frame.AtScreen(x, y).r < 0.5f) ++count;
      }
    return count;
  };
  EXPECT_GT(ink(tight, true), 200) << "the long text is drawn";
  EXPECT_EQ(ink(tight, false), 0) << "the long text spills out of its box";
  // The short word keeps its 40 px: its ink is over 20 px of canvas tall.
  int top = frame.height, bottom = -1;
  // Only the roomy box's columns are scanned, which leaves out the long text ending at x 500. Rows
  // count up from the bottom of the picture, so top holds the lowest inked row and bottom the
  // highest; only their distance matters.
  for (int y = 0; y < frame.height; ++y)
    for (int x = static_cast<int>(roomy.x * scale); x < static_cast<int>((roomy.x + roomy.width) * scale); ++x)
      if (frame.AtScreen(x, y).r < 0.5f) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // With no ink found, bottom is still -1 and top still the frame height, so this stops the test
  // before the height is measured.
  ASSERT_GE(bottom, top) << "the short word is drawn";
  EXPECT_GT(static_cast<float>(bottom - top) / scale, 20.0f);
}

// Characters the interface font lacks come from the fallback font: two different Japanese
// characters draw differently (as missing glyphs they would be two equal boxes), and a text
// mixing scripts wraps inside its box.
TEST(SdlBackend, CharactersTheInterfaceFontLacksComeFromTheFallbackFont) {
  if (!std::filesystem::exists("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"))
    GTEST_SKIP() << "no fallback font here (fonts-droid-fallback)";
  SdlBackend backend;
  std::string error;
  SdlBackendOptions options;
  options.width = 960;
  options.height = 540;
  if (!backend.Init(options, &error)) GTEST_SKIP() << "no video here: " << error;
  Engine engine;
  engine.CreateGameObject("Main Camera").AddComponent<Camera>().backgroundColor = {1, 1, 1, 1};
  auto& labels = engine.CreateGameObject("Canvas").AddComponent<Labels>();
  // The first two boxes have the same size and height and differ only in x, so their pixels can be
  // compared one for one. The mixed box ends at y 600, well below them.
  const Rect ka{100, 800, 200, 120}, e{400, 800, 200, 120}, mixed{100, 200, 500, 400};
  labels.labels = {{"\u30AB", ka}, {"\u30A8", e}, {"Mochi \u30AB\u30A8\u30EB likes naps in the sun, every single afternoon", mixed}};
  RunGame(engine, backend, RunLimits{-1, 3});

  Image frame = backend.CaptureFrame();
  const float scale = static_cast<float>(frame.width) / 1920.0f;
  // Takes offsets in frame pixels from the box's lower-left corner, so the same dx and dy mean the
  // same spot in either box.
  auto dark = [&](const Rect& box, int dx, int dy) {
    int x = static_cast<int>(box.x * scale) + dx, y = static_cast<int>(box.y * scale) + dy;
    return frame.AtScreen(x, y).r < 0.5f;
  };
  int differ = 0, inkKa = 0;
  for (int dy = 0; dy < static_cast<int>(ka.height * scale); ++dy)
    for (int dx = 0; dx < static_cast<int>(ka.width * scale); ++dx) {
      inkKa += dark(ka, dx, dy) ? 1 : 0;
      // Counts the spots where one character has ink and the other has none; two identical
      // missing-glyph boxes would give almost no such spots.
      differ += dark(ka, dx, dy) != dark(e, dx, dy) ? 1 : 0;
    }
  EXPECT_GT(inkKa, 30) << "the first character is drawn";
  EXPECT_GT(differ, 30) << "two different characters draw alike: missing glyphs";

  int top = frame.height, bottom = -1, outside = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      if (frame.AtScreen(x, y).r >= 0.5f) continue;
      const float cx = static_cast<float>(x) / scale, cy = static_cast<float>(y) / scale;
      // The single characters' boxes start at y 800 and the mixed box ends at 600, so a cut at 700
      // separates them while ink just above the mixed box still counts as outside.
      if (cy > 700) continue;  // the two single characters
      const bool in = cx >= mixed.x - 3 && cx <= mixed.x + mixed.width + 3 && cy >= mixed.y - 3 &&
                      cy <= mixed.y + mixed.height + 3;
      if (!in) ++outside;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  EXPECT_EQ(outside, 0) << "the mixed text leaves its box";
  // One line of 40 px text cannot span 100 canvas pixels, so a greater height shows that the text
  // was wrapped.
  EXPECT_GT(static_cast<float>(bottom - top) / scale, 100.0f) << "the mixed text is not wrapped onto several lines";
}

TEST(SdlBackend, OpensAWindowDrawsTheSceneAndTakesAScreenshot) {
  SdlBackend backend;
  std::string error;
  SdlBackendOptions options;
  options.width = 640;
  options.height = 360;
  if (!backend.Init(options, &error)) GTEST_SKIP() << "no video here: " << error;

  Engine engine;
  GameObject& cam = engine.CreateGameObject("Main Camera");
  Camera& camera = cam.AddComponent<Camera>();
  camera.backgroundColor = {0.95f, 0.9f, 0.8f, 1};
  auto halves = Sprite::Load(std::string(CATFOSTER_TEST_DATA_DIR) + "/render/halves.svg", 32);
  // The sprites are two units wide and stand four apart, so they do not overlap. They reach no
  // higher than world y 0, which keeps their blue halves, dark in the red channel, out of the
  // label scan below.
  const Vector3 spots[] = {{-4, -1}, {0, -1}, {4, -1}};
  for (int i = 0; i < 3; ++i) {
    GameObject& go = engine.CreateGameObject("sprite");
    go.transform().localPosition = spots[i];
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.sprite = halves;
    // Only the middle sprite is mirrored, so its left half should be blue where its neighbours'
    // are red.
    sr.flipX = i == 1;
  }
  engine.CreateGameObject("Canvas").AddComponent<Label>();

  RunGame(engine, backend, RunLimits{-1, 5});
  // Checks the proportion rather than 640 itself, since a dense display may give more pixels than
  // window points: a height of 720 calls for a width of 1280.
  EXPECT_EQ(Screen::width(), 640 * Screen::height() / 360) << "drawable size, not window points";

  std::string path = (std::filesystem::temp_directory_path() / "catfoster-sdl-shot.png").string();
  // Setting this variable sends the screenshot to the path it names, and the clean-up at the end
  // then leaves the file in place.
  if (const char* keep = std::getenv("CATFOSTER_KEEP_SHOT")) path = keep;
  ASSERT_TRUE(backend.SaveScreenshot(path));
  EXPECT_EQ(Sprite::Load(path)->width(), Screen::width());

  Image frame = backend.CaptureFrame();
  ASSERT_EQ(frame.width, Screen::width());
  for (int i = 0; i < 3; ++i) {
    // Half a unit left of and below the centre falls in the sprite's left half, under the green
    // strip along its top.
    Vector3 left = camera.WorldToScreenPoint(spots[i] + Vector3{-0.5f, -0.5f});
    Color c = frame.AtScreen(static_cast<int>(left.x), static_cast<int>(left.y));
    EXPECT_TRUE(Near(c, i == 1 ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1})) << "sprite " << i;
  }
  int dark = 0;  // letters of the label in the top-left of the picture
  // Rows count up from the bottom, so starting at three quarters of the height covers the top
  // quarter: rows 270 to 359 of a 360-row frame.
  for (int y = frame.height * 3 / 4; y < frame.height; ++y)
    for (int x = 0; x < frame.width / 2; ++x) dark += frame.AtScreen(x, y).r < 0.5f ? 1 : 0;
  EXPECT_GT(dark, 50);
  if (!std::getenv("CATFOSTER_KEEP_SHOT")) std::filesystem::remove(path);
}

TEST(FramePacer, VsyncCountsAsEffectiveOnlyWhenPresentsWaitForTheDisplay) {
  const double interval = 1.0 / 60.0;
  // Thirty equal samples, in seconds, standing for a steady run of presents or frames.
  auto many = [](double v) { return std::deque<double>(30, v); };
  struct Case {
    const char* name;
    std::deque<double> presents, frames;
    bool effective;
  };
  std::deque<double> mostlyQuick(30, 0.0005);
  // Puts 20 ms presents at indices 0, 6, 12, 18 and 24, leaving 25 of the 30 at half a
  // millisecond. A few long waits must not pass for a display that paces every present.
  for (int i = 0; i < 5; ++i) mostlyQuick[static_cast<std::size_t>(i) * 6] = 0.02;
  // At 60 Hz the interval is about 16.7 ms. The fourth case has presents that block for 10 ms, yet
  // its 15.4 ms frames are shorter than the interval, so the display is not holding the pace.
  // Empty histories must give false.
  const std::vector<Case> cases = {
      {"presents wait for the display", many(0.015), many(0.0166), true},
      {"presents return at once", many(0.0004), many(0.001), false},
      {"a few slow presents among quick ones", mostlyQuick, many(0.002), false},
      {"slow presents that still leave frames short", many(0.010), many(0.0154), false},
      {"nothing presented yet", {}, {}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FramePacer::PresentsWaitForDisplay(c.presents, c.frames, interval), c.effective) << c.name;
}

// The background is filled only where no opaque backdrop covers the picture: a backdrop
// that leaves room, or lets it show through, still has the background colour around or
// under it.
struct Backdrop {
  // Also becomes the last part of the test's name, so it must be unique and made of characters
  // GoogleTest accepts there, without spaces.
  std::string name;
  Vector2 size;  // world units; the view is 10 tall
  float alpha;
  Color atCorner;  // near the picture's bottom-left corner
};

// Holds no state of its own; it only carries the Backdrop parameter, and each value runs as a
// separate test with a fresh backend and engine.
class SdlBackdrop : public ::testing::TestWithParam<Backdrop> {};

TEST_P(SdlBackdrop, TheBackgroundShowsWhereTheBackdropLetsIt) {
  const Backdrop& b = GetParam();
  SdlBackend backend;
  std::string error;
  SdlBackendOptions options;
  options.width = 640;
  options.height = 360;
  if (!backend.Init(options, &error)) GTEST_SKIP() << "no video here: " << error;
  Engine engine;
  engine.CreateGameObject("Main Camera").AddComponent<Camera>().backgroundColor = {1, 0, 0, 1};
  auto& backdrop = engine.CreateGameObject("Backdrop").AddComponent<SpriteRenderer>();
  backdrop.solidSize = b.size;
  backdrop.color = {0, 0, 1, b.alpha};
  RunGame(engine, backend, RunLimits{-1, 3});

  Image frame = backend.CaptureFrame();
  // Two pixels in from the bottom-left corner. The view is 10 units tall and about 17.8 wide, so a
  // 4 by 4 backdrop in the middle stays far from this point while a 100 by 100 one covers it.
  Color corner = frame.AtScreen(2, 2);
  EXPECT_TRUE(Near(corner, b.atCorner)) << corner.r << ", " << corner.g << ", " << corner.b;
  Color middle = frame.AtScreen(frame.width / 2, frame.height / 2);
  // Pure blue is required only of an opaque backdrop; a see-through one mixes with the red behind
  // it, and its corner colour is what tests the mix.
  EXPECT_TRUE(Near(middle, {0, 0, 1, 1}) || b.alpha < 1) << "the backdrop is drawn";
}

// The see-through case expects half blue over half red: 0.5 * (0, 0, 1) + 0.5 * (1, 0, 0) = (0.5,
// 0, 0.5).
INSTANTIATE_TEST_SUITE_P(Painter, SdlBackdrop,
                         ::testing::Values(Backdrop{"CoversThePicture", {100, 100}, 1, {0, 0, 1, 1}},
                                           Backdrop{"LeavesRoomAround", {4, 4}, 1, {1, 0, 0, 1}},
                                           Backdrop{"SeeThrough", {100, 100}, 0.5f, {0.5f, 0, 0.5f, 1}}),
                         [](const ::testing::TestParamInfo<Backdrop>& info) { return info.param.name; });
