/*
 * Builds a hidden window with a heading and a close button, and returns both its outer object and
 * its inner panel: callers put their parts on the panel and open the root.
 */
#include "content/mainscene/WindowFrame.h"

#include "content/BoardContent.h"
#include "content/mainscene/MainSceneWindows.h"
#include "content/ui/WidgetKit.h"
#include "core/SFXPlayer.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/Text.h"

using engine::GameObject;
namespace ui = engine::ui;

WindowFrame BuildWindowFrame(MainSceneWindows& windows, const BoardContent& art, const std::string& name,
                             const std::string& title, engine::SpriteRef panelSprite, engine::Vector2 panelSize) {
  GameObject& canvas = windows.canvas->gameObject();
  GameObject& panel =
      WidgetKit::DimmedPanel(canvas, name, std::move(panelSprite), {{0.5f, 0.5f}, {0, 0}, panelSize}).gameObject();
  GameObject& root = *panel.transform().parent();

  ui::Text& heading = WidgetKit::Label(panel, "Title", title, 44, {{0.5f, 1}, {0, -52}, {panelSize.x - 200, 60}});
  heading.bold = true;

  ui::Button& close = WidgetKit::IconButton(panel, "CloseButton", art.closeIcon, art, {{1, 1}, {-52, -52}, {68, 68}});
  // The listener keeps a Ref instead of a plain reference, and does nothing once that no longer
  // yields an object.
  engine::Ref<GameObject> window(root);
  close.onClick.AddListener([window] {
    GameObject* w = window.get();
    if (!w) return;
    if (SFXPlayer* sfx = SFXPlayer::Instance()) sfx->PlayCloseSound();
    ui::PanelStack* stack = ui::PanelStack::current();
    // Close is asked only of a stack that holds this window; one shown by SetActive alone, or
    // without a current stack, is switched off directly.
    if (stack && stack->IsOpen(*w))
      stack->Close(*w);
    else
      w->SetActive(false);
  });

  root.SetActive(false);
  return {&root, &panel};
}
