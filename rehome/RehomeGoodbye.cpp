#include "rehome/RehomeGoodbye.h"

#include "core/AnyPress.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/Text.h"

void RehomeGoodbye::VisitRefs(engine::RefVisitor& v) {
  v(catPortrait);
  v(ownerPortrait);
  v(specialBadge);
  v(title);
  v(line);
  v(dismissButton);
}

void RehomeGoodbye::Show(engine::SpriteRef cat, engine::SpriteRef owner, bool special, const std::string& titleText,
                         const std::string& lineText) {
  if (auto* image = catPortrait.get()) image->sprite = std::move(cat);
  if (auto* image = ownerPortrait.get()) image->sprite = std::move(owner);
  if (auto* badge = specialBadge.get()) badge->SetActive(special);
  if (auto* text = title.get()) text->text = titleText;
  if (auto* text = line.get()) text->text = lineText;
  OpenOnTop();
  if (auto* button = dismissButton.get()) button->Select();
  shownForSeconds_ = 0;
  shownInFrame_ = engine::Time::frameCount();
  closeNextFrame_ = false;
  backOnTopNextUpdate_ = false;
  StopAllCoroutines();  // a card shown again stays its full time
  StartCoroutine(DismissLater());
}

void RehomeGoodbye::OpenOnTop() {
  engine::Ref<RehomeGoodbye> self(this);
  if (auto* stack = engine::ui::PanelStack::current())
    stack->Open(gameObject(), [self] {
      if (self) self->OnCloseAsked();
    });
  else
    gameObject().SetActive(true);
}

// Esc and the controller's back reach the card through the window stack. One pressed in the
// frame the card opened came with the answer that opened it, before the card was there: the
// card stays up and goes back on top, where the stack took it off.
void RehomeGoodbye::OnCloseAsked() {
  if (engine::Time::frameCount() == shownInFrame_)
    backOnTopNextUpdate_ = true;
  else
    Dismiss();
}

void RehomeGoodbye::Dismiss() {
  closeNextFrame_ = false;
  backOnTopNextUpdate_ = false;
  if (auto* stack = engine::ui::PanelStack::current()) stack->Remove(gameObject());
  gameObject().SetActive(false);  // which also ends the timer
}

void RehomeGoodbye::DismissUnlessJustShown() {
  if (PastFirstMoment()) Dismiss();
}

void RehomeGoodbye::Update() {
  if (!IsShowing()) return;
  if (closeNextFrame_) {
    Dismiss();
    return;
  }
  if (backOnTopNextUpdate_) {
    backOnTopNextUpdate_ = false;
    OpenOnTop();
  }
  shownForSeconds_ += engine::Time::deltaTime();
  if (engine::Time::frameCount() == shownInFrame_) return;
  closeNextFrame_ = engine::Engine::Current().input().AnyPressThisFrame() && (PastFirstMoment() || !PointerPressThisFrame());
}

engine::Task RehomeGoodbye::DismissLater() {
  co_await engine::WaitSeconds{showSeconds};
  Dismiss();
}
