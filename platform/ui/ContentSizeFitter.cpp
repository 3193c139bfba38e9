/*
 * Copies the preferred size of the layout group on the same object into its RectTransform,
 * separately for each axis set to PreferredSize.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

namespace {
void Fit(const GameObject& go, Axis axis) {
  auto* rt = go.GetComponent<RectTransform>();
  auto* group = go.GetComponent<LayoutGroup>();
  // Without an active group the rectangle keeps the size it has.
  if (!rt || !group || !group->isActiveAndEnabled()) return;
  rt->SetSizeWithCurrentAnchors(axis, group->preferredSize(axis));
}
}  // namespace

void ContentSizeFitter::SetLayoutHorizontal() {
  if (horizontalFit == FitMode::PreferredSize) Fit(gameObject(), Axis::Horizontal);
}

void ContentSizeFitter::SetLayoutVertical() {
  if (verticalFit == FitMode::PreferredSize) Fit(gameObject(), Axis::Vertical);
}

}  // namespace engine::ui
