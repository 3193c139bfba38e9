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

// A still picture of fewer items is not worth a texture: copying it costs what painting does.
constexpr std::size_t kMinStillItems = 2;
// Composing costs about one frame's painting. A still picture that breaks within this many
// frames saved less than it cost (sprites stepping through their animations now and then,
// each in turn), so the painter then paints every item for kHoldOffFrames before it tries
// again.
constexpr long long kShortLivedFrames = 4;
constexpr long long kHoldOffFrames = 30;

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
  if (still_.target) SDL_DestroyTexture(still_.target);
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
  ++frames_;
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
  SDL_RenderSetClipRect(renderer_, nullptr);
  stillFrom_ = stillLayerOn_ ? PaintStillLayer(list, frame) : 0;
  if (stillFrom_ == 0) PaintBackground(list);
  SDL_RenderSetClipRect(renderer_, &clip_);
  for (std::size_t i = stillFrom_; i < order_.size(); ++i) PaintItem(order_[i]);
  SDL_RenderSetClipRect(renderer_, nullptr);

  if (stillLayerOn_) {  // assigned in place, so that the items' strings keep their buffers
    previous_.resize(order_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
      previous_[i].item = *order_[i].item;
      previous_[i].world = order_[i].world;
    }
    previousFrame_ = frame;
  }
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
    const Rect& r = item.kind == DrawItem::Kind::Text ? item.text.clip : item.quad.clip;
    float left = picture_.x + r.x * canvasScale_.x, right = picture_.x + (r.x + r.width) * canvasScale_.x;
    float top = static_cast<float>(outH_) - (picture_.y + (r.y + r.height) * canvasScale_.y);
    float bottom = static_cast<float>(outH_) - (picture_.y + r.y * canvasScale_.y);
    SDL_Rect wanted{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), 0, 0};
    wanted.w = static_cast<int>(std::ceil(right)) - wanted.x;
    wanted.h = static_cast<int>(std::ceil(bottom)) - wanted.y;
    SDL_Rect inside;
    if (!SDL_IntersectRect(&wanted, &clip_, &inside)) return;
    SDL_RenderSetClipRect(renderer_, &inside);
  }
  if (item.kind == DrawItem::Kind::Text)
    DrawLabel(item.text);
  else
    DrawQuad(item.quad, PlaceCanvas(item.quad));
  if (clipped) SDL_RenderSetClipRect(renderer_, &clip_);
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

std::size_t SdlPainter::PaintStillLayer(const DrawList& list, const Frame& frame) {
  // How many items from the back paint as they did in the frame before.
  std::size_t same = 0;
  if (frame == previousFrame_)
    while (same < order_.size() && same < previous_.size() && order_[same].world == previous_[same].world &&
           SamePaint(*order_[same].item, previous_[same].item))
      ++same;
  // Whether the composed picture still shows this frame's first items. Asking each quad's
  // picture also keeps the pictures it holds in use, and takes a sharper one as it arrives.
  bool holds = still_.target && still_.frame == frame && still_.items.size() <= order_.size();
  for (std::size_t i = 0; holds && i < still_.items.size(); ++i)
    holds = order_[i].world == still_.items[i].world && SamePaint(*order_[i].item, still_.items[i].item) &&
            PictureFor(order_[i]) == still_.pictures[i];
  if (!holds && !still_.items.empty()) {
    if (frames_ - still_.composedAt < kShortLivedFrames) holdOffUntil_ = frames_ + kHoldOffFrames;
    still_.items.clear();
  }
  if (same >= kMinStillItems && same > still_.items.size() && frames_ >= holdOffUntil_)
    ComposeStillLayer(list, frame, same);
  if (still_.items.empty()) return 0;
  SDL_SetTextureBlendMode(still_.target, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, still_.target, nullptr, nullptr);
  return still_.items.size();
}

void SdlPainter::ComposeStillLayer(const DrawList& list, const Frame& frame, std::size_t count) {
  const auto start = std::chrono::steady_clock::now();
  ComposeInto(list, count);
  still_.frame = frame;
  still_.composedAt = frames_;
  costs_.compose += SecondsSince(start);
}

void SdlPainter::ComposeInto(const DrawList& list, std::size_t count) {
  still_.items.clear();
  still_.pictures.clear();
  if (!still_.target || still_.width != outW_ || still_.height != outH_) {
    if (still_.target) SDL_DestroyTexture(still_.target);
    still_.target = SDL_CreateTexture(renderer_, outputFormat_, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
    still_.width = outW_;
    still_.height = outH_;
    if (!still_.target) {  // a renderer that cannot paint into a texture paints every item
      stillLayerOn_ = false;
      return;
    }
  }
  SDL_Texture* output = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, still_.target) != 0) {
    stillLayerOn_ = false;
    return;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  PaintBackground(list);
  SDL_RenderSetClipRect(renderer_, &clip_);
  for (std::size_t i = 0; i < count; ++i) {
    PaintItem(order_[i]);
    still_.items.push_back(PaintedItem{*order_[i].item, order_[i].world});
    still_.pictures.push_back(PictureFor(order_[i]));
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, output);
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

// A plain, mirrored, rotated or horizontally/vertically filled quad; solid when
// `texture` is null.
void SdlPainter::DrawFilledRect(const engine::DrawQuad& q, const Placed& p, SDL_Texture* texture) {
  // The visible part in quad-local fractions: u from the left, v from the bottom.
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  float amount = Clamp01(q.fillAmount);
  if (q.fillMethod == FillMethod::Horizontal) {
    if (q.fillOrigin == 1) u0 = 1 - amount; else u1 = amount;
  } else if (q.fillMethod == FillMethod::Vertical) {
    if (q.fillOrigin == 1) v0 = 1 - amount; else v1 = amount;
  }
  if (u1 <= u0 || v1 <= v0) return;

  SDL_FRect dest{p.cx - p.w / 2 + u0 * p.w, p.cy - p.h / 2 + (1 - v1) * p.h, (u1 - u0) * p.w, (v1 - v0) * p.h};
  if (!texture) {
    SDL_Color c = ToSdl(q.color);
    if (p.angle == 0) {
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &dest);
      return;
    }
    float x0 = (u0 - 0.5f) * p.w, x1 = (u1 - 0.5f) * p.w, y0 = (v0 - 0.5f) * p.h, y1 = (v1 - 0.5f) * p.h;
    SDL_Vertex corners[4] = {{ToScreen(p, x0, y0), c, {0, 0}}, {ToScreen(p, x1, y0), c, {0, 0}},
                             {ToScreen(p, x1, y1), c, {0, 0}}, {ToScreen(p, x0, y1), c, {0, 0}}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, corners, 4, order, 6);
    return;
  }
  SDL_FPoint pivot{p.cx - dest.x, p.cy - dest.y};
  SDL_RendererFlip flip = q.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  if (u0 == 0 && u1 == 1 && v0 == 0 && v1 == 1) {
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, p.angle, &pivot, flip);
    return;
  }
  int tw = 1, th = 1;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // Mirrored, the left of the quad shows the right of the picture.
  float su0 = q.flipX ? 1 - u1 : u0, su1 = q.flipX ? 1 - u0 : u1;
  SDL_Rect src{static_cast<int>(std::lround(su0 * tw)), static_cast<int>(std::lround((1 - v1) * th)), 0, 0};
  src.w = std::max(1, static_cast<int>(std::lround(su1 * tw)) - src.x);
  src.h = std::max(1, static_cast<int>(std::lround((1 - v0) * th)) - src.y);
  SDL_RenderCopyExF(renderer_, texture, &src, &dest, p.angle, &pivot, flip);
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

void SdlPainter::DrawLabel(const DrawText& t) {
  if (t.text.empty() || t.color.a <= 0) return;
  const LabelPixels pixels = PixelsOfLabel(t.fontSize, {t.box.width, t.box.height}, canvasScale_);
  const int pixelSize = pixels.pixelSize, wrap = pixels.wrap, maxHeight = pixels.maxHeight;
  const float boxW = pixels.boxW, boxH = pixels.boxH;
  if (pixelSize < 1) return;
  // A text taller than its box is drawn smaller, and what still does not fit is cut after the
  // last whole line that does, so that a long name or text never spills over its neighbours.
  const auto start = std::chrono::steady_clock::now();
  const SdlTextCache::Texture* tex = texts_.GetFitted(t.text, std::min(pixelSize, 512), t.bold, wrap, t.align, maxHeight);
  costs_.text += SecondsSince(start);
  if (!tex) return;
  float left = picture_.x + t.box.x * canvasScale_.x;
  float top = static_cast<float>(outH_) - (picture_.y + (t.box.y + t.box.height) * canvasScale_.y);
  int shownHeight = tex->height;
  if (tex->height > maxHeight && tex->lineHeight > 0)
    shownHeight = std::min(tex->height, std::max(1, maxHeight / tex->lineHeight) * tex->lineHeight);
  float w = static_cast<float>(tex->width), h = static_cast<float>(shownHeight);
  float x = t.align == TextAlign::Left ? left : t.align == TextAlign::Right ? left + boxW - w : left + (boxW - w) / 2;
  float y = t.verticalCenter ? top + (boxH - h) / 2 : top;
  SDL_Rect source{0, 0, tex->width, shownHeight};
  SDL_FRect dest{x, y, w, h};
  Modulate(tex->texture, t.color);
  SDL_RenderCopyF(renderer_, tex->texture, &source, &dest);
}

}  // namespace engine
