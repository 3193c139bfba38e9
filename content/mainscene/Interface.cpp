#include "content/mainscene/Interface.h"

#include "content/GameContent.h"
#include "content/mainscene/MainSceneWindows.h"
#include "mainscene/RoamingCatFocus.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetFactory.h"

namespace {
// Behind the cats (larger z is further from the camera), so a tap on a cat finds the cat.
constexpr float kBackgroundColliderZ = 5;
}  // namespace

void BuildInterface(engine::Engine& e, const GameContent& content, MainSceneWindows& windows) {
  engine::ui::Canvas& canvas = engine::ui::WidgetFactory::CreateCanvas(e, "Interface");
  canvas.referenceResolution = {1280, 720};
  windows.canvas = &canvas;
  // The cats' focus targets come first on the canvas, so the windows draw over their frames.
  engine::GameObject& catFocus = e.CreateGameObject("CatFocus", &canvas.gameObject());
  catFocus.AddComponent<engine::ui::RectTransform>().StretchToParent();
  catFocus.AddComponent<RoamingCatFocus>().focusFrame = content.ui.focusFrame;
  engine::ui::WidgetFactory::CreateEventSystem(e);
  windows.panels = &e.CreateGameObject("Windows").AddComponent<engine::ui::PanelStack>();

  engine::GameObject& floor = e.CreateGameObject("Background Collider");
  floor.transform().localPosition = {0, 0, kBackgroundColliderZ};
  floor.AddComponent<engine::BoxCollider2D>().size = {40, 24};  // wider than any view
}

void LayerMainSceneInterface(MainSceneWindows& windows) {
  if (!windows.canvas) return;
  engine::GameObject& canvas = windows.canvas->gameObject();
  // Later children draw over earlier ones and take the taps first: each is moved to the top.
  for (engine::GameObject* layer : {windows.popUp, windows.discover, windows.storage, windows.rehomeBoard,
                                    windows.history, windows.idPage, windows.collectionBook, windows.settings, windows.tutorialText,
                                    windows.sideTray})
    if (layer && layer->transform().parent() == &canvas) layer->transform().SetParent(&canvas, false);
}
