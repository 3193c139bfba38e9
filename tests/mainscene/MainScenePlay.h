#pragma once
// Playing the real main scene on the headless backend as a player does: taps on cats at
// their place in the room, taps on interface elements at their place on the screen, keys,
// and the sounds that came out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Cat.h"
#include "core/CatAI.h"
#include "mainscene/SelectionManager.h"
#include "platform/Camera.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/MainSceneFixture.h"

class MainScenePlay : public MainSceneFixture {
 protected:
  void Frames(int n) { backend.RunFrames(engine, n); }

  // A shown object by name; none when it is hidden or missing.
  engine::GameObject* Shown(const std::string& name) { return engine.Find(name); }

  // The screen point (pixels, origin bottom-left) at the centre of a shown interface object.
  engine::Vector2 ScreenPointOf(const std::string& name) {
    engine::GameObject* go = Shown(name);
    EXPECT_NE(go, nullptr) << name << " is not on screen";
    if (!go) return {-1000, -1000};
    auto* rect = go->GetComponent<engine::ui::RectTransform>();
    return rect->rootCanvas()->CanvasToScreenPoint(rect->canvasCenter());
  }
  // Taps the centre of a shown interface object and lets the press and release happen.
  void Tap(const std::string& name) {
    backend.TapScreen(ScreenPointOf(name));
    Frames(2);
  }
  // The same for a child of a shown object ("Close" of one box among many).
  void Tap(const std::string& parent, const std::string& child) {
    engine::GameObject* go = Shown(parent);
    ASSERT_NE(go, nullptr) << parent << " is not on screen";
    for (auto* rect : go->GetComponentsInChildren<engine::ui::RectTransform>()) {
      if (rect->gameObject().name != child) continue;
      backend.TapScreen(rect->rootCanvas()->CanvasToScreenPoint(rect->canvasCenter()));
      Frames(2);
      return;
    }
    ADD_FAILURE() << parent << " has no " << child;
  }
  // Where a tap on the cat lands: a little above its feet, inside its body.
  engine::Vector2 ScreenPointOf(Cat& cat) {
    engine::Vector3 body = cat.gameObject().transform().position() + engine::Vector3{0, 0.4f, 0};
    return engine::Camera::main()->WorldToScreenPoint(body).xy();
  }
  void TapCat(Cat& cat) {
    backend.TapScreen(ScreenPointOf(cat));
    Frames(2);
  }
  void PressKey(const std::string& key) {
    backend.PressKey(key);
    Frames(2);
  }
  // Puts a roaming cat where a test can reach it, clear of the windows.
  void PlaceCat(Cat& cat, engine::Vector3 world) { cat.gameObject().transform().SetPosition(world); }

  // The short sounds played since the last call.
  std::vector<std::string> TakeSounds() {
    std::vector<std::string> names;
    for (auto& s : engine::Audio::Recorded())
      if (s.group == "SFX") names.push_back(s.clip);
    engine::Audio::Recorded().clear();
    return names;
  }

  SelectionManager& selection() { return *SelectionManager::Instance(); }
  bool Paused(Cat& cat) { return cat.gameObject().GetComponent<CatAI>()->isSelected; }
  // A second roaming cat, for the cases with two.
  Cat& FosterNormalCat(const std::string& name) {
    GameManager& gm = *GameManager::Instance();
    gm.CreateCat(CatType::normCat2, name, Trait::Calm, Trait::Shy, 40, 60, 70, true);
    Frames(1);
    return *gm.cats.back()->GetComponent<Cat>();
  }
};
