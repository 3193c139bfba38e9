// Pictures drawn offscreen by the headless backend: things appear where they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/CatType.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

const Color kBackground{0.2f, 0.3f, 0.4f, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kBlack{0, 0, 0, 1};

bool Near(Color a, Color b, float tolerance = 0.06f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

std::string Describe(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

std::string TestData(const std::string& name) { return std::string(CATFOSTER_TEST_DATA_DIR) + "/render/" + name; }

// Emits whatever canvas items a test gives it.
class CanvasProbe : public Behaviour<CanvasProbe>, public Drawable {
 public:
  std::vector<DrawQuad> quads;
  std::vector<DrawText> texts;
  void Draw(DrawList& list) const override {
    for (const DrawQuad& q : quads) list.AddCanvas(q);
    for (const DrawText& t : texts) list.AddCanvasText(t);
  }
};

struct Scene {
  Engine engine;
  HeadlessBackend backend;
  Camera* camera = nullptr;

  explicit Scene(int width = 1280, int height = 720) : backend(width, height) {
    GameObject& go = engine.CreateGameObject("Main Camera");
    go.transform().localPosition = {0, 0, -10};
    camera = &go.AddComponent<Camera>();
    camera->backgroundColor = kBackground;
    backend.EnableDrawing(true);
  }

  SpriteRenderer& AddSprite(const std::string& name, SpriteRef sprite, Vector3 at, Color color = Color::White()) {
    GameObject& go = engine.CreateGameObject(name);
    go.transform().localPosition = at;
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.sprite = std::move(sprite);
    sr.color = color;
    return sr;
  }

  SpriteRenderer& AddSolid(const std::string& name, Vector3 at, Vector2 size, Color color) {
    GameObject& go = engine.CreateGameObject(name);
    go.transform().localPosition = at;
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.solidSize = size;
    sr.color = color;
    return sr;
  }

  CanvasProbe& AddCanvas() { return engine.CreateGameObject("Canvas").AddComponent<CanvasProbe>(); }

  void Draw() { backend.RunFrames(engine, 1); }

  // The colour at a world point, through the main camera.
  Color AtWorld(Vector3 world) {
    Vector3 s = camera->WorldToScreenPoint(world);
    return AtScreen(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  Color AtScreen(int x, int y) {
    Color c;
    EXPECT_TRUE(backend.ReadPixel(x, y, &c)) << "no pixel at " << x << "," << y;
    return c;
  }
};

}  // namespace

TEST(Render, SpritesAppearWhereTheyStandOverTheBackground) {
  Scene scene;
  auto sprite = Sprite::Solid(100, 100, 100);  // one world unit square
  struct Placed {
    Vector3 at;
    Color color;
  };
  const std::vector<Placed> placed = {{{-5, 2}, kRed}, {{0, 0}, kGreen}, {{4.5f, -3}, kBlue}};
  for (std::size_t i = 0; i < placed.size(); ++i) scene.AddSprite("s" + std::to_string(i), sprite, placed[i].at, placed[i].color);
  scene.Draw();

  ASSERT_EQ(scene.backend.FramesDrawn(), 1);
  for (const Placed& p : placed) {
    Color c = scene.AtWorld(p.at);
    EXPECT_TRUE(Near(c, p.color)) << "at " << p.at.x << "," << p.at.y << " found " << Describe(c);
    // Just outside its square lies the background.
    Color beside = scene.AtWorld(p.at + Vector3{0.75f, 0});
    EXPECT_TRUE(Near(beside, kBackground)) << "beside " << p.at.x << " found " << Describe(beside);
  }
  EXPECT_TRUE(Near(scene.AtWorld({-3, -3}), kBackground));
}

TEST(Render, ObjectsMovedOrHiddenAreDrawnAnewEachFrame) {
  Scene scene;
  SpriteRenderer& sr = scene.AddSolid("mover", {-3, 0}, {1, 1}, kRed);
  scene.Draw();
  EXPECT_TRUE(Near(scene.AtWorld({-3, 0}), kRed));

  sr.gameObject().transform().localPosition = {3, 0, 0};
  scene.Draw();
  EXPECT_TRUE(Near(scene.AtWorld({-3, 0}), kBackground));
  EXPECT_TRUE(Near(scene.AtWorld({3, 0}), kRed));

  sr.SetEnabled(false);
  scene.Draw();
  EXPECT_TRUE(Near(scene.AtWorld({3, 0}), kBackground));
  sr.SetEnabled(true);
  sr.gameObject().SetActive(false);
  scene.Draw();
  EXPECT_TRUE(Near(scene.AtWorld({3, 0}), kBackground));
}

TEST(Render, AsymmetricSvgIsUprightAndMirroredWhenFlipped) {
  Scene scene;
  // 64 px at 32 px per unit: two world units; red left, blue right, green top strip.
  auto halves = Sprite::Load(TestData("halves.svg"), 32);
  scene.AddSprite("plain", halves, {-3, 0});
  scene.AddSprite("mirrored", halves, {3, 0}).flipX = true;
  scene.Draw();

  struct Probe {
    float dx, dy;  // from the centre, world units
    Color plain, mirrored;
  };
  const std::vector<Probe> probes = {
      {-0.5f, -0.4f, kRed, kBlue},
      {0.5f, -0.4f, kBlue, kRed},
      {-0.5f, 0.8f, kGreen, kGreen},
      {0.5f, 0.8f, kGreen, kGreen},
  };
  for (const Probe& p : probes) {
    Color a = scene.AtWorld({-3 + p.dx, p.dy});
    Color b = scene.AtWorld({3 + p.dx, p.dy});
    EXPECT_TRUE(Near(a, p.plain)) << "plain at " << p.dx << "," << p.dy << " found " << Describe(a);
    EXPECT_TRUE(Near(b, p.mirrored)) << "mirrored at " << p.dx << "," << p.dy << " found " << Describe(b);
  }
}

TEST(Render, PivotScaleAndColourAreApplied) {
  Scene scene;
  // Pivot at the bottom centre: the square stands on its position.
  auto feet = Sprite::Load(TestData("halves.svg"), 64, {0.5f, 0.0f});
  SpriteRenderer& sr = scene.AddSprite("standing", feet, {0, -2}, {1, 1, 1, 1});
  sr.gameObject().transform().localScale = {2, 2, 1};  // two units square
  scene.AddSolid("tinted", {5, 2}, {1, 1}, {0.5f, 0.5f, 0.5f, 1});
  scene.AddSolid("half see-through", {-5, 2}, {1, 1}, {1, 1, 1, 0.5f});
  scene.Draw();

  EXPECT_TRUE(Near(scene.AtWorld({-0.5f, -1.5f}), kRed));
  EXPECT_TRUE(Near(scene.AtWorld({0.5f, -1.5f}), kBlue));
  EXPECT_TRUE(Near(scene.AtWorld({0, -0.2f}), kGreen));
  EXPECT_TRUE(Near(scene.AtWorld({0, -2.3f}), kBackground)) << "nothing hangs below the feet";
  EXPECT_TRUE(Near(scene.AtWorld({5, 2}), {0.5f, 0.5f, 0.5f, 1}));
  Color blend = kBackground * 0.5f + Color::White() * 0.5f;
  EXPECT_TRUE(Near(scene.AtWorld({-5, 2}), blend)) << Describe(scene.AtWorld({-5, 2}));
}

TEST(Render, SortingOrderThenHeightDecideWhatIsInFront) {
  struct Case {
    const char* name;
    int orderA, orderB;
    float yA, yB;
    bool ySorted;
    Color expected;  // at the overlap
  };
  const std::vector<Case> cases = {
      {"higher order in front", 1, 0, 0.0f, 0.2f, true, kRed},
      {"higher order in front whatever the height", 0, 1, -0.2f, 0.0f, true, kBlue},
      {"same order: lower one in front", 0, 0, -0.2f, 0.0f, true, kRed},
      {"same order: lower one in front, added first or last", 0, 0, 0.2f, 0.0f, true, kBlue},
      {"not y-sorted: later one in front", 0, 0, -0.2f, 0.0f, false, kBlue},
  };
  for (const Case& c : cases) {
    Scene scene;
    SpriteRenderer& a = scene.AddSolid("A", {0, c.yA}, {2, 2}, kRed);
    SpriteRenderer& b = scene.AddSolid("B", {0.5f, c.yB}, {2, 2}, kBlue);
    a.sortingOrder = c.orderA;
    b.sortingOrder = c.orderB;
    a.sortByY = b.sortByY = c.ySorted;
    scene.Draw();
    EXPECT_TRUE(Near(scene.AtWorld({0.25f, 0.1f}), c.expected)) << c.name;
  }
}

TEST(Render, PictureIsLetterboxedToTheCameraAspect) {
  struct Case {
    int width, height;
    bool barsTopBottom;  // else left and right
  };
  const std::vector<Case> cases = {{1000, 1000, true}, {600, 800, true}, {2000, 700, false}, {1280, 720, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Scene scene(c.width, c.height);
    scene.AddSolid("centre", {0, 0}, {1, 1}, kRed);
    scene.AddSolid("corner", {-7.5f, 4}, {1, 1}, kGreen);
    // These reach past the view's top and right edges, over where the bars are.
    scene.AddSolid("over the top", {0, 5}, {2, 2}, kBlue);
    scene.AddSolid("over the right", {8.5f, 0}, {2, 2}, kBlue);
    scene.Draw();

    Rect pic = Camera::PictureRect(c.width, c.height, scene.camera->aspect);
    EXPECT_NEAR(pic.width / pic.height, 16.0f / 9.0f, 0.01f);
    EXPECT_TRUE(Near(scene.AtWorld({0, 0}), kRed));
    EXPECT_TRUE(Near(scene.AtWorld({-7.5f, 4}), kGreen)) << "the view's corner is inside the picture";
    EXPECT_TRUE(Near(scene.AtScreen(static_cast<int>(pic.x + 3), static_cast<int>(pic.y + 3)), kBackground));
    Vector3 centre = scene.camera->WorldToScreenPoint({0, 0});
    if (c.barsTopBottom) {
      EXPECT_TRUE(Near(scene.AtScreen(c.width / 2, 2), kBlack));
      EXPECT_TRUE(Near(scene.AtScreen(static_cast<int>(centre.x), static_cast<int>(pic.y + pic.height + 3)), kBlack))
          << "the top bar stays black under a sprite that reaches into it";
    } else if (pic.x >= 3) {
      EXPECT_TRUE(Near(scene.AtScreen(1, c.height / 2), kBlack));
      EXPECT_TRUE(Near(scene.AtScreen(static_cast<int>(pic.x + pic.width + 2), static_cast<int>(centre.y)), kBlack))
          << "the right bar stays black under a sprite that reaches into it";
    }
    Image frame = scene.backend.LastFrame();
    EXPECT_EQ(frame.width, c.width);
    EXPECT_EQ(frame.height, c.height);
  }
}

TEST(Render, CanvasItemsAreScaledFromTheReferenceResolution) {
  // The same canvas square (reference 1920x1080) covers the same part of the picture at
  // any window size; a bar-sized window puts it inside the letterboxed picture.
  for (auto [w, h] : std::vector<std::pair<int, int>>{{1920, 1080}, {960, 540}, {1000, 1000}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Scene scene(w, h);
    DrawQuad q;
    q.center = {1920 * 0.75f, 1080 * 0.25f};
    q.size = {192, 108};
    q.color = kBlue;
    scene.AddCanvas().quads.push_back(q);
    scene.Draw();
    Rect pic = Camera::PictureRect(w, h, 16.0f / 9.0f);
    auto at = [&](float u, float v) {
      return scene.AtScreen(static_cast<int>(pic.x + u * pic.width), static_cast<int>(pic.y + v * pic.height));
    };
    EXPECT_TRUE(Near(at(0.75f, 0.25f), kBlue));
    EXPECT_TRUE(Near(at(0.75f + 0.06f, 0.25f), kBackground));
    EXPECT_TRUE(Near(at(0.75f, 0.25f + 0.06f), kBackground));
  }
}

TEST(Render, FillsAndRingsCoverTheRightPart) {
  // A 400x400 canvas square in the middle of a 1920x1080 picture; probes at the centres of
  // its quarters (q = quarter: top-left, top-right, bottom-left, bottom-right).
  struct Case {
    const char* name;
    FillMethod method;
    float amount;
    int origin;
    bool topLeft, topRight, bottomLeft, bottomRight;
  };
  const std::vector<Case> cases = {
      {"full", FillMethod::None, 1, 0, true, true, true, true},
      {"left half", FillMethod::Horizontal, 0.5f, 0, true, false, true, false},
      {"right half", FillMethod::Horizontal, 0.5f, 1, false, true, false, true},
      {"bottom half", FillMethod::Vertical, 0.5f, 0, false, false, true, true},
      {"top half", FillMethod::Vertical, 0.5f, 1, true, true, false, false},
      {"radial quarter from the top", FillMethod::Radial360, 0.25f, 0, false, true, false, false},
      {"radial three quarters", FillMethod::Radial360, 0.75f, 0, false, true, true, true},
      {"empty", FillMethod::Horizontal, 0, 0, false, false, false, false},
  };
  for (const Case& c : cases) {
    Scene scene(1920, 1080);
    DrawQuad q;
    q.center = {960, 540};
    q.size = {400, 400};
    q.color = kRed;
    q.fillMethod = c.method;
    q.fillAmount = c.amount;
    q.fillOrigin = c.origin;
    scene.AddCanvas().quads.push_back(q);
    scene.Draw();
    auto filled = [&](int dx, int dy) { return Near(scene.AtScreen(960 + dx, 540 + dy), kRed); };
    EXPECT_EQ(filled(-100, 100), c.topLeft) << c.name;
    EXPECT_EQ(filled(100, 100), c.topRight) << c.name;
    EXPECT_EQ(filled(-100, -100), c.bottomLeft) << c.name;
    EXPECT_EQ(filled(100, -100), c.bottomRight) << c.name;
  }

  // A ring at 80% of the half-size, 10% wide, with its first quarter taken away.
  Scene scene(1920, 1080);
  DrawQuad q;
  q.center = {960, 540};
  q.size = {400, 400};
  q.color = Color::Clear();
  q.ringRadius = 0.8f;
  q.ringWidth = 0.1f;
  q.ringColor = kGreen;
  q.ringArcDegrees = 270;  // clockwise from the top: the top-left quarter is gone
  scene.AddCanvas().quads.push_back(q);
  scene.Draw();
  EXPECT_TRUE(Near(scene.AtScreen(960, 540 - 160), kGreen)) << "bottom of the ring";
  EXPECT_TRUE(Near(scene.AtScreen(960 - 113, 540 - 113), kGreen)) << "bottom left of the ring";
  EXPECT_TRUE(Near(scene.AtScreen(960, 540), kBackground)) << "inside the ring";
  EXPECT_TRUE(Near(scene.AtScreen(960 + 113, 540 + 113), kGreen)) << "top right of the ring";
  EXPECT_TRUE(Near(scene.AtScreen(960 - 113, 540 + 113), kBackground)) << "the cut-away last quarter";
}

TEST(Render, ClippedCanvasItemsShowOnlyInsideTheirClip) {
  Scene scene(960, 540);  // half the reference size: the clip scales with the picture
  DrawQuad q;
  q.center = {960, 540};
  q.size = {800, 400};
  q.color = kRed;
  q.clipped = true;
  q.clip = {960, 0, 960, 1080};  // the right half of the canvas
  DrawQuad outside = q;
  outside.center = {300, 540};
  outside.size = {200, 200};
  outside.color = kBlue;  // wholly outside its clip
  CanvasProbe& probe = scene.AddCanvas();
  probe.quads = {q, outside};
  scene.Draw();
  EXPECT_TRUE(Near(scene.AtScreen(480 + 100, 270), kRed));
  EXPECT_TRUE(Near(scene.AtScreen(480 - 100, 270), kBackground));
  EXPECT_TRUE(Near(scene.AtScreen(150, 270), kBackground));
}

TEST(Render, CanvasTextIsDrawnInsideItsBox) {
  Scene scene(1920, 1080);
  DrawText t;
  t.text = "Feed the cat";
  t.box = {200, 700, 800, 200};
  t.fontSize = 64;
  t.color = Color::White();
  t.align = TextAlign::Left;
  scene.AddCanvas().texts.push_back(t);
  scene.Draw();

  Image frame = scene.backend.LastFrame();
  int inside = 0, outside = 0;
  for (int y = 0; y < frame.height; y += 2)
    for (int x = 0; x < frame.width; x += 2) {
      bool drawn = !Near(frame.AtScreen(x, y), kBackground, 0.1f);
      bool inBox = t.box.Contains({static_cast<float>(x), static_cast<float>(y)});
      (inBox ? inside : outside) += drawn ? 1 : 0;
    }
  EXPECT_GT(inside, 200) << "letters inside the box";
  EXPECT_EQ(outside, 0) << "nothing drawn outside the box";
}

TEST(Render, MissingFontIsLoggedOnceAndTextSkipped) {
  ::setenv("CATFOSTER_FONT", "/nonexistent/font.ttf", 1);
  LogCapture log;
  {
    Scene scene;
    DrawText t;
    t.text = "no font";
    t.box = {0, 0, 1920, 1080};
    scene.AddCanvas().texts.push_back(t);
    scene.Draw();
    scene.Draw();
    EXPECT_TRUE(Near(scene.AtScreen(640, 360), kBackground));
  }
  ::unsetenv("CATFOSTER_FONT");
  int fontLines = 0;
  for (const LogLine& l : log.Lines()) fontLines += l.text.find("font") != std::string::npos ? 1 : 0;
  EXPECT_EQ(fontLines, 1);
}

TEST(Render, ScreenshotIsAPngOfTheFrame) {
  Scene scene(320, 180);
  scene.AddSolid("s", {0, 0}, {2, 2}, kRed);
  std::string path = (std::filesystem::temp_directory_path() / "catfoster-render-shot.png").string();
  std::filesystem::remove(path);
  // Drawing off: the screenshot draws the current state itself.
  scene.backend.EnableDrawing(false);
  scene.backend.RunFrames(scene.engine, 2);
  ASSERT_TRUE(scene.backend.SaveScreenshot(path));
  auto png = Sprite::Load(path);  // reads the PNG header
  EXPECT_EQ(png->width(), 320);
  EXPECT_EQ(png->height(), 180);
  EXPECT_TRUE(Near(scene.AtWorld({0, 0}), kRed));
  std::filesystem::remove(path);
}

// A run without drawing stays without drawing after a screenshot, and each later screenshot
// shows the state at its own moment, not the picture of the first.
TEST(Render, ScreenshotWithDrawingOffDrawsOnlyItsOwnPicture) {
  Scene scene(320, 180);
  SpriteRenderer& mover = scene.AddSolid("mover", {-3, 0}, {2, 2}, kRed);
  scene.backend.EnableDrawing(false);
  scene.backend.RunFrames(scene.engine, 2);
  std::string path = (std::filesystem::temp_directory_path() / "catfoster-render-shot-once.png").string();

  ASSERT_TRUE(scene.backend.SaveScreenshot(path));
  EXPECT_EQ(scene.backend.FramesDrawn(), 1);
  EXPECT_FALSE(scene.backend.DrawingEnabled());
  scene.backend.RunFrames(scene.engine, 30);
  EXPECT_EQ(scene.backend.FramesDrawn(), 1) << "frames after the screenshot were drawn";

  mover.gameObject().transform().localPosition = {3, 0, 0};
  scene.backend.RunFrames(scene.engine, 1);
  ASSERT_TRUE(scene.backend.SaveScreenshot(path));
  EXPECT_EQ(scene.backend.FramesDrawn(), 2);
  EXPECT_TRUE(Near(scene.AtWorld({3, 0}), kRed)) << "the second screenshot shows the old picture";
  EXPECT_TRUE(Near(scene.AtWorld({-3, 0}), kBackground));
  std::filesystem::remove(path);
}

// Every kind of cat the game has ships its idle frame, and each is drawn standing on its feet:
// a lost or misdrawn picture fails here rather than showing an empty room.
TEST(Render, RealCatArtIsDrawnAtTheCatsFeet) {
  const std::filesystem::path dir = std::filesystem::path(CATFOSTER_CONTENT_DIR) / "art" / "cats";
  constexpr int kPerScene = 3;  // side by side, 6 units apart
  for (int first = 0; first < kCatTypeCount; first += kPerScene) {
    Scene scene;
    std::vector<std::string> drawn;
    for (int i = first; i < std::min(first + kPerScene, kCatTypeCount); ++i) {
      const std::string kind(kCatTypeNames[static_cast<std::size_t>(i)]);
      const std::filesystem::path idle = dir / kind / "idle_0.svg";
      ASSERT_TRUE(std::filesystem::is_regular_file(idle)) << idle << " is missing";
      const float x = -6 + 6.0f * static_cast<float>(drawn.size());
      // Feet 16 px above the bottom of the 256 px frame.
      scene.AddSprite(kind, Sprite::Load(idle.string(), 128, {0.5f, 16.0f / 256.0f}), {x, -1});
      drawn.push_back(kind);
    }
    scene.Draw();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const float cx = -6 + 6.0f * static_cast<float>(i);
      // The body is drawn just above the feet, and nothing of it far above the frame.
      EXPECT_FALSE(Near(scene.AtWorld({cx, -0.5f}), kBackground, 0.02f)) << drawn[i];
      EXPECT_TRUE(Near(scene.AtWorld({cx, 1.5f}), kBackground, 0.02f)) << drawn[i];
      EXPECT_TRUE(Near(scene.AtWorld({cx, -1.3f}), kBackground, 0.02f)) << "below " << drawn[i];
    }
  }
}

TEST(Render, SvgDrawnLargerLaterIsRasterisedAgainAndStaysSharp) {
  Scene scene;
  auto halves = Sprite::Load(TestData("halves.svg"), 32);  // two units wide
  SpriteRenderer& sr = scene.AddSprite("grows", halves, {0, 0});
  sr.gameObject().transform().localScale = {0.1f, 0.1f, 1};  // a few pixels across
  scene.Draw();
  sr.gameObject().transform().localScale = {4, 4, 1};  // eight units: ~640 pixels
  scene.Draw();
  // Just either side of the red/blue edge the colours are pure, as from a full-size picture;
  // a stretched tiny one would blend them over tens of pixels.
  Vector3 edge = scene.camera->WorldToScreenPoint({0, -1});
  EXPECT_TRUE(Near(scene.AtScreen(static_cast<int>(edge.x) - 4, static_cast<int>(edge.y)), kRed, 0.03f));
  EXPECT_TRUE(Near(scene.AtScreen(static_cast<int>(edge.x) + 4, static_cast<int>(edge.y)), kBlue, 0.03f));
}

// Every picture in content/art/assets.json decodes through the backend's own loader and covers
// a fair part of its own rectangle: a drawing the small SVG rasteriser cannot read is logged
// and left out of the frame, which loading alone (it reads only the size) would not notice.
TEST(Render, EveryListedPictureIsDrawn) {
  const std::string art = std::string(CATFOSTER_CONTENT_DIR) + "/art/";
  std::ifstream in(art + "assets.json");
  ASSERT_TRUE(in) << "no picture list";
  const nlohmann::json list = nlohmann::json::parse(in);
  Scene scene;
  SpriteRenderer& shown = scene.AddSprite("shown", nullptr, {0, 0});
  for (const auto& picture : list.at("pictures")) {
    const std::string file = picture.at("file").get<std::string>();
    SCOPED_TRACE(file);
    const int w = picture.at("width").get<int>(), h = picture.at("height").get<int>();
    // Six world units across its longer side: a few hundred pixels on the screen.
    const float pixelsPerUnit = static_cast<float>(std::max(w, h)) / 6.0f;
    shown.sprite = Sprite::Load(art + file, pixelsPerUnit);
    LogCapture log;
    scene.Draw();
    for (const LogLine& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    const float halfW = static_cast<float>(w) / pixelsPerUnit / 2, halfH = static_cast<float>(h) / pixelsPerUnit / 2;
    int sampled = 0, covered = 0;
    for (float y = -halfH; y <= halfH; y += halfH / 12)
      for (float x = -halfW; x <= halfW; x += halfW / 12) {
        ++sampled;
        covered += !Near(scene.AtWorld({x, y}), kBackground, 0.02f);
      }
    EXPECT_GT(covered * 10, sampled) << covered << " of " << sampled << " points drawn";
  }
}
