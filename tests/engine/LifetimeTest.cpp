// Object lifetime at the edges: what the last hooks of a dying object may do (destroy more,
// add components, create children, move objects, start sequences, load a scene), and how a
// destroyed object looks to the rest of the game before its memory is freed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessBackend.h"

using namespace engine;

namespace {

// Every hook call of the components under test, by component label.
std::map<std::string, std::vector<std::string>>* g_ledger = nullptr;

// Shared base that files each hook call under the component's label in the ledger of the running
// test. The label is read at the moment of the call, so whatever runs before the label is assigned
// goes under the empty string.
class LedgeredBase : public Component {
 public:
  std::string label;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const std::string& what) const {
    // The ledger is set only between SetUp and TearDown, while the fixture's engine is destroyed
    // after TearDown; a hook called that late finds null here and records nothing.
    if (g_ledger) (*g_ledger)[label].push_back(what);
  }
};

class Ledgered : public Behaviour<Ledgered, LedgeredBase> {};

// How the dying begins. SceneLoad asks through LoadScene and needs a frame to see it done, while
// SceneLoadNow switches scenes inside the call itself.
enum class Trigger { DestroyObject, DestroyComponent, SceneLoad, SceneLoadNow };
enum class Hook { OnDisable, OnDestroy };
// What the hook does in the middle of its own death; each case performs exactly one of these.
enum class Action {
  DestroyOwnObject,
  DestroyOwnComponent,
  DestroySiblingComponent,
  DestroyOtherDyingObject,
  DestroyComponentOfOtherDyingObject,
  DestroyLiveObject,
  AddComponentToOwnObject,
  AddComponentToOtherDyingObject,
  AddComponentToLiveObject,
  CreateChildOfOwnObject,
  CreateChildOfOtherDyingObject,
  MoveLiveObjectUnderOwnObject,
  StartSequence,
  LoadSceneNow,
};

// These strings become parts of gtest parameter names, which may hold only letters, digits and
// underscores and must differ from case to case. A new enumerator needs its own line here.
const char* NameOf(Trigger t) {
  switch (t) {
    case Trigger::DestroyObject: return "DestroyObject";
    case Trigger::DestroyComponent: return "DestroyComponent";
    case Trigger::SceneLoad: return "SceneLoad";
    case Trigger::SceneLoadNow: return "SceneLoadNow";
  }
  // Reached only by a value without a case above; gtest refuses a test name with a question mark
  // in it, so a forgotten enumerator shows up as soon as the suite is registered.
  return "?";
}

const char* NameOf(Action a) {
  switch (a) {
    case Action::DestroyOwnObject: return "DestroyOwnObject";
    case Action::DestroyOwnComponent: return "DestroyOwnComponent";
    case Action::DestroySiblingComponent: return "DestroySiblingComponent";
    case Action::DestroyOtherDyingObject: return "DestroyOtherDyingObject";
    case Action::DestroyComponentOfOtherDyingObject: return "DestroyComponentOfOtherDyingObject";
    case Action::DestroyLiveObject: return "DestroyLiveObject";
    case Action::AddComponentToOwnObject: return "AddComponentToOwnObject";
    case Action::AddComponentToOtherDyingObject: return "AddComponentToOtherDyingObject";
    case Action::AddComponentToLiveObject: return "AddComponentToLiveObject";
    case Action::CreateChildOfOwnObject: return "CreateChildOfOwnObject";
    case Action::CreateChildOfOtherDyingObject: return "CreateChildOfOtherDyingObject";
    case Action::MoveLiveObjectUnderOwnObject: return "MoveLiveObjectUnderOwnObject";
    case Action::StartSequence: return "StartSequence";
    case Action::LoadSceneNow: return "LoadSceneNow";
  }
  return "?";
}

struct World;

// The component whose hook acts; it also records its own calls.
class Hooked : public Behaviour<Hooked, LedgeredBase> {
 public:
  // Must be set before the chosen hook can run, since Act dereferences it without a check.
  World* world = nullptr;
  Hook hook = Hook::OnDestroy;
  void OnDisable() override {
    // The call is recorded before the action runs, so the ledger shows the hook ahead of whatever
    // the action sets off.
    LedgeredBase::OnDisable();
    if (hook == Hook::OnDisable) Act();
  }
  void OnDestroy() override {
    LedgeredBase::OnDestroy();
    if (hook == Hook::OnDestroy) Act();
  }
  // Defined further down, because World is only declared at this point.
  void Act();
  Task Sequence();
};

// The objects of one case. "own" carries the acting component and a sibling; "other" dies in
// the same pass; "live" and "mover" are persistent and live on unless the action says so.
struct World {
  World(Engine& e, Action a) : engine(e), action(a) {}
  Engine& engine;
  Action action;
  // These refs are how the test learns who survived: each converts to false once its object is
  // gone. "created" and "added" stay empty when the action makes nothing.
  Ref<GameObject> own, other, live, mover, created;
  Ref<Component> sibling, otherExtra, added;
  int sequenceSteps = 0;
};

// Carries out the case's one action from within OnDisable or OnDestroy of the dying component, and
// leaves refs to anything new in World for the test to inspect afterwards.
void Hooked::Act() {
  World& w = *world;
  Engine& e = w.engine;
  auto addTo = [&](GameObject& go) {
    auto& c = go.AddComponent<Ledgered>();
    c.label = "added";
    w.added = Ref<Component>(c);
  };
  auto createUnder = [&](GameObject& parent) {
    GameObject& child = e.CreateGameObject("created", &parent);
    child.AddComponent<Ledgered>().label = "created";
    w.created = child;
  };
  switch (w.action) {
    case Action::DestroyOwnObject: e.Destroy(gameObject()); break;
    case Action::DestroyOwnComponent: e.Destroy(*this); break;
    case Action::DestroySiblingComponent: e.Destroy(*w.sibling); break;
    case Action::DestroyOtherDyingObject: e.Destroy(*w.other); break;
    case Action::DestroyComponentOfOtherDyingObject: e.Destroy(*w.otherExtra); break;
    case Action::DestroyLiveObject: e.Destroy(*w.live); break;
    case Action::AddComponentToOwnObject: addTo(gameObject()); break;
    case Action::AddComponentToOtherDyingObject: addTo(*w.other); break;
    case Action::AddComponentToLiveObject: addTo(*w.live); break;
    case Action::CreateChildOfOwnObject: createUnder(gameObject()); break;
    case Action::CreateChildOfOtherDyingObject: createUnder(*w.other); break;
    // The mover is persistent and outlives a scene load by itself; once under "own" it shares that
    // object's fate.
    case Action::MoveLiveObjectUnderOwnObject: w.mover->transform().SetParent(&gameObject()); break;
    // Sequence counts its steps in World, so even a start that was cut short would be noticed.
    case Action::StartSequence: StartCoroutine(Sequence()); break;
    // With the SceneLoadNow trigger this is a load requested while a load of the same scene is
    // tearing the old one down; the test still expects just one "new scene object" at the end.
    case Action::LoadSceneNow: e.LoadSceneNow(1); break;
  }
}

Task Hooked::Sequence() {
  // Counted before the first suspension: a sequence that started and died at once would leave 1,
  // and one that lasted into a later frame 2.
  ++world->sequenceSteps;
  co_await NextFrame{};
  ++world->sequenceSteps;
}

using HookCase = std::tuple<Trigger, Hook, Action>;

class DyingHooks : public ::testing::TestWithParam<HookCase> {
 protected:
  void SetUp() override { g_ledger = &ledger; }
  void TearDown() override { g_ledger = nullptr; }

  // Declared before the engine and therefore destroyed after it; world comes last because it holds
  // a reference to the engine.
  std::map<std::string, std::vector<std::string>> ledger;
  Engine engine;
  HeadlessBackend backend;
  World world{engine, std::get<2>(GetParam())};

  // Indexing a std::map adds an empty list for an unknown label, so asking about a component that
  // never made a call gives an empty result instead of an error. That is also why this can't be
  // const.
  const std::vector<std::string>& CallsOf(const std::string& label) { return ledger[label]; }
  int CountOf(const std::string& label, const std::string& call) {
    const auto& calls = CallsOf(label);
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
};

}  // namespace

// Builds the same small world for every combination, starts the dying, lets a few frames pass,
// then works out from the three parameters who should be left and compares that with the refs, the
// ledger and the engine's counts.
TEST_P(DyingHooks, AreSafeAndEverythingMadeByTheDyingDiesWithIt) {
  const auto [trigger, hook, action] = GetParam();
  engine.RegisterScene(0, "old", [](Engine&) {});
  // This single object is the one added to the expected count when a scene was loaded.
  engine.RegisterScene(1, "new", [](Engine& e) { e.CreateGameObject("new scene object"); });
  // Loaded before the objects are created, so "own" and "other" belong to scene 0 and leave with
  // it.
  engine.LoadSceneNow(0);

  GameObject& own = engine.CreateGameObject("own");
  auto& hooked = own.AddComponent<Hooked>();
  hooked.label = "hooked";
  hooked.world = &world;
  hooked.hook = hook;
  auto& sibling = own.AddComponent<Ledgered>();
  sibling.label = "sibling";
  GameObject& other = engine.CreateGameObject("other");
  other.AddComponent<Ledgered>().label = "other";
  auto& otherExtra = other.AddComponent<Ledgered>();
  otherExtra.label = "other extra";
  GameObject& live = engine.CreateGameObject("live");
  live.AddComponent<Ledgered>().label = "live";
  // Persistent objects stay through a scene load, so "live" and "mover" can die only through the
  // action.
  engine.MakePersistent(live);
  GameObject& mover = engine.CreateGameObject("mover");
  mover.AddComponent<Ledgered>().label = "mover";
  engine.MakePersistent(mover);
  world.own = own;
  world.other = other;
  world.live = live;
  world.mover = mover;
  world.sibling = Ref<Component>(sibling);
  world.otherExtra = Ref<Component>(otherExtra);
  // One frame gets every component awake and updating, so those that die later have an OnDisable
  // and an OnDestroy to receive.
  backend.RunFrames(engine, 1);

  switch (trigger) {
    case Trigger::DestroyObject:
      engine.Destroy(own);
      // Destroyed in the same frame as "own", so that it too is dying when the hook acts on it;
      // the scene loads take it along without a separate call.
      engine.Destroy(other);
      backend.RunFrames(engine, 1);
      break;
    case Trigger::DestroyComponent:
      // Only the acting component goes, so "own" and its sibling live on unless the action says
      // otherwise.
      engine.Destroy(hooked);
      engine.Destroy(other);
      backend.RunFrames(engine, 1);
      break;
    case Trigger::SceneLoad:
      engine.LoadScene(1);
      backend.RunFrames(engine, 1);
      break;
    case Trigger::SceneLoadNow: engine.LoadSceneNow(1); break;
  }
  backend.RunFrames(engine, 2);  // what lives on ticks; anything left dangling is touched

  // What the rules say survives.
  const bool sceneLoaded = trigger == Trigger::SceneLoad || trigger == Trigger::SceneLoadNow || action == Action::LoadSceneNow;
  // "own" survives only the loss of its component. DestroyComponent with DestroyOwnComponent keeps
  // it, as the component was going anyway; DestroyComponent with LoadSceneNow loses it along with
  // the old scene.
  const bool ownLives = trigger == Trigger::DestroyComponent && action != Action::DestroyOwnObject && !sceneLoaded;
  const bool siblingLives = ownLives && action != Action::DestroySiblingComponent;
  const bool liveLives = action != Action::DestroyLiveObject;
  // A moved object follows its new parent: with DestroyComponent "own" lives and so does the
  // mover, with the other three triggers both die.
  const bool moverLives = action != Action::MoveLiveObjectUnderOwnObject || ownLives;
  // Whether the action makes a component or child at all, and whether that lasts; what is made
  // lives exactly as long as the object it was put on.
  bool madeSomething = true, madeLives = false;
  switch (action) {
    case Action::AddComponentToOwnObject:
    case Action::CreateChildOfOwnObject: madeLives = ownLives; break;
    case Action::AddComponentToLiveObject: madeLives = true; break;
    case Action::AddComponentToOtherDyingObject:
    case Action::CreateChildOfOtherDyingObject: madeLives = false; break;
    default: madeSomething = false;
  }

  EXPECT_EQ(static_cast<bool>(world.own), ownLives);
  EXPECT_FALSE(world.other);
  EXPECT_EQ(static_cast<bool>(world.sibling), siblingLives);
  EXPECT_EQ(static_cast<bool>(world.live), liveLives);
  EXPECT_EQ(static_cast<bool>(world.mover), moverLives);
  const bool made = world.created || world.added;
  EXPECT_EQ(made, madeSomething && madeLives);
  const bool madeAnObject = action == Action::CreateChildOfOwnObject || action == Action::CreateChildOfOtherDyingObject;
  // For actions that make nothing this falls to "added", but neither branch below reads it then.
  const std::string madeLabel = madeAnObject ? "created" : "added";
  if (madeSomething && madeLives) {
    EXPECT_EQ(CountOf(madeLabel, "Start"), 1) << "made on a live object, it wakes and starts";
  } else if (madeSomething) {
    EXPECT_TRUE(CallsOf(madeLabel).empty()) << "made on a dying object, it never wakes";
  }
  EXPECT_EQ(world.sequenceSteps, 0) << "a dying component starts no sequence";
  EXPECT_EQ(engine.RunningTaskCount(), 0u);

  // Two worked cases: DestroyComponent with CreateChildOfOwnObject gives own, live, mover and
  // created, 4 in all; SceneLoad with DestroyLiveObject gives the mover and the new scene's
  // object, 2. Added components don't count, being no objects.
  std::size_t expectedObjects = (ownLives ? 1 : 0) + (liveLives ? 1 : 0) + (moverLives ? 1 : 0) +
                                (world.created ? 1 : 0) + (sceneLoaded ? 1 : 0);
  EXPECT_EQ(engine.ObjectCount(), expectedObjects) << "nothing dying is left behind";

  // Every component that died got one OnDisable and one OnDestroy, in that order, and no
  // call after them.
  const std::map<std::string, bool> dies = {{"hooked", true},          {"sibling", !siblingLives},
                                            {"other", true},           {"other extra", true},
                                            {"live", !liveLives},      {"mover", !moverLives}};
  for (const auto& [label, died] : dies) {
    SCOPED_TRACE(label);
    const auto& calls = CallsOf(label);
    // Guards the calls.back() below, which is undefined on an empty vector.
    ASSERT_FALSE(calls.empty());
    if (!died) {
      EXPECT_EQ(CountOf(label, "OnDestroy"), 0);
      // A survivor's last call must be an Update: it is still ticking after the deaths, and was
      // neither disabled nor destroyed on the way.
      EXPECT_EQ(calls.back(), "Update");
      continue;
    }
    ASSERT_GE(calls.size(), 2u);
    // Exactly one, even where the hook destroys its own component or object again while that is
    // already dying.
    EXPECT_EQ(CountOf(label, "OnDisable"), 1);
    EXPECT_EQ(CountOf(label, "OnDestroy"), 1);
    EXPECT_EQ(calls[calls.size() - 2], "OnDisable");
    EXPECT_EQ(calls.back(), "OnDestroy");
  }
}

// 4 triggers, 2 hooks and 14 actions make 112 cases, named like SceneLoad_OnDisable_StartSequence.
INSTANTIATE_TEST_SUITE_P(
    Lifetime, DyingHooks,
    ::testing::Combine(::testing::Values(Trigger::DestroyObject, Trigger::DestroyComponent, Trigger::SceneLoad,
                                         Trigger::SceneLoadNow),
                       ::testing::Values(Hook::OnDisable, Hook::OnDestroy),
                       ::testing::Values(Action::DestroyOwnObject, Action::DestroyOwnComponent,
                                         Action::DestroySiblingComponent, Action::DestroyOtherDyingObject,
                                         Action::DestroyComponentOfOtherDyingObject, Action::DestroyLiveObject,
                                         Action::AddComponentToOwnObject, Action::AddComponentToOtherDyingObject,
                                         Action::AddComponentToLiveObject, Action::CreateChildOfOwnObject,
                                         Action::CreateChildOfOtherDyingObject,
                                         Action::MoveLiveObjectUnderOwnObject, Action::StartSequence,
                                         Action::LoadSceneNow)),
    [](const ::testing::TestParamInfo<HookCase>& info) {
      return std::string(NameOf(std::get<0>(info.param))) + "_" +
             (std::get<1>(info.param) == Hook::OnDisable ? "OnDisable" : "OnDestroy") + "_" +
             NameOf(std::get<2>(info.param));
    });

// ---------------- a destroyed object is invisible at once ----------------

namespace {

// One counter serves all three application messages, as a case sends at most one of them.
class Probe : public Behaviour<Probe> {
 public:
  int appCalls = 0;
  void OnApplicationPause(bool) override { ++appCalls; }
  void OnApplicationFocus(bool) override { ++appCalls; }
  void OnApplicationQuit() override { ++appCalls; }
};

// The last two put the target under a parent whose destruction has already been requested, so it
// must be caught by the parent's state and not by a Destroy call of its own.
enum class HowGone { ObjectDestroyed, ComponentDestroyed, ParentDestroyed, CreatedUnderDestroyedParent,
                     MovedUnderDestroyedParent };
enum class Query { FirstObjectOfType, ObjectsOfType, FindWithTag, Find, IsActiveAndEnabled, Pause, Focus, Quit };

const char* NameOf(HowGone h) {
  switch (h) {
    case HowGone::ObjectDestroyed: return "ObjectDestroyed";
    case HowGone::ComponentDestroyed: return "ComponentDestroyed";
    case HowGone::ParentDestroyed: return "ParentDestroyed";
    case HowGone::CreatedUnderDestroyedParent: return "CreatedUnderDestroyedParent";
    case HowGone::MovedUnderDestroyedParent: return "MovedUnderDestroyedParent";
  }
  return "?";
}

const char* NameOf(Query q) {
  switch (q) {
    case Query::FirstObjectOfType: return "FirstObjectOfType";
    case Query::ObjectsOfType: return "ObjectsOfType";
    case Query::FindWithTag: return "FindWithTag";
    case Query::Find: return "Find";
    case Query::IsActiveAndEnabled: return "IsActiveAndEnabled";
    case Query::Pause: return "Pause";
    case Query::Focus: return "Focus";
    case Query::Quit: return "Quit";
  }
  return "?";
}

using GoneCase = std::tuple<HowGone, Query>;

class DestroyedBeforeTheFrameEnds : public ::testing::TestWithParam<GoneCase> {
 protected:
  Engine engine;
  HeadlessBackend backend;
};

}  // namespace

// Destroys the target and asks one query with no frame run in between, so the answer must come
// from the pending destroy alone.
TEST_P(DestroyedBeforeTheFrameEnds, IsInvisible) {
  const auto [how, query] = GetParam();
  GameObject& parent = engine.CreateGameObject("parent");
  GameObject* target = nullptr;
  auto makeTarget = [&](GameObject* under) {
    GameObject& go = engine.CreateGameObject("target", under);
    go.tag = "Target";
    go.AddComponent<Probe>();
    return &go;
  };
  // Under CreatedUnderDestroyedParent nothing exists yet, so target and probe stay null until the
  // switch below makes them.
  if (how != HowGone::CreatedUnderDestroyedParent) target = makeTarget(how == HowGone::ParentDestroyed ? &parent : nullptr);
  backend.RunFrames(engine, 1);
  Probe* probe = target ? target->GetComponent<Probe>() : nullptr;

  switch (how) {
    case HowGone::ObjectDestroyed: engine.Destroy(*target); break;
    case HowGone::ComponentDestroyed: engine.Destroy(*probe); break;
    case HowGone::ParentDestroyed: engine.Destroy(parent); break;
    case HowGone::CreatedUnderDestroyedParent:
      engine.Destroy(parent);
      // Created after the Destroy call, so the probe has to be fetched again here.
      target = makeTarget(&parent);
      probe = target->GetComponent<Probe>();
      break;
    case HowGone::MovedUnderDestroyedParent:
      engine.Destroy(parent);
      target->transform().SetParent(&parent);
      break;
  }
  // When just the component is destroyed, the object itself must still be found by name and tag,
  // while its Probe must not.
  const bool objectStays = how == HowGone::ComponentDestroyed;

  switch (query) {
    case Query::FirstObjectOfType: EXPECT_EQ(engine.FindFirstObjectOfType<Probe>(), nullptr); break;
    case Query::ObjectsOfType: EXPECT_TRUE(engine.FindObjectsOfType<Probe>().empty()); break;
    case Query::FindWithTag: EXPECT_EQ(engine.FindWithTag("Target"), objectStays ? target : nullptr); break;
    case Query::Find: EXPECT_EQ(engine.Find("target"), objectStays ? target : nullptr); break;
    // The probe can still be read here and in the cases below because no frame has run since the
    // Destroy call; after the next RunFrames the pointer must not be used.
    case Query::IsActiveAndEnabled: EXPECT_FALSE(probe->isActiveAndEnabled()); break;
    case Query::Pause:
      engine.SendApplicationPause(true);
      EXPECT_EQ(probe->appCalls, 0);
      break;
    case Query::Focus:
      engine.SendApplicationFocus(false);
      EXPECT_EQ(probe->appCalls, 0);
      break;
    case Query::Quit:
      engine.SendApplicationQuit();
      EXPECT_EQ(probe->appCalls, 0);
      break;
  }

  backend.RunFrames(engine, 1);
  // Asks the engine only, since target and probe may be gone by now.
  EXPECT_EQ(engine.FindFirstObjectOfType<Probe>(), nullptr);
  // Parent and target make 2 when only the component went, and 1 when the target was destroyed; in
  // the other three cases the parent takes the target with it and 0 remain.
  const std::size_t left = objectStays ? 2 : how == HowGone::ObjectDestroyed ? 1 : 0;  // the parent lives on
  EXPECT_EQ(engine.ObjectCount(), left) << "the destroy completes at the frame's end";
}

// 5 ways of going and 8 queries make 40 cases, named like ParentDestroyed_Find.
INSTANTIATE_TEST_SUITE_P(
    Lifetime, DestroyedBeforeTheFrameEnds,
    ::testing::Combine(::testing::Values(HowGone::ObjectDestroyed, HowGone::ComponentDestroyed,
                                         HowGone::ParentDestroyed, HowGone::CreatedUnderDestroyedParent,
                                         HowGone::MovedUnderDestroyedParent),
                       ::testing::Values(Query::FirstObjectOfType, Query::ObjectsOfType, Query::FindWithTag,
                                         Query::Find, Query::IsActiveAndEnabled, Query::Pause, Query::Focus,
                                         Query::Quit)),
    [](const ::testing::TestParamInfo<GoneCase>& info) {
      return std::string(NameOf(std::get<0>(info.param))) + "_" + NameOf(std::get<1>(info.param));
    });
