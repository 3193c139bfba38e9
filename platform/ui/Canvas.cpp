#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace engine::ui {

namespace {
std::optional<Rect> Intersect(std::optional<Rect> a, Rect b) {
  if (!a) return b;
  float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlaps(Rect a, Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject().transform().parent(); p; p = p->transform().parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* found = this;
  for (GameObject* p = gameObject().transform().parent(); p; p = p->transform().parent())
    if (auto* c = p->GetComponent<Canvas>()) found = c;
  return const_cast<Canvas*>(found);
}

Rect Canvas::rect() const {
  if (!isRootCanvas())
    if (auto* rt = gameObject().GetComponent<RectTransform>()) return rt->canvasRect();
  return {0, 0, referenceResolution.x, referenceResolution.y};
}

Rect Canvas::PictureRect() const {
  const Canvas* root = rootCanvas();
  float aspect = root->referenceResolution.y > 0 ? root->referenceResolution.x / root->referenceResolution.y : 16.0f / 9.0f;
  return Camera::PictureRect(Screen::width(), Screen::height(), aspect);
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const {
  Rect pic = PictureRect();
  float scale = rootCanvas()->referenceResolution.x / pic.width;
  return {(screen.x - pic.x) * scale, (screen.y - pic.y) * scale};
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvas) const {
  Rect pic = PictureRect();
  float scale = pic.width / rootCanvas()->referenceResolution.x;
  return {pic.x + canvas.x * scale, pic.y + canvas.y * scale};
}

Vector2 Canvas::ScreenToCanvasVector(Vector2 d) const {
  float scale = rootCanvas()->referenceResolution.x / PictureRect().width;
  return d * scale;
}

void Canvas::Collect(const GameObject& go, std::optional<Rect> clip, std::vector<PlacedGraphic>& out) const {
  if (!go.activeInHierarchy()) return;
  auto* rt = go.GetComponent<RectTransform>();
  std::optional<Rect> rect;  // walks up to the canvas, so worked out once and only when needed
  auto canvasRect = [&] { return rect ? *rect : *(rect = rt->canvasRect()); };
  if (auto* mask = go.GetComponent<RectMask>(); mask && mask->enabled() && rt) clip = Intersect(clip, canvasRect());
  if (rt)
    for (auto& c : go.components())
      if (auto* g = detail::As<const Graphic>(c.get()); g && g->isActiveAndEnabled())
        out.push_back(PlacedGraphic{g, canvasRect(), clip, sortingOrder});
  for (GameObject* child : go.transform().children())
    if (!child->GetComponent<Canvas>()) Collect(*child, clip, out);
}

std::vector<PlacedGraphic> Canvas::CollectGraphics() const {
  std::vector<PlacedGraphic> out;
  Collect(gameObject(), std::nullopt, out);
  return out;
}

void Canvas::Draw(DrawList& list) const {
  // Canvas items are in the root canvas's pixels; the painter scales them from this size.
  if (isRootCanvas()) list.canvasReferenceSize = referenceResolution;
  for (const PlacedGraphic& placed : CollectGraphics()) {
    if (placed.clip && !Overlaps(*placed.clip, placed.rect)) continue;  // scrolled out of view
    placed.graphic->Emit(list, placed);
  }
}

void Canvas::OnEnable() { UISystem::Of(gameObject().engine()); }

}  // namespace engine::ui
