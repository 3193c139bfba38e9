#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/Task.h"
#include "platform/render/Sprite.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The card a rehomed cat leaves on: the cat and its new owner side by side, a title naming
// both and the owner's answer. It shows over the board for a few seconds and goes at a tap
// anywhere, Return, Esc or the controller's a or back, whichever comes first. It only shows:
// the rehoming happened before it opened.
class RehomeGoodbye : public engine::Behaviour<RehomeGoodbye> {
 public:
  engine::Ref<engine::ui::Image> catPortrait;
  engine::Ref<engine::ui::Image> ownerPortrait;
  engine::Ref<engine::GameObject> specialBadge;
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> line;
  // The whole screen, so that a tap anywhere or a submit dismisses the card.
  engine::Ref<engine::ui::Button> dismissButton;
  float showSeconds = 5;

  void VisitRefs(engine::RefVisitor& v) override;

  void Show(engine::SpriteRef cat, engine::SpriteRef owner, bool special, const std::string& titleText,
            const std::string& lineText);
  void Dismiss();
  bool IsShowing() const { return gameObject().activeSelf(); }

 private:
  engine::Task DismissLater();
};
