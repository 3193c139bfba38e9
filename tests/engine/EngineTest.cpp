// The engine-layer guarantees that game code relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/backend/headless/HeadlessBackend.h"

using namespace engine;

namespace {

// Runs small components on an Engine, frame by frame through the headless backend, and compares
// what they recorded with the expected lifecycle, coroutine, copy and lookup behaviour; events and
// random numbers are tested without an engine. Recorder adds its label and the callback to the
// list behind g_calls, and Counter counts how often its coroutine resumed. Destroy and LoadScene
// take effect at the end of a frame, so tests run one before they look at the result. All
// Recorders share g_calls, so a CallLog must exist before the first is added; without one their
// calls are dropped.
std::vector<std::string>* g_calls = nullptr;

class Recorder : public Behaviour<Recorder> {
 public:
  std::string label = "r";
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const std::string& what) {
    if (g_calls) g_calls->push_back(label + "." + what);
  }
};

// Only one may live at a time: a second would take over g_calls and leave it null when it goes,
// even if the first is still there.
class CallLog {
 public:
  CallLog() { g_calls = &calls; }
  // A log inside a test body dies before the fixture's engine. With the pointer null, callbacks
  // during the engine's teardown do not write into a vector that is gone.
  ~CallLog() { g_calls = nullptr; }
  std::vector<std::string> calls;
  int Count(const std::string& s) const { return static_cast<int>(std::count(calls.begin(), calls.end(), s)); }
};

class Counter : public Behaviour<Counter> {
 public:
  int resumed = 0;
  bool finished = false;
  // Adds one to resumed after each awaited frame: CountFrames(3) goes 1, 2, 3 and sets finished in
  // the same step as the last. With 0 it finishes without waiting.
  Task CountFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      co_await NextFrame{};
      ++resumed;
    }
    finished = true;
  }
  Task WaitThenFinish(float seconds) {
    co_await WaitSeconds{seconds};
    finished = true;
  }
};

struct Fixture : ::testing::Test {
  Engine engine;
  HeadlessBackend backend;
};

}  // namespace

TEST_F(Fixture, DestroyedObjectsAndComponentsTestAsNoneAfterTheFrame) {
  GameObject& go = engine.CreateGameObject("cat");
  Ref<GameObject> goRef(go);
  Ref<Counter> compRef(go.AddComponent<Counter>());
  engine.Destroy(go);
  EXPECT_TRUE(goRef) << "destroy is deferred to the end of the frame";
  backend.RunFrames(engine, 1);
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(compRef);
  EXPECT_EQ(compRef.get(), nullptr);
  EXPECT_EQ(engine.FindFirstObjectOfType<Counter>(), nullptr);
}

TEST_F(Fixture, LifecycleCallbacksRunInTheDocumentedOrder) {
  CallLog log;
  GameObject& go = engine.CreateGameObject("a");
  go.AddComponent<Recorder>();
  backend.RunFrames(engine, 2);
  go.SetActive(false);
  go.SetActive(true);
  engine.Destroy(go);
  backend.RunFrames(engine, 1);
  // Activating again brings a second OnEnable but no second Start. The last frame adds no Update,
  // so an object marked for destruction is not ticked even though it exists until that frame ends.
  std::vector<std::string> expected = {"r.Awake",  "r.OnEnable", "r.Start",    "r.Update",    "r.Update",
                                       "r.OnDisable", "r.OnEnable", "r.OnDisable", "r.OnDestroy"};
  EXPECT_EQ(log.calls, expected);
}

TEST_F(Fixture, ObjectCreatedInactiveWakesWhenFirstActivated) {
  CallLog log;
  // Outside a build AddComponent wakes the component at once. The build holds this back, so the
  // object can be switched off first and EndBuild finds it inactive.
  engine.BeginBuild();
  GameObject& go = engine.CreateGameObject("late");
  go.SetActive(false);
  go.AddComponent<Recorder>();
  engine.EndBuild();
  backend.RunFrames(engine, 1);
  EXPECT_TRUE(log.calls.empty());
  go.SetActive(true);
  backend.RunFrames(engine, 1);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

namespace {
enum class DestroyedIn { AwakeByObject, AwakeByComponent, OnEnableByObject, OnEnableByComponent };

// What a component destroyed in its created step received, kept outside it: its memory is
// freed at the end of the frame, before the frames that could wrongly start or tick it.
struct Received {
  bool started = false, ticked = false, destroyed = false;
};

// Destroys itself or its whole object from inside its own Awake or OnEnable, as the case chooses,
// and reports later callbacks through the pointer. The Received it points to must therefore
// outlive it.
struct SelfDestroyer : Behaviour<SelfDestroyer> {
  // Set on construction: an object outside a build wakes its component inside AddComponent.
  SelfDestroyer(DestroyedIn w, Received* r) : when(w), received(r) {}
  DestroyedIn when;
  Received* received;
  void Awake() override {
    if (when == DestroyedIn::AwakeByObject) Engine::Current().Destroy(gameObject());
    if (when == DestroyedIn::AwakeByComponent) Engine::Current().Destroy(*this);
  }
  void OnEnable() override {
    if (when == DestroyedIn::OnEnableByObject) Engine::Current().Destroy(gameObject());
    if (when == DestroyedIn::OnEnableByComponent) Engine::Current().Destroy(*this);
  }
  void Start() override { received->started = true; }
  void Update() override { received->ticked = true; }
  void OnDestroy() override { received->destroyed = true; }
};

struct CreatedStepCase {
  const char* name;
  DestroyedIn when;
  bool fromTemplate;  // made by a template, so it wakes when the build ends
};

class DestroyedInItsCreatedStep : public ::testing::TestWithParam<CreatedStepCase> {
 protected:
  Engine engine;
  HeadlessBackend backend;
};
}  // namespace

TEST_P(DestroyedInItsCreatedStep, GetsNoSceneStartAndNoTick) {
  const CreatedStepCase& c = GetParam();
  Received received;
  // Both ways of making the object share this, so they differ only in when the component wakes.
  auto fill = [&](GameObject& go) { go.AddComponent<SelfDestroyer>(c.when, &received); };
  Ref<GameObject> object;
  if (c.fromTemplate) {
    object = engine.Instantiate([&](GameObject& root) { fill(root); }, {0, 0, 0});
  } else {
    GameObject& go = engine.CreateGameObject("dup");
    fill(go);  // wakes at once: the created step runs inside AddComponent
    // The object may already be marked for destruction, but it exists until the end of the frame,
    // so a Ref can still be made from it.
    object = go;
  }
  // Shows that three frames really ran; otherwise the missing Start and Update would prove
  // nothing.
  auto& bystander = engine.CreateGameObject("bystander").AddComponent<Counter>();
  bystander.StartCoroutine(bystander.CountFrames(3));
  backend.RunFrames(engine, 3);
  EXPECT_EQ(bystander.resumed, 3) << "the frames ran";
  EXPECT_FALSE(received.started);
  EXPECT_FALSE(received.ticked);
  EXPECT_TRUE(received.destroyed) << "it was woken, so it hears its destroy";
  // Destroying the object takes the component with it, while destroying the component leaves the
  // object, which must then no longer find it.
  const bool objectDestroyed = c.when == DestroyedIn::AwakeByObject || c.when == DestroyedIn::OnEnableByObject;
  EXPECT_EQ(static_cast<bool>(object), !objectDestroyed);
  if (object) {
    EXPECT_EQ(object->GetComponent<SelfDestroyer>(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lifetime, DestroyedInItsCreatedStep,
    ::testing::Values(CreatedStepCase{"ObjectInAwake", DestroyedIn::AwakeByObject, false},
                      CreatedStepCase{"ComponentInAwake", DestroyedIn::AwakeByComponent, false},
                      CreatedStepCase{"ObjectInOnEnable", DestroyedIn::OnEnableByObject, false},
                      CreatedStepCase{"ComponentInOnEnable", DestroyedIn::OnEnableByComponent, false},
                      CreatedStepCase{"ObjectInAwakeOfATemplate", DestroyedIn::AwakeByObject, true},
                      CreatedStepCase{"ComponentInAwakeOfATemplate", DestroyedIn::AwakeByComponent, true},
                      CreatedStepCase{"ObjectInOnEnableOfATemplate", DestroyedIn::OnEnableByObject, true},
                      CreatedStepCase{"ComponentInOnEnableOfATemplate", DestroyedIn::OnEnableByComponent, true}),
    [](const ::testing::TestParamInfo<CreatedStepCase>& info) { return std::string(info.param.name); });

TEST_F(Fixture, ComponentAddedMidFrameStartsBeforeItsFirstTick) {
  CallLog log;
  struct Adder : Behaviour<Adder> {
    bool added = false;
    void Update() override {
      // Update runs in both frames, and without this guard the second would add another Recorder.
      if (added) return;
      added = true;
      auto& r = gameObject().AddComponent<Recorder>();
      r.label = "late";
    }
  };
  engine.CreateGameObject("host").AddComponent<Adder>();
  backend.RunFrames(engine, 2);
  // Awake and OnEnable run inside AddComponent, before the label is set.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "late.Start", "late.Update"}));
}

TEST_F(Fixture, SequenceOnPersistentObjectSurvivesSceneLoad) {
  engine.RegisterScene(0, "a", [](Engine& e) { e.CreateGameObject("scene object"); });
  engine.RegisterScene(1, "b", [](Engine& e) { e.CreateGameObject("other"); });
  engine.LoadSceneNow(0);
  // Keeper and doomed are both made while scene 0 is active; only the persistent mark separates
  // their fates at the load.
  GameObject& keeper = engine.CreateGameObject("keeper");
  engine.MakePersistent(keeper);
  auto& persistent = keeper.AddComponent<Counter>();
  auto& doomed = engine.CreateGameObject("doomed").AddComponent<Counter>();
  Ref<Counter> persistentRef(persistent), doomedRef(doomed);
  persistent.StartCoroutine(persistent.CountFrames(5));
  doomed.StartCoroutine(doomed.CountFrames(5));
  backend.RunFrames(engine, 1);
  engine.LoadScene(1);
  backend.RunFrames(engine, 1);  // the load happens at the end of this frame
  EXPECT_FALSE(doomedRef);
  ASSERT_TRUE(persistentRef);
  // Two of the five waits were used up before and during the load. Seven frames in all are more
  // than enough, and the count must still end at exactly 5.
  backend.RunFrames(engine, 5);
  EXPECT_TRUE(persistent.finished);
  EXPECT_EQ(persistent.resumed, 5);
  // Zero also means that the sequence on the doomed object is gone, though it had not finished.
  EXPECT_EQ(engine.RunningTaskCount(), 0u);
  EXPECT_EQ(engine.ActiveSceneBuildIndex(), 1);
  EXPECT_EQ(engine.Find("scene object"), nullptr);
  EXPECT_NE(engine.Find("other"), nullptr);
}

TEST_F(Fixture, SequenceOnDestroyedOrDeactivatedObjectNeverResumes) {
  auto& a = engine.CreateGameObject("a").AddComponent<Counter>();
  auto& b = engine.CreateGameObject("b").AddComponent<Counter>();
  a.StartCoroutine(a.CountFrames(3));
  b.StartCoroutine(b.CountFrames(3));
  backend.RunFrames(engine, 1);
  EXPECT_EQ(a.resumed, 1);
  // The reference a must not be used after the next frame, so only b is checked from here on.
  engine.Destroy(a.gameObject());
  b.gameObject().SetActive(false);
  backend.RunFrames(engine, 5);
  EXPECT_EQ(b.resumed, 1);
  b.gameObject().SetActive(true);
  backend.RunFrames(engine, 5);
  EXPECT_EQ(b.resumed, 1) << "deactivation stops a sequence for good";
  EXPECT_EQ(engine.RunningTaskCount(), 0u);
}

TEST_F(Fixture, WaitSecondsFollowsGameTime) {
  auto& c = engine.CreateGameObject("w").AddComponent<Counter>();
  c.StartCoroutine(c.WaitThenFinish(1.0f));
  // At 60 frames a second 59 frames make about 0.983 s, just short of the wait; the sixtieth
  // completes it.
  backend.RunFrames(engine, 59);
  EXPECT_FALSE(c.finished);
  backend.RunFrames(engine, 1);
  EXPECT_TRUE(c.finished);
}

TEST_F(Fixture, FixedStepRunsAtItsOwnRate) {
  struct Physics : Behaviour<Physics> {
    int ticks = 0;
    void FixedUpdate() override { ++ticks; }
  };
  auto& p = engine.CreateGameObject("p").AddComponent<Physics>();
  backend.RunSeconds(engine, 1.0);
  // Fifty steps a second means one every 0.02 s, independent of the 60 Hz frames; one step either
  // way allows for where the second begins and ends.
  EXPECT_NEAR(p.ticks, 50, 1);
}

TEST_F(Fixture, CopyOfLiveObjectPointsIntoTheCopy) {
  struct Linked : Behaviour<Linked> {
    Ref<Counter> counter;
    Ref<GameObject> child;
    // Shows the engine which references this component holds. In the copy checked below both lead
    // to the copy's own counter and child, not to the original's.
    void VisitRefs(RefVisitor& v) override {
      v(counter);
      v(child);
    }
  };
  GameObject& original = engine.CreateGameObject("original");
  auto& counter = original.AddComponent<Counter>();
  // A value other than the default, to show that the copy takes over plain fields as well.
  counter.resumed = 7;
  GameObject& child = engine.CreateGameObject("child", &original);
  auto& linked = original.AddComponent<Linked>();
  linked.counter = counter;
  linked.child = child;
  GameObject& copy = engine.Instantiate(original, {3, 4, 0});
  auto* copiedLink = copy.GetComponent<Linked>();
  ASSERT_NE(copiedLink, nullptr);
  EXPECT_EQ(copiedLink->counter.get(), copy.GetComponent<Counter>());
  EXPECT_NE(copiedLink->counter.get(), &counter);
  EXPECT_EQ(copiedLink->counter->resumed, 7);
  ASSERT_EQ(copy.transform().children().size(), 1u);
  EXPECT_EQ(copiedLink->child.get(), copy.transform().children()[0]);
  EXPECT_EQ(copy.transform().position(), Vector3(3, 4, 0));
}

TEST_F(Fixture, FindHelpersSkipInactiveObjects) {
  GameObject& a = engine.CreateGameObject("a");
  a.tag = "Blackout";
  a.AddComponent<Counter>();
  a.SetActive(false);
  EXPECT_EQ(engine.FindWithTag("Blackout"), nullptr);
  EXPECT_EQ(engine.FindFirstObjectOfType<Counter>(), nullptr);
  a.SetActive(true);
  EXPECT_EQ(engine.FindWithTag("Blackout"), &a);
  EXPECT_NE(engine.FindFirstObjectOfType<Counter>(), nullptr);
}

namespace {
// Writes what it hears into a shared list, OnOther with the sign reversed so that the two handlers
// can be told apart. If removeOther is set, event must be set too, because OnValue calls Remove
// through it.
struct Listener {
  std::vector<int>* seen;
  Event<int>* event = nullptr;
  Listener* removeOther = nullptr;
  void OnValue(int v) {
    seen->push_back(v);
    if (removeOther) event->Remove(removeOther, &Listener::OnValue);
  }
  void OnOther(int v) { seen->push_back(-v); }
};
}  // namespace

TEST(EventTest, HandlersRunInOrderAndRemovalByIdentityDuringRaiseUsesTheSnapshot) {
  Event<int> ev;
  std::vector<int> seen;
  Listener first{&seen}, second{&seen};
  first.event = &ev;
  first.removeOther = &second;
  ev.Add(&first, &Listener::OnValue);
  ev.Add(&second, &Listener::OnValue);
  ev.Add(&second, &Listener::OnOther);
  ev.Raise(1);  // snapshot: second still hears this one
  // The first 1 comes from first, which then removes second's OnValue; the second 1 shows that
  // this handler was still called, and -1 is second's OnOther.
  EXPECT_EQ(seen, (std::vector<int>{1, 1, -1}));
  seen.clear();
  first.removeOther = nullptr;
  ev.Raise(2);  // second.OnValue was removed by identity; second.OnOther stays
  EXPECT_EQ(seen, (std::vector<int>{2, -2}));
  // A handler is identified by object and method together: first is registered, but with OnValue,
  // so nothing matches and the count stays at 2.
  ev.Remove(&first, &Listener::OnOther);  // never added: nothing happens
  EXPECT_EQ(ev.HandlerCount(), 2u);
}

TEST(RandomTest, RangesAndScripting) {
  Random::Seed(42);
  // The upper bound of an integer range is excluded, so 9 is the highest value from Range(1, 10)
  // and must turn up in 2000 draws. The float range may reach its upper bound.
  bool sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(1, 10);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 10);
    sawMax |= v == 9;
    float f = Random::Range(-7.0f, 7.0f);
    ASSERT_GE(f, -7.0f);
    ASSERT_LE(f, 7.0f);
  }
  EXPECT_TRUE(sawMax);
  // Scripted values are used up in order: 4 fits Range(0, 5) as it is, and 99 becomes 4, the
  // highest value that range can give.
  Random::ScriptInts({4, 99});
  EXPECT_EQ(Random::Range(0, 5), 4);
  EXPECT_EQ(Random::Range(0, 5), 4) << "a scripted value is clamped into the range";
  Random::ScriptFloats({7.0f});
  EXPECT_EQ(Random::Range(-7.0f, 7.0f), 7.0f);
  Random::Seed(1);
  int a = Random::Range(0, 1000);
  // The same seed must give the same first value again.
  Random::Seed(1);
  EXPECT_EQ(Random::Range(0, 1000), a);
}
