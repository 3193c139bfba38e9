#pragma once
#include <SDL.h>

#include <vector>

#include "platform/Math.h"
#include "platform/backend/sdl/SdlText.h"
#include "platform/backend/sdl/SdlTextureCache.h"
#include "platform/render/Painter.h"

namespace engine {

// Paints a DrawList with an SDL renderer (a window's, or a software one on a surface):
// black letterbox bars around a picture of the camera's aspect, world quads through the
// list's view, then canvas items scaled from the canvas reference size to the picture.
class SdlPainter : public Painter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer);
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  void Paint(const DrawList& list) override;

  SdlTextureCache& textures() { return textures_; }
  SdlTextCache& texts() { return texts_; }

 private:
  // A quad placed in output pixels: centre (y down), size, clockwise screen rotation.
  struct Placed {
    float cx, cy, w, h, angle;
  };
  Placed PlaceWorld(const engine::DrawQuad& q, const DrawView& v) const;
  Placed PlaceCanvas(const engine::DrawQuad& q) const;
  // Whether the first thing painted is an opaque quad over the whole of `clip`: then the
  // background fill under it would be painted over at once.
  bool BackdropCovers(const DrawList& list, const SDL_Rect& clip);
  void DrawQuad(const engine::DrawQuad& q, const Placed& p);
  void DrawFilledRect(const engine::DrawQuad& q, const Placed& p, SDL_Texture* texture);
  void DrawRadial(const engine::DrawQuad& q, const Placed& p, SDL_Texture* texture);
  void DrawRing(const engine::DrawQuad& q, const Placed& p);
  void DrawLabel(const DrawText& t);
  // Quad-local point (pixels from the centre, y up) to output pixels.
  SDL_FPoint ToScreen(const Placed& p, float lx, float ly) const;

  SDL_Renderer* renderer_;
  SdlFonts fonts_;
  SdlTextureCache textures_;
  SdlTextCache texts_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;

  // The current output: its size and the letterboxed picture (origin bottom-left).
  int outW_ = 0, outH_ = 0;
  Rect picture_;
  Vector2 canvasScale_{1, 1};
};

}  // namespace engine
