// Camera::main answers the first live camera marked main after every change that decides it:
// a camera destroyed, disabled, hidden with its object, added, or its isMain flag flipped.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessBackend.h"

using namespace engine;

namespace {

// Two cameras, "first" made before "second"; Camera::main has been asked for already.
struct TwoCameras {
  Engine engine;
  HeadlessBackend backend;
  Camera& first = engine.CreateGameObject("first").AddComponent<Camera>();
  Camera& second = engine.CreateGameObject("second").AddComponent<Camera>();
};

// Turns a missing main camera into the text "none", so a case can expect that with the same string
// comparison.
std::string NameOfMain() {
  Camera* c = Camera::main();
  return c ? c->gameObject().name : "none";
}

struct Case {
  std::string name;
  std::function<void(TwoCameras&)> change;
  std::string main;
};

class CameraMainTest : public ::testing::TestWithParam<Case> {};

// The answer is checked twice: straight after the change, when a destroyed camera still exists,
// and again after a frame has removed it. Asking before the change makes sure that an answer
// remembered from then would show up as wrong.
TEST_P(CameraMainTest, FollowsTheChange) {
  TwoCameras s;
  s.backend.RunFrames(s.engine, 1);
  ASSERT_EQ(NameOfMain(), "first");
  GetParam().change(s);
  EXPECT_EQ(NameOfMain(), GetParam().main);
  s.backend.RunFrames(s.engine, 1);
  EXPECT_EQ(NameOfMain(), GetParam().main) << "after the frame's deferred work";
}

INSTANTIATE_TEST_SUITE_P(
    Engine, CameraMainTest,
    ::testing::Values(
        Case{"TheFirstDestroyed", [](TwoCameras& s) { s.engine.Destroy(s.first.gameObject()); }, "second"},
        Case{"TheFirstDisabled", [](TwoCameras& s) { s.first.SetEnabled(false); }, "second"},
        Case{"TheFirstsObjectHidden", [](TwoCameras& s) { s.first.gameObject().SetActive(false); }, "second"},
        Case{"TheFirstNoLongerMain", [](TwoCameras& s) { s.first.isMain = false; }, "second"},
        Case{"BothGone",
             [](TwoCameras& s) {
               // One camera goes by its own enabled flag and the other by its object's, so both
               // ways of leaving are covered together.
               s.first.SetEnabled(false);
               s.second.gameObject().SetActive(false);
             },
             "none"},
        Case{"OneAddedAfterBothWentAway",
             [](TwoCameras& s) {
               s.engine.Destroy(s.first.gameObject());
               s.second.isMain = false;
               // Asking here makes "none" the latest answer, which the new camera must then
               // replace. The destroyed first camera already no longer counts, though no frame has
               // run.
               ASSERT_EQ(NameOfMain(), "none");
               // A new camera counts as main without its flag being set.
               s.engine.CreateGameObject("third").AddComponent<Camera>();
             },
             "third"},
        Case{"TheFirstShownAgainBeforeTheSecond",
             [](TwoCameras& s) {
               s.first.gameObject().SetActive(false);
               ASSERT_EQ(NameOfMain(), "second");
               // Coming back later does not put the first camera behind the second: the order in
               // which they were made decides.
               s.first.gameObject().SetActive(true);
             },
             "first"}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
