// Handlers that cannot outlive their object: whatever stores a callable on behalf of a
// component (an event's (object, method) handler, a widget's click or value binding, a
// sequence) never runs it once that component or its object is destroyed, whether that
// happened in an earlier frame, earlier in the same frame, or in an earlier handler of the
// same dispatch. Handlers that belong to no engine object run on, in the order added.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetGallery.h"

using namespace engine;
using namespace engine::ui;

namespace {

using Log = std::vector<std::string>;

// A subscriber. When it hears, it writes its name into the log and, when it has a victim,
// destroys that (the next subscriber's object or component) in the middle of the dispatch.
class Listener : public Behaviour<Listener> {
 public:
  std::string name;
  Log* log = nullptr;
  std::function<void()> victimDies;  // set on the first subscriber in the "during" cases
  std::int64_t heardInFrame = -1;
  int heard = 0;

  void Hear() {
    ++heard;  // touches the listener's own memory, so a freed one shows under the sanitizer
    heardInFrame = gameObject().engine().time().frameCount;
    log->push_back(name);
    if (victimDies) victimDies();
  }
  void HearInt(int) { Hear(); }
  void HearFloat(float) { Hear(); }
  void HearBool(bool) { Hear(); }

  // A sequence that hears in the frame `ringFrame` names (set once the test fires).
  Task HearWhenRung(const std::int64_t* ringFrame) {
    while (*ringFrame < 0 || gameObject().engine().time().frameCount < *ringFrame) co_await NextFrame{};
    Hear();
  }
};

// An event raised in the frame the test names, from a frame tick.
class Bell : public Behaviour<Bell> {
 public:
  Event<int> rung;
  std::int64_t ringFrame = -1;
  void Update() override {
    if (gameObject().engine().time().frameCount == ringFrame) rung.Raise(1);
  }
};

// A subscriber that is no engine object: a plain struct's method, for the bare event.
struct PlainListener {
  Log* log;
  void HearInt(int) { log->push_back("third"); }
};

enum class Kind {
  EventMethod,              // Event<int>::Add(component, method)
  ButtonClickMethod,        // a button's onClick, tapped
  ButtonClickOwnedListener, // a button's onClick, a function added on behalf of a component
  ToggleValueChanged,       // a toggle's onValueChanged, tapped
  SliderValueChanged,       // a slider's onValueChanged, tapped along it
  DropdownValueChanged,     // a dropdown's onValueChanged, an option tapped in its open list
  Sequence,                 // a timed sequence started on the component
};
enum class When { EarlierFrame, SameFrameBeforeTheEvent, DuringTheEvent };
enum class Gone { Object, Component };

const char* NameOf(Kind k) {
  switch (k) {
    case Kind::EventMethod: return "EventMethod";
    case Kind::ButtonClickMethod: return "ButtonClickMethod";
    case Kind::ButtonClickOwnedListener: return "ButtonClickOwnedListener";
    case Kind::ToggleValueChanged: return "ToggleValueChanged";
    case Kind::SliderValueChanged: return "SliderValueChanged";
    case Kind::DropdownValueChanged: return "DropdownValueChanged";
    case Kind::Sequence: return "Sequence";
  }
  return "?";
}
const char* NameOf(When w) {
  switch (w) {
    case When::EarlierFrame: return "EarlierFrame";
    case When::SameFrameBeforeTheEvent: return "SameFrameBeforeTheEvent";
    case When::DuringTheEvent: return "DuringTheEvent";
  }
  return "?";
}
const char* NameOf(Gone g) { return g == Gone::Object ? "ObjectDestroyed" : "ComponentDestroyed"; }

using HandlerCase = std::tuple<Kind, When, Gone>;

class HandlerOfADestroyedOwner : public ::testing::TestWithParam<HandlerCase> {
 protected:
  void SetUp() override {
    engine.RegisterScene(0, "gallery", [this](Engine& e) { g = WidgetGallery::Build(e); });
    engine.LoadSceneNow(0);
    backend.RunFrames(engine, 1);
    first = &MakeListener("first");
    second = &MakeListener("second");
    secondObject = Ref<GameObject>(second->gameObject());
  }

  Listener& MakeListener(const std::string& name) {
    auto& l = engine.CreateGameObject(name).AddComponent<Listener>();
    l.name = name;
    l.log = &log;
    return l;
  }

  Vector2 ScreenAt(const Component& c, Vector2 fraction = {0.5f, 0.5f}) const {
    Rect r = c.gameObject().GetComponent<RectTransform>()->canvasRect();
    return g.canvas->CanvasToScreenPoint({r.x + r.width * fraction.x, r.y + r.height * fraction.y});
  }

  // Binds first, second and then a third handler that belongs to no engine object.
  void Subscribe(Kind kind) {
    switch (kind) {
      case Kind::EventMethod:
        bell = &engine.CreateGameObject("bell").AddComponent<Bell>();
        bell->rung.Add(first, &Listener::HearInt);
        bell->rung.Add(second, &Listener::HearInt);
        bell->rung.Add(&plain, &PlainListener::HearInt);
        break;
      case Kind::ButtonClickMethod:
        g.button->onClick.Add(first, &Listener::Hear);
        g.button->onClick.Add(second, &Listener::Hear);
        g.button->onClick.AddListener([this] { log.push_back("third"); });
        break;
      case Kind::ButtonClickOwnedListener:
        g.button->onClick.AddListener(*first, [l = first] { l->Hear(); });
        g.button->onClick.AddListener(*second, [l = second] { l->Hear(); });
        g.button->onClick.AddListener([this] { log.push_back("third"); });
        break;
      case Kind::ToggleValueChanged:
        g.toggle->onValueChanged.Add(first, &Listener::HearBool);
        g.toggle->onValueChanged.Add(second, &Listener::HearBool);
        g.toggle->onValueChanged.AddListener([this](bool) { log.push_back("third"); });
        break;
      case Kind::SliderValueChanged:
        g.slider->onValueChanged.Add(first, &Listener::HearFloat);
        g.slider->onValueChanged.Add(second, &Listener::HearFloat);
        g.slider->onValueChanged.AddListener([this](float) { log.push_back("third"); });
        break;
      case Kind::DropdownValueChanged:
        g.dropdown->onValueChanged.Add(first, &Listener::HearInt);
        g.dropdown->onValueChanged.Add(second, &Listener::HearInt);
        g.dropdown->onValueChanged.AddListener([this](int) { log.push_back("third"); });
        break;
      case Kind::Sequence: {
        first->StartCoroutine(first->HearWhenRung(&ringFrame));
        second->StartCoroutine(second->HearWhenRung(&ringFrame));
        Listener& third = MakeListener("third");
        third.StartCoroutine(third.HearWhenRung(&ringFrame));
        break;
      }
    }
  }

  // Schedules what a player does to raise the event; returns the frame offset (from the
  // next frame run) of the frame in which it is dispatched.
  int Fire(Kind kind) {
    const std::int64_t next = engine.time().frameCount + 1;
    switch (kind) {
      case Kind::EventMethod:
        bell->ringFrame = next + 1;
        return 1;
      case Kind::Sequence:
        ringFrame = next + 1;
        return 1;
      case Kind::ButtonClickMethod:
      case Kind::ButtonClickOwnedListener:
        backend.TapScreen(ScreenAt(*g.button));  // the click comes with the release
        return 1;
      case Kind::ToggleValueChanged:
        backend.TapScreen(ScreenAt(*g.toggle));
        return 1;
      case Kind::SliderValueChanged:
        backend.TapScreen(ScreenAt(*g.slider, {0.8f, 0.5f}));  // the value moves on the press
        return 0;
      case Kind::DropdownValueChanged: {
        backend.TapScreen(ScreenAt(*g.dropdown));
        backend.RunFrames(engine, 3);
        auto items = g.dropdown->ItemButtons();
        EXPECT_GE(items.size(), 2u) << "the dropdown's list opened";
        if (items.size() < 2) return 0;
        const int other = g.dropdown->value() == 1 ? 0 : 1;
        backend.TapScreen(ScreenAt(*items[static_cast<std::size_t>(other)]));
        return 1;
      }
    }
    return 0;
  }

  void DestroySecond(Gone gone) {
    if (gone == Gone::Object)
      engine.Destroy(second->gameObject());
    else
      engine.Destroy(*second);
  }

  Engine engine;
  HeadlessBackend backend;
  WidgetGallery g;
  Log log;
  PlainListener plain{&log};
  Listener* first = nullptr;
  Listener* second = nullptr;  // may be freed once destroyed: read only through secondObject
  Ref<GameObject> secondObject;
  Bell* bell = nullptr;
  std::int64_t ringFrame = -1;
};

}  // namespace

TEST_P(HandlerOfADestroyedOwner, NeverRunsAndTheOthersRunInOrder) {
  const auto [kind, when, gone] = GetParam();
  Subscribe(kind);

  std::int64_t destroyedInFrame = -1;
  switch (when) {
    case When::EarlierFrame:
      DestroySecond(gone);
      backend.RunFrames(engine, 2);  // freed at the end of its frame
      Fire(kind);
      break;
    case When::SameFrameBeforeTheEvent: {
      const int at = Fire(kind);
      backend.At(at, [this, gone = gone, &destroyedInFrame](Engine& e) {
        destroyedInFrame = e.time().frameCount + 1;  // run as the frame begins, before its count moves on
        DestroySecond(gone);
      });
      break;
    }
    case When::DuringTheEvent:
      first->victimDies = [this, gone = gone] { DestroySecond(gone); };
      Fire(kind);
      break;
  }
  backend.RunFrames(engine, 4);

  EXPECT_EQ(log, (Log{"first", "third"})) << "the destroyed one is skipped, the others run in the order added";
  EXPECT_EQ(first->heard, 1);
  if (when == When::SameFrameBeforeTheEvent) {
    EXPECT_EQ(first->heardInFrame, destroyedInFrame) << "the destroy and the event fell in one frame";
  }
  EXPECT_EQ(static_cast<bool>(secondObject), gone == Gone::Component) << "what was destroyed is gone";
  if (gone == Gone::Component) {
    EXPECT_EQ(secondObject->GetComponent<Listener>(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Subscriptions, HandlerOfADestroyedOwner,
    ::testing::Combine(::testing::Values(Kind::EventMethod, Kind::ButtonClickMethod, Kind::ButtonClickOwnedListener,
                                         Kind::ToggleValueChanged, Kind::SliderValueChanged,
                                         Kind::DropdownValueChanged, Kind::Sequence),
                       ::testing::Values(When::EarlierFrame, When::SameFrameBeforeTheEvent, When::DuringTheEvent),
                       ::testing::Values(Gone::Object, Gone::Component)),
    [](const ::testing::TestParamInfo<HandlerCase>& info) {
      return std::string(NameOf(std::get<0>(info.param))) + "_" + NameOf(std::get<1>(info.param)) + "_" +
             NameOf(std::get<2>(info.param));
    });

// A window's close routine belongs to the window: once the window is destroyed, Esc neither
// runs its routine nor counts it as open, and closes the live window under it instead.
TEST(PanelStackOfADestroyedWindow, EscSkipsItsCloseRoutineAndClosesTheWindowBelow) {
  for (const bool earlierFrame : {true, false}) {
    SCOPED_TRACE(earlierFrame ? "destroyed in an earlier frame" : "destroyed in the frame of the Esc");
    Engine engine;
    HeadlessBackend backend;
    engine.RegisterScene(0, "windows", [](Engine&) {});
    engine.LoadSceneNow(0);
    auto& stack = engine.CreateGameObject("stack").AddComponent<PanelStack>();
    GameObject& below = engine.CreateGameObject("below");
    GameObject& top = engine.CreateGameObject("top");
    Log closed;
    stack.Open(below, [&closed, &stack, w = Ref<GameObject>(below)] {
      closed.push_back("below");
      if (w) stack.Close(*w);
    });
    stack.Open(top, [&closed] { closed.push_back("top"); });
    backend.RunFrames(engine, 1);

    if (earlierFrame) {
      engine.Destroy(top);
      backend.RunFrames(engine, 1);
    } else {
      backend.At(0, [&top](Engine& e) { e.Destroy(top); });
    }
    backend.PressKey("escape");
    backend.RunFrames(engine, 1);

    EXPECT_EQ(closed, (Log{"below"}));
    EXPECT_FALSE(below.activeSelf());
    EXPECT_EQ(stack.Topmost(), nullptr);
  }
}

// A long-lived event (a cat's) outlives the windows that subscribe to it: the handlers of
// freed objects are dropped as new ones come, and removal by identity still finds its own.
TEST(EventOfComponents, DropsTheHandlersOfFreedObjectsAndStillRemovesByIdentity) {
  Engine engine;
  HeadlessBackend backend;
  Event<int> event;
  Log log;
  for (int i = 0; i < 3; ++i) {
    auto& gone = engine.CreateGameObject("window").AddComponent<Listener>();
    gone.name = "gone";
    gone.log = &log;
    event.Add(&gone, &Listener::HearInt);
    engine.Destroy(gone.gameObject());  // left without removing its handler
    backend.RunFrames(engine, 1);
  }
  auto& kept = engine.CreateGameObject("kept").AddComponent<Listener>();
  kept.name = "kept";
  kept.log = &log;
  auto& removed = engine.CreateGameObject("removed").AddComponent<Listener>();
  removed.name = "removed";
  removed.log = &log;
  event.Add(&kept, &Listener::HearInt);
  event.Add(&removed, &Listener::HearInt);
  EXPECT_EQ(event.HandlerCount(), 2u) << "the freed windows' handlers were dropped";
  event.Remove(&removed, &Listener::HearInt);
  event.Raise(1);
  EXPECT_EQ(log, (Log{"kept"}));
}
