#include "platform/render/Animator.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

// The controller can be set or swapped at any time; parameters and state start afresh
// from the controller's start values when it changes.
void Animator::EnsureController() const {
  if (controller.get() == boundTo_) return;
  boundTo_ = controller.get();
  params_ = boundTo_ ? boundTo_->parameters : std::map<std::string, bool>{};
  state_ = boundTo_ ? boundTo_->defaultState : std::string{};
  time_ = 0;
}

void Animator::WarnOnce(const std::string& what) const {
  if (!warned_.insert(what).second) return;
  Log::Warning("Animator on \"" + gameObject().name + "\": " + what);
}

void Animator::SetBool(const std::string& name, bool value) {
  EnsureController();
  auto it = params_.find(name);
  if (it == params_.end()) {
    WarnOnce("no parameter named \"" + name + "\"");
    return;
  }
  it->second = value;
}

bool Animator::GetBool(const std::string& name) const {
  EnsureController();
  auto it = params_.find(name);
  if (it == params_.end()) {
    WarnOnce("no parameter named \"" + name + "\"");
    return false;
  }
  return it->second;
}

void Animator::Play(const std::string& stateName) {
  EnsureController();
  if (!boundTo_ || !boundTo_->FindState(stateName)) {
    WarnOnce("no state named \"" + stateName + "\"");
    return;
  }
  Enter(stateName);
  WriteFrame();
}

const std::string& Animator::CurrentStateName() const {
  EnsureController();
  return state_;
}

float Animator::normalizedTime() const {
  EnsureController();
  const AnimationClip* clip = boundTo_ ? boundTo_->FindState(state_) : nullptr;
  float length = clip ? clip->Length() : 0.0f;
  return length > 0 ? time_ / length : 0.0f;
}

void Animator::Enter(const std::string& state) {
  state_ = state;
  time_ = 0;
}

void Animator::Awake() {
  EnsureController();
  WriteFrame();
}

void Animator::Update() {
  EnsureController();
  if (!boundTo_) return;
  bool entered = false;
  for (const AnimatorTransition& t : boundTo_->transitions) {
    if (t.from != AnimatorController::kAnyState && t.from != state_) continue;
    bool holds = true;
    for (const AnimatorCondition& c : t.conditions) {
      auto it = params_.find(c.parameter);
      if (it == params_.end() || it->second != c.value) {
        holds = false;
        break;
      }
    }
    if (!holds) continue;
    // The first transition that holds decides; one that leads to the current state keeps
    // it playing rather than restarting it.
    if (t.to != state_ && boundTo_->FindState(t.to)) {
      Enter(t.to);
      entered = true;
    }
    break;
  }
  if (!entered) time_ += Time::deltaTime() * speed;
  WriteFrame();
}

void Animator::WriteFrame() {
  const AnimationClip* clip = boundTo_ ? boundTo_->FindState(state_) : nullptr;
  if (!clip) return;
  if (!clip->frames.empty())
    if (auto* renderer = gameObject().GetComponent<SpriteRenderer>())
      renderer->sprite = clip->frames[clip->FrameAt(time_)];
  if (clip->sample) clip->sample(gameObject(), time_);
}

}  // namespace engine
