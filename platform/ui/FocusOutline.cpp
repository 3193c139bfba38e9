/*
 * Builds a frame of child objects around a control and switches those children on and off with the
 * navigation focus. Awake creates them, either one picture or four edges, and ends in Apply so
 * that they start in the right state. After that, ApplyAround finds the outlines on a control's
 * direct children and has each compare itself with the focus again.
 */
#include "platform/ui/FocusOutline.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

FocusOutline& FocusOutline::AddTo(GameObject& focusable, SpriteRef frame) {
  auto& outline = focusable.engine().CreateGameObject("Focus", &focusable).AddComponent<FocusOutline>();
  outline.frame = std::move(frame);
  return outline;
}

bool FocusOutline::Shown() const {
  EventSystem* events = EventSystem::current();
  GameObject* owner = gameObject().transform().parent();
  // Only focus on the direct parent counts, not on something deeper inside it.
  return events && owner && !events->pointerInUse() && events->currentSelectedGameObject() == owner;
}

void FocusOutline::Awake() {
  GameObject& go = gameObject();
  if (!go.GetComponent<RectTransform>()) go.AddComponent<RectTransform>();
  // Negative insets push the rectangle outwards, so an outset of 7 leaves it 7 units beyond the
  // parent on each side.
  go.GetComponent<RectTransform>()->StretchToParent(-outset, -outset, -outset, -outset);
  if (frame) {
    GameObject& picture = go.engine().CreateGameObject("Frame", &go);
    picture.AddComponent<RectTransform>().StretchToParent();
    auto& image = picture.AddComponent<Image>();
    image.sprite = frame;
    // Graphics catch the pointer by default, and this one covers the control.
    image.raycastTarget = false;
    Apply();
    return;
  }
  struct EdgePlacement {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, size;
  };
  // Each edge stretches along its side and is thickness deep across it. Top spans x 0 to 1 at y 1,
  // and its pivot at y 1 makes it grow inwards.
  const EdgePlacement edges[] = {
      {"Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, thickness}},
      {"Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, thickness}},
      {"Left", {0, 0}, {0, 1}, {0, 0.5f}, {thickness, 0}},
      {"Right", {1, 0}, {1, 1}, {1, 0.5f}, {thickness, 0}},
  };
  for (const EdgePlacement& e : edges) {
    GameObject& edge = go.engine().CreateGameObject(e.name, &go);
    auto& rt = edge.AddComponent<RectTransform>();
    rt.anchorMin = e.anchorMin;
    rt.anchorMax = e.anchorMax;
    rt.pivot = e.pivot;
    rt.anchoredPosition = {0, 0};
    rt.sizeDelta = e.size;
    auto& image = edge.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
  }
  Apply();
}

void FocusOutline::ApplyAround(GameObject* focusable) {
  if (!focusable) return;
  for (GameObject* child : focusable->transform().children())
    if (auto* outline = child->GetComponent<FocusOutline>()) outline->Apply();
}

void FocusOutline::Apply() {
  bool shown = Shown();
  for (GameObject* edge : gameObject().transform().children())
    if (edge->activeSelf() != shown) edge->SetActive(shown);
}

}  // namespace engine::ui
