#pragma once
#include <functional>

#include "platform/GameObject.h"

// Builds a window's content the first time it is shown, so a scene that may never open it
// carries only its empty frame. In a window, where its pictures and texts are made ahead, the
// content can be built before (BuildNow), while the window stays hidden; what must read the
// game's state as the window opens (`shown`) still runs when it is first shown.
class BuildOnFirstShow : public engine::Behaviour<BuildOnFirstShow> {
 public:
  std::function<void(engine::GameObject&)> build;
  std::function<void()> shown;

  void BuildNow();
  void OnEnable() override;
};

// Builds now every window under `root` (hidden ones included) that waits for its first show.
void BuildWindowsShownLater(engine::GameObject& root);
