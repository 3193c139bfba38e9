/*
 * Counts a target circle down and reports its end to the PettingGameManager on its owner, then
 * destroys the circle. Update drives both the ring and the timeout, while a press takes the other
 * way out.
 */
#include "minigames/TargetCircleScript.h"

#include "minigames/PettingGameManager.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

void TargetCircleScript::Start() {
  timer = totalTime;
  mRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void TargetCircleScript::Update() {
  timer -= engine::Time::deltaTime();
  // The arc value grows as time runs out: with 0.5 of 2 seconds left it is 360 - 90 = 270.
  if (engine::SpriteRenderer* renderer = mRenderer.get())
    renderer->SetFloat(kArcParameter, 360.0f - (timer / totalTime) * 360.0f);
  if (timer <= 0) TimedOut();
}

void TargetCircleScript::TimedOut() {
  engine::GameObject* owner = _owner.get();
  if (!owner) return;
  // The manager may spawn the next circle within this call, before this one is destroyed.
  if (auto* manager = owner->GetComponent<PettingGameManager>()) manager->CircleExpired();
  engine::Engine::Current().Destroy(gameObject());
}

void TargetCircleScript::OnMouseDown() {
  engine::GameObject* owner = _owner.get();
  if (!owner) return;
  if (auto* manager = owner->GetComponent<PettingGameManager>()) manager->CircleClicked();
  engine::Engine::Current().Destroy(gameObject());
}

void TargetCircleScript::VisitRefs(engine::RefVisitor& v) { v(mRenderer); }
