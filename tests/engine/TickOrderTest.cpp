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

}  // namespace
