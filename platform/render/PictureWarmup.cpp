/*
 * Holds asks for pictures and labels until the attached painter has drawn a frame of the active
 * scene, then passes them on. Ask compares the active scene with the one last painted: on a match
 * pictures go straight through, otherwise they queue. Functions given to AskWhenDrawn and
 * AskTextsWhenDrawn run inside FramePainted, so they read the game's state at that moment.
 */
#include "platform/render/PictureWarmup.h"

#include <memory>

namespace engine {

PictureAhead PictureAhead::InWorld(SpriteRef sprite, Vector2 worldSize, float viewHeight, float aspect) {
  // A view 10 units high at 16:9 is about 17.78 wide, so a 2 by 2 sprite gets shares of 0.1125 and
  // 0.2.
  return PictureAhead{std::move(sprite), {worldSize.x / (viewHeight * aspect), worldSize.y / viewHeight}};
}

PictureAhead PictureAhead::OnCanvas(SpriteRef sprite, Vector2 size, Vector2 referenceSize) {
  return PictureAhead{std::move(sprite), {size.x / referenceSize.x, size.y / referenceSize.y}};
}

PictureWarmup& PictureWarmup::Of(Engine& engine) {
  if (PictureWarmup* warmup = engine.FindSystem<PictureWarmup>()) return *warmup;
  return engine.AdoptSystem(std::make_unique<PictureWarmup>());
}

void PictureWarmup::Ask(std::vector<PictureAhead> pictures) {
  // With no engine the scene is -1, which differs from kNoScene, so asks still queue until
  // something has been painted.
  const int scene = Engine::HasCurrent() ? Engine::Current().ActiveSceneBuildIndex() : -1;
  if (Wanted() && paintedScene_ == scene) {
    painter_->Prewarm(pictures);
    return;
  }
  waiting_.insert(waiting_.end(), std::make_move_iterator(pictures.begin()), std::make_move_iterator(pictures.end()));
  // The oldest go first: of 4100 waiting, the first 4 are dropped.
  if (waiting_.size() > kMaxWaiting)
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(waiting_.size() - kMaxWaiting));
}

void PictureWarmup::AskWhenDrawn(SceneList list) { waitingList_ = std::move(list); }

void PictureWarmup::AskTextsWhenDrawn(TextList list) { waitingTexts_ = std::move(list); }

void PictureWarmup::FramePainted(int buildIndex) {
  paintedScene_ = buildIndex;
  if (!waiting_.empty()) {
    if (Wanted()) painter_->Prewarm(waiting_);
    waiting_.clear();
  }
  if (waitingTexts_) {
    TextList texts = std::move(waitingTexts_);
    // Cleared before the list runs, so an ask made from inside it waits for the next frame instead
    // of being wiped.
    waitingTexts_ = nullptr;
    if (Wanted()) painter_->PrewarmTexts(texts());
  }
  if (!waitingList_) return;
  SceneList list = std::move(waitingList_);
  waitingList_ = nullptr;
  if (Wanted()) painter_->Prewarm(list());
}

void PictureWarmup::SetSceneList(int buildIndex, SceneList list) { scenes_[buildIndex] = std::move(list); }

void PictureWarmup::AskForScene(int buildIndex) {
  auto it = scenes_.find(buildIndex);
  if (it == scenes_.end() || !it->second) return;
  const int scene = Engine::HasCurrent() ? Engine::Current().ActiveSceneBuildIndex() : -1;
  if (Wanted() && paintedScene_ == scene) painter_->PrewarmNextScene(it->second());
  else Ask(it->second());
}

void PictureWarmup::SetPainter(Painter* painter) {
  painter_ = painter;
  // A new painter has painted nothing, so asks wait for its first frame even when the scene stays
  // the same.
  paintedScene_ = kNoScene;
}

}  // namespace engine
