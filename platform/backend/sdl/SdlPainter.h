#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/backend/sdl/DamageRegion.h"
#include "platform/backend/sdl/ListMatcher.h"
#include "platform/backend/sdl/SdlText.h"
#include "platform/backend/sdl/SdlTextureCache.h"
#include "platform/render/Painter.h"

namespace engine {

// Paints a DrawList with an SDL renderer (a window's, or a software one on a surface):
// black letterbox bars around a picture of the camera's aspect, world quads through the
// list's view, then canvas items scaled from the canvas reference size to the picture.
//
// Frames cost what changed: the painter keeps the whole picture in a texture the size of
// the output and copies it out each frame. Before that it pairs this frame's items with the
// ones it painted last (in order, each with the same paint and the same picture), and
// paints again only where the unpaired ones were or are: in each damaged rectangle the
// background, then, in order, every item that reaches into it; most of it damaged, the
// whole of it is one such rectangle. The whole picture is painted again when the output
// size, the background colour, the view or the canvas size changed. An idle cat stepping
// through its animation thus costs a repaint of its own rectangle. Items near the top that
// change over much of the picture (a fade, a window's dimmer as it appears) are painted over
// the copy each frame, with the items after them, and taken into the kept picture once they
// have kept still: painted into it over what it shows, a slice of them a frame. New items
// at the top (a small window opening over a still room) go straight in the same way.
class SdlPainter : public Painter {
 public:
  // `outputFormat`: the pixel format of what the renderer draws into, which the kept
  // picture is made in so that copying it is a plain copy.
  explicit SdlPainter(SDL_Renderer* renderer, Uint32 outputFormat = SDL_PIXELFORMAT_ARGB8888);
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  void Paint(const DrawList& list) override;

  SdlTextureCache& textures() { return textures_; }
  SdlTextCache& texts() { return texts_; }

  // On by default; off, every item is painted every frame straight into the output (for
  // comparing the two).
  void SetRepaintsOnlyChanges(bool on) {
    repaintsOnlyChanges_ = on;
    kept_.valid = false;
  }
  // The next frame paints the whole picture again rather than mending the kept one.
  void PaintEverythingNext() { kept_.valid = false; }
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
    double compose = 0;  // of it painting into the kept picture
  };
  const Costs& LastCosts() const { return costs_; }
  // What the last frame painted: how many items (counted once per damaged rectangle they
  // reach into) and how many pixels of the output; a frame that painted everything counts
  // every item and the whole output.
  std::size_t ItemsPainted() const { return itemsPainted_; }
  long long PixelsPainted() const { return pixelsPainted_; }
  // Pixels held in copies of stretched pictures, kept for mending where a damaged rectangle
  // cuts them.
  long long StretchedCopyPixels() const;

 private:
  // What one frame is painted in: the output, the background and the view. A kept
  // picture can be mended only into a frame of the same.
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
  // How SDL's plain copy stretches a quad's picture, which it samples differently when it
  // is cut by a clip rectangle than when whole (turned or mirrored copies and triangles are
  // cut exactly): not at all; whole (mending, it is painted from a copy stretched whole); or
  // whole or not at all (mending, the damaged rectangle grows to hold it), where painting it
  // whole cuts it at its clip rectangle as it stretches it, or where it is a quick stand-in.
  enum class Stretching : std::uint8_t { None, Whole, WholeOrNotAtAll };
  // An item as the kept picture shows it: what it painted, the texture a quad was painted
  // with and its size (a sharper picture arriving, or one dropped and made again at another
  // size, paints it again even where SDL gives the new texture the old one's address) and
  // the output pixels it can have touched (empty: none).
  struct PaintedItem {
    DrawItem item;
    bool world = false;
    SDL_Texture* picture = nullptr;
    SDL_Point pictureSize{};
    SDL_Rect bounds{};
    Stretching stretching = Stretching::None;
  };
  // The picture kept from the last frame, and that frame's items in painting order: the
  // first `count` of them are in the kept picture, the rest were painted over it.
  struct KeptPicture {
    SDL_Texture* target = nullptr;
    int width = 0, height = 0;
    bool valid = false;
    Frame frame;
    std::vector<PaintedItem> items;
    std::size_t count = 0;
  };
  void PaintFrame(const DrawList& list);
  void PrewarmPictures(const std::vector<PictureAhead>& pictures, bool nextScene);
  void PaintBackground(const DrawList& list);
  // Paints the background and the first `count` items into the current target.
  void PaintEverything(const DrawList& list, std::size_t count);
  // Paints items [from, to) into the current target, within the picture.
  void PaintItems(std::size_t from, std::size_t to);
  void PaintItem(const PaintOp& op);
  // Mends the kept picture into this frame's and copies it into the output; false when the
  // renderer cannot keep one (then nothing was painted).
  bool PaintKept(const DrawList& list, const Frame& frame);
  bool MakeKeptTarget();
  // Fills next_ with this frame's items and the pictures they are painted with.
  void TakeThisFramesItems();
  // Pairs this frame's items with the kept picture's and adds the rectangles of the unpaired
  // ones to the damage; false when too many changed to be worth pairing.
  bool FindDamage();
  // How many of this frame's items the kept picture holds (the rest are painted over it).
  std::size_t KeptCount();
  void PaintDamage(const DrawList& list);
  // Paints the items taken in from over the kept picture into it, over all of it.
  void TakeInItemsPaintedOver();
  // The output pixels an item can touch when painted, within the picture (empty: none).
  SDL_Rect Bounds(const PaintOp& op);
  // A canvas item's clip rectangle in output pixels.
  SDL_Rect CanvasClip(const Rect& clip) const;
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
  // The part of a quad that shows (all of it, or what a horizontal or vertical fill leaves),
  // in output pixels and in quad-local fractions (u from the left, v from the bottom).
  struct ShownPart {
    SDL_FRect dest;
    float u0, u1, v0, v1;
    bool Whole() const { return u0 == 0 && u1 == 1 && v0 == 0 && v1 == 1; }
  };
  bool ShownPartOf(const engine::DrawQuad& q, const Placed& p, ShownPart* out) const;
  // The picture's pixels that the shown part shows.
  static SDL_Rect PicturePixels(const engine::DrawQuad& q, const ShownPart& part, SDL_Texture* texture);
  Stretching StretchingOf(const PaintOp& op, SDL_Texture* picture) const;
  // A picture as SDL's plain copy stretches it to the whole pixels it covers, made into a
  // texture of its own: copied unstretched, a clip rectangle then cuts it exactly.
  struct Stretch {
    const Sprite* sprite = nullptr;
    SDL_Texture* from = nullptr;
    SDL_Point fromSize{};
    SDL_Rect src{};
    int w = 0, h = 0;
    SDL_Texture* texture = nullptr;
    long long lastUse = 0;
  };
  // Whether drawing this shown part of the picture is a stretched plain copy, and what
  // stretch (false for turned, mirrored and radial quads, which SDL cuts exactly).
  static bool StretchOf(const engine::DrawQuad& q, const ShownPart& part, float angle, SDL_Texture* picture, Stretch* out);
  Stretch* FindStretched(const Stretch& key);
  // Makes the stretched copies of the stretched pictures that damaged rectangles cut;
  // false when the renderer cannot.
  bool MakeStretchedPictures();
  // Grows each damaged rectangle to hold every picture cut as it stretches that it reaches.
  void TakeInPicturesCutAsTheyStretch();
  void DropStretchedPicturesNoLongerNeeded();
  void DrawFilledRect(const engine::DrawQuad& q, const Placed& p, SDL_Texture* texture);
  void DrawRadial(const engine::DrawQuad& q, const Placed& p, SDL_Texture* texture);
  void DrawRing(const engine::DrawQuad& q, const Placed& p);
  // Where a label's text picture goes: the part of the picture shown and where.
  struct PlacedLabel {
    const SdlTextCache::Texture* texture = nullptr;
    SDL_Rect source{};
    SDL_FRect dest{};
  };
  bool PlaceLabel(const DrawText& t, PlacedLabel* out);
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

  // Where the items painted now may paint: the picture, or a damaged rectangle in it.
  SDL_Rect area_{};

  // This frame's items in painting order, and as the kept picture will show them.
  std::vector<PaintOp> order_;
  std::vector<SdlTextureCache::Request> prefetch_;
  std::vector<PaintedItem> next_;
  bool repaintsOnlyChanges_ = true;
  bool makesAhead_ = false;
  Uint32 outputFormat_;
  KeptPicture kept_;
  ListMatcher matcher_;
  DamageRegion damage_;
  std::vector<Stretch> stretched_;
  std::vector<SDL_Rect> grown_;
  long long keptFrames_ = 0;  // frames painted into the kept picture
  std::size_t keptCount_ = 0;  // of this frame's items, how many the kept picture holds
  std::size_t mendedCount_ = 0;  // of those, how many are mended where damaged (the rest are taken in whole)
  long long lastLargeChange_ = -1000;  // the kept frame an item near the top last changed over much of it
  bool fromStretchedCopy_ = false;  // the item painted now takes its stretched copy
  bool wholeDamaged_ = false;  // this frame mends the whole picture as one rectangle
  std::size_t itemsPainted_ = 0;
  long long pixelsPainted_ = 0;
  Costs costs_;
};

}  // namespace engine
