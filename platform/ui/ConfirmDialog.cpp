/*
 * Holds one pending action for a yes/no question: Ask stores it and opens the window, while
 * AnswerYes, AnswerNo and the stack's close callback all end in Answer.
 */
#include "platform/ui/ConfirmDialog.h"

#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/Text.h"

namespace engine::ui {

void ConfirmDialog::VisitRefs(RefVisitor& v) {
  v(question);
  v(yesButton);
  v(noButton);
}

void ConfirmDialog::Ask(const std::string& text, std::function<void()> onYes) {
  if (Text* label = question.get()) label->text = text;
  onYes_ = std::move(onYes);
  // The callback tests a Ref, so it does not rely on the dialog still existing when the stack
  // calls it.
  Ref<ConfirmDialog> self(this);
  auto asNo = [self] {
    if (self) self->Answer(false);
  };
  if (PanelStack* stack = PanelStack::current())
    stack->Open(gameObject(), asNo);
  else
    gameObject().SetActive(true);
  if (Button* yes = yesButton.get()) yes->Select();
}

void ConfirmDialog::Answer(bool yes) {
  // Taken before anything runs, so a second press in the same frame finds nothing to do.
  std::function<void()> action = std::exchange(onYes_, {});
  if (PanelStack* stack = PanelStack::current()) stack->Remove(gameObject());
  gameObject().SetActive(false);
  // Runs last, once the window is closed, so an action that calls Ask again keeps its new question
  // open.
  if (yes && action) action();
}

void ConfirmDialog::AnswerYes() { Answer(true); }
void ConfirmDialog::AnswerNo() { Answer(false); }

bool ConfirmDialog::IsAsking() const { return gameObject().activeSelf() && static_cast<bool>(onYes_); }

}  // namespace engine::ui
