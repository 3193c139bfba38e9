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
//
// The still part of a frame is painted once: the longest run of items from the back that
// painted the same as in the frame before is composed into a texture the size of the
// output, and later frames copy that texture and paint only the items after it, until one
// of those items, the view, the output size or a picture they use changes (a picture that
// keeps breaking soon after it is composed is left alone for a while). A scene's
// backdrop and the interface that does not move thus cost one copy a frame.
class SdlPainter : public Painter {
 public:
  // `outputFormat`: the pixel format of what the renderer draws into, which the still
  // picture is made in so that copying it is a plain copy.
  explicit SdlPainter(SDL_Renderer* renderer, Uint32 outputFormat = SDL_PIXELFORMAT_ARGB8888);
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  void Paint(const DrawList& list) override;

  SdlTextureCache& textures() { return textures_; }
  SdlTextCache& texts() { return texts_; }

  // On by default; off, every item is painted every frame (for comparing the two).
  void SetStillLayer(bool on) { stillLayerOn_ = on; }
  // Pictures asked for ahead are made only when this is on (a window's painter); off (the
  // default, an offscreen painter that draws a screenshot now and then) they are ignored.
  void SetMakesPicturesAhead(bool on) { makesAhead_ = on; }
  void Prewarm(const std::vector<PictureAhead>& pictures) override;
  void PrewarmNextScene(const std::vector<PictureAhead>& pictures) override;
  void PrewarmTexts(const std::vector<TextAhead>& texts) override;
  bool TakesPicturesAhead() const override { return makesAhead_; }

  // Where the last Paint's time went (all of it part of the frame's own work), in seconds.
  struct Costs {
    double paint = 0;    // the whole of it
    double raster = 0;   // of it making pictures (decoding, waiting for workers, uploading)
    double text = 0;     // of it finding texts' pictures (laying out and drawing new ones)
    double compose = 0;  // of it composing the still picture
  };
  const Costs& LastCosts() const { return costs_; }
  // How many items the last frame took from the composed still picture (0: none).
  std::size_t ItemsFromStillLayer() const { return stillFrom_; }

 private:
  // What one frame is painted in: the output, the picture and the view. A composed still
  // picture is good only for the same.
  struct Frame {
    int outW = 0, outH = 0;
    Color clearColor;
    DrawView view;
    Vector2 canvasReferenceSize;
    bool operator==(const Frame& o) const;
  };
  // An item in painting order: a world item (through the view) or a canvas item.
  struct PaintOp {
    const DrawItem* item;
    bool world;
  };
  struct PaintedItem {
    DrawItem item;
    bool world = false;
  };
  // A composed still picture: the items it holds, in painting order, and the texture each
  // quad was painted with (a sharper picture arriving or a dropped one repaints it).
  struct StillLayer {
    SDL_Texture* target = nullptr;
    int width = 0, height = 0;
    Frame frame;
    std::vector<PaintedItem> items;
    std::vector<SDL_Texture*> pictures;
    long long composedAt = 0;  // the painter's frame it was composed in
  };
  void PaintFrame(const DrawList& list);
  void PrewarmPictures(const std::vector<PictureAhead>& pictures, bool nextScene);
  void PaintBackground(const DrawList& list);
  void PaintItem(const PaintOp& op);
  // Copies the still picture into the output when it holds the first items of this frame
  // (composing it first when the run of unchanged items grew); returns how many items it
  // holds, 0 when it was not used.
  std::size_t PaintStillLayer(const DrawList& list, const Frame& frame);
  void ComposeStillLayer(const DrawList& list, const Frame& frame, std::size_t count);
  void ComposeInto(const DrawList& list, std::size_t count);
  // The texture a quad is painted with (none for a solid or clear one, or one out of view).
  SDL_Texture* PictureFor(const PaintOp& op);
  // A world item wholly outside the picture, which is not painted.
  bool Culled(const PaintOp& op) const;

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
  float aspect_ = 16.0f / 9.0f;  // of the picture last painted
  Vector2 canvasScale_{1, 1};
  SDL_Rect clip_{};
  const DrawView* view_ = nullptr;

  // This frame's items in painting order, and last frame's as painted.
  std::vector<PaintOp> order_;
  std::vector<SdlTextureCache::Request> prefetch_;
  std::vector<PaintedItem> previous_;
  Frame previousFrame_;
  bool stillLayerOn_ = true;
  bool makesAhead_ = false;
  Uint32 outputFormat_;
  StillLayer still_;
  std::size_t stillFrom_ = 0;
  long long frames_ = 0;          // frames painted
  Costs costs_;
  long long holdOffUntil_ = 0;    // no still picture is composed before this frame
};

}  // namespace engine
