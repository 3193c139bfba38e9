// Stacked windows: the topmost closes first, by its own close routine when it has one.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/PanelStack.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Runs a PanelStack in a headless engine with two windows that start hidden. SetUp loads a scene
// whose builder fills the three pointers, so a test body can use them at once. Each test opens
// windows on the stack, closes or hides them by key or by call, and then checks which is topmost
// and which are still active.
struct PanelStackTest : ::testing::Test {
  Engine engine;
  HeadlessBackend backend;
  PanelStack* stack = nullptr;
  GameObject* popUp = nullptr;
  GameObject* box = nullptr;

  void SetUp() override {
    engine.RegisterScene(0, "windows", [this](Engine& e) {
      stack = &e.CreateGameObject("Panels").AddComponent<PanelStack>();
      popUp = &e.CreateGameObject("PopUp");
      box = &e.CreateGameObject("Box");
      popUp->SetActive(false);
      box->SetActive(false);
    });
    engine.LoadSceneNow(0);
    backend.RunFrames(engine, 1);
  }
  // Closes through the stack's own handling of the key, not by a call. The frames have to run
  // before the state is read, because PressKey only feeds input to the backend.
  void Escape() {
    backend.PressKey("escape");
    backend.RunFrames(engine, 2);
  }
};

TEST_F(PanelStackTest, EscapeClosesTheTopmostThenTheNextAndThenNothing) {
  stack->Open(*popUp);
  stack->Open(*box);
  EXPECT_EQ(stack->Topmost(), box);

  Escape();
  EXPECT_FALSE(box->activeSelf());
  EXPECT_TRUE(popUp->activeSelf());

  Escape();
  EXPECT_FALSE(popUp->activeSelf());
  EXPECT_TRUE(stack->Empty());

  Escape();  // nothing open: nothing happens
  EXPECT_FALSE(popUp->activeSelf());
  EXPECT_FALSE(stack->CloseTopmost());
}

TEST_F(PanelStackTest, CloseRoutineRunsInsteadOfHidingAndTheWindowLeavesTheStack) {
  int closes = 0;
  stack->Open(*popUp, [&] { ++closes; });
  EXPECT_TRUE(stack->CloseTopmost());
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(popUp->activeSelf());  // its routine decides when it hides
  EXPECT_FALSE(stack->IsOpen(*popUp));
}

TEST_F(PanelStackTest, WindowsHiddenOrDestroyedElsewhereAreSkipped) {
  stack->Open(*popUp);
  stack->Open(*box);
  box->SetActive(false);  // hidden by its own button
  EXPECT_EQ(stack->Topmost(), popUp);
  // box was left out for being hidden; popUp goes by being destroyed, so its pointer must not be
  // used after the next frame.
  engine.Destroy(*popUp);
  backend.RunFrames(engine, 1);
  EXPECT_TRUE(stack->Empty());
}

TEST_F(PanelStackTest, ReopeningMovesAWindowToTheTop) {
  stack->Open(*popUp);
  stack->Open(*box);
  // The order goes from popUp, box to box, popUp, so closing popUp uncovers box.
  stack->Open(*popUp);
  EXPECT_EQ(stack->Topmost(), popUp);
  stack->Close(*popUp);
  EXPECT_EQ(stack->Topmost(), box);
}

}  // namespace
