#include "platform/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/Camera.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

SDL_Color ToSdl(Color c) { return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void Modulate(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(t, Channel(c.a));
}

// Pairing stops past this many changed items: the damage would then cover most of the
// picture anyway, and the search grows with the square of it.
constexpr std::size_t kMaxUnpairedItems = 256;
// Past this share of the picture damaged, all of it is mended as one rectangle (the same
// pixels, with one walk over the items instead of one per rectangle).
constexpr long long kMostOfThePicturePercent = 60;
// Near the top of the frame (within this many items from the last), an item that changes
// over this share of the picture or more is painted over the kept picture, with the items
// after it, until they have kept still for kStillBeforeKeptFrames.
constexpr std::size_t kMaxItemsPaintedOver = 64;
constexpr long long kLargeChangePercent = 25;
constexpr long long kStillBeforeKeptFrames = 180;
// Items taken into the kept picture are painted into it over all of it, up to this share of
// the picture a frame (counted by their rectangles; at least one item).
constexpr long long kTakenInPercentAFrame = 40;
// A stretched copy of a picture not used for this many frames is dropped.
constexpr long long kStretchedKeptFrames = 120;
// Output pixels added around an item's bounds: SDL rounds quads' float edges to pixels and
// rotates pictures into a rectangle of its own.
constexpr int kBoundsMargin = 2;

bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }

bool SameQuad(const engine::DrawQuad& a, const engine::DrawQuad& b) {
  return a.sprite == b.sprite && a.center == b.center && a.size == b.size && Same(a.color, b.color) &&
         a.flipX == b.flipX && a.rotationDegrees == b.rotationDegrees && a.fillMethod == b.fillMethod &&
         a.fillAmount == b.fillAmount && a.fillOrigin == b.fillOrigin && a.ringRadius == b.ringRadius &&
         a.ringWidth == b.ringWidth && Same(a.ringColor, b.ringColor) && a.ringArcDegrees == b.ringArcDegrees &&
         a.clipped == b.clipped && (!a.clipped || Same(a.clip, b.clip));
}

bool SameText(const DrawText& a, const DrawText& b) {
  return a.text == b.text && Same(a.box, b.box) && a.fontSize == b.fontSize && Same(a.color, b.color) &&
         a.align == b.align && a.verticalCenter == b.verticalCenter && a.bold == b.bold && a.clipped == b.clipped &&
         (!a.clipped || Same(a.clip, b.clip));
}

// Whether two items paint the same pixels (world items through the same view).
bool SamePaint(const DrawItem& a, const DrawItem& b) {
  if (a.kind != b.kind || a.overInterface != b.overInterface) return false;
  return a.kind == DrawItem::Kind::Quad ? SameQuad(a.quad, b.quad) : SameText(a.text, b.text);
}

// How a label is drawn on the output: its font size, wrap width and box height in pixels.
struct LabelPixels {
  int pixelSize, wrap, maxHeight;
  float boxW, boxH;
};

LabelPixels PixelsOfLabel(float fontSize, Vector2 box, Vector2 canvasScale) {
  LabelPixels p;
  p.pixelSize = static_cast<int>(std::lround(fontSize * canvasScale.y));
  p.boxW = box.x * canvasScale.x;
  p.boxH = box.y * canvasScale.y;
  p.wrap = std::max(1, static_cast<int>(std::lround(p.boxW)));
  p.maxHeight = std::max(1, static_cast<int>(std::lround(p.boxH)));
  return p;
}

}  // namespace

bool SdlPainter::Frame::operator==(const Frame& o) const {
  return outW == o.outW && outH == o.outH && Same(clearColor, o.clearColor) && view.center == o.view.center &&
         view.width == o.view.width && view.height == o.view.height && view.aspect == o.view.aspect &&
         view.hasCamera == o.view.hasCamera && canvasReferenceSize == o.canvasReferenceSize;
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, Uint32 outputFormat)
    : renderer_(renderer), textures_(renderer), texts_(renderer, fonts_), outputFormat_(outputFormat) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlPainter::~SdlPainter() {
  if (kept_.target) SDL_DestroyTexture(kept_.target);
  for (Stretch& s : stretched_) SDL_DestroyTexture(s.texture);
}

SDL_FPoint SdlPainter::ToScreen(const Placed& p, float lx, float ly) const {
  // `angle` turns clockwise on screen, which is counter-clockwise with y up.
  float a = -p.angle * kPi / 180.0f;
  float c = std::cos(a), s = std::sin(a);
  float rx = lx * c - ly * s, ry = lx * s + ly * c;
  return SDL_FPoint{p.cx + rx, p.cy - ry};
}

void SdlPainter::Paint(const DrawList& list) {
  const auto start = std::chrono::steady_clock::now();
  costs_ = Costs{};
  PaintFrame(list);
  costs_.raster = textures_.TakeRasterSeconds();
  costs_.paint = SecondsSince(start);
}

void SdlPainter::PaintFrame(const DrawList& list) {
  textures_.BeginFrame();
  SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
  if (outW_ <= 0 || outH_ <= 0) return;
  aspect_ = list.view.aspect;
  picture_ = Camera::PictureRect(outW_, outH_, aspect_);
  canvasScale_ = {picture_.width / list.canvasReferenceSize.x, picture_.height / list.canvasReferenceSize.y};
  view_ = &list.view;
  clip_ = SDL_Rect{static_cast<int>(std::lround(picture_.x)),
                   static_cast<int>(std::lround(outH_ - picture_.y - picture_.height)),
                   static_cast<int>(std::lround(picture_.width)), static_cast<int>(std::lround(picture_.height))};

  // World items under the interface, the canvas, then world items over the interface.
  order_.clear();
  if (list.view.hasCamera)
    for (const DrawItem& item : list.world)
      if (item.kind == DrawItem::Kind::Quad && !item.overInterface) order_.push_back(PaintOp{&item, true});
  for (const DrawItem& item : list.canvas) order_.push_back(PaintOp{&item, false});
  if (list.view.hasCamera)
    for (const DrawItem& item : list.world)
      if (item.kind == DrawItem::Kind::Quad && item.overInterface) order_.push_back(PaintOp{&item, true});

  // New pictures are made side by side before any is drawn.
  prefetch_.clear();
  for (const PaintOp& op : order_) {
    const engine::DrawQuad& q = op.item->quad;
    if (op.item->kind != DrawItem::Kind::Quad || !q.sprite || q.sprite->IsSolid() || q.color.a <= 0 || Culled(op))
      continue;
    Placed p = op.world ? PlaceWorld(q, *view_) : PlaceCanvas(q);
    if (p.w > 0 && p.h > 0) prefetch_.push_back(SdlTextureCache::Request{q.sprite.get(), p.w, p.h});
  }
  textures_.Prefetch(prefetch_);

  Frame frame{outW_, outH_, list.clearColor, list.view, list.canvasReferenceSize};
  if (repaintsOnlyChanges_ && PaintKept(list, frame)) return;
  itemsPainted_ = order_.size();
  pixelsPainted_ = static_cast<long long>(outW_) * outH_;
  PaintEverything(list, order_.size());
}

void SdlPainter::PaintEverything(const DrawList& list, std::size_t count) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  PaintBackground(list);
  PaintItems(0, count);
}

void SdlPainter::PaintItems(std::size_t from, std::size_t to) {
  area_ = clip_;
  SDL_RenderSetClipRect(renderer_, &area_);
  for (std::size_t i = from; i < to; ++i) PaintItem(order_[i]);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlPainter::Prewarm(const std::vector<PictureAhead>& pictures) { PrewarmPictures(pictures, false); }

void SdlPainter::PrewarmNextScene(const std::vector<PictureAhead>& pictures) { PrewarmPictures(pictures, true); }

void SdlPainter::PrewarmPictures(const std::vector<PictureAhead>& pictures, bool nextScene) {
  if (!makesAhead_) return;
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  if (outW <= 0 || outH <= 0) return;
  // The picture of the coming frames: the letterboxed area of the aspect last painted.
  Rect picture = Camera::PictureRect(outW, outH, aspect_);
  std::vector<SdlTextureCache::Request> wanted;
  wanted.reserve(pictures.size());
  for (const PictureAhead& p : pictures) {
    float w = p.shareOfPicture.x * picture.width, h = p.shareOfPicture.y * picture.height;
    if (p.sprite && w > 0 && h > 0) wanted.push_back(SdlTextureCache::Request{p.sprite.get(), w, h});
  }
  textures_.Prewarm(wanted, nextScene);
}

void SdlPainter::PrewarmTexts(const std::vector<TextAhead>& texts) {
  if (!makesAhead_) return;
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  if (outW <= 0 || outH <= 0) return;
  Rect picture = Camera::PictureRect(outW, outH, aspect_);
  std::vector<SdlTextCache::Wanted> wanted;
  wanted.reserve(texts.size());
  for (const TextAhead& t : texts) {
    if (t.referenceSize.x <= 0 || t.referenceSize.y <= 0) continue;
    const Vector2 scale{picture.width / t.referenceSize.x, picture.height / t.referenceSize.y};
    const LabelPixels p = PixelsOfLabel(t.fontSize, t.boxSize, scale);
    if (p.pixelSize < 1) continue;
    wanted.push_back(SdlTextCache::Wanted{t.text, std::min(p.pixelSize, 512), t.bold, p.wrap, t.align, p.maxHeight});
  }
  texts_.Prewarm(wanted);
}

void SdlPainter::PaintBackground(const DrawList& list) {
  // Every pixel is painted once where it can be: the black bars only when the picture is
  // letterboxed, the background only when no opaque backdrop covers the whole picture.
  if (clip_.x > 0 || clip_.y > 0 || clip_.w < outW_ || clip_.h < outH_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  if (!BackdropCovers(list, clip_)) {
    SDL_Color bg = ToSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &clip_);
  }
}

bool SdlPainter::Culled(const PaintOp& op) const {
  if (!op.world) return false;
  const engine::DrawQuad& q = op.item->quad;
  Placed p = PlaceWorld(q, *view_);
  // Wholly outside the picture (its rotated extent fits in this radius).
  float reach = 0.5f * std::sqrt(p.w * p.w + p.h * p.h) * std::max(1.0f, q.ringRadius + q.ringWidth);
  return p.cx + reach < clip_.x || p.cx - reach > clip_.x + clip_.w || p.cy + reach < clip_.y ||
         p.cy - reach > clip_.y + clip_.h;
}

void SdlPainter::PaintItem(const PaintOp& op) {
  const DrawItem& item = *op.item;
  if (op.world) {
    if (!Culled(op)) DrawQuad(item.quad, PlaceWorld(item.quad, *view_));
    return;
  }
  // Items of a scrolling list show only inside their clip rectangle.
  bool clipped = item.kind == DrawItem::Kind::Text ? item.text.clipped : item.quad.clipped;
  if (clipped) {
    SDL_Rect wanted = CanvasClip(item.kind == DrawItem::Kind::Text ? item.text.clip : item.quad.clip);
    SDL_Rect inside;
    if (!SDL_IntersectRect(&wanted, &area_, &inside)) return;
    SDL_RenderSetClipRect(renderer_, &inside);
  }
  if (item.kind == DrawItem::Kind::Text)
    DrawLabel(item.text);
  else
    DrawQuad(item.quad, PlaceCanvas(item.quad));
  if (clipped) SDL_RenderSetClipRect(renderer_, &area_);
}

SDL_Rect SdlPainter::CanvasClip(const Rect& r) const {
  float left = picture_.x + r.x * canvasScale_.x, right = picture_.x + (r.x + r.width) * canvasScale_.x;
  float top = static_cast<float>(outH_) - (picture_.y + (r.y + r.height) * canvasScale_.y);
  float bottom = static_cast<float>(outH_) - (picture_.y + r.y * canvasScale_.y);
  SDL_Rect wanted{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), 0, 0};
  wanted.w = static_cast<int>(std::ceil(right)) - wanted.x;
  wanted.h = static_cast<int>(std::ceil(bottom)) - wanted.y;
  return wanted;
}

SDL_Texture* SdlPainter::PictureFor(const PaintOp& op) {
  const DrawItem& item = *op.item;
  if (item.kind != DrawItem::Kind::Quad || Culled(op)) return nullptr;
  const engine::DrawQuad& q = item.quad;
  if (!q.sprite || q.sprite->IsSolid() || q.color.a <= 0) return nullptr;
  Placed p = op.world ? PlaceWorld(q, *view_) : PlaceCanvas(q);
  if (p.w <= 0 || p.h <= 0) return nullptr;
  return textures_.Get(*q.sprite, p.w, p.h).texture;
}

void SdlPainter::TakeThisFramesItems() {
  // Asking each quad's picture also keeps the pictures on screen in use, and takes a sharper
  // one as it arrives.
  next_.resize(order_.size());  // assigned in place, so that the items' strings keep their buffers
  for (std::size_t j = 0; j < order_.size(); ++j) {
    next_[j].item = *order_[j].item;
    next_[j].world = order_[j].world;
  }
  // Asked for at a larger size by a later item, a picture is made again: each quad's picture
  // is the one it has once every item asked, which is the one it is painted with.
  for (std::size_t j = 0; j < order_.size(); ++j) PictureFor(order_[j]);
  for (std::size_t j = 0; j < order_.size(); ++j) {
    next_[j].picture = PictureFor(order_[j]);
    next_[j].pictureSize = {0, 0};
    if (next_[j].picture) SDL_QueryTexture(next_[j].picture, nullptr, nullptr, &next_[j].pictureSize.x, &next_[j].pictureSize.y);
  }
}

bool SdlPainter::PaintKept(const DrawList& list, const Frame& frame) {
  if (!MakeKeptTarget()) return false;
  TakeThisFramesItems();
  damage_.Clear();
  bool everything = !kept_.valid || !(kept_.frame == frame) || !FindDamage();
  if (everything) {
    keptCount_ = mendedCount_ = order_.size();
    for (std::size_t j = 0; j < order_.size(); ++j) {
      next_[j].bounds = Bounds(order_[j]);
      next_[j].stretching = StretchingOf(order_[j], next_[j].picture);
    }
  }
  const long long pictureArea = static_cast<long long>(clip_.w) * clip_.h;
  // Most of the picture damaged: all of it is mended as one rectangle, in one walk over the
  // items, with the items taken in painted over it, as any mending. No rectangle cuts a
  // stretched picture then, which is painted whole, as SDL stretches it, with no copy.
  wholeDamaged_ = false;
  if (!everything && damage_.Area() * 100 > pictureArea * kMostOfThePicturePercent) {
    damage_.Clear();
    damage_.Add(clip_);
    wholeDamaged_ = true;
  }

  // A stretched picture cut by a damaged rectangle is painted from a copy stretched whole,
  // or, where painting it whole cuts it as it stretches it, the rectangle grows to hold it.
  if (!everything) TakeInPicturesCutAsTheyStretch();
  if (!everything && !wholeDamaged_ && !MakeStretchedPictures()) everything = true;

  itemsPainted_ = 0;
  pixelsPainted_ = 0;
  if (everything || !damage_.Empty() || mendedCount_ < keptCount_) {
    const auto start = std::chrono::steady_clock::now();
    SDL_Texture* output = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, kept_.target) != 0) {  // paints every item from now on
      repaintsOnlyChanges_ = false;
      kept_.valid = false;
      return false;
    }
    if (everything) {
      PaintEverything(list, keptCount_);
      itemsPainted_ = keptCount_;
      pixelsPainted_ = static_cast<long long>(outW_) * outH_;
    } else {
      PaintDamage(list);
      TakeInItemsPaintedOver();
    }
    SDL_SetRenderTarget(renderer_, output);
    costs_.compose += SecondsSince(start);
  }
  DropStretchedPicturesNoLongerNeeded();
  kept_.valid = true;
  kept_.frame = frame;
  kept_.count = keptCount_;
  kept_.items.swap(next_);

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetTextureBlendMode(kept_.target, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, kept_.target, nullptr, nullptr);
  PaintItems(keptCount_, order_.size());
  itemsPainted_ += order_.size() - keptCount_;
  return true;
}

bool SdlPainter::MakeKeptTarget() {
  if (kept_.target && kept_.width == outW_ && kept_.height == outH_) return true;
  if (kept_.target) SDL_DestroyTexture(kept_.target);
  kept_.valid = false;
  kept_.target = SDL_CreateTexture(renderer_, outputFormat_, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
  kept_.width = outW_;
  kept_.height = outH_;
  if (!kept_.target) repaintsOnlyChanges_ = false;  // a renderer that cannot paint into a texture paints every item
  return kept_.target != nullptr;
}

bool SdlPainter::FindDamage() {
  const std::vector<PaintedItem>& before = kept_.items;
  auto same = [&](std::size_t i, std::size_t j) {
    return before[i].world == next_[j].world && before[i].picture == next_[j].picture &&
           before[i].pictureSize.x == next_[j].pictureSize.x && before[i].pictureSize.y == next_[j].pictureSize.y &&
           SamePaint(before[i].item, next_[j].item);
  };
  if (!matcher_.Match(before.size(), next_.size(), kMaxUnpairedItems, same)) return false;
  const std::vector<std::size_t>& pairOf = matcher_.PairOfAfter();
  for (std::size_t j = 0; j < next_.size(); ++j) {
    if (pairOf[j] != ListMatcher::kNone) {  // the same paint in the same frame: the same pixels
      next_[j].bounds = before[pairOf[j]].bounds;
      next_[j].stretching = before[pairOf[j]].stretching;
    } else {
      next_[j].bounds = Bounds(order_[j]);
      next_[j].stretching = StretchingOf(order_[j], next_[j].picture);
    }
  }
  keptCount_ = KeptCount();
  // The items at the top of the kept ones that the kept picture does not show yet (new, or
  // painted over it until now) are painted into it over all of it, once what is under them
  // is mended: a window opening over a still room, or taken in, costs its own pixels.
  mendedCount_ = keptCount_;
  while (mendedCount_ > 0 && (pairOf[mendedCount_ - 1] == ListMatcher::kNone || pairOf[mendedCount_ - 1] >= kept_.count))
    --mendedCount_;
  // Those painted over it until now go in a slice a frame (the dozens of items of a large
  // window, say), at least one, the rest painted over it meanwhile; new ones go in anyway.
  const long long slicePixels = static_cast<long long>(clip_.w) * clip_.h * kTakenInPercentAFrame / 100;
  long long taken = 0;
  bool tookOne = false;
  for (std::size_t j = mendedCount_; j < keptCount_; ++j) {
    if (pairOf[j] == ListMatcher::kNone) continue;
    const long long pixels = static_cast<long long>(next_[j].bounds.w) * next_[j].bounds.h;
    if (tookOne && taken + pixels > slicePixels) {
      keptCount_ = j;
      break;
    }
    taken += pixels;
    tookOne = true;
  }
  // The kept picture is mended wherever an item it showed is gone or no longer kept, and
  // wherever an item it is to show is new or was painted over it until now.
  for (std::size_t i = 0; i < kept_.count; ++i)
    if (!matcher_.BeforePaired()[i]) damage_.Add(before[i].bounds);
  for (std::size_t j = 0; j < mendedCount_; ++j) {
    const bool keptNow = j < keptCount_;
    if (pairOf[j] == ListMatcher::kNone ? keptNow : keptNow != (pairOf[j] < kept_.count)) damage_.Add(next_[j].bounds);
  }
  for (std::size_t j = keptCount_; j < next_.size(); ++j)
    if (pairOf[j] != ListMatcher::kNone && pairOf[j] < kept_.count) damage_.Add(next_[j].bounds);
  return true;
}

std::size_t SdlPainter::KeptCount() {
  // Items near the top that change over much of the picture (a fade, a dimmer behind a
  // window as it appears) are painted over the kept picture rather than mended into it, as
  // are those after them, until they have kept still for a while.
  const long long pictureArea = static_cast<long long>(clip_.w) * clip_.h;
  const std::vector<std::size_t>& pairOf = matcher_.PairOfAfter();
  const std::size_t n = next_.size(), first = n > kMaxItemsPaintedOver ? n - kMaxItemsPaintedOver : 0;
  for (std::size_t j = first; j < n; ++j) {
    const SDL_Rect& b = next_[j].bounds;
    if (pairOf[j] == ListMatcher::kNone && static_cast<long long>(b.w) * b.h * 100 >= pictureArea * kLargeChangePercent) {
      lastLargeChange_ = keptFrames_;
      return j;
    }
  }
  if (keptFrames_ - lastLargeChange_ > kStillBeforeKeptFrames) return n;
  for (std::size_t j = first; j < n; ++j)
    if (pairOf[j] != ListMatcher::kNone && pairOf[j] >= kept_.count) return j;
  return n;
}

void SdlPainter::TakeInPicturesCutAsTheyStretch() {
  auto holds = [](const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
  };
  // Joining grown rectangles can make one reach another such picture: until none grows.
  for (bool grew = true; grew;) {
    grew = false;
    grown_.assign(damage_.Rects().begin(), damage_.Rects().end());
    for (SDL_Rect& rect : grown_)
      for (bool again = true; again;) {
        again = false;
        for (std::size_t j = 0; j < mendedCount_; ++j)
          if (const PaintedItem& item = next_[j]; item.stretching == Stretching::WholeOrNotAtAll && SDL_HasIntersection(&item.bounds, &rect) &&
              !holds(rect, item.bounds)) {
            SDL_UnionRect(&rect, &item.bounds, &rect);
            again = grew = true;
          }
      }
    if (grew) {
      damage_.Clear();
      for (const SDL_Rect& rect : grown_) damage_.Add(rect);
    }
  }
}

void SdlPainter::TakeInItemsPaintedOver() {
  if (mendedCount_ >= keptCount_) return;
  PaintItems(mendedCount_, keptCount_);
  itemsPainted_ += keptCount_ - mendedCount_;
  for (std::size_t j = mendedCount_; j < keptCount_; ++j)
    pixelsPainted_ += static_cast<long long>(next_[j].bounds.w) * next_[j].bounds.h;
}

void SdlPainter::PaintDamage(const DrawList& list) {
  const bool backdrop = BackdropCovers(list, clip_);
  const SDL_Color bg = ToSdl(list.clearColor);
  for (const SDL_Rect& rect : damage_.Rects()) {
    if (!SDL_IntersectRect(&rect, &clip_, &area_)) continue;
    SDL_RenderSetClipRect(renderer_, &area_);
    if (!backdrop) {
      SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
      SDL_RenderFillRect(renderer_, &area_);
    }
    for (std::size_t j = 0; j < mendedCount_; ++j)
      if (SDL_HasIntersection(&next_[j].bounds, &area_)) {
        fromStretchedCopy_ = !wholeDamaged_ && next_[j].stretching == Stretching::Whole;
        PaintItem(order_[j]);
        fromStretchedCopy_ = false;
        ++itemsPainted_;
      }
    pixelsPainted_ += static_cast<long long>(area_.w) * area_.h;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Rect SdlPainter::Bounds(const PaintOp& op) {
  const DrawItem& item = *op.item;
  SDL_FRect box{};
  if (item.kind == DrawItem::Kind::Text) {
    PlacedLabel label;
    if (op.world || !PlaceLabel(item.text, &label)) return SDL_Rect{};
    box = label.dest;
    box.h = std::min(box.h, static_cast<float>(label.source.h));
  } else {
    const engine::DrawQuad& q = item.quad;
    if (Culled(op)) return SDL_Rect{};
    Placed p = op.world ? PlaceWorld(q, *view_) : PlaceCanvas(q);
    const bool ring = q.ringRadius > 0 && q.ringWidth > 0 && q.ringArcDegrees > 0;
    if (p.w <= 0 || p.h <= 0 || (q.color.a <= 0 && !ring)) return SDL_Rect{};
    // Half the extent of what it paints (a ring can reach past the quad), turned with it.
    float reach = ring ? std::max(1.0f, q.ringRadius + q.ringWidth / 2) : 1.0f;
    float hw = p.w / 2 * reach, hh = p.h / 2 * reach;
    float ex = hw, ey = hh;
    if (p.angle != 0) {
      float c = std::fabs(std::cos(p.angle * kPi / 180.0f)), s = std::fabs(std::sin(p.angle * kPi / 180.0f));
      ex = hw * c + hh * s;
      ey = hw * s + hh * c;
    }
    box = SDL_FRect{p.cx - ex, p.cy - ey, 2 * ex, 2 * ey};
  }
  // Anything not finite might be painted anywhere.
  if (!std::isfinite(box.x) || !std::isfinite(box.y) || !std::isfinite(box.w) || !std::isfinite(box.h)) return clip_;
  auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
  SDL_Rect r{pixel(std::floor(box.x)) - kBoundsMargin, pixel(std::floor(box.y)) - kBoundsMargin, 0, 0};
  r.w = pixel(std::ceil(box.x + box.w)) + kBoundsMargin - r.x;
  r.h = pixel(std::ceil(box.y + box.h)) + kBoundsMargin - r.y;
  bool clipped = item.kind == DrawItem::Kind::Text ? item.text.clipped : item.quad.clipped;
  if (!op.world && clipped) {
    SDL_Rect clip = CanvasClip(item.kind == DrawItem::Kind::Text ? item.text.clip : item.quad.clip);
    SDL_Rect inside;
    if (!SDL_IntersectRect(&r, &clip, &inside)) return SDL_Rect{};
    r = inside;
  }
  SDL_Rect shown;
  return SDL_IntersectRect(&r, &clip_, &shown) ? shown : SDL_Rect{};
}

SdlPainter::Placed SdlPainter::PlaceWorld(const engine::DrawQuad& q, const DrawView& v) const {
  float sx = picture_.width / v.width, sy = picture_.height / v.height;
  float upX = picture_.x + ((q.center.x - v.center.x) / v.width + 0.5f) * picture_.width;
  float upY = picture_.y + ((q.center.y - v.center.y) / v.height + 0.5f) * picture_.height;
  return Placed{upX, static_cast<float>(outH_) - upY, q.size.x * sx, q.size.y * sy, -q.rotationDegrees};
}

SdlPainter::Placed SdlPainter::PlaceCanvas(const engine::DrawQuad& q) const {
  float upX = picture_.x + q.center.x * canvasScale_.x;
  float upY = picture_.y + q.center.y * canvasScale_.y;
  return Placed{upX, static_cast<float>(outH_) - upY, q.size.x * canvasScale_.x, q.size.y * canvasScale_.y,
                -q.rotationDegrees};
}

bool SdlPainter::BackdropCovers(const DrawList& list, const SDL_Rect& clip) {
  // The first item painted: the first world quad under the interface, else the first canvas item.
  const engine::DrawQuad* first = nullptr;
  bool world = false;
  if (list.view.hasCamera)
    for (const DrawItem& item : list.world)
      if (item.kind == DrawItem::Kind::Quad && !item.overInterface) {
        first = &item.quad;
        world = true;
        break;
      }
  if (!first && !list.canvas.empty() && list.canvas.front().kind == DrawItem::Kind::Quad && !list.canvas.front().quad.clipped)
    first = &list.canvas.front().quad;
  if (!first) return false;
  const engine::DrawQuad& q = *first;
  if (q.color.a < 1 || q.rotationDegrees != 0 || q.fillMethod != FillMethod::None) return false;
  Placed p = world ? PlaceWorld(q, list.view) : PlaceCanvas(q);
  if (p.cx - p.w / 2 > static_cast<float>(clip.x) || p.cy - p.h / 2 > static_cast<float>(clip.y) ||
      p.cx + p.w / 2 < static_cast<float>(clip.x + clip.w) || p.cy + p.h / 2 < static_cast<float>(clip.y + clip.h))
    return false;
  if (!q.sprite || q.sprite->IsSolid()) return true;
  return textures_.Get(*q.sprite, p.w, p.h).opaque;  // the same picture its drawing asks for next
}

void SdlPainter::DrawQuad(const engine::DrawQuad& q, const Placed& p) {
  if (p.w <= 0 || p.h <= 0) return;
  if (q.color.a > 0) {
    // Solid rectangles are filled, not stretched from a texture: exact at clip edges.
    SDL_Texture* texture = nullptr;
    bool solid = !q.sprite || q.sprite->IsSolid();
    if (!solid) {
      SdlTextureCache::Picture pic = textures_.Get(*q.sprite, p.w, p.h);
      texture = pic.texture;
      if (texture) {
        Modulate(texture, q.color);
        // An opaque picture drawn opaque needs no blending (much cheaper in software).
        bool copy = pic.opaque && q.color.a >= 1 && p.angle == 0 && q.fillMethod != FillMethod::Radial360;
        SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      }
    }
    if (solid || texture) {
      if (q.fillMethod == FillMethod::Radial360)
        DrawRadial(q, p, texture);
      else
        DrawFilledRect(q, p, texture);
    }
  }
  if (q.ringRadius > 0 && q.ringWidth > 0 && q.ringArcDegrees > 0) DrawRing(q, p);
}

bool SdlPainter::ShownPartOf(const engine::DrawQuad& q, const Placed& p, ShownPart* out) const {
  // The visible part in quad-local fractions: u from the left, v from the bottom.
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  float amount = Clamp01(q.fillAmount);
  if (q.fillMethod == FillMethod::Horizontal) {
    if (q.fillOrigin == 1) u0 = 1 - amount; else u1 = amount;
  } else if (q.fillMethod == FillMethod::Vertical) {
    if (q.fillOrigin == 1) v0 = 1 - amount; else v1 = amount;
  }
  if (u1 <= u0 || v1 <= v0) return false;
  *out = ShownPart{SDL_FRect{p.cx - p.w / 2 + u0 * p.w, p.cy - p.h / 2 + (1 - v1) * p.h, (u1 - u0) * p.w, (v1 - v0) * p.h},
                   u0, u1, v0, v1};
  return true;
}

SDL_Rect SdlPainter::PicturePixels(const engine::DrawQuad& q, const ShownPart& part, SDL_Texture* texture) {
  int tw = 1, th = 1;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  if (part.Whole()) return SDL_Rect{0, 0, tw, th};
  // Mirrored, the left of the quad shows the right of the picture.
  float su0 = q.flipX ? 1 - part.u1 : part.u0, su1 = q.flipX ? 1 - part.u0 : part.u1;
  SDL_Rect src{static_cast<int>(std::lround(su0 * tw)), static_cast<int>(std::lround((1 - part.v1) * th)), 0, 0};
  src.w = std::max(1, static_cast<int>(std::lround(su1 * tw)) - src.x);
  src.h = std::max(1, static_cast<int>(std::lround((1 - part.v0) * th)) - src.y);
  return src;
}

// A plain, mirrored, rotated or horizontally/vertically filled quad; solid when
// `texture` is null.
void SdlPainter::DrawFilledRect(const engine::DrawQuad& q, const Placed& p, SDL_Texture* texture) {
  ShownPart part;
  if (!ShownPartOf(q, p, &part)) return;
  const SDL_FRect& dest = part.dest;
  if (!texture) {
    SDL_Color c = ToSdl(q.color);
    if (p.angle == 0) {
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &dest);
      return;
    }
    float x0 = (part.u0 - 0.5f) * p.w, x1 = (part.u1 - 0.5f) * p.w, y0 = (part.v0 - 0.5f) * p.h, y1 = (part.v1 - 0.5f) * p.h;
    SDL_Vertex corners[4] = {{ToScreen(p, x0, y0), c, {0, 0}}, {ToScreen(p, x1, y0), c, {0, 0}},
                             {ToScreen(p, x1, y1), c, {0, 0}}, {ToScreen(p, x0, y1), c, {0, 0}}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, corners, 4, order, 6);
    return;
  }
  Stretch key;
  if (fromStretchedCopy_ && StretchOf(q, part, p.angle, texture, &key))
    if (const Stretch* made = FindStretched(key)) {  // an unstretched copy, cut exactly
      SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
      SDL_GetTextureBlendMode(texture, &blend);
      SDL_SetTextureBlendMode(made->texture, blend);
      Modulate(made->texture, q.color);
      SDL_FRect placed{dest.x, dest.y, static_cast<float>(made->w), static_cast<float>(made->h)};
      SDL_RenderCopyF(renderer_, made->texture, nullptr, &placed);
      return;
    }
  SDL_FPoint pivot{p.cx - dest.x, p.cy - dest.y};
  SDL_RendererFlip flip = q.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  if (part.Whole()) {
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, p.angle, &pivot, flip);
    return;
  }
  SDL_Rect src = PicturePixels(q, part, texture);
  SDL_RenderCopyExF(renderer_, texture, &src, &dest, p.angle, &pivot, flip);
}

bool SdlPainter::StretchOf(const engine::DrawQuad& q, const ShownPart& part, float angle, SDL_Texture* picture,
                           Stretch* out) {
  if (!picture || angle != 0 || q.flipX || q.fillMethod == FillMethod::Radial360) return false;
  SDL_Rect src = PicturePixels(q, part, picture);
  // SDL places a copy at whole pixels by dropping the fractions; its picture is stretched
  // unless it covers as many pixels as it has.
  int w = static_cast<int>(part.dest.w), h = static_cast<int>(part.dest.h);
  if (src.w == w && src.h == h) return false;
  out->sprite = q.sprite.get();
  out->from = picture;
  SDL_QueryTexture(picture, nullptr, nullptr, &out->fromSize.x, &out->fromSize.y);
  out->src = src;
  out->w = w;
  out->h = h;
  return w > 0 && h > 0;
}

SdlPainter::Stretching SdlPainter::StretchingOf(const PaintOp& op, SDL_Texture* picture) const {
  const engine::DrawQuad& q = op.item->quad;
  if (op.item->kind != DrawItem::Kind::Quad || !picture) return Stretching::None;
  Placed p = op.world ? PlaceWorld(q, *view_) : PlaceCanvas(q);
  ShownPart part;
  Stretch stretch;
  if (!ShownPartOf(q, p, &part) || !StretchOf(q, part, p.angle, picture, &stretch)) return Stretching::None;
  // Painted whole, SDL stretches a copy that reaches past the output into a picture of its
  // own first (then cuts it exactly), but cuts one inside the output at its clip rectangle
  // as it stretches it.
  SDL_Rect placed{static_cast<int>(part.dest.x), static_cast<int>(part.dest.y), stretch.w, stretch.h};
  SDL_Rect output{0, 0, outW_, outH_}, clip = clip_;
  bool clipped = !op.world && q.clipped;
  if (clipped) {
    SDL_Rect own = CanvasClip(q.clip);
    if (!SDL_IntersectRect(&own, &clip_, &clip)) return Stretching::None;  // never painted
  }
  auto holds = [](const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
  };
  // A picture drawn at twice its size or more both ways is a quick stand-in that its sharp
  // picture replaces in a few frames: a copy of it would be as large as it is drawn (a
  // backdrop's, the whole output) and of use only until then.
  if (stretch.w >= 2 * stretch.src.w && stretch.h >= 2 * stretch.src.h) return Stretching::WholeOrNotAtAll;
  return holds(output, placed) && !holds(clip, placed) ? Stretching::WholeOrNotAtAll : Stretching::Whole;
}

SdlPainter::Stretch* SdlPainter::FindStretched(const Stretch& key) {
  for (Stretch& s : stretched_)
    if (s.sprite == key.sprite && s.from == key.from && s.fromSize.x == key.fromSize.x &&
        s.fromSize.y == key.fromSize.y && SDL_RectEquals(&s.src, &key.src) && s.w == key.w && s.h == key.h)
      return &s;
  return nullptr;
}

bool SdlPainter::MakeStretchedPictures() {
  SDL_Texture* output = SDL_GetRenderTarget(renderer_);
  bool made = true;
  for (std::size_t j = 0; j < mendedCount_ && made; ++j) {
    if (next_[j].stretching != Stretching::Whole) continue;
    bool cut = false;
    for (const SDL_Rect& rect : damage_.Rects()) cut = cut || SDL_HasIntersection(&next_[j].bounds, &rect);
    if (!cut) continue;
    const engine::DrawQuad& q = order_[j].item->quad;
    Placed p = order_[j].world ? PlaceWorld(q, *view_) : PlaceCanvas(q);
    ShownPart part;
    Stretch key;
    if (!ShownPartOf(q, p, &part) || !StretchOf(q, part, p.angle, next_[j].picture, &key)) continue;
    if (Stretch* known = FindStretched(key)) {
      known->lastUse = keptFrames_;
      continue;
    }
    // Stretched as SDL stretches a picture on its way into a copy: no blending, no tint.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(key.from, &format, nullptr, nullptr, nullptr);
    key.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
    if (!key.texture || SDL_SetRenderTarget(renderer_, key.texture) != 0) {
      if (key.texture) SDL_DestroyTexture(key.texture);
      made = false;
      break;
    }
    SDL_SetTextureBlendMode(key.from, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(key.from, 255, 255, 255);
    SDL_SetTextureAlphaMod(key.from, 255);
    SDL_RenderCopy(renderer_, key.from, &key.src, nullptr);
    key.lastUse = keptFrames_;
    stretched_.push_back(key);
  }
  SDL_SetRenderTarget(renderer_, output);
  return made;
}

long long SdlPainter::StretchedCopyPixels() const {
  long long pixels = 0;
  for (const Stretch& s : stretched_) pixels += static_cast<long long>(s.w) * s.h;
  return pixels;
}

void SdlPainter::DropStretchedPicturesNoLongerNeeded() {
  ++keptFrames_;
  // A copy of a picture that no item paints with now (a stand-in replaced by its sharp
  // picture, a picture made again at another size, an item gone) goes at once.
  auto painted = [&](const Stretch& s) {
    for (const PaintedItem& item : next_)
      if (item.picture == s.from && item.pictureSize.x == s.fromSize.x && item.pictureSize.y == s.fromSize.y) return true;
    return false;
  };
  for (Stretch& s : stretched_)
    if (keptFrames_ - s.lastUse > kStretchedKeptFrames || !painted(s)) {
      SDL_DestroyTexture(s.texture);
      s.texture = nullptr;
    }
  stretched_.erase(std::remove_if(stretched_.begin(), stretched_.end(), [](const Stretch& s) { return !s.texture; }),
                   stretched_.end());
}

// A quad filled clockwise from its origin (0 top, 1 right, 2 bottom, 3 left) by
// fillAmount of a turn: a fan of triangles from the centre to the rectangle's edge.
void SdlPainter::DrawRadial(const engine::DrawQuad& q, const Placed& p, SDL_Texture* texture) {
  float sweep = Clamp01(q.fillAmount) * 360.0f;
  if (sweep <= 0) return;
  float hw = p.w / 2, hh = p.h / 2;
  float start = static_cast<float>(((q.fillOrigin % 4) + 4) % 4) * 90.0f;
  // Angles (clockwise from up) of the edge points: the ends and the corners between them.
  float corner = std::atan2(hw, hh) * 180.0f / kPi;
  std::vector<float> angles{0};
  for (float c : {corner, 180 - corner, 180 + corner, 360 - corner}) {
    float rel = std::fmod(c - start + 720.0f, 360.0f);
    if (rel > 0 && rel < sweep) angles.push_back(rel);
  }
  std::sort(angles.begin(), angles.end());
  angles.push_back(sweep);

  SDL_Color tint = ToSdl(q.color);
  auto vertex = [&](float lx, float ly) {
    float u = lx / p.w + 0.5f, v = 0.5f - ly / p.h;
    if (q.flipX) u = 1 - u;
    return SDL_Vertex{ToScreen(p, lx, ly), tint, SDL_FPoint{u, v}};
  };
  vertices_.clear();
  indices_.clear();
  vertices_.push_back(vertex(0, 0));
  for (float rel : angles) {
    float t = (start + rel) * kPi / 180.0f;
    float dx = std::sin(t), dy = std::cos(t);
    float s = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
    vertices_.push_back(vertex(dx * s, dy * s));
  }
  for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

// The ring over a quad: centred on ringRadius, ringWidth wide (fractions of the half-size),
// covering ringArcDegrees clockwise from the top.
void SdlPainter::DrawRing(const engine::DrawQuad& q, const Placed& p) {
  float arc = std::min(q.ringArcDegrees, 360.0f);
  float hw = p.w / 2, hh = p.h / 2;
  float outer = q.ringRadius + q.ringWidth / 2, inner = std::max(0.0f, q.ringRadius - q.ringWidth / 2);
  int segments = std::max(4, static_cast<int>(std::ceil(96.0f * arc / 360.0f)));
  SDL_Color col = ToSdl(q.ringColor);
  vertices_.clear();
  indices_.clear();
  for (int i = 0; i <= segments; ++i) {
    float t = (arc * static_cast<float>(i) / static_cast<float>(segments)) * kPi / 180.0f;
    float dx = std::sin(t), dy = std::cos(t);
    vertices_.push_back(SDL_Vertex{ToScreen(p, dx * outer * hw, dy * outer * hh), col, SDL_FPoint{0, 0}});
    vertices_.push_back(SDL_Vertex{ToScreen(p, dx * inner * hw, dy * inner * hh), col, SDL_FPoint{0, 0}});
  }
  for (int i = 0; i < segments; ++i) {
    int o0 = 2 * i, i0 = o0 + 1, o1 = o0 + 2, i1 = o0 + 3;
    indices_.insert(indices_.end(), {o0, o1, i0, i0, o1, i1});
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

bool SdlPainter::PlaceLabel(const DrawText& t, PlacedLabel* out) {
  if (t.text.empty() || t.color.a <= 0) return false;
  const LabelPixels pixels = PixelsOfLabel(t.fontSize, {t.box.width, t.box.height}, canvasScale_);
  const int pixelSize = pixels.pixelSize, wrap = pixels.wrap, maxHeight = pixels.maxHeight;
  const float boxW = pixels.boxW, boxH = pixels.boxH;
  if (pixelSize < 1) return false;
  // A text taller than its box is drawn smaller, and what still does not fit is cut after the
  // last whole line that does, so that a long name or text never spills over its neighbours.
  const auto start = std::chrono::steady_clock::now();
  const SdlTextCache::Texture* tex = texts_.GetFitted(t.text, std::min(pixelSize, 512), t.bold, wrap, t.align, maxHeight);
  costs_.text += SecondsSince(start);
  if (!tex) return false;
  float left = picture_.x + t.box.x * canvasScale_.x;
  float top = static_cast<float>(outH_) - (picture_.y + (t.box.y + t.box.height) * canvasScale_.y);
  int shownHeight = tex->height;
  if (tex->height > maxHeight && tex->lineHeight > 0)
    shownHeight = std::min(tex->height, std::max(1, maxHeight / tex->lineHeight) * tex->lineHeight);
  float w = static_cast<float>(tex->width), h = static_cast<float>(shownHeight);
  float x = t.align == TextAlign::Left ? left : t.align == TextAlign::Right ? left + boxW - w : left + (boxW - w) / 2;
  float y = t.verticalCenter ? top + (boxH - h) / 2 : top;
  out->texture = tex;
  out->source = SDL_Rect{0, 0, tex->width, shownHeight};
  out->dest = SDL_FRect{x, y, w, h};
  return true;
}

void SdlPainter::DrawLabel(const DrawText& t) {
  PlacedLabel label;
  if (!PlaceLabel(t, &label)) return;
  Modulate(label.texture->texture, t.color);
  SDL_RenderCopyF(renderer_, label.texture->texture, &label.source, &label.dest);
}

}  // namespace engine
