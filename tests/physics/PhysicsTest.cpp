// 2D physics: point and ray queries with layer masks, which collider wins where several
// overlap, trigger contacts reported after the step to both objects, destroyed objects,
// bounding boxes, and pointer presses on colliders.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetFactory.h"

using namespace engine;

namespace {

// Plain layer indexes, not masks: they go as they are into GameObject::layer and
// IgnoreLayerCollision, while a query needs them turned into a bit by LayerMask::MaskOf.
constexpr int kCats = 8;
constexpr int kBackground = 9;
constexpr int kDragging = 6;

// Googletest builds a new fixture for each test, so no collider or contact carries over from one
// test to the next. Tests that loop over cases with contacts make their own engine inside the loop
// for the same reason.
struct Physics : ::testing::Test {
  Engine engine;
  HeadlessBackend backend;

  // The size is in the object's own units, so a scale on the object or a parent multiplies it. It
  // is set after the collider is added, so the world has to take in later changes to the shape.
  GameObject& Box(const std::string& name, Vector3 pos, Vector2 size, int layer = 0) {
    GameObject& go = engine.CreateGameObject(name);
    go.transform().localPosition = pos;
    go.layer = layer;
    go.AddComponent<BoxCollider2D>().size = size;
    return go;
  }
  GameObject& Circle(const std::string& name, Vector3 pos, float radius, int layer = 0) {
    GameObject& go = engine.CreateGameObject(name);
    go.transform().localPosition = pos;
    go.layer = layer;
    go.AddComponent<CircleCollider2D>().radius = radius;
    return go;
  }
  // A miss becomes the text "none", so hits and misses go through the same string comparison and
  // nothing is read through a null object. No test object may be called "none".
  static std::string NameOf(const RaycastHit2D& hit) { return hit ? hit.gameObject()->name : "none"; }
  static std::string NameOf(const Collider2D* c) { return c ? c->gameObject().name : "none"; }
};

// Records trigger calls as "enter:<other>" / "exit:<other>", and whether a collider created
// from inside the call is at once visible to queries (it would not be inside the step).
class TriggerLog : public Behaviour<TriggerLog> {
 public:
  std::vector<std::string> calls;
  // Off unless a test asks for it, so that the other tests get no extra collider in their world.
  bool spawnProbeOnEnter = false;
  bool probeFound = false;
  // The name is copied into the log during the call, so the entry stays readable after the other
  // object is gone. The probe goes to (50, 50), far from the tests' other colliders: the point
  // query there can find only the probe, and the probe starts no contact of its own.
  void OnTriggerEnter2D(Collider2D& other) override {
    calls.push_back("enter:" + other.gameObject().name);
    if (spawnProbeOnEnter) {
      GameObject& probe = gameObject().engine().CreateGameObject("probe");
      probe.transform().localPosition = {50, 50, 0};
      probe.AddComponent<BoxCollider2D>();
      probeFound = Physics2D::OverlapPoint({50, 50}, Physics2D::AllLayers) != nullptr;
    }
  }
  void OnTriggerExit2D(Collider2D& other) override { calls.push_back("exit:" + other.gameObject().name); }
};

// Counts presses instead of setting a flag, so a press delivered twice shows up as a wrong number.
class PressLog : public Behaviour<PressLog> {
 public:
  int presses = 0;
  void OnMouseDown() override { ++presses; }
};

}  // namespace

// Runs point and ray queries against one fixed scene without running a frame, so the colliders
// must be found as soon as they are added.
TEST_F(Physics, QueriesHitOnlyTheMaskedLayersAndTheNearestCollider) {
  Box("cat", {0, 0, 0}, {1, 1}, kCats);
  Box("background", {0, 0, 5}, {20, 20}, kBackground);
  Circle("ball", {6, 0, 0}, 0.5f, kCats);
  GameObject& big = engine.CreateGameObject("scaled parent");
  big.transform().localScale = {4, 4, 1};
  big.transform().localPosition = {0, -6, 0};
  GameObject& child = Box("scaled cat", {0, 0, 0}, {1, 1}, kCats);
  // With false the child keeps its local position and takes on the parent's place and scale: a 1x1
  // box at local (0, 0) becomes a 4x4 box around (0, -6), covering x -2 to 2 and y -8 to -4. The
  // point (1.9, -7.9) is inside only because of that.
  child.transform().SetParent(&big, false);

  const int cats = LayerMask::MaskOf(kCats), bg = LayerMask::MaskOf(kBackground);
  // A direction of (0, 0) asks about the point itself, whatever the distance. Otherwise
  // expectedDistance runs from the origin to the surface first met: from x = -5 to the cat's left
  // side at -0.5 is 4.5, and from x = 3 to the ball's edge at 5.5 is 2.5. A ray that starts inside
  // a collider hits it at 0.
  struct Case {
    Vector2 origin, direction;
    float distance;
    int mask;
    std::string expected;
    float expectedDistance;
  };
  const Case cases[] = {
      {{0, 0}, {0, 0}, 0, cats, "cat", 0},
      {{0, 0}, {0, 0}, 10, bg, "background", 0},
      {{0, 0}, {0, 0}, 0, cats | bg, "cat", 0},  // the cat is nearer the camera (smaller z)
      {{0, 0}, {0, 0}, 0, LayerMask::MaskOf(3), "none", 0},
      {{5, 5}, {0, 0}, 0, cats, "none", 0},
      {{5, 5}, {0, 0}, 0, Physics2D::AllLayers, "background", 0},
      {{0.49f, -0.49f}, {0, 0}, 0, cats, "cat", 0},   // just inside the corner
      {{0.51f, 0}, {0, 0}, 0, cats, "none", 0},       // just outside
      {{6.3f, 0.3f}, {0, 0}, 0, cats, "ball", 0},     // inside the circle
      {{6.4f, 0.4f}, {0, 0}, 0, cats, "none", 0},     // inside its box, outside the circle
      {{1.9f, -7.9f}, {0, 0}, 0, cats, "scaled cat", 0},  // the parent's scale grows the box to 4x4
      {{-5, 0}, {1, 0}, 10, cats, "cat", 4.5f},
      {{-5, 0}, {1, 0}, 3, cats, "none", 0},
      {{3, 0}, {1, 0}, 100, cats, "ball", 2.5f},
      {{3, 0}, {-1, 0}, 100, cats, "cat", 2.5f},
      {{-5, 0}, {1, 0}, 10, bg, "background", 0},     // starts inside the background
  };
  for (const Case& c : cases) {
    // Several cases expect the same name, so the origin is added to tell them apart in a failure.
    SCOPED_TRACE(c.expected + " from (" + std::to_string(c.origin.x) + ", " + std::to_string(c.origin.y) + ")");
    RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
    EXPECT_EQ(NameOf(hit), c.expected);
    // A miss has no distance to compare; the name check above has already dealt with it.
    if (hit) {
      EXPECT_NEAR(hit.distance, c.expectedDistance, 0.02f);
    }
  }
}

// The boxes cover x -1 to 1 and -0.5 to 1.5, so x = 0.2 lies in both and the answer depends on the
// ordering rule alone: smaller z first, then the later registration.
TEST_F(Physics, TheTopmostColliderWinsAmongOverlappingOnes) {
  GameObject& first = Box("first", {0, 0, 0}, {2, 2});
  GameObject& second = Box("second", {0.5f, 0, 0}, {2, 2});
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0.2f, 0})), "second") << "equal z: the one registered last";

  // Turning the collider off and on moves it to the end of the registration order at once, with no
  // frame in between.
  first.GetComponent<BoxCollider2D>()->SetEnabled(false);
  first.GetComponent<BoxCollider2D>()->SetEnabled(true);
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0.2f, 0})), "first") << "re-enabled, so now registered last";

  // By now "first" is the one registered last, so "second" can win here only through its z.
  second.transform().localPosition.z = -1;  // in front of the camera's view
  EXPECT_EQ(NameOf(Physics2D::Raycast({0.2f, 0}, {0, 0}, 10)), "second") << "smaller z wins over order";
  // The full list follows the same order as the single query, topmost collider first.
  std::vector<Collider2D*> all = Physics2D::OverlapPointAll({0.2f, 0});
  // An assertion that stops the test, because the next lines index the list and would read past
  // its end if it were shorter.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(NameOf(all[0]), "second");
  EXPECT_EQ(NameOf(all[1]), "first");
}

// No frame runs in this test, so each query has to pick up the changed position, size or active
// state by itself.
TEST_F(Physics, CollidersFollowTheirObjectAndShapeWithoutAPhysicsTick) {
  GameObject& box = Box("box", {0, 0, 0}, {1, 1});
  box.transform().localPosition = {10, 0, 0};
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({10, 0})), "box");
  // The old place is asked about too: a world that added the new position but kept the old one
  // would pass the check before this.
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, 0})), "none");
  // A width of 6 around x = 10 covers 7 to 13, so 12.5 is now inside; the 1-wide box ended at
  // 10.5.
  box.GetComponent<BoxCollider2D>()->size = {6, 1};
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({12.5f, 0})), "box");
  box.SetActive(false);
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({10, 0})), "none") << "an inactive object has no collider";
}

TEST_F(Physics, BoundsAreTheWorldBoxOfTheShape) {
  // The scale applies to the offset as well as to the size. In the second case the centre is 1 +
  // 0.5 * 2 = 2 and the half width 2 * 2 / 2 = 2, giving x 0 to 4. A circle stays round and takes
  // the larger scale: radius 0.5 * 3 = 1.5 around y = -1 + 1 * 2 = 1 gives y -0.5 to 2.5. A
  // negative scale counts by its size, so min stays below max.
  struct Case {
    bool circle;
    Vector3 position, scale;
    Vector2 offset, size;  // size: the box's, or (radius, 0)
    Vector3 expectedMin, expectedMax;
  };
  const Case cases[] = {
      {false, {1, 2, 0}, {1, 1, 1}, {0, 0}, {2, 1}, {0, 1.5f, 0}, {2, 2.5f, 0}},
      {false, {1, 2, 0}, {2, 1, 1}, {0.5f, 0}, {2, 1}, {0, 1.5f, 0}, {4, 2.5f, 0}},
      {false, {0, 0, 0}, {-2, 1, 1}, {0, 0}, {1, 1}, {-1, -0.5f, 0}, {1, 0.5f, 0}},  // mirrored
      {true, {0, 0, 0}, {1, 1, 1}, {0, 0}, {0.5f, 0}, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
      {true, {3, -1, 0}, {3, 2, 1}, {0, 1}, {0.5f, 0}, {1.5f, -0.5f, 0}, {4.5f, 2.5f, 0}},  // larger scale
  };
  for (const Case& c : cases) {
    GameObject& go = engine.CreateGameObject("shape");
    go.transform().localPosition = c.position;
    go.transform().localScale = c.scale;
    // Held as the base type, so the offset and the bounds are handled once for both shapes.
    Collider2D* col;
    if (c.circle) {
      auto& circle = go.AddComponent<CircleCollider2D>();
      circle.radius = c.size.x;
      col = &circle;
    } else {
      auto& box = go.AddComponent<BoxCollider2D>();
      box.size = c.size;
      col = &box;
    }
    col->offset = c.offset;
    Bounds b = col->bounds();
    EXPECT_NEAR(b.min().x, c.expectedMin.x, 1e-5f);
    EXPECT_NEAR(b.min().y, c.expectedMin.y, 1e-5f);
    EXPECT_NEAR(b.max().x, c.expectedMax.x, 1e-5f);
    EXPECT_NEAR(b.max().y, c.expectedMax.y, 1e-5f);
  }
  // The box is moved after its collider was added, so bounds worked out once at creation would
  // still be centred on 0.
  GameObject& moved = Box("moved", {0, 0, 0}, {1, 1});
  moved.transform().localPosition = {7, 7, 0};
  EXPECT_NEAR(moved.GetComponent<BoxCollider2D>()->bounds().center.x, 7, 1e-6f) << "no physics tick needed";
}

// A contact needs two things at once: at least one of the colliders is a trigger, and at least one
// side has a body that is not static. The last three cases each leave one of them out.
TEST_F(Physics, TriggerContactsNeedATriggerAndAMovingBody) {
  struct Case {
    const char* name;
    // When false no body is added, and itemBody has no effect.
    bool itemHasBody;
    RigidbodyType2D itemBody;
    bool itemTrigger, targetTrigger;
    bool expectContact;
  };
  const Case cases[] = {
      {"kinematic trigger item, solid target", true, RigidbodyType2D::Kinematic, true, false, true},
      {"dynamic solid item, trigger target", true, RigidbodyType2D::Dynamic, false, true, true},
      {"static body item", true, RigidbodyType2D::Static, true, false, false},
      {"no body on either side", false, RigidbodyType2D::Kinematic, true, true, false},
      {"two solid colliders", true, RigidbodyType2D::Kinematic, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case keeps the objects and contacts of the case before out of this
    // one. The fixture's own engine is not used here.
    Engine e;
    HeadlessBackend b;
    GameObject& target = e.CreateGameObject("target");
    target.AddComponent<BoxCollider2D>().isTrigger = c.targetTrigger;
    auto& targetLog = target.AddComponent<TriggerLog>();
    GameObject& item = e.CreateGameObject("item");
    item.transform().localPosition = {-5, 0, 0};
    item.AddComponent<BoxCollider2D>().isTrigger = c.itemTrigger;
    if (c.itemHasBody) item.AddComponent<Rigidbody2D>().bodyType = c.itemBody;
    auto& itemLog = item.AddComponent<TriggerLog>();
    // The objects are apart for the first frames, so the entry recorded later comes from the move
    // and not from how the scene was set up.
    b.RunFrames(e, 3);
    item.transform().localPosition = {0.3f, 0, 0};
    b.RunFrames(e, 3);
    // Left empty, the lists say that neither side may be called, which is what the cases without a
    // contact expect.
    std::vector<std::string> expectItem, expectTarget;
    if (c.expectContact) {
      expectItem = {"enter:target"};
      expectTarget = {"enter:item"};
    }
    EXPECT_EQ(itemLog.calls, expectItem);
    EXPECT_EQ(targetLog.calls, expectTarget);
  }
}

TEST_F(Physics, TriggerEnterAndExitReachBothObjectsOnceAfterTheStep) {
  GameObject& target = Box("target", {0, 0, 0}, {1, 1});
  auto& targetLog = target.AddComponent<TriggerLog>();
  // Only the target makes a probe; if both did, two of them would overlap at (50, 50).
  targetLog.spawnProbeOnEnter = true;
  GameObject& item = Circle("item", {-5, 0, 0}, 0.4f);
  item.GetComponent<CircleCollider2D>()->isTrigger = true;
  item.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
  auto& itemLog = item.AddComponent<TriggerLog>();
  backend.RunFrames(engine, 3);
  ASSERT_TRUE(itemLog.calls.empty());

  // The circle now reaches from x = 0.1 to 0.9 and the box ends at 0.5, so they overlap. At x = 5
  // further down, the circle starts at 4.6 and they are well apart.
  item.transform().localPosition = {0.5f, 0, 0};
  backend.RunFrames(engine, 5);  // several physics ticks while overlapping: one enter
  EXPECT_EQ(itemLog.calls, (std::vector<std::string>{"enter:target"}));
  EXPECT_EQ(targetLog.calls, (std::vector<std::string>{"enter:item"}));
  EXPECT_TRUE(targetLog.probeFound) << "a collider made during the call is live at once: the step is over";

  item.transform().localPosition = {5, 0, 0};
  backend.RunFrames(engine, 3);
  // The logs are never cleared, so comparing the whole list also shows that no second entry came
  // before the exit.
  EXPECT_EQ(itemLog.calls, (std::vector<std::string>{"enter:target", "exit:target"}));
  EXPECT_EQ(targetLog.calls, (std::vector<std::string>{"enter:item", "exit:item"}));
}

// A contact needs a moving body: once the only one stops being one, the contact ends with
// one exit on each side, and the world, static now, makes no new one.
TEST_F(Physics, ATriggerContactEndsWhenItsMovingBodyStopsMoving) {
  struct Case {
    const char* name;
    // Gets the engine as well as the body because destroying goes through the engine.
    std::function<void(Engine&, Rigidbody2D&)> stop;
  };
  const Case cases[] = {
      {"made static", [](Engine&, Rigidbody2D& body) { body.bodyType = RigidbodyType2D::Static; }},
      {"disabled", [](Engine&, Rigidbody2D& body) { body.SetEnabled(false); }},
      {"destroyed", [](Engine& e, Rigidbody2D& body) { e.Destroy(body); }},
      // A query brings the world up to date at once, so it is all static before the step.
      {"made static, then a query before the step",
       [](Engine&, Rigidbody2D& body) {
         body.bodyType = RigidbodyType2D::Static;
         Physics2D::OverlapPoint({0, 0}, Physics2D::AllLayers);
       }},
      {"made static, a query, then its collider disabled before the step",
       [](Engine&, Rigidbody2D& body) {
         body.bodyType = RigidbodyType2D::Static;
         Physics2D::OverlapPoint({0, 0}, Physics2D::AllLayers);
         // The exit is still owed to both sides, although the item's collider is already off when
         // the step comes.
         body.gameObject().GetComponent<BoxCollider2D>()->SetEnabled(false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    HeadlessBackend b;
    GameObject& target = e.CreateGameObject("target");
    target.AddComponent<BoxCollider2D>();
    auto& targetLog = target.AddComponent<TriggerLog>();
    GameObject& item = e.CreateGameObject("item");
    // The two overlap from the start, so the contact is made in the first frames, while the body
    // still counts as moving.
    item.transform().localPosition = {0.3f, 0, 0};
    item.AddComponent<BoxCollider2D>().isTrigger = true;
    auto& body = item.AddComponent<Rigidbody2D>();
    body.bodyType = RigidbodyType2D::Kinematic;
    auto& itemLog = item.AddComponent<TriggerLog>();
    b.RunFrames(e, 3);
    ASSERT_EQ(itemLog.calls, (std::vector<std::string>{"enter:target"}));
    // The last use of body: in the "destroyed" case the reference is no longer valid once the
    // frames below have run.
    c.stop(e, body);
    b.RunFrames(e, 3);
    // Moving the item away and back would give another exit and entry if its collider still
    // counted as moving. The unchanged lists at the end show that it does not.
    item.transform().localPosition = {5, 0, 0};
    b.RunFrames(e, 3);
    item.transform().localPosition = {0.3f, 0, 0};
    b.RunFrames(e, 3);
    EXPECT_EQ(itemLog.calls, (std::vector<std::string>{"enter:target", "exit:target"}));
    EXPECT_EQ(targetLog.calls, (std::vector<std::string>{"enter:item", "exit:item"}));
  }
}

TEST_F(Physics, IgnoredLayerPairsMakeNoContactUntilTheLayerChanges) {
  // Set as (0, dragging) and read back the other way round on the next line. It comes before any
  // frame, so the overlapping pair below never gets a step in which it could touch.
  Physics2D::IgnoreLayerCollision(0, kDragging, true);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kDragging, 0)) << "the matrix is symmetric";
  GameObject& target = Box("target", {0, 0, 0}, {2, 2});
  auto& targetLog = target.AddComponent<TriggerLog>();
  GameObject& item = Box("item", {0, 0, 0}, {1, 1}, kDragging);
  item.GetComponent<BoxCollider2D>()->isTrigger = true;
  item.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
  backend.RunFrames(engine, 4);
  EXPECT_TRUE(targetLog.calls.empty()) << "carried on the dragging layer";

  // Neither object moves here, so the change of layer alone has to make the world look at this
  // pair again.
  item.layer = 0;  // dropped onto the target
  backend.RunFrames(engine, 3);
  EXPECT_EQ(targetLog.calls, (std::vector<std::string>{"enter:item"}));
}

TEST_F(Physics, ADestroyedObjectLeavesTheWorldWithoutFurtherContacts) {
  GameObject& item = Box("item", {0, 0, 0}, {1, 1});
  item.GetComponent<BoxCollider2D>()->isTrigger = true;
  item.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
  auto& itemLog = item.AddComponent<TriggerLog>();
  GameObject& target = Box("target", {0, 0, 0}, {2, 2});
  backend.RunFrames(engine, 3);
  ASSERT_EQ(itemLog.calls, (std::vector<std::string>{"enter:target"}));
  PhysicsWorld& world = Physics2D::World(engine);
  // Counted after some frames, when both objects are in the world, so that the later check can ask
  // for exactly one fewer.
  std::size_t bodies = world.BodyCount();

  engine.Destroy(target);
  backend.RunFrames(engine, 4);
  EXPECT_EQ(world.BodyCount(), bodies - 1);
  EXPECT_EQ(itemLog.calls, (std::vector<std::string>{"enter:target"})) << "no call naming a dead collider";
  // The point (0.9, 0.9) is inside the 2x2 target but outside the 1x1 item, so only the destroyed
  // target could still answer.
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0.9f, 0.9f})), "none");

  // A new target in the same place is a new contact.
  Box("new target", {0, 0, 0}, {2, 2});
  backend.RunFrames(engine, 3);
  EXPECT_EQ(itemLog.calls, (std::vector<std::string>{"enter:target", "enter:new target"}));
}

// Disabling differs from destroying: the collider still exists and can be named, so the other side
// does get its exit. Enabling it again is a new contact, though nothing has moved.
TEST_F(Physics, DisablingAColliderEndsItsContactsForTheOtherSide) {
  GameObject& item = Box("item", {0, 0, 0}, {1, 1});
  item.GetComponent<BoxCollider2D>()->isTrigger = true;
  item.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
  auto& itemLog = item.AddComponent<TriggerLog>();
  GameObject& target = Box("target", {0, 0, 0}, {2, 2});
  backend.RunFrames(engine, 3);
  target.GetComponent<BoxCollider2D>()->SetEnabled(false);
  backend.RunFrames(engine, 3);
  EXPECT_EQ(itemLog.calls, (std::vector<std::string>{"enter:target", "exit:target"}));
  target.GetComponent<BoxCollider2D>()->SetEnabled(true);
  backend.RunFrames(engine, 3);
  EXPECT_EQ(itemLog.calls, (std::vector<std::string>{"enter:target", "exit:target", "enter:target"}));
}

TEST_F(Physics, DynamicBodiesMoveTheirObjects) {
  // A depth other than 0 shows whether the physics, which works in x and y, writes z back
  // unchanged.
  GameObject& ball = Circle("ball", {0, 0, 2}, 0.5f);
  auto& body = ball.AddComponent<Rigidbody2D>();
  // 2 units a second for one second gives x = 2; the tolerance leaves room for a little more or
  // less stepped time.
  body.velocity = {2, 0};
  backend.RunSeconds(engine, 1.0);
  Vector3 p = ball.transform().position();
  EXPECT_NEAR(p.x, 2.0f, 0.15f);
  EXPECT_NEAR(p.y, 0.0f, 1e-4f) << "no gravity by default";
  EXPECT_EQ(p.z, 2.0f) << "depth is kept";

  body.gravityScale = 1;
  // The sideways speed is cleared so that gravity alone acts. The check is one-sided: it asks for
  // a clear fall, not for an exact depth.
  body.velocity = {0, 0};
  backend.RunSeconds(engine, 0.5);
  EXPECT_LT(ball.transform().position().y, -0.5f);
}

// A world of static bodies left alone skips its steps; whatever starts to move in it later
// moves as in a world that had stepped all along. The world: a floor first at y = 0, moved up
// to y = 3.5 (its top at 4) while only static bodies exist, and a crate above it at (5, 5).
struct StartMoving {
  // Becomes the end of the test's name, so it may hold only letters and digits.
  std::string name;
  std::function<GameObject&(Physics&)> start;  // after the still second; returns what moves
  Vector2 expected;                            // its position a second later
  float tolerance;
};

// The start functions are lambdas outside the class, so they reach the engine, the backend and the
// shape helpers through the public members of Physics.
class StillWorld : public Physics, public ::testing::WithParamInterface<StartMoving> {};

TEST_P(StillWorld, WhatStartsToMoveMoves) {
  GameObject& floor = Box("floor", {0, 0, 0}, {40, 1});
  Box("crate", {5, 5, 0}, {1, 1});
  backend.RunSeconds(engine, 0.5);
  // Moved while nothing in the world can move. If the skipped steps lost this change, the floor's
  // top would stay at 0.5 and falling things would come to rest far below the expected height.
  floor.transform().localPosition = {0, 3.5f, 0};
  backend.RunSeconds(engine, 0.5);
  // Some start functions run frames of their own, so the measured second begins only when they
  // return.
  GameObject& moving = GetParam().start(*this);
  backend.RunSeconds(engine, 1.0);
  Vector3 at = moving.transform().position();
  EXPECT_NEAR(at.x, GetParam().expected.x, GetParam().tolerance);
  EXPECT_NEAR(at.y, GetParam().expected.y, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, StillWorld,
    ::testing::Values(
        StartMoving{"AKinematicBodyGivenAVelocity",
                    [](Physics& p) -> GameObject& {
                      // The crate has had only a collider until now. With a speed of 2 for one
                      // second it goes from x = 5 to 7, and being kinematic it stays at y = 5.
                      GameObject& go = *p.engine.Find("crate");
                      auto& body = go.AddComponent<Rigidbody2D>();
                      body.bodyType = RigidbodyType2D::Kinematic;
                      body.velocity = {2, 0};
                      return go;
                    },
                    {7, 5}, 0.15f},
        StartMoving{"AStaticBodyMadeDynamicFallsOntoTheFloor",
                    [](Physics& p) -> GameObject& {
                      GameObject& go = *p.engine.Find("crate");
                      auto& body = go.AddComponent<Rigidbody2D>();
                      // The body lives through a few frames as static first, so what is tested is
                      // the change of type on a body the world already knows. The crate then falls
                      // from 5 to 4.5, half its height above the floor's top at 4.
                      body.bodyType = RigidbodyType2D::Static;
                      body.gravityScale = 1;
                      p.backend.RunFrames(p.engine, 3);
                      body.bodyType = RigidbodyType2D::Dynamic;
                      return go;
                    },
                    {5, 4.5f}, 0.05f},
        StartMoving{"ABallLandsOnTheFloorWhereItWasMovedWhileStill",
                    [](Physics& p) -> GameObject& {
                      // Added to a world that has been still for a while. It comes to rest its
                      // radius above the floor: 4 + 0.5 = 4.5.
                      GameObject& ball = p.Circle("ball", {-5, 6, 0}, 0.5f);
                      ball.AddComponent<Rigidbody2D>().gravityScale = 1;
                      return ball;
                    },
                    {-5, 4.5f}, 0.05f},
        // As a static cat walks the room: moved a little on every frame of a still world.
        StartMoving{"ABallLandsOnAFloorThatKeptMovingWhileStill",
                    [](Physics& p) -> GameObject& {
                      GameObject& floor = *p.engine.Find("floor");
                      // After 30 frames the floor is at (3, 2). It covers x -17 to 23, so it is
                      // still under the ball at x = -5, which rests at 2.5 + 0.5 = 3. Running one
                      // frame per move makes each of them a separate change to a still world.
                      for (int i = 1; i <= 30; ++i) {
                        floor.transform().localPosition = {0.1f * i, 3.5f - 0.05f * i, 0};
                        p.backend.RunFrames(p.engine, 1);
                      }
                      GameObject& ball = p.Circle("ball", {-5, 6, 0}, 0.5f);  // the floor's top: 2.5
                      ball.AddComponent<Rigidbody2D>().gravityScale = 1;
                      return ball;
                    },
                    {-5, 3.0f}, 0.05f}),
    [](const ::testing::TestParamInfo<StartMoving>& info) { return info.param.name; });

TEST_F(Physics, APressCallsOnMouseDownOnTheColliderUnderThePointerUnlessOverTheInterface) {
  // Taps given in world positions and the screen point worked out below both depend on a camera.
  engine.CreateGameObject("camera").AddComponent<Camera>();
  ui::WidgetFactory::CreateEventSystem(engine);
  ui::Canvas& canvas = ui::WidgetFactory::CreateCanvas(engine);
  ui::Button& button = ui::WidgetFactory::CreateButton(canvas.gameObject(), "button", "OK");
  button.gameObject().GetComponent<ui::RectTransform>()->PlaceAt({0, 0}, {0, 0}, {400, 400}, {0, 0});
  GameObject& cat = Box("cat", {3, 0, 0}, {1, 1});
  auto& catLog = cat.AddComponent<PressLog>();
  // Has the same collider and log as the cat, so the button over it is the only reason for it to
  // hear nothing.
  GameObject& behindButton = Box("behind button", {-7, -4, 0}, {1, 1});
  auto& hiddenLog = behindButton.AddComponent<PressLog>();
  backend.RunFrames(engine, 1);

  // Inside the cat's box, which covers x 2.5 to 3.5 and y -0.5 to 0.5. Two frames follow, and the
  // count of exactly 1 shows that the press is not repeated in the second.
  backend.TapWorld({3.2f, 0.1f, 0});
  backend.RunFrames(engine, 2);
  EXPECT_EQ(catLog.presses, 1);

  backend.TapWorld({0, 3, 0});  // empty space
  backend.RunFrames(engine, 2);
  EXPECT_EQ(catLog.presses, 1);

  backend.TapWorld({-7, -4, 0});  // the button covers this corner of the picture
  backend.RunFrames(engine, 2);
  EXPECT_EQ(hiddenLog.presses, 0);

  // A touch is given in screen coordinates, so the cat's position goes through the camera first,
  // and xy() drops the depth.
  Vector2 catOnScreen = Camera::main()->WorldToScreenPoint({3, 0, 0}).xy();
  backend.TapTouch(catOnScreen, 4);
  backend.RunFrames(engine, 2);
  EXPECT_EQ(catLog.presses, 2) << "a touch that begins presses too";
}

// A trigger callback, or a physics tick earlier in the same frame, that destroys one side of a
// contact: no call names a destroyed collider or reaches a destroyed object from then on,
// though both stay in memory until the frame ends.
namespace {

// The first three are carried out by DestroyOnEnter inside the callback, the last by
// DestroyInPhysicsTick before the step finds the contact.
enum class Destroys { OtherObject, OtherCollider, OwnObject, OtherObjectInAnEarlierTick };

struct DestroyCase {
  const char* name;
  Destroys what;
};

// On a trigger entry, destroys what the case says.
class DestroyOnEnter : public Behaviour<DestroyOnEnter> {
 public:
  Destroys what = Destroys::OtherObject;
  // Destroying the other collider leaves its object alive, while the other two choices take a
  // whole object. In the case of the earlier tick this component is not added at all.
  void OnTriggerEnter2D(Collider2D& other) override {
    Engine& e = gameObject().engine();
    if (what == Destroys::OtherObject) e.Destroy(other.gameObject());
    if (what == Destroys::OtherCollider) e.Destroy(other);
    if (what == Destroys::OwnObject) e.Destroy(gameObject());
  }
};

// Destroys its own object in the first physics tick after it is armed, before the step.
class DestroyInPhysicsTick : public Behaviour<DestroyInPhysicsTick> {
 public:
  // Starts off so that the target lives through the first frames and is in the world when its
  // bodies are counted.
  bool armed = false;
  void FixedUpdate() override {
    if (armed) gameObject().engine().Destroy(gameObject());
  }
};

// Records trigger calls into a list outside the object, which may be freed before the check.
class ContactSink : public Behaviour<ContactSink> {
 public:
  // The list is not owned and has to outlive every contact call that can still arrive.
  explicit ContactSink(std::vector<std::string>* calls) : calls_(calls) {}
  void OnTriggerEnter2D(Collider2D& other) override { calls_->push_back("enter:" + other.gameObject().name); }
  void OnTriggerExit2D(Collider2D& other) override { calls_->push_back("exit:" + other.gameObject().name); }

 private:
  std::vector<std::string>* calls_;
};

class DestroyedInsideThePhysicsPass : public ::testing::TestWithParam<DestroyCase> {
 protected:
  Engine engine;
  HeadlessBackend backend;
};

}  // namespace

TEST_P(DestroyedInsideThePhysicsPass, GetsNoFurtherContactCalls) {
  const DestroyCase& c = GetParam();
  GameObject& target = engine.CreateGameObject("target");
  target.AddComponent<BoxCollider2D>().size = {2, 2};
  // Kept in the test, not in the components, because either object may be gone when they are read.
  std::vector<std::string> targetCalls, itemCalls;
  target.AddComponent<ContactSink>(&targetCalls);
  // Added to the target in every case, but armed in only one, so the set-up of the target is the
  // same throughout.
  auto& doomed = target.AddComponent<DestroyInPhysicsTick>();
  GameObject& item = engine.CreateGameObject("item");
  item.transform().localPosition = {-5, 0, 0};
  item.AddComponent<BoxCollider2D>().isTrigger = true;
  item.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
  if (c.what != Destroys::OtherObjectInAnEarlierTick) item.AddComponent<DestroyOnEnter>().what = c.what;
  item.AddComponent<ContactSink>(&itemCalls);  // after the destroyer: hears the contact only if it lives
  backend.RunFrames(engine, 3);
  PhysicsWorld& world = Physics2D::World(engine);
  const std::size_t bodies = world.BodyCount();

  item.transform().localPosition = {0, 0, 0};
  // The last use of doomed: in the cases that destroy the target, the reference is no longer valid
  // after the next frame.
  doomed.armed = c.what == Destroys::OtherObjectInAnEarlierTick;
  backend.RunFrames(engine, 1);
  // Both lists stay empty whichever side was destroyed. If the item destroys the target, the
  // target may not be called; if the item destroys itself, the target may not hear "enter:item",
  // since that would name a destroyed collider.
  EXPECT_EQ(itemCalls, std::vector<std::string>{});
  EXPECT_EQ(targetCalls, std::vector<std::string>{});

  // More frames give a late exit the chance to turn up, since the entry had already been found
  // when the object was destroyed.
  backend.RunFrames(engine, 3);
  EXPECT_EQ(itemCalls, std::vector<std::string>{}) << "the contact ends without a call";
  EXPECT_EQ(targetCalls, std::vector<std::string>{});
  // This holds for the case that destroys only the collider too: the target has no Rigidbody2D, so
  // with its collider gone nothing keeps a body for it in the world, though the object lives on.
  EXPECT_EQ(world.BodyCount(), bodies - 1) << "the destroyed side's body left the world";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, DestroyedInsideThePhysicsPass,
    ::testing::Values(DestroyCase{"CallbackDestroysTheOtherObject", Destroys::OtherObject},
                      DestroyCase{"CallbackDestroysTheOtherCollider", Destroys::OtherCollider},
                      DestroyCase{"CallbackDestroysItsOwnObject", Destroys::OwnObject},
                      DestroyCase{"PhysicsTickDestroysTheOtherObjectBeforeTheStep",
                                  Destroys::OtherObjectInAnEarlierTick}),
    [](const ::testing::TestParamInfo<DestroyCase>& info) { return std::string(info.param.name); });
