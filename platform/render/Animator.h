#pragma once
#include <map>
#include <set>
#include <string>

#include "platform/GameObject.h"
#include "platform/render/AnimatorController.h"

namespace engine {

// Plays an AnimatorController on its object: keeps the bool parameters, follows the
// transitions and writes the current frame into the object's SpriteRenderer each frame.
class Animator : public Behaviour<Animator> {
 public:
  AnimatorControllerRef controller;
  float speed = 1;

  // Unknown names are logged once per animator and otherwise ignored.
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // Jumps straight to a state and restarts it. Transitions still apply from the next frame.
  void Play(const std::string& stateName);

  const std::string& CurrentStateName() const;
  bool IsInState(const std::string& name) const { return CurrentStateName() == name; }
  // Time in the current state as a fraction of its clip's length (above 1 once a looping
  // clip went round; a non-looping clip has ended at 1 or more).
  float normalizedTime() const;

  void Awake() override;
  void Update() override;

 private:
  void EnsureController() const;
  void Enter(const std::string& state);
  void WriteFrame();
  void WarnOnce(const std::string& what) const;

  mutable const AnimatorController* boundTo_ = nullptr;
  mutable std::map<std::string, bool> params_;
  mutable std::string state_;
  mutable float time_ = 0;
  mutable std::set<std::string> warned_;
};

}  // namespace engine
