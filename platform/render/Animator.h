#pragma once
#include <map>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/render/AnimatorController.h"

namespace engine {

// Plays an AnimatorController on its object: keeps the bool parameters, follows the
// transitions and writes the current frame into the object's SpriteRenderer whenever the
// frame changes (the time enters another frame's span, the state or the renderer changes).
// The controller's names are looked up once, when it is bound: a frame compares pointers,
// and looks at the transitions again only after a parameter or the state changed.
class Animator : public Behaviour<Animator> {
 public:
  AnimatorControllerRef controller;
  float speed = 1;

  Animator() = default;
  Animator(const Animator& other);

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
  // The controller can be set or swapped at any time: each use checks it is the bound one.
  void EnsureController() const {
    if (controller.get() != boundTo_) BindController();
  }
  void BindController() const;
  void Enter(const std::string& state);
  void WriteFrame();
  void WarnOnce(const std::string& what) const;
  // Asks the painter, once, for every frame of every state at the size this one is drawn,
  // so that a state entered later (a cat that sits down, walks off, is happy) shows at once
  // rather than waiting for its pictures on that frame.
  void AskForFramesAhead();

  // A transition with its names resolved: the states' clips (none for a name with no
  // state) and the parameters' values in params_.
  struct BoundTransition {
    bool fromAnyState;
    const AnimationClip* from;
    const std::string* fromName;
    const AnimationClip* to;
    const std::string* toName;
    std::vector<std::pair<const bool*, bool>> conditions;  // parameter, value it needs
  };
  void Bind() const;
  // Enters the state of the first transition that holds; true when it entered one.
  bool FollowTransitions();
  class SpriteRenderer* Renderer();

  mutable const AnimatorController* boundTo_ = nullptr;
  mutable std::map<std::string, bool> params_;
  mutable std::string state_;
  mutable const AnimationClip* clip_ = nullptr;  // the current state's
  mutable float time_ = 0;
  mutable std::vector<BoundTransition> transitions_;
  // Whether a parameter or the state changed since the transitions were last looked at.
  mutable bool transitionsDue_ = true;
  mutable std::set<std::string> warned_;
  // The clip and frame step of the frame last written. Bind and a renderer found again
  // forget them: a new controller's clip, or a new renderer, may live where the old one did.
  mutable const AnimationClip* shownClip_ = nullptr;
  std::size_t shownStep_ = 0;
  SpriteRenderer* renderer_ = nullptr;
  bool framesAsked_ = false;
  std::uint64_t rendererRevision_ = ~std::uint64_t{0};
};

}  // namespace engine
