#include "platform/render/Animator.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/PictureWarmup.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

// Parameters and state start afresh from the controller's start values when it changes.
void Animator::BindController() const {
  boundTo_ = controller.get();
  params_ = boundTo_ ? boundTo_->parameters : std::map<std::string, bool>{};
  state_ = boundTo_ ? boundTo_->defaultState : std::string{};
  time_ = 0;
  Bind();
}

Animator::Animator(const Animator& o)
    : Behaviour(o),
      controller(o.controller),
      speed(o.speed),
      boundTo_(o.boundTo_),
      params_(o.params_),
      state_(o.state_),
      time_(o.time_),
      warned_(o.warned_) {
  Bind();  // the copy's transitions read the copy's parameters
}

void Animator::Bind() const {
  transitions_.clear();
  shownClip_ = nullptr;
  clip_ = boundTo_ ? boundTo_->FindState(state_) : nullptr;
  transitionsDue_ = true;
  if (!boundTo_) return;
  for (const AnimatorTransition& t : boundTo_->transitions) {
    BoundTransition bound{t.from == AnimatorController::kAnyState, boundTo_->FindState(t.from), &t.from,
                          boundTo_->FindState(t.to), &t.to, {}};
    static const bool kNever = false;
    for (const AnimatorCondition& c : t.conditions) {
      auto it = params_.find(c.parameter);
      // An unknown parameter never holds: it reads as a value the condition does not want.
      bound.conditions.emplace_back(it == params_.end() ? &kNever : &it->second, it == params_.end() ? true : c.value);
    }
    transitions_.push_back(std::move(bound));
  }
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
  if (it->second == value) return;
  it->second = value;
  transitionsDue_ = true;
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
  float length = clip_ ? clip_->Length() : 0.0f;
  return length > 0 ? time_ / length : 0.0f;
}

void Animator::Enter(const std::string& state) {
  state_ = state;
  clip_ = boundTo_ ? boundTo_->FindState(state_) : nullptr;
  time_ = 0;
  transitionsDue_ = true;
}

void Animator::Awake() {
  EnsureController();
  WriteFrame();
}

void Animator::Update() {
  EnsureController();
  if (!boundTo_) return;
  bool entered = false;
  if (transitionsDue_) {
    transitionsDue_ = false;  // entering a state makes them due again, for the next frame
    entered = FollowTransitions();
  }
  if (!entered) time_ += Time::deltaTime() * speed;
  WriteFrame();
  if (!framesAsked_) AskForFramesAhead();
}

void Animator::AskForFramesAhead() {
  framesAsked_ = true;
  PictureWarmup* warmup = Engine::Current().FindSystem<PictureWarmup>();
  SpriteRenderer* sprite = Renderer();
  Camera* camera = Camera::main();
  if (!warmup || !warmup->Wanted() || !sprite || !sprite->sprite || !camera) return;
  // The frames are drawn at the scale the current one is.
  const Vector2 drawn = sprite->MakeQuad().size, own = sprite->sprite->WorldSize();
  if (own.x <= 0 || own.y <= 0) return;
  const Vector2 scale{drawn.x / own.x, drawn.y / own.y};
  std::vector<PictureAhead> frames;
  for (const auto& [name, clip] : boundTo_->states)
    for (const SpriteRef& frame : clip.frames)
      if (frame) {
        Vector2 size = frame->WorldSize();
        frames.push_back(PictureAhead::InWorld(frame, {size.x * scale.x, size.y * scale.y}, camera->ViewHeight(),
                                               camera->aspect));
      }
  warmup->Ask(std::move(frames));
}

bool Animator::FollowTransitions() {
  for (const BoundTransition& t : transitions_) {
    // A state is known by its clip; names without a state compare as the names they are.
    bool fromHere = t.fromAnyState || (t.from ? t.from == clip_ : !clip_ && *t.fromName == state_);
    if (!fromHere) continue;
    bool holds = true;
    for (const auto& [parameter, wanted] : t.conditions)
      if (*parameter != wanted) {
        holds = false;
        break;
      }
    if (!holds) continue;
    // The first transition that holds decides; one that leads to the current state keeps
    // it playing rather than restarting it.
    if (!t.to || t.to == clip_) return false;
    Enter(*t.toName);
    return true;
  }
  return false;
}

SpriteRenderer* Animator::Renderer() {
  std::uint64_t revision = gameObject().engine().hierarchyRevision();
  if (rendererRevision_ != revision) {
    rendererRevision_ = revision;
    renderer_ = gameObject().GetComponent<SpriteRenderer>();
    shownClip_ = nullptr;  // a renderer found again, perhaps a new one where the old one was
  }
  return renderer_;
}

void Animator::WriteFrame() {
  const AnimationClip* clip = clip_;
  if (!clip) return;
  if (!clip->frames.empty())
    if (SpriteRenderer* renderer = Renderer()) {
      const std::size_t step = clip->StepAt(time_);
      if (clip != shownClip_ || step != shownStep_) {
        shownClip_ = clip;
        shownStep_ = step;
        const SpriteRef& frame = clip->frames[clip->FrameOfStep(step)];
        if (renderer->sprite != frame) renderer->sprite = frame;
      }
    }
  if (clip->sample) clip->sample(gameObject(), time_);
}

}  // namespace engine
