// Which frame hooks the systems get, in what order, as systems come and go during a frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Logs every frame hook; `onBeforeUpdate` and `onBeforeLateFrame` run after the log line.
class EveryHook : public FrameSystem {
 public:
  EveryHook(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  std::function<void()> onBeforeUpdate, onBeforeLateFrame;
  void FixedStep(Engine&, float) override { log_.push_back(name_ + ".FixedStep"); }
  void BeforeUpdate(Engine&) override {
    log_.push_back(name_ + ".BeforeUpdate");
    if (onBeforeUpdate) onBeforeUpdate();
  }
  void BeforeLateFrame(Engine&) override {
    log_.push_back(name_ + ".BeforeLateFrame");
    if (onBeforeLateFrame) onBeforeLateFrame();
  }
  void LateFrame(Engine&) override { log_.push_back(name_ + ".LateFrame"); }

 private:
  Log& log_;
  std::string name_;
};

// Overrides one hook, as a drawing system does.
class LateFrameOnly : public FrameSystem {
 public:
  explicit LateFrameOnly(Log& log) : log_(log) {}
  void LateFrame(Engine&) override { log_.push_back("late.LateFrame"); }

 private:
  Log& log_;
};

// Inherits its one hook from a base that overrides it.
class BeforeUpdateBase : public FrameSystem {
 public:
  explicit BeforeUpdateBase(Log& log) : log_(log) {}
  void BeforeUpdate(Engine&) override { log_.push_back("inherited.BeforeUpdate"); }

 private:
  Log& log_;
};
class InheritsBeforeUpdate : public BeforeUpdateBase {
 public:
  using BeforeUpdateBase::BeforeUpdateBase;
};

struct FrameSystems : ::testing::Test {
  Log log;
  Engine engine;
  // One fixed step a frame.
  Log Frame() {
    log.clear();
    engine.Step(engine.time().fixedDeltaTime);
    return log;
  }
};

}  // namespace

TEST_F(FrameSystems, EachSystemGetsTheHooksItsClassOverridesInTheOrderTheSystemsCame) {
  EveryHook every(log, "every");
  LateFrameOnly late(log);
  InheritsBeforeUpdate inherited(log);
  EveryHook asBase(log, "base");
  engine.AddSystem(&late);
  engine.AddSystem(&every);
  engine.AddSystem(&inherited);
  engine.AddSystem(static_cast<FrameSystem*>(&asBase));  // its class is not known here

  EXPECT_EQ(Frame(), (Log{"every.FixedStep", "base.FixedStep", "every.BeforeUpdate", "inherited.BeforeUpdate",
                          "base.BeforeUpdate", "every.BeforeLateFrame", "base.BeforeLateFrame", "late.LateFrame",
                          "every.LateFrame", "base.LateFrame"}));
}

// A pass visits the systems there were as it began; the next pass sees the change.
TEST_F(FrameSystems, ASystemAddedOrRemovedByAHookJoinsOrLeavesFromTheNextPass) {
  EveryHook first(log, "first"), second(log, "second");
  engine.AddSystem(&first);
  Frame();
  first.onBeforeUpdate = [&] { engine.AddSystem(&second); };
  EXPECT_EQ(Frame(), (Log{"first.FixedStep", "first.BeforeUpdate", "first.BeforeLateFrame", "second.BeforeLateFrame",
                          "first.LateFrame", "second.LateFrame"}));
  first.onBeforeUpdate = nullptr;
  EXPECT_EQ(Frame(), (Log{"first.FixedStep", "second.FixedStep", "first.BeforeUpdate", "second.BeforeUpdate",
                          "first.BeforeLateFrame", "second.BeforeLateFrame", "first.LateFrame", "second.LateFrame"}));

  // Removed during BeforeLateFrame: the LateFrame pass began with the same systems.
  first.onBeforeLateFrame = [&] { engine.RemoveSystem(&second); };
  EXPECT_EQ(Frame(), (Log{"first.FixedStep", "second.FixedStep", "first.BeforeUpdate", "second.BeforeUpdate",
                          "first.BeforeLateFrame", "second.BeforeLateFrame", "first.LateFrame", "second.LateFrame"}));
  first.onBeforeLateFrame = nullptr;
  EXPECT_EQ(Frame(), (Log{"first.FixedStep", "first.BeforeUpdate", "first.BeforeLateFrame", "first.LateFrame"}));
}
