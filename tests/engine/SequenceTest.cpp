// Timed sequences: a wait resumes on the next frame wherever in the frame the sequence was
// started.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessBackend.h"

using namespace engine;

namespace {

// Starts one three-step sequence from each of six points in or around a frame, with each of two
// kinds of wait, and checks that its steps fall on three consecutive frames. The test sets the
// starting point and wait on a Starter, whose hooks all lead to the same Begin; the sequence then
// logs the frame count at each step. Only the first frame may differ between cases, so the check
// is relative to it.
enum class StartedFrom { OutsideAFrame, FrameTick, SceneStart, PhysicsTick, AnotherSequence, EnableDuringATick };
enum class Wait { NextFrame, ZeroSeconds };

const char* NameOf(StartedFrom s) {
  switch (s) {
    case StartedFrom::OutsideAFrame: return "OutsideAFrame";
    case StartedFrom::FrameTick: return "FrameTick";
    case StartedFrom::SceneStart: return "SceneStart";
    case StartedFrom::PhysicsTick: return "PhysicsTick";
    case StartedFrom::AnotherSequence: return "AnotherSequence";
    case StartedFrom::EnableDuringATick: return "EnableDuringATick";
  }
  return "?";
}

// Starts a three-step sequence at the chosen point and records the frame of each step.
class Starter : public Behaviour<Starter> {
 public:
  StartedFrom from = StartedFrom::OutsideAFrame;
  Wait wait = Wait::NextFrame;
  std::vector<std::int64_t> stepFrames;

  void Start() override {
    // The test sets the starting point after AddComponent returns, so it is read here and not in
    // an OnEnable, which runs inside AddComponent.
    if (from == StartedFrom::SceneStart) Begin();
    if (from == StartedFrom::AnotherSequence) StartCoroutine(ThenBegin());
  }
  void Update() override {
    if (from == StartedFrom::FrameTick) Begin();
    // The added component calls Begin from its OnEnable, which sets begun_, so later ticks add no
    // further one.
    if (from == StartedFrom::EnableDuringATick && !begun_) gameObject().AddComponent<StartOnEnable>(this);
  }
  void FixedUpdate() override {
    if (from == StartedFrom::PhysicsTick) Begin();
  }
  void Begin() {
    // Update and FixedUpdate call this on every tick; without the guard, several sequences would
    // write into the same stepFrames and break the count of three.
    if (begun_) return;
    begun_ = true;
    StartCoroutine(Steps());
  }

 private:
  // Starts the sequence from its OnEnable, which runs inside AddComponent.
  struct StartOnEnable : Behaviour<StartOnEnable> {
    explicit StartOnEnable(Starter* s) : starter(s) {}
    Starter* starter;
    void OnEnable() override { starter->Begin(); }
  };
  Task Steps() {
    for (int i = 0; i < 3; ++i) {
      stepFrames.push_back(Time::frameCount());
      // The third step is the last one recorded, so the sequence ends here with two waits between
      // its three entries.
      if (i == 2) break;
      if (wait == Wait::NextFrame)
        co_await NextFrame{};
      else
        co_await WaitSeconds{0};
    }
  }
  Task ThenBegin() {
    // Waiting once first means Begin is called from a resumed sequence and not from Start itself.
    co_await NextFrame{};
    Begin();
  }
  bool begun_ = false;
};

using SequenceCase = std::tuple<StartedFrom, Wait>;

class SequenceStart : public ::testing::TestWithParam<SequenceCase> {
 protected:
  Engine engine;
  HeadlessBackend backend;
};

}  // namespace

TEST_P(SequenceStart, AWaitResumesOnTheNextFrame) {
  const auto [from, wait] = GetParam();
  auto& starter = engine.CreateGameObject("starter").AddComponent<Starter>();
  starter.from = from;
  starter.wait = wait;
  // The one case no hook handles: the test starts the sequence itself, before the first frame
  // runs.
  if (from == StartedFrom::OutsideAFrame) starter.Begin();
  // Six frames leave room for the late starters, such as the sequence that waits a frame before it
  // begins the measured one.
  backend.RunFrames(engine, 6);
  ASSERT_EQ(starter.stepFrames.size(), 3u);
  // If the first step falls on frame 2, the steps must be 2, 3, 4. A wait that resumed within its
  // own frame would give 2, 2, and one that lost a frame 2, 4.
  const std::int64_t first = starter.stepFrames[0];
  EXPECT_EQ(starter.stepFrames, (std::vector<std::int64_t>{first, first + 1, first + 2}));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SequenceStart,
    ::testing::Combine(::testing::Values(StartedFrom::OutsideAFrame, StartedFrom::FrameTick, StartedFrom::SceneStart,
                                         StartedFrom::PhysicsTick, StartedFrom::AnotherSequence,
                                         StartedFrom::EnableDuringATick),
                       ::testing::Values(Wait::NextFrame, Wait::ZeroSeconds)),
    [](const ::testing::TestParamInfo<SequenceCase>& info) {
      return std::string(NameOf(std::get<0>(info.param))) + "_" +
             (std::get<1>(info.param) == Wait::NextFrame ? "NextFrame" : "ZeroSeconds");
    });
