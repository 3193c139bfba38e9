// The input gate: while a hold is out, nothing that reads the player's input sees it (the
// interface, the physics' pointer presses, the input actions, game code's own reads), a
// press begun before the gate closed ends without a click, and a scene load keeps the input
// shut from the request until the next scene has loaded.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputActionAsset.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetFactory.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Counts the pointer presses the physics hands to its collider.
class PressCounter : public Behaviour<PressCounter> {
 public:
  int presses = 0;
  void OnMouseDown() override { ++presses; }
};

// Game code's own reads, once a frame: presses of the mouse, touches and the "x" key, and
// the frames the "x" action fired in.
struct ReadCounts {
  int mousePresses = 0, touchBegins = 0, keyPresses = 0, actionPresses = 0;
};
class InputReader : public Behaviour<InputReader> {
 public:
  input::InputAction* action = nullptr;
  ReadCounts* counts = nullptr;  // kept by the test, so they outlive the scene
  void Update() override {
    if (Input::GetMouseButtonDown(0)) ++counts->mousePresses;
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) ++counts->touchBegins;
    if (Input::GetKeyDown("x")) ++counts->keyPresses;
    if (action && action->WasPressedThisFrame()) ++counts->actionPresses;
  }
};

class InputGateTest : public ::testing::Test {
 public:
  Engine engine;
  HeadlessBackend backend;
  std::shared_ptr<input::InputActionAsset> actions = std::make_shared<input::InputActionAsset>();
  Canvas* canvas = nullptr;
  Button* button = nullptr;
  PanelStack* panels = nullptr;
  GameObject* window = nullptr;
  PressCounter* collider = nullptr;
  Vector2 colliderPoint;
  ReadCounts read, readInNextScene;
  int clicks = 0;
  int closes = 0;

  void SetUp() override {
    input::InputActionMap& map = actions->AddActionMap("Gameplay");
    map.AddAction("Act").AddBinding("<Keyboard>/x", "act");
    map.Enable();
    engine.RegisterScene(0, "gate", [this](Engine& e) {
      e.CreateGameObject("Main Camera").AddComponent<Camera>();
      canvas = &WidgetFactory::CreateCanvas(e);
      WidgetFactory::CreateEventSystem(e);
      button = &WidgetFactory::CreateButton(canvas->gameObject(), "Button", "Press");
      button->gameObject().GetComponent<RectTransform>()->PlaceAt({0.25f, 0.5f}, {0, 0}, {200, 80});
      button->onClick.AddListener([this] { ++clicks; });
      panels = &e.CreateGameObject("Panels").AddComponent<PanelStack>();
      window = &e.CreateGameObject("Window");
      window->SetActive(false);
      GameObject& box = e.CreateGameObject("Box", nullptr);
      box.transform().localPosition = {3, 0, 0};  // right of the middle, clear of the button
      box.AddComponent<BoxCollider2D>();
      collider = &box.AddComponent<PressCounter>();
      auto& reader = e.CreateGameObject("Reader").AddComponent<InputReader>();
      reader.action = actions->FindAction("Gameplay/Act");
      reader.counts = &read;
    });
    engine.RegisterScene(1, "next", [this](Engine& e) {
      e.CreateGameObject("Main Camera").AddComponent<Camera>();
      e.CreateGameObject("Reader").AddComponent<InputReader>().counts = &readInNextScene;
    });
    engine.LoadSceneNow(0);
    backend.RunFrames(engine, 1);
    colliderPoint = Camera::main()->WorldToScreenPoint(collider->gameObject().transform().position()).xy();
    ASSERT_EQ(EventSystem::current()->RaycastAt(colliderPoint), nullptr) << "the collider lies clear of the button";
  }

  Vector2 ButtonPoint() const {
    return canvas->CanvasToScreenPoint(button->gameObject().GetComponent<RectTransform>()->canvasCenter());
  }
};

// What a player does, and how many times it has taken effect so far.
struct GateCase {
  const char* name;
  void (*act)(InputGateTest& t);
  int (*effect)(const InputGateTest& t);
};

class InputGateReaderTest : public InputGateTest, public ::testing::WithParamInterface<GateCase> {
 public:
  void Act() {
    GetParam().act(*this);
    backend.RunFrames(engine, 3);
  }
  int Effect() const { return GetParam().effect(*this); }
};

TEST_P(InputGateReaderTest, ActsWhileTheGateIsOpenAndNotWhileItIsClosed) {
  Act();
  ASSERT_EQ(Effect(), 1) << "with the gate open the input takes effect";
  {
    const InputGate::Hold hold = engine.input().gate().Close();
    EXPECT_TRUE(engine.input().Gated());
    Act();
    EXPECT_EQ(Effect(), 1) << "with the gate closed it does not";
  }
  EXPECT_FALSE(engine.input().Gated()) << "the hold let go with its scope";
  Act();
  EXPECT_EQ(Effect(), 2) << "and once open again it does";
}

INSTANTIATE_TEST_SUITE_P(
    Readers, InputGateReaderTest,
    ::testing::Values(
        GateCase{"AClickOnAButton",
                 [](InputGateTest& t) { t.backend.TapScreen(t.ButtonPoint()); },
                 [](const InputGateTest& t) { return t.clicks; }},
        GateCase{"ATouchOnAButton",
                 [](InputGateTest& t) { t.backend.TapTouch(t.ButtonPoint()); },
                 [](const InputGateTest& t) { return t.clicks; }},
        GateCase{"EnterOnTheFocusedButton",
                 [](InputGateTest& t) {
                   EventSystem::current()->SetSelectedGameObject(&t.button->gameObject());
                   t.backend.PressKey("enter");
                 },
                 [](const InputGateTest& t) { return t.clicks; }},
        GateCase{"EscapeOnAnOpenWindow",
                 [](InputGateTest& t) {
                   t.panels->Open(*t.window, [&t] {
                     ++t.closes;
                     t.panels->Close(*t.window);
                   });
                   t.backend.PressKey("escape");
                 },
                 [](const InputGateTest& t) { return t.closes; }},
        GateCase{"AClickOnACollider",
                 [](InputGateTest& t) { t.backend.TapScreen(t.colliderPoint); },
                 [](const InputGateTest& t) { return t.collider->presses; }},
        GateCase{"AMousePressReadByGameCode",
                 [](InputGateTest& t) { t.backend.TapScreen(t.colliderPoint); },
                 [](const InputGateTest& t) { return t.read.mousePresses; }},
        GateCase{"ATouchReadByGameCode",
                 [](InputGateTest& t) { t.backend.TapTouch(t.colliderPoint); },
                 [](const InputGateTest& t) { return t.read.touchBegins; }},
        GateCase{"AKeyReadByGameCode",
                 [](InputGateTest& t) { t.backend.PressKey("x"); },
                 [](const InputGateTest& t) { return t.read.keyPresses; }},
        GateCase{"AKeyOfAnInputAction",
                 [](InputGateTest& t) { t.backend.PressKey("x"); },
                 [](const InputGateTest& t) { return t.read.actionPresses; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A press under way when the gate closes never clicks: not when it is let go behind the
// gate, and not when it is let go once the gate has opened again.
TEST_F(InputGateTest, APressBegunBeforeTheGateClosedNeverClicks) {
  for (bool releasedBehindTheGate : {true, false}) {
    SCOPED_TRACE(releasedBehindTheGate ? "let go behind the gate" : "let go after it opened");
    clicks = 0;
    backend.At(0, [this](Engine& e) {
      e.input().SetMousePosition(ButtonPoint());
      e.input().SetMouseButton(0, true);
    });
    backend.RunFrames(engine, 2);
    InputGate::Hold hold = engine.input().gate().Close();
    backend.RunFrames(engine, 2);
    if (!releasedBehindTheGate) hold.Release();
    backend.At(0, [](Engine& e) { e.input().SetMouseButton(0, false); });
    backend.RunFrames(engine, 2);
    hold.Release();
    backend.RunFrames(engine, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed()) << "the button no longer looks pressed";
    backend.TapScreen(ButtonPoint());
    backend.RunFrames(engine, 3);
    EXPECT_EQ(clicks, 1) << "the next tap clicks as ever";
  }
}

// The frame that asks for a scene takes no more input from then on, even input that came
// with it; the next scene's first frame takes a tap.
TEST_F(InputGateTest, ASceneLoadShutsTheInputFromTheRequestUntilTheNextSceneHasLoaded) {
  backend.At(0, [](Engine& e) { e.LoadScene(1); });
  backend.TapScreen(colliderPoint);  // the press comes in the frame of the request
  backend.PressKey("x");
  backend.RunFrames(engine, 1);
  EXPECT_EQ(engine.ActiveSceneBuildIndex(), 1);
  EXPECT_EQ(read.mousePresses, 0) << "nothing of the leaving scene saw the press";
  EXPECT_EQ(read.actionPresses, 0);
  EXPECT_FALSE(engine.input().Gated()) << "the gate opens with the new scene";
  backend.RunFrames(engine, 2);
  backend.TapScreen(colliderPoint);
  backend.RunFrames(engine, 1);
  EXPECT_EQ(readInNextScene.mousePresses, 1) << "the new scene's first frames take a tap";
}

}  // namespace
