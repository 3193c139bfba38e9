// Which components the frame ticks reach and in what order, as components are enabled,
// disabled, copied and switched by other components' ticks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessBackend.h"

using namespace engine;

namespace {

std::vector<std::string>* g_ticks = nullptr;

// Logs its label on each frame tick and, when given one, runs an action first.
class Ticker : public Behaviour<Ticker> {
 public:
  std::string label;
  std::function<void()> onUpdate;
  void Update() override {
    if (g_ticks) g_ticks->push_back(label);
    if (onUpdate) onUpdate();
  }
};

// A base that ticks and a class that inherits the tick without overriding it.
class TickingBase : public Behaviour<TickingBase> {
 public:
  int updates = 0;
  int fixedUpdates = 0;
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
};
class InheritsTicks : public Behaviour<InheritsTicks, TickingBase> {};

// Counts every hook it gets, and the frames a sequence of its own resumed on.
class HookCounter : public Behaviour<HookCounter> {
 public:
  int starts = 0, updates = 0, fixedUpdates = 0, enables = 0, disables = 0, sequenceSteps = 0;
  void OnEnable() override { ++enables; }
  void Start() override { ++starts; }
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
  void OnDisable() override { ++disables; }
  Task EveryFrame() {
    for (;;) {
      ++sequenceSteps;
      co_await NextFrame{};
    }
  }
};

struct TickOrder : ::testing::Test {
  Engine engine;
  HeadlessBackend backend;
  std::vector<std::string> ticks;
  std::vector<Ticker*> tickers;

  TickOrder() { g_ticks = &ticks; }
  ~TickOrder() override { g_ticks = nullptr; }

  void AddTickers(int n) {
    for (int i = 0; i < n; ++i) {
      auto& t = engine.CreateGameObject("t" + std::to_string(i)).AddComponent<Ticker>();
      t.label = std::to_string(i);
      tickers.push_back(&t);
    }
    backend.RunFrames(engine, 1);  // every ticker starts
    ticks.clear();
  }
  std::vector<std::string> OneFrame() {
    ticks.clear();
    backend.RunFrames(engine, 1);
    return ticks;
  }
};

TEST_F(TickOrder, ReenabledComponentsTickInCreationOrderWhateverTheOrderTheyCameBack) {
  AddTickers(6);
  for (int i : {0, 1, 2, 4, 5}) tickers[i]->SetEnabled(false);
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"3"}));
  for (int i : {5, 0, 4, 2, 1}) tickers[i]->SetEnabled(true);
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
  // Off and on again within one frame, and off across several frames.
  for (int round = 0; round < 3; ++round) {
    tickers[1]->SetEnabled(false);
    tickers[1]->SetEnabled(true);
    tickers[4]->SetEnabled(false);
    EXPECT_EQ(OneFrame(), (std::vector<std::string>{"0", "1", "2", "3", "5"})) << "round " << round;
  }
  tickers[4]->SetEnabled(true);
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
}

TEST_F(TickOrder, ATickSwitchingAnotherComponentTakesEffectForThoseStillToComeThisFrame) {
  AddTickers(4);
  tickers[2]->SetEnabled(false);
  tickers[0]->SetEnabled(false);
  // 1 turns on 2 (still to come: ticks now) and 0 (already passed: ticks next frame);
  // 1 turns off 3 (skipped now).
  tickers[1]->onUpdate = [&] {
    tickers[2]->SetEnabled(true);
    tickers[0]->SetEnabled(true);
    tickers[3]->SetEnabled(false);
  };
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"1", "2"}));
  tickers[1]->onUpdate = nullptr;
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(TickOrder, ComponentsDestroyedOrDeactivatedByAnEarlierTickAreSkipped) {
  AddTickers(4);
  tickers[0]->onUpdate = [&] {
    engine.Destroy(*tickers[1]);
    tickers[2]->gameObject().SetActive(false);
  };
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"0", "3"}));
  tickers[0]->onUpdate = nullptr;
  tickers[2]->gameObject().SetActive(true);
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"0", "2", "3"}));
}

TEST_F(TickOrder, TicksInheritedFromABaseAndCopiedObjectsStillRun) {
  GameObject& original = engine.CreateGameObject("original");
  auto& inherited = original.AddComponent<InheritsTicks>();
  backend.RunFrames(engine, 3);
  EXPECT_EQ(inherited.updates, 3);
  EXPECT_GT(inherited.fixedUpdates, 0);

  GameObject& copy = engine.Instantiate(original, {});
  auto* copied = copy.GetComponent<InheritsTicks>();
  ASSERT_NE(copied, nullptr);
  // The copy starts with the original's counts; both tick on from here.
  const int updatesBefore = copied->updates, fixedBefore = copied->fixedUpdates;
  const int originalBefore = inherited.updates;
  backend.RunFrames(engine, 3);
  EXPECT_EQ(copied->updates - updatesBefore, 3);
  EXPECT_GT(copied->fixedUpdates, fixedBefore);
  EXPECT_EQ(inherited.updates - originalBefore, 3);
}

TEST_F(TickOrder, ARestingComponentMissesOnlyItsTicksAndRejoinsInCreationOrder) {
  AddTickers(4);
  tickers[1]->SetResting(true);
  tickers[2]->SetResting(true);
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"0", "3"}));
  EXPECT_TRUE(tickers[1]->enabled());
  EXPECT_TRUE(tickers[1]->isActiveAndEnabled()) << "resting is not disabling";
  // Disabled and enabled again while resting, it still rests; woken, it ticks in its place.
  tickers[2]->SetEnabled(false);
  tickers[2]->SetEnabled(true);
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"0", "3"}));
  tickers[2]->SetResting(false);
  tickers[1]->SetResting(false);
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"0", "1", "2", "3"}));
  // A tick that wakes a later one lets it tick this frame; resting an earlier one, the next.
  tickers[3]->SetResting(true);
  tickers[0]->onUpdate = [&] { tickers[3]->SetResting(false); };
  tickers[2]->onUpdate = [&] { tickers[1]->SetResting(true); };
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"0", "1", "2", "3"}));
  tickers[0]->onUpdate = tickers[2]->onUpdate = nullptr;
  EXPECT_EQ(OneFrame(), (std::vector<std::string>{"0", "2", "3"}));
}

TEST_F(TickOrder, ARestingComponentKeepsItsHooksAndSequencesAndItsCopyRestsToo) {
  GameObject& go = engine.CreateGameObject("resting");
  auto& counter = go.AddComponent<HookCounter>();
  counter.SetResting(true);  // before it ever started
  counter.StartCoroutine(counter.EveryFrame());
  backend.RunFrames(engine, 5);
  EXPECT_EQ(counter.starts, 1) << "a resting component still starts";
  EXPECT_EQ(counter.enables, 1);
  EXPECT_EQ(counter.disables, 0) << "resting sends no OnDisable";
  EXPECT_EQ(counter.updates, 0);
  EXPECT_EQ(counter.fixedUpdates, 0);
  EXPECT_GE(counter.sequenceSteps, 5) << "its sequences run on";

  GameObject& copy = engine.Instantiate(go, {});
  auto& copied = *copy.GetComponent<HookCounter>();
  EXPECT_TRUE(copied.resting());
  backend.RunFrames(engine, 3);
  EXPECT_EQ(copied.updates, 0);

  counter.SetResting(false);
  backend.RunFrames(engine, 3);
  EXPECT_EQ(counter.updates, 3);
  EXPECT_GT(counter.fixedUpdates, 0);
  EXPECT_EQ(counter.enables, 1) << "waking sends no OnEnable either";
  EXPECT_EQ(copied.updates, 0) << "the copy rests until woken itself";
}

}  // namespace
