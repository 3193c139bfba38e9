/*
 * Shows an amount as an image's fill fraction: 30 of 100 gives 0.3.
 */
#include "minigames/ProgressBar.h"

#include "platform/ui/Image.h"

void ProgressBar::UpdateFill(float newAmount) {
  if (engine::ui::Image* image = fill.get()) image->SetFillAmount(newAmount / maximum);
}

void ProgressBar::VisitRefs(engine::RefVisitor& v) { v(fill); }
