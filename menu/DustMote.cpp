/*
 * Places and fades one mote each frame as a function of its running time t_ alone, using the
 * rectangle and image that Awake looks up.
 */
#include "menu/DustMote.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void DustMote::Awake() {
  rect_ = gameObject().GetComponent<engine::ui::RectTransform>();
  image_ = gameObject().GetComponent<engine::ui::Image>();
}

void DustMote::VisitRefs(engine::RefVisitor& v) {
  v(rect_);
  v(image_);
}

void DustMote::Update() {
  if (t_ < 0) t_ = phase;
  t_ += engine::Time::deltaTime();
  // The seconds one fall takes: 300 pixels at 14 a second is about 21.4. A speed of 0 gets 1,
  // which avoids dividing by zero.
  float period = speed > 0 ? fall / speed : 1;
  float along = std::fmod(t_, period) / period;  // 0 at the top, 1 at the bottom
  if (!rect_) return;
  rect_->anchoredPosition = {start.x + sway * std::sin(t_ * 0.7f + phase), start.y - fall * along};
  if (image_) {
    float fade = std::sin(along * 3.14159265f);  // in at the top, out at the bottom
    image_->color.a = fade * (0.8f + 0.2f * std::sin(t_ * 2.3f + phase * 3));
  }
}
