// Whether an object is active in the hierarchy follows every change that decides it: its own
// active flag, any parent's, and which parent it has, including in copies; and a ticking
// component stops and starts with it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessBackend.h"

using namespace engine;

namespace {

// Builds a small tree for each case, lets the case change an active flag or a parent, and compares
// activeInHierarchy of the object it returns with the expected value. If that object is the tree's
// own grandchild, its Ticker must also go on counting frames when the flag is true and stand still
// when it is false. Cases that return a copy or a newly made object check the flag alone, because
// the watched ticker sits on the original grandchild.
class Ticker : public Behaviour<Ticker> {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};

// root > child > grandchild, and a second root beside them, all active; the grandchild ticks.
struct Tree {
  // Members are initialised in the order they are declared, so the engine must stand above the
  // references made through it, and each parent above its child.
  Engine engine;
  HeadlessBackend backend;
  GameObject& root = engine.CreateGameObject("root");
  GameObject& child = engine.CreateGameObject("child", &root);
  GameObject& grandchild = engine.CreateGameObject("grandchild", &child);
  GameObject& other = engine.CreateGameObject("other");
  Ticker& ticker = grandchild.AddComponent<Ticker>();
};

struct Case {
  std::string name;
  std::function<GameObject&(Tree&)> change;  // returns the object whose flag is checked
  bool active;
};

class ActiveInHierarchyTest : public ::testing::TestWithParam<Case> {};

TEST_P(ActiveInHierarchyTest, FollowsTheChange) {
  Tree t;
  t.backend.RunFrames(t.engine, 1);  // the flags have been read before the change
  ASSERT_TRUE(t.grandchild.activeInHierarchy());
  GameObject& checked = GetParam().change(t);
  EXPECT_EQ(checked.activeInHierarchy(), GetParam().active);
  if (&checked == &t.grandchild) {
    // Counted from after the change, so the frame run before it does not hide a ticker that has
    // stopped.
    int before = t.ticker.ticks;
    t.backend.RunFrames(t.engine, 2);
    EXPECT_EQ(t.ticker.ticks > before, GetParam().active) << "the ticks follow the flag";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Engine, ActiveInHierarchyTest,
    ::testing::Values(
        Case{"ARootDeactivated", [](Tree& t) -> GameObject& { t.root.SetActive(false); return t.grandchild; }, false},
        Case{"ARootDeactivatedAndActivatedAgain",
             [](Tree& t) -> GameObject& {
               t.root.SetActive(false);
               t.root.SetActive(true);
               return t.grandchild;
             },
             true},
        Case{"ItsOwnFlagSetUnderAnInactiveParent",
             [](Tree& t) -> GameObject& {
               // With its parent off, switching the grandchild off and on again changes its own
               // flag only; the parent still decides the result.
               t.child.SetActive(false);
               t.grandchild.SetActive(false);
               t.grandchild.SetActive(true);
               return t.grandchild;
             },
             false},
        Case{"AParentActivatedWhileItsChildStaysOff",
             [](Tree& t) -> GameObject& {
               // The grandchild's own flag is off, and the root coming back must not turn it on.
               t.grandchild.SetActive(false);
               t.root.SetActive(false);
               t.root.SetActive(true);
               return t.grandchild;
             },
             false},
        Case{"MovedUnderAnInactiveObject",
             [](Tree& t) -> GameObject& {
               t.other.SetActive(false);
               // Only the child is moved, but the grandchild goes with it and now has an inactive
               // object two levels up.
               t.child.transform().SetParent(&t.other);
               return t.grandchild;
             },
             false},
        Case{"MovedOutFromUnderAnInactiveObject",
             [](Tree& t) -> GameObject& {
               t.root.SetActive(false);
               // The old root stays inactive; it no longer counts, because the new parent is
               // active.
               t.child.transform().SetParent(&t.other);
               return t.grandchild;
             },
             true},
        Case{"MadeUnderAnInactiveObject",
             [](Tree& t) -> GameObject& {
               // The new object hangs below the grandchild, so the inactive object is two levels
               // above it.
               t.child.SetActive(false);
               return t.engine.CreateGameObject("late", &t.grandchild);
             },
             false},
        Case{"ACopyOfAnInactiveChild",
             [](Tree& t) -> GameObject& {
               t.grandchild.SetActive(false);
               // The path leads from the copied root through the copied child to the copied
               // grandchild, which must have taken over the flag that was off.
               return *t.engine.Instantiate(t.root, {}).transform().children().front()->transform().children().front();
             },
             false},
        Case{"ACopyOfAnInactiveChildActivated",
             [](Tree& t) -> GameObject& {
               t.grandchild.SetActive(false);
               GameObject& copy = *t.engine.Instantiate(t.root, {}).transform().children().front();
               GameObject& copied = *copy.transform().children().front();
               // The copied parents are active, so its own flag is all that kept the copy
               // inactive; the original stays off.
               copied.SetActive(true);
               return copied;
             },
             true},
        Case{"ACopyMadeUnderAnInactiveObject",
             [](Tree& t) -> GameObject& {
               t.other.SetActive(false);
               // The empty function adds nothing: the parent alone decides the result.
               GameObject& copy = t.engine.Instantiate([](GameObject&) {}, {}, &t.other);
               return copy;
             },
             false}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
