#pragma once
#include <memory>

namespace engine {

// Shuts the game's input for a while. As long as any hold is out, the game reads no mouse
// button, touch, key, typed text or wheel: the interface event system, the pointer reads of
// game code, the physics' pointer presses and the input actions all see a player who does
// nothing (the pointer's position still moves). A scene change holds it from the moment it
// begins until the next scene has loaded, so the scene being left takes no more taps or keys.
//
// A hold lets go when it is released or destroyed, so one kept by a timed sequence or a
// component ends with it. The backends write, and recordings see, the input as it comes,
// whatever the gate says.
class InputGate {
 public:
  class Hold {
   public:
    Hold() = default;
    // A copy is one more hold on the same gate (a component copied with its object).
    Hold(const Hold& other);
    Hold& operator=(const Hold& other);
    Hold(Hold&& other) noexcept : count_(std::move(other.count_)) {}
    Hold& operator=(Hold&& other) noexcept;
    ~Hold() { Release(); }

    void Release();
    bool IsHolding() const { return !count_.expired(); }

   private:
    friend class InputGate;
    explicit Hold(std::weak_ptr<int> count) : count_(std::move(count)) {}
    std::weak_ptr<int> count_;  // the gate's count, which may go before the hold does
  };

  [[nodiscard]] Hold Close();
  bool IsClosed() const { return *holds_ > 0; }

 private:
  std::shared_ptr<int> holds_ = std::make_shared<int>(0);
};

}  // namespace engine
