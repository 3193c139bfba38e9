#pragma once
#include <cstdint>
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
// both and the owner's answer. It shows over the board for a few seconds and goes at any
// press (a tap anywhere, a key, a controller button), whichever comes first; Esc and the
// controller's back take it down at once, unless pressed in the frame it opened, with the
// answer that opened it. It only shows: the rehoming happened before it opened.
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
  // A tap in the card's first moment is the tail of the tap on Yes that opened it (the
  // second tap of a double tap): it leaves the card up, so that the player sees it. Keys and
  // controller buttons are pressed one at a time and count at once.
  float firstMomentSeconds = 0.25f;

  void VisitRefs(engine::RefVisitor& v) override;

  void Show(engine::SpriteRef cat, engine::SpriteRef owner, bool special, const std::string& titleText,
            const std::string& lineText);
  void Dismiss();
  // A tap on the card: dismisses it, unless the card has only just opened.
  void DismissUnlessJustShown();
  void Update() override;
  bool IsShowing() const { return gameObject().activeSelf(); }

 private:
  // Shows the card as the topmost window, closed by the stack through OnCloseAsked.
  void OpenOnTop();
  void OnCloseAsked();
  engine::Task DismissLater();
  bool PastFirstMoment() const { return shownForSeconds_ >= firstMomentSeconds; }

  float shownForSeconds_ = 0;
  std::int64_t shownInFrame_ = -1;  // the press of that frame is the Yes that opened the card
  // A press seen while the card showed closes it on the next frame, so the whole press
  // belongs to the card and none of it reaches the board behind.
  bool closeNextFrame_ = false;
  // A close asked in the card's opening frame took it off the window stack; it goes back.
  bool backOnTopNextUpdate_ = false;
};
