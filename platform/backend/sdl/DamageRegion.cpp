#include "platform/backend/sdl/DamageRegion.h"

namespace engine {

namespace {

// Two rectangles are joined when the one around both is not much larger than the two: the
// pixels painted twice or for nothing then cost less than a second walk over the items.
constexpr long long kJoinSlackPixels = 64 * 64;
constexpr std::size_t kMaxRects = 8;

long long AreaOf(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect Around(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

bool WorthJoining(const SDL_Rect& a, const SDL_Rect& b) {
  return AreaOf(Around(a, b)) <= AreaOf(a) + AreaOf(b) + kJoinSlackPixels;
}

}  // namespace

void DamageRegion::Add(const SDL_Rect& r) {
  if (r.w <= 0 || r.h <= 0) return;
  SDL_Rect grown = r;
  // Joining can make a rectangle that is worth joining with one passed over before.
  for (std::size_t i = 0; i < rects_.size();) {
    if (WorthJoining(rects_[i], grown)) {
      grown = Around(rects_[i], grown);
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  rects_.push_back(grown);
  if (rects_.size() > kMaxRects) {
    SDL_Rect all = rects_.front();
    for (const SDL_Rect& o : rects_) all = Around(all, o);
    rects_.assign(1, all);
  }
}

long long DamageRegion::Area() const {
  long long total = 0;
  for (const SDL_Rect& r : rects_) total += AreaOf(r);
  return total;
}

}  // namespace engine
