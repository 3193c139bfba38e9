// Rectangles from anchors, and the layout components that place children.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/WidgetFactory.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Compares with a tolerance of a thousandth of a unit, since places come from float products and
// divisions. The trace puts `what` on a failing field, which tells cases of one loop apart.
void ExpectRect(Rect actual, Rect expected, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Each test gets its own engine and root canvas of 1920x1080 units. The engine holds the canvas
// and what hangs under it; the pointers here and in the tests only refer to them.
struct Layout : ::testing::Test {
  Engine engine;
  HeadlessBackend backend;
  Canvas* canvas = nullptr;

  void SetUp() override { canvas = &WidgetFactory::CreateCanvas(engine); }

  // A group's object at the canvas's bottom-left corner, so canvas rects read directly.
  template <class G>
  G& Group(Vector2 size) {
    // Anchor, position and pivot are all zero, so the group's lower left corner is the canvas's
    // origin. Canvas rects count y upwards: in a group 400 high, a child 100 high at the top has y
    // 300.
    RectTransform& rt = WidgetFactory::CreateRect(canvas->gameObject(), "group");
    rt.PlaceAt({0, 0}, {0, 0}, size, {0, 0});
    return rt.gameObject().AddComponent<G>();
  }
  // Sets only the size. A group that doesn't control an axis keeps this size there and decides
  // just the place.
  RectTransform& Child(Component& group, Vector2 size, const std::string& name = "child") {
    RectTransform& rt = WidgetFactory::CreateRect(group.gameObject(), name);
    rt.sizeDelta = size;
    return rt;
  }
  // Runs the layout pass directly, with no frame, so no component's Update runs. Tests about the
  // frame itself use the backend instead.
  void Lay() { LayoutPass::Run(canvas->gameObject()); }
};

// A layout of the kind a game derives: square cells sized from the child count, all the
// work done in the horizontal input step like the flexible grid.
class DiagonalLayout : public Behaviour<DiagonalLayout, LayoutGroup> {
 public:
  // Counts runs of the horizontal input step, including those that return early for want of
  // children.
  int passes = 0;
  void CalculateLayoutInputHorizontal() override {
    // The base step runs before rectChildren() is read in the loop below.
    LayoutGroup::CalculateLayoutInputHorizontal();
    ++passes;
    // This count and rectChildren() can differ: with four children, one of them inactive, n is 4
    // and three are placed. In a group 400 wide without padding the cells are then 400 / 4 = 100,
    // not 133.3.
    std::size_t n = gameObject().transform().children().size();  // every child, active or not
    // Without children the division below would be by zero.
    if (n == 0) return;
    float cell = (OwnSize(Axis::Horizontal) - static_cast<float>(padding.horizontal())) / static_cast<float>(n);
    for (std::size_t i = 0; i < rectChildren().size(); ++i) {
      // The same offset serves both axes, and the vertical one is measured from the top, so the
      // cells run down the diagonal. With cells of 100 in a 400x400 group, child 2 is 200 from the
      // left and 200 from the top, which is y 400 - 200 - 100 = 100 on the canvas.
      float at = cell * static_cast<float>(i);
      SetChildAlongAxis(*rectChildren()[i], Axis::Horizontal, static_cast<float>(padding.left) + at, cell);
      SetChildAlongAxis(*rectChildren()[i], Axis::Vertical, static_cast<float>(padding.top) + at, cell);
    }
  }
  // The remaining steps are empty because the horizontal input step has already set both axes.
  void CalculateLayoutInputVertical() override {}
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}
};

}  // namespace

// The anchors span a box in the parent, sizeDelta is added to that box's size, and the pivot point
// is set at the same fraction of the box plus the position. For "stretched with margins" the size
// is 400 - 20 by 200 - 10, the pivot point is the parent's centre (300, 150), and the corner is
// (300 - 190, 150 - 95) = (110, 55).
TEST_F(Layout, RectanglesFollowAnchorsPivotAndSizeFromTheParent) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;  // inside a 400x200 parent at (100, 50)
  };
  const Case cases[] = {
      {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {250, 130, 100, 40}},
      {"offset from the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 40}, {260, 110, 100, 40}},
      {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {8, -6}, {50, 20}, {108, 224, 50, 20}},
      {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {60, 30}, {440, 50, 60, 30}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 55, 380, 190}},
      {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 220, 400, 30}},
      {"anchor box half the width", {0.25f, 0}, {0.75f, 1}, {0, 0}, {5, 5}, {0, 0}, {205, 55, 200, 200}},
  };
  RectTransform& parent = WidgetFactory::CreateRect(canvas->gameObject(), "parent");
  parent.PlaceAt({0, 0}, {100, 50}, {400, 200}, {0, 0});
  for (const Case& c : cases) {
    RectTransform& rt = WidgetFactory::CreateRect(parent.gameObject(), c.name);
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = c.sizeDelta;
    // No layout pass or frame has run: the rectangle is worked out when asked for.
    ExpectRect(rt.canvasRect(), c.expected, c.name);
    // The local rectangle is measured from the pivot, so its left edge is minus the pivot's share
    // of the width: -0.5 * 380 = -190 for the stretched case.
    Rect local = rt.rect();
    EXPECT_NEAR(local.x, -c.pivot.x * c.expected.width, 1e-3f) << c.name;
  }
  ExpectRect(canvas->gameObject().GetComponent<RectTransform>()->canvasRect(), {0, 0, 1920, 1080}, "the root canvas");

  RectTransform& edge = WidgetFactory::CreateRect(parent.gameObject(), "edge");
  // Each call sets one axis and must leave the other alone. The parent's top is at 250 and its
  // right edge at 500, so y is 250 - 10 - 40 = 200 and x is 500 - 20 - 80 = 400.
  edge.SetInsetAndSizeFromParentEdge(Edge::Top, 10, 40);
  edge.SetInsetAndSizeFromParentEdge(Edge::Right, 20, 80);
  ExpectRect(edge.canvasRect(), {400, 200, 80, 40}, "pinned to the top-right edges");
  // The margins go left, right, bottom, top: x is 100 + 10, y is 50 + 30, and the size is 400 - 30
  // by 200 - 70. The earlier pinning to the edges must leave no trace.
  edge.StretchToParent(10, 20, 30, 40);
  ExpectRect(edge.canvasRect(), {110, 80, 370, 130}, "stretched with margins");
}

// The canvas keeps its shape and is centred on the screen. At 1280x960 the scale is 1280 / 1920 =
// 2/3, the picture is 720 high and each bar is (960 - 720) / 2 = 120. At 2000x900 the scale is
// 5/6, the picture is 1600 wide and the side bars are 200.
TEST_F(Layout, CanvasPointsMapThroughTheLetterboxedPicture) {
  struct Case {
    int width, height;
    Vector2 screen, canvasPoint;
  };
  const Case cases[] = {
      {1280, 720, {0, 0}, {0, 0}},
      {1280, 720, {640, 360}, {960, 540}},
      {1280, 960, {0, 120}, {0, 0}},        // bars above and below
      {2000, 900, {200, 0}, {0, 0}},        // bars left and right
      {2000, 900, {1000, 450}, {960, 540}},
  };
  for (const Case& c : cases) {
    // Constructing the backend is enough to change the screen size the canvas maps through; the
    // canvas itself stays the same for all cases.
    HeadlessBackend screen(c.width, c.height);
    Vector2 p = canvas->ScreenToCanvasPoint(c.screen);
    EXPECT_NEAR(p.x, c.canvasPoint.x, 1e-3f);
    EXPECT_NEAR(p.y, c.canvasPoint.y, 1e-3f);
    // Maps the computed point back, so the two conversions are also held to be inverses.
    Vector2 back = canvas->CanvasToScreenPoint(p);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
  }
}

TEST_F(Layout, VerticalAndHorizontalGroupsPlaceChildrenInALine) {
  struct Case {
    const char* name;
    bool vertical;
    TextAnchor alignment;
    bool controlWidth, controlHeight, expandWidth, expandHeight;
    // In the centred column the children and gaps take 190 of the 530 units between the paddings,
    // so the first starts 30 + 170 below the top, at y 600 - 200 - 50 = 350. Where heights are
    // shared, each child gets (530 - 10) / 3 = 173.33. The rows need 460 units but have 370:
    // aligned right, the surplus 90 spills over the left side, and the first child starts at 10 -
    // 90 = -80.
    std::vector<Rect> expected;
  };
  // A 400x600 group, padding left 10 right 20 top 30 bottom 40, spacing 5, children of
  // 100x50, 200x60 and 150x70.
  const Case cases[] = {
      {"column, upper left, sizes kept", true, TextAnchor::UpperLeft, false, false, true, true,
       {{10, 520, 100, 50}, {10, 455, 200, 60}, {10, 380, 150, 70}}},
      {"column, widths filled", true, TextAnchor::UpperLeft, true, false, true, true,
       {{10, 520, 370, 50}, {10, 455, 370, 60}, {10, 380, 370, 70}}},
      {"column, centred", true, TextAnchor::MiddleCenter, false, false, true, true,
       {{145, 350, 100, 50}, {95, 285, 200, 60}, {120, 210, 150, 70}}},
      {"column, heights shared", true, TextAnchor::UpperLeft, false, true, true, true,
       {{10, 396.6667f, 100, 173.3333f}, {10, 218.3333f, 200, 173.3333f}, {10, 40, 150, 173.3333f}}},
      {"row, lower right", false, TextAnchor::LowerRight, false, false, true, true,
       {{-80, 40, 100, 50}, {25, 40, 200, 60}, {230, 40, 150, 70}}},
      {"row, upper left", false, TextAnchor::UpperLeft, false, false, true, true,
       {{10, 520, 100, 50}, {115, 510, 200, 60}, {320, 500, 150, 70}}},
  };
  for (const Case& c : cases) {
    // An engine for each case keeps the groups of earlier cases out of the pass.
    Engine e;
    Canvas& cv = WidgetFactory::CreateCanvas(e);
    RectTransform& rt = WidgetFactory::CreateRect(cv.gameObject(), "group");
    rt.PlaceAt({0, 0}, {0, 0}, {400, 600}, {0, 0});
    HorizontalOrVerticalLayoutGroup* group;
    if (c.vertical)
      group = &rt.gameObject().AddComponent<VerticalLayoutGroup>();
    else
      group = &rt.gameObject().AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom.
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    group->childAlignment = c.alignment;
    group->childControlWidth = c.controlWidth;
    group->childControlHeight = c.controlHeight;
    // Expansion is on in all the cases, yet it resizes children only along an axis the group
    // controls; elsewhere they keep their own size and stay packed together.
    group->childForceExpandWidth = c.expandWidth;
    group->childForceExpandHeight = c.expandHeight;
    std::vector<RectTransform*> kids;
    for (Vector2 s : {Vector2{100, 50}, Vector2{200, 60}, Vector2{150, 70}}) {
      kids.push_back(&WidgetFactory::CreateRect(rt.gameObject(), "child"));
      kids.back()->sizeDelta = s;
    }
    LayoutPass::Run(cv.gameObject());
    for (std::size_t i = 0; i < kids.size(); ++i)
      ExpectRect(kids[i]->canvasRect(), c.expected[i], std::string(c.name) + ", child " + std::to_string(i));
  }
}

TEST_F(Layout, GridPlacesCellsRowByRow) {
  struct Case {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    TextAnchor alignment;
    int children;
    // The columns the grid settles on, not the ones filled: two children under a fixed count of
    // five still give 5. Flexible fits (640 + 12) / (96 + 12), rounded down to 6; two fixed rows
    // for seven children need 4.
    int expectedColumns;
    // Alignment moves the block of cells in use. Five columns are 5 * 96 + 4 * 12 = 528 wide, so
    // centring starts them at (640 - 528) / 2 = 56; two children make a block of 204, which starts
    // at 218.
    Vector2 firstCell, lastCell;  // left and top edges from the grid's top-left corner
  };
  // A 640x400 grid of 96x96 cells with 12 pixels between them.
  const Case cases[] = {
      {"five fixed columns", GridLayoutGroup::Constraint::FixedColumnCount, 5, TextAnchor::UpperLeft, 9, 5, {0, 0}, {324, 108}},
      {"as many as fit", GridLayoutGroup::Constraint::Flexible, 0, TextAnchor::UpperLeft, 9, 6, {0, 0}, {216, 108}},
      {"two fixed rows", GridLayoutGroup::Constraint::FixedRowCount, 2, TextAnchor::UpperLeft, 7, 4, {0, 0}, {216, 108}},
      {"centred block", GridLayoutGroup::Constraint::FixedColumnCount, 5, TextAnchor::UpperCenter, 9, 5, {56, 0}, {380, 108}},
      {"fewer children than columns", GridLayoutGroup::Constraint::FixedColumnCount, 5, TextAnchor::MiddleCenter, 2, 5,
       {218, 152}, {326, 152}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    Canvas& cv = WidgetFactory::CreateCanvas(e);
    RectTransform& rt = WidgetFactory::CreateRect(cv.gameObject(), "grid");
    rt.PlaceAt({0, 0}, {0, 0}, {640, 400}, {0, 0});
    auto& grid = rt.gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {96, 96};
    grid.spacing = {12, 12};
    grid.constraint = c.constraint;
    grid.constraintCount = c.count;
    grid.childAlignment = c.alignment;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < c.children; ++i) kids.push_back(&WidgetFactory::CreateRect(rt.gameObject(), "cell"));
    LayoutPass::Run(cv.gameObject());
    EXPECT_EQ(grid.ColumnCount(), c.expectedColumns);
    // Turns a canvas rect, counted from the bottom, into distances from the top of the grid, which
    // is 400 high and stands on the canvas's origin.
    auto topLeft = [](const RectTransform& k) {
      Rect r = k.canvasRect();
      return Vector2{r.x, 400 - (r.y + r.height)};
    };
    Vector2 first = topLeft(*kids.front()), last = topLeft(*kids.back());
    EXPECT_NEAR(first.x, c.firstCell.x, 1e-3f);
    EXPECT_NEAR(first.y, c.firstCell.y, 1e-3f);
    EXPECT_NEAR(last.x, c.lastCell.x, 1e-3f);
    EXPECT_NEAR(last.y, c.lastCell.y, 1e-3f);
    // The cells were created without a size, so the width can only come from cellSize.
    EXPECT_NEAR(kids.back()->size().x, 96, 1e-3f);
  }
}

TEST_F(Layout, InactiveAndIgnoredChildrenAreLeftOut) {
  auto& column = Group<VerticalLayoutGroup>({300, 300});
  RectTransform& a = Child(column, {100, 50}, "a");
  RectTransform& hidden = Child(column, {100, 50}, "hidden");
  RectTransform& ignored = Child(column, {100, 50}, "ignored");
  RectTransform& b = Child(column, {100, 50}, "b");
  hidden.gameObject().SetActive(false);
  ignored.gameObject().AddComponent<LayoutElement>().ignoreLayout = true;
  // A mark to check after the pass: a group that placed this child would overwrite it.
  ignored.anchoredPosition = {7, 7};
  Lay();
  ASSERT_EQ(column.rectChildren().size(), 2u);
  EXPECT_EQ(column.rectChildren()[0], &a);
  EXPECT_EQ(column.rectChildren()[1], &b);
  // With no spacing set, a hidden or ignored child that still held its place would show as a gap
  // of 50 between the two.
  EXPECT_NEAR(b.canvasRect().y + b.canvasRect().height, a.canvasRect().y, 1e-3f) << "b right under a";
  EXPECT_EQ(ignored.anchoredPosition, (Vector2{7, 7}));
}

TEST_F(Layout, ADerivedLayoutSizesCellsFromItsChildCount) {
  auto& diagonal = Group<DiagonalLayout>({400, 400});
  std::vector<RectTransform*> kids;
  for (int i = 0; i < 4; ++i) kids.push_back(&Child(diagonal, {10, 10}));
  kids[3]->gameObject().SetActive(false);  // counted for the size, not placed
  // Runs a real frame instead of Lay(), to show that the engine finds and runs a derived layout by
  // itself.
  backend.RunFrames(engine, 1);
  EXPECT_GE(diagonal.passes, 1) << "the interface system runs layouts every frame";
  ExpectRect(kids[0]->canvasRect(), {0, 300, 100, 100}, "first cell at the top-left");
  ExpectRect(kids[2]->canvasRect(), {200, 100, 100, 100}, "third cell");
  // The inactive child keeps the size it was created with.
  EXPECT_EQ(kids[3]->sizeDelta, (Vector2{10, 10}));
}

TEST_F(Layout, AFittedListGrowsWithChildrenAddedDuringTheFrame) {
  auto& column = Group<VerticalLayoutGroup>({300, 10});
  column.spacing = 10;
  column.padding = {0, 0, 5, 5};
  RectTransform& rt = *column.rectTransform();
  // The pivot at the top left keeps the top edge at y 1000, so the list grows downwards as the
  // fitter raises its height.
  rt.pivot = {0, 1};
  rt.anchoredPosition = {0, 1000};
  rt.gameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;

  // A component that adds a row in its Update, as a storage list does when it refreshes.
  struct Adder : Behaviour<Adder> {
    Ref<GameObject> list;
    int toAdd = 0;
    void Update() override {
      // Adds one row a frame until three have been added; later frames add nothing.
      if (toAdd-- > 0) WidgetFactory::CreateRect(*list, "row").sizeDelta = {100, 40};
    }
  };
  auto& adder = engine.CreateGameObject("adder").AddComponent<Adder>();
  adder.list = Ref<GameObject>(&rt.gameObject());
  adder.toAdd = 3;
  backend.RunFrames(engine, 1);
  // Laid out again before drawing: the row added this frame already has its place.
  EXPECT_NEAR(rt.size().y, 5 + 40 + 5, 1e-3f);
  backend.RunFrames(engine, 2);
  // Three rows of 40, two gaps of 10 and the padding make 150, so the last row's lower edge is at
  // 1000 - 150 + 5 = 855.
  EXPECT_NEAR(rt.size().y, 5 + 3 * 40 + 2 * 10 + 5, 1e-3f);
  const auto& rows = rt.gameObject().transform().children();
  Rect last = rows.back()->GetComponent<RectTransform>()->canvasRect();
  EXPECT_NEAR(last.y, 1000 - rt.size().y + 5, 1e-3f) << "the last row sits on the bottom padding";
}
