#pragma once
#include <functional>
#include <string>

#include "platform/GameObject.h"

namespace engine::ui {

class Button;
class Text;

// A question with a Yes and a No, as a window on the scene's panel stack. Yes runs what was
// asked once and closes; No, Esc (the stack's close) and the controller's back close it with
// nothing done. While it shows, the focus starts on Yes, so a keyboard or a controller
// answers with one press; once it closes, the focus goes back to the control that asked
// (unless what Yes ran moved it on), as for every window on the stack (see EventSystem).
// Asked again while it shows, the new question replaces the old one, whose Yes no longer runs.
class ConfirmDialog : public Behaviour<ConfirmDialog> {
 public:
  Ref<Text> question;
  Ref<Button> yesButton;
  Ref<Button> noButton;

  void VisitRefs(RefVisitor& v) override;

  void Ask(const std::string& text, std::function<void()> onYes);
  // Closes the dialog; on `yes` runs the question's action, at most once per question.
  void Answer(bool yes);
  // What the Yes and No buttons call when clicked.
  void AnswerYes();
  void AnswerNo();
  bool IsAsking() const;

 private:
  std::function<void()> onYes_;
};

}  // namespace engine::ui
