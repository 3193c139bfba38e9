#pragma once
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Painter.h"

namespace engine {

// The pictures an engine's coming frames will draw, asked for ahead so that the painter makes
// them in the background (the windows a scene opens later, the next scene's art while the
// screen fades to it) instead of on the frame that first shows them. Asks go to the painter of
// the backend drawing the engine. Those made before a scene's first frame is painted wait for
// it: that frame makes what it shows itself, side by side, and asks made then would only
// compete with it. A painter that draws nothing on screen (headless) ignores them.
class PictureWarmup : public FrameSystem {
 public:
  using SceneList = std::function<std::vector<PictureAhead>()>;

  // The engine's warmup, made on first use.
  static PictureWarmup& Of(Engine& engine);

  void Ask(std::vector<PictureAhead> pictures);
  // Asks for what `list` gives once the next frame is painted, by a painter that makes
  // pictures ahead (what that frame shows it makes itself, and is then left out). A later
  // call replaces one still waiting; an engine drawn by no such painter never runs it.
  void AskWhenDrawn(SceneList list);
  // The same for the text labels the coming frames will draw.
  using TextList = std::function<std::vector<TextAhead>()>;
  void AskTextsWhenDrawn(TextList list);
  // The renderer tells it a frame of scene `buildIndex` was painted.
  void FramePainted(int buildIndex);
  // What scene `buildIndex` shows in its first frames, worked out when asked for (so that it
  // can read the state of the game, such as the cat chosen to play with).
  void SetSceneList(int buildIndex, SceneList list);
  // Asks for what scene `buildIndex` shows first; nothing when it has no list.
  void AskForScene(int buildIndex);

  // The renderer of the backend that draws the engine hands over its painter (null: none).
  // Asks waiting are handed to it after the next painted frame.
  void SetPainter(Painter* painter);
  // Whether asks reach a painter that makes them now (asks worked out only for it can be
  // skipped otherwise).
  bool Wanted() const { return painter_ && painter_->TakesPicturesAhead(); }

 private:
  // Asks waiting for a painted frame keep at most this many pictures (an engine no painter
  // ever paints keeps no more).
  static constexpr std::size_t kMaxWaiting = 4096;
  Painter* painter_ = nullptr;
  static constexpr int kNoScene = std::numeric_limits<int>::min();
  int paintedScene_ = kNoScene;  // the scene of the last frame painted
  std::vector<PictureAhead> waiting_;
  SceneList waitingList_;
  TextList waitingTexts_;
  std::map<int, SceneList> scenes_;
};

}  // namespace engine
