/*
 * Publishes the canvas and panel stack through `windows`, so it must run before builders such as
 * BuildTutorial and BuildWindowFrame, which dereference `windows.canvas` without a check.
 */
#include "content/mainscene/StandInInterface.h"

#include "content/mainscene/MainSceneWindows.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/WidgetFactory.h"

void BuildStandInInterface(engine::Engine& e, MainSceneWindows& windows) {
  engine::ui::Canvas& canvas = engine::ui::WidgetFactory::CreateCanvas(e, "Interface", 10);
  canvas.referenceResolution = {1280, 720};
  engine::ui::WidgetFactory::CreateEventSystem(e);
  windows.canvas = &canvas;
  windows.panels = &e.CreateGameObject("Panels").AddComponent<engine::ui::PanelStack>();
}
