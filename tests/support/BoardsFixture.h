#pragma once
// The real main scene with its boards and lists, played through taps at screen points on
// the headless backend. Windows are found by their scene object names under the canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Cat.h"
#include "core/SceneObjectNames.h"
#include "platform/Camera.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/MainSceneFixture.h"

class BoardsFixture : public MainSceneFixture {
 protected:
  // The run the helpers act on: the fixture's own, or a later run of the app (a restart).
  engine::Engine* world = &engine;
  engine::HeadlessBackend* screen = &backend;

  engine::ui::Canvas* Canvas() const {
    for (auto* canvas : world->FindObjectsOfType<engine::ui::Canvas>())
      if (canvas->isRootCanvas()) return canvas;
    return nullptr;
  }
  // A window (or any object) by name among the canvas's children, shown or not.
  engine::GameObject* Window(const std::string& name) const {
    engine::ui::Canvas* canvas = Canvas();
    return canvas ? Descendant(canvas->gameObject(), name) : nullptr;
  }
  static engine::GameObject* Descendant(engine::GameObject& root, const std::string& name) {
    for (engine::GameObject* child : root.transform().children()) {
      if (child->name == name && !child->IsDestroyed()) return child;
      if (auto* found = Descendant(*child, name)) return found;
    }
    return nullptr;
  }
  void Open(const std::string& name) {
    engine::GameObject* w = Window(name);
    ASSERT_NE(w, nullptr) << name;
    engine::ui::PanelStack::current()->Open(*w);
    screen->RunFrames(*world, 1);
  }
  // The screen point at the middle of an interface object.
  engine::Vector2 ScreenPoint(engine::GameObject& go) const {
    auto* rt = go.GetComponent<engine::ui::RectTransform>();
    return Canvas()->CanvasToScreenPoint(rt->canvasCenter());
  }
  // A tap at the middle of the object, and the frames for the press and the release. The
  // object must be what the player sees there (not covered, not scrolled out of view).
  void Tap(engine::GameObject& go) {
    engine::GameObject* hit = engine::ui::EventSystem::current()->RaycastAt(ScreenPoint(go));
    bool onTarget = false;
    for (engine::GameObject* g = hit; g && !onTarget; g = g->transform().parent()) onTarget = g == &go;
    EXPECT_TRUE(onTarget) << "a tap on " << go.name << " lands on " << (hit ? hit->name : "nothing");
    screen->TapScreen(ScreenPoint(go));
    screen->RunFrames(*world, 3);
  }
  void Tap(engine::GameObject& parent, const std::string& childName) {
    engine::GameObject* child = Descendant(parent, childName);
    ASSERT_NE(child, nullptr) << childName;
    Tap(*child);
  }
  std::string TextOf(engine::GameObject& parent, const std::string& childName) {
    engine::GameObject* child = Descendant(parent, childName);
    if (!child) return "<no " + childName + ">";
    auto* t = child->GetComponent<engine::ui::Text>();
    return t ? t->text : "<no text>";
  }
  // A tap on a roaming cat, a little above its feet; it is first put on open floor, clear
  // of the windows.
  void TapCat(Cat& cat) {
    cat.gameObject().transform().SetPosition({-2, -2, 0});
    engine::Vector3 body = cat.gameObject().transform().position() + engine::Vector3{0, 0.4f, 0};
    screen->TapScreen(engine::Camera::main()->WorldToScreenPoint(body).xy());
    screen->RunFrames(*world, 3);
  }
  // Rehoming as the player starts it: a tap on the cat, then on the pop-up's rehome button.
  // `owners` are the random draws the board makes for its owners, answered in the frame of
  // the button's click (empty: left to chance).
  void OfferThroughPopUp(Cat& cat, std::vector<int> owners = {}) {
    TapCat(cat);
    engine::GameObject* popUp = world->Find(sceneobject::kPopUp);
    ASSERT_NE(popUp, nullptr) << "the tap opened no pop-up";
    engine::GameObject* button = Descendant(*popUp, "RehomeButton");
    ASSERT_NE(button, nullptr);
    screen->TapScreen(ScreenPoint(*button));
    screen->At(1, [owners](engine::Engine&) {
      engine::Random::ClearScript();
      for (int v : owners) engine::Random::ScriptInts({v});
    });
    screen->RunFrames(*world, 3);
  }
  // Answers the question on screen with a tap on its "YesButton" or "NoButton".
  void Answer(const std::string& button) {
    engine::GameObject* dialog = world->Find(sceneobject::kConfirmDialog);
    ASSERT_NE(dialog, nullptr) << "no question is asked";
    Tap(*dialog, button);
  }
  void RunSeconds(double seconds) { screen->RunSeconds(*world, seconds); }
  void RunFrames(long long frames) { screen->RunFrames(*world, frames); }
  // The sound effects played since the last call.
  std::vector<std::string> TakePlayed() {
    std::vector<std::string> names;
    for (auto& s : engine::Audio::Recorded())
      if (s.group == "SFX") names.push_back(s.clip);
    engine::Audio::Recorded().clear();
    return names;
  }
  bool Interactable(engine::GameObject& parent, const std::string& childName) {
    engine::GameObject* child = Descendant(parent, childName);
    auto* b = child ? child->GetComponent<engine::ui::Button>() : nullptr;
    return b && b->IsInteractable();
  }
};
