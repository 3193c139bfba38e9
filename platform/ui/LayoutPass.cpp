#include "platform/ui/LayoutPass.h"

#include <vector>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

namespace {

struct Controllers {
  LayoutGroup* group = nullptr;
  ContentSizeFitter* fitter = nullptr;
};

void CollectPreorder(GameObject& go, std::vector<Controllers>& out) {
  if (go.IsDestroyed() || !go.activeInHierarchy()) return;
  Controllers c;
  if (auto* g = go.GetComponent<LayoutGroup>(); g && g->isActiveAndEnabled()) c.group = g;
  if (auto* f = go.GetComponent<ContentSizeFitter>(); f && f->isActiveAndEnabled()) c.fitter = f;
  if (c.group || c.fitter) out.push_back(c);
  auto children = go.transform().children();
  for (GameObject* child : children) CollectPreorder(*child, out);
}

}  // namespace

void LayoutPass::Run(GameObject& root) {
  std::vector<Controllers> order;
  CollectPreorder(root, order);
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (it->group) it->group->CalculateLayoutInputHorizontal();
  for (Controllers& c : order) {
    if (c.fitter) c.fitter->SetLayoutHorizontal();
    if (c.group) c.group->SetLayoutHorizontal();
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (it->group) it->group->CalculateLayoutInputVertical();
  for (Controllers& c : order) {
    if (c.fitter) c.fitter->SetLayoutVertical();
    if (c.group) c.group->SetLayoutVertical();
  }
}

}  // namespace engine::ui
