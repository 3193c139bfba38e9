/*
 * Flattens the object tree under a canvas into an ordered list of graphics and masks, used both
 * for drawing and for finding what the pointer hits. That plan and the root lookup are cached
 * against the engine's hierarchy revision, while rectangles are read afresh, so moving an object
 * needs no new plan. Change notes collect on the root canvas, whose revisions and layout flag
 * record what is out of date.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace engine::ui {

namespace {
// No first rectangle means no limit, so b comes back whole. Disjoint spans give zero size, not
// none: x spans 0 to 100 and 150 to 200 give width max(0, 100 - 150) = 0.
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
  RefreshRoot();
  return isRoot_;
}

Canvas* Canvas::rootCanvas() const {
  RefreshRoot();
  return root_;
}

// Walks all the way up, so the topmost of several nested canvases is the root.
void Canvas::RefreshRoot() const {
  std::uint64_t revision = gameObject().engine().hierarchyRevision();
  if (rootRevision_ == revision) return;
  rootRevision_ = revision;
  const Canvas* found = this;
  for (GameObject* p = gameObject().transform().parent(); p; p = p->transform().parent())
    if (auto* c = p->GetComponent<Canvas>()) found = c;
  root_ = const_cast<Canvas*>(found);
  isRoot_ = found == this;
}

void Canvas::RefreshPlan() const {
  std::uint64_t revision = gameObject().engine().hierarchyRevision();
  if (planRevision_ == revision) return;
  planRevision_ = revision;
  planned_.clear();
  masks_.clear();
  Plan(gameObject(), -1);
}

void Canvas::FieldChanged() {
  NoteEverythingChanged();
  if (ui_) ui_->NoteCanvasesChanged();
}

void Canvas::NoteEverythingChanged() {
  ++rootCanvas()->everythingRevision_;
  NoteRectChanged(true, true);
}

void Canvas::NoteRectChanged(bool movesLayout, bool movesHits) {
  Canvas* root = rootCanvas();
  ++root->geometryRevision_;
  if (movesHits) {
    ++root->hitRevision_;
    if (root->ui_) root->ui_->NoteHitsMoved();
  }
  // Moves reported during a layout pass don't ask for another one, though they still raise the
  // revisions above.
  if (movesLayout && !root->layingOut_) {
    root->layoutDue_ = true;
    if (root->ui_) root->ui_->NoteLayoutDue();
  }
}

bool Canvas::LayOutIfDue() {
  if (!layoutDue_ || !isRootCanvas()) return false;
  layingOut_ = true;
  LayoutPass::Run(gameObject());
  layingOut_ = false;
  layoutDue_ = false;
  return true;
}

// Parents are recorded before children, so planned_ runs back to front and a mask's outer index is
// smaller than its own. A nested canvas is left out with its subtree, as it makes its own plan.
void Canvas::Plan(const GameObject& go, int mask) const {
  if (!go.activeInHierarchy()) return;
  auto* rt = go.GetComponent<RectTransform>();
  if (auto* m = go.GetComponent<RectMask>(); m && m->enabled() && rt) {
    masks_.push_back(PlannedMask{rt, mask});
    // Set before the graphics are recorded, so a mask also clips those on its own object.
    mask = static_cast<int>(masks_.size()) - 1;
  }
  if (rt)
    for (auto& c : go.components())
      if (auto* g = detail::As<const Graphic>(c.get()); g && g->isActiveAndEnabled())
        planned_.push_back(PlannedGraphic{g, rt, mask});
  for (GameObject* child : go.transform().children())
    if (!child->GetComponent<Canvas>()) Plan(*child, mask);
}

Rect Canvas::rect() const {
  if (!isRootCanvas())
    if (auto* rt = gameObject().GetComponent<RectTransform>()) return rt->canvasRect();
  Vector2 size = referenceResolution;
  return {0, 0, size.x, size.y};
}

Rect Canvas::PictureRect() const {
  const Canvas* root = rootCanvas();
  float aspect = root->referenceResolution.get().y > 0 ? root->referenceResolution.get().x / root->referenceResolution.get().y : 16.0f / 9.0f;
  return Camera::PictureRect(Screen::width(), Screen::height(), aspect);
}

// The picture's offset comes off before scaling. With a reference width of 1280 and a picture 1440
// wide at x = 240, screen x 960 gives (960 - 240) * 1280 / 1440 = 640.
Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const {
  Rect pic = PictureRect();
  float scale = rootCanvas()->referenceResolution.get().x / pic.width;
  return {(screen.x - pic.x) * scale, (screen.y - pic.y) * scale};
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvas) const {
  Rect pic = PictureRect();
  float scale = pic.width / rootCanvas()->referenceResolution.get().x;
  return {pic.x + canvas.x * scale, pic.y + canvas.y * scale};
}

Vector2 Canvas::ScreenToCanvasVector(Vector2 d) const {
  float scale = rootCanvas()->referenceResolution.get().x / PictureRect().width;
  return d * scale;
}

std::vector<PlacedGraphic> Canvas::CollectGraphics() const {
  RefreshPlan();
  std::vector<std::optional<Rect>> clips;
  clips.reserve(masks_.size());
  // One forward pass is enough, because an outer mask's clip is already in the list when an inner
  // one needs it.
  for (const PlannedMask& m : masks_)
    clips.push_back(Intersect(m.outer < 0 ? std::nullopt : clips[static_cast<std::size_t>(m.outer)], m.rect->canvasRect()));
  std::vector<PlacedGraphic> out;
  out.reserve(planned_.size());
  for (const PlannedGraphic& p : planned_)
    out.push_back(PlacedGraphic{p.graphic, p.rect->canvasRect(),
                                p.mask < 0 ? std::nullopt : clips[static_cast<std::size_t>(p.mask)], sortingOrder});
  return out;
}

// Needs an index of 0 or more, and recurses outward until a mask has no outer one.
Rect Canvas::ClipOf(int mask) const {
  const PlannedMask& m = masks_[static_cast<std::size_t>(mask)];
  return *Intersect(m.outer < 0 ? std::nullopt : std::optional<Rect>(ClipOf(m.outer)), m.rect->canvasRect());
}

// Searches the plan backwards so the graphic emitted last wins, and works out a clip only once the
// graphic's own rectangle holds the point.
const Graphic* Canvas::RaycastTargetAt(Vector2 point) const {
  RefreshPlan();
  for (auto it = planned_.rbegin(); it != planned_.rend(); ++it) {
    if (!it->graphic->raycastTarget || !it->rect->canvasRect().Contains(point)) continue;
    if (it->mask >= 0 && !ClipOf(it->mask).Contains(point)) continue;
    return it->graphic;
  }
  return nullptr;
}

void Canvas::Draw(DrawList& list) const {
  // Canvas items are in the root canvas's pixels; the painter scales them from this size.
  if (isRootCanvas()) list.canvasReferenceSize = referenceResolution;
  for (const PlacedGraphic& placed : CollectGraphics()) {
    if (placed.clip && !Overlaps(*placed.clip, placed.rect)) continue;  // scrolled out of view
    placed.graphic->Emit(list, placed);
  }
}

// The change notes test ui_ because they can arrive before this sets it.
void Canvas::OnEnable() {
  ui_ = &UISystem::Of(gameObject().engine());
  // What changed before it knew the interface's frame: an enabled canvas changes the
  // hierarchy, so the frame looks at every canvas anyway.
  if (layoutDue_) ui_->NoteLayoutDue();
}

}  // namespace engine::ui
