#pragma once
#include <SDL.h>

#include <vector>

namespace engine {

// The part of a kept picture that must be painted again, as a few rectangles. Rectangles
// that overlap or lie close together are joined (painting a rectangle costs a walk over the
// frame's items besides its pixels), and past a handful of them all are joined into one.
class DamageRegion {
 public:
  void Clear() { rects_.clear(); }
  // Adds `r` (nothing when it is empty).
  void Add(const SDL_Rect& r);
  bool Empty() const { return rects_.empty(); }
  const std::vector<SDL_Rect>& Rects() const { return rects_; }
  // Pixels covered, counting twice what two rectangles share.
  long long Area() const;

 private:
  std::vector<SDL_Rect> rects_;
};

}  // namespace engine
