/*
 * Writes the game manager's three cat counters into their text fields when UpdateIDData is called;
 * without a manager the texts stay as they were.
 */
#include "mainscene/IDHandler.h"

#include "core/GameManager.h"
#include "platform/ui/Text.h"

void IDHandler::VisitRefs(engine::RefVisitor& v) {
  v(normalText);
  v(specialText);
  v(rehomeText);
}

std::string IDHandler::TwoDigits(int value) {
  std::string digits = std::to_string(value);
  // Only 0 to 9 get a leading zero; a negative number is written as it is.
  return value >= 0 && value <= 9 ? "0" + digits : digits;
}

void IDHandler::UpdateIDData() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  if (normalText) normalText->text = TwoDigits(gm->GetNumNormalCatsFound());
  if (specialText) specialText->text = TwoDigits(gm->GetNumSpecialCatsFound());
  if (rehomeText) rehomeText->text = TwoDigits(gm->GetNumCatsRehomed());
}
