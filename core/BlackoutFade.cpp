/*
 * Blends a sprite from its starting colour to black. Whether it is finished is read from the
 * renderer's live colour, so no separate flag is kept.
 */
#include "core/BlackoutFade.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

void BlackoutFade::Begin(engine::GameObject* blackout) {
  renderer_ = blackout ? blackout->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (renderer_) start_ = renderer_->color;
}

bool BlackoutFade::IsOpaqueBlack(engine::Color c) { return c.ApproximatelyEquals(engine::Color::Black()); }

bool BlackoutFade::IsBlack() const { return !renderer_ || IsOpaqueBlack(renderer_->color); }

bool BlackoutFade::Advance(float tVal) {
  if (IsBlack()) return true;
  Apply(tVal);
  return false;
}

void BlackoutFade::Apply(float tVal) {
  if (!renderer_) return;
  const float t = std::clamp(tVal, 0.0f, 1.0f);
  // A red of 0.8 at t 0.25 becomes 0.8 + (0 - 0.8) × 0.25 = 0.6; fade values above 1 stay at
  // black.
  renderer_->color = start_ + (engine::Color::Black() - start_) * t;
}
