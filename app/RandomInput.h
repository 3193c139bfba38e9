#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/replay/ReplayScript.h"

// A small, fully specified random source (SplitMix64): the same seed gives the same draws
// with any compiler and standard library, so a seed names one run everywhere.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // An integer in [low, high), or `low` when the range is empty.
  int Below(int low, int high);
  float Between(float low, float high);  // both ends included
  bool Chance(double p);
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(0, static_cast<int>(items.size())))];
  }

 private:
  std::uint64_t state_;
};

// Plays the game as a hasty player would, at random: taps and touches on the controls the
// scene shows and on its colliders (cats, foods), taps anywhere, drags (a food onto the cat
// among them), every key the game reads and a few it does not, the wheel, typed text, the
// app paused or losing the focus, the device clock moving, and waits from one frame to
// minutes of game time, some with long or uneven frame times.
//
// Each frame it looks at what the engine shows and says what the frame brings, as the
// lines of a recording: everything it does is written down, so a run plays again from
// its script alone.
class RandomInput {
 public:
  struct Frame {
    float dt = engine::ReplayScript::kDefaultDeltaTime;
    std::vector<engine::ReplayEvent> events;
  };

  explicit RandomInput(std::uint64_t seed);

  // Frame `frame`'s time and input (frames count from 1 and come in order).
  Frame Next(engine::Engine& engine, std::int64_t frame);

 private:
  // Where on the screen something can be pressed, in the recording's reference frame.
  struct Target {
    engine::Vector2 point;
    engine::Vector2 size;  // the control's extent, so that a press can land anywhere on it
    bool dropZone = false;  // a collider that takes dropped items
    std::string name;       // the object's, to tell how often it was pressed
  };
  // A control, those pressed less often since the scene began far more likely: a curious
  // player tries every button, so that a run gets through the windows to the minigames and back.
  const Target& Novel(const std::vector<Target>& controls);
  std::vector<Target> Controls(engine::Engine& engine);
  std::vector<Target> Colliders(engine::Engine& engine);
  std::vector<std::string> Keys(engine::Engine& engine);

  // Each starts an action at `at` and answers how many frames it takes.
  int TapControl(engine::Engine& engine, std::int64_t at);
  int TapCollider(engine::Engine& engine, std::int64_t at);
  int TapAnywhere(std::int64_t at);
  int Drag(engine::Engine& engine, std::int64_t at);
  int PressKey(engine::Engine& engine, std::int64_t at);
  int Wait(std::int64_t at);
  int LeaveTheApp(std::int64_t at);
  int Sweep(std::int64_t at);
  int Scroll(engine::Engine& engine, std::int64_t at);
  int Type(std::int64_t at);
  int MoveClock(std::int64_t at);

  int Press(engine::Vector2 point, std::int64_t at, bool touch);
  int Stroke(engine::Vector2 from, engine::Vector2 to, std::int64_t at, bool touch);
  engine::Vector2 OnTarget(const Target& t);
  engine::Vector2 AnyPoint();
  engine::ReplayEvent& Add(std::int64_t frame, engine::ReplayEvent::Kind kind);

  Dice dice_;
  std::int64_t nextAction_ = 1;
  std::map<std::int64_t, std::vector<engine::ReplayEvent>> pending_;
  std::map<std::int64_t, float> pendingDt_;
  int nextTouchId_ = 0;
  std::map<std::string, int> pressed_;  // presses by control name, in this visit to the scene
  int scene_ = -1;
};
