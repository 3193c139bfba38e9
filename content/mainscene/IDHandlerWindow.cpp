/*
 * Builds the foster ID page as a dimmed window holding a title, three counter rows and a close
 * button. The IDHandler sits on the inner panel and receives each row's count text, while the
 * outer window is what gets shown and hidden. Both are handed on through MainSceneWindows, so
 * builders that need the page or its handler must run after this one.
 */
#include "content/mainscene/IDHandlerWindow.h"

#include "content/GameContent.h"
#include "content/mainscene/MainSceneWindows.h"
#include "content/ui/Palette.h"
#include "content/ui/WidgetKit.h"
#include "core/SceneObjectNames.h"
#include "mainscene/IDHandler.h"
#include "core/SFXPlayer.h"
#include "mainscene/WindowStack.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FirstChoices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::ui::Text;
using Place = WidgetKit::Place;

namespace {

// One counter row: a badge, what it counts, and the count in large digits on the right. The
// rows leave the page's foot free for a button to the rehome history.
Text& CounterRow(GameObject& page, const char* name, engine::SpriteRef icon, const char* caption, float top) {
  // The row hangs by its top edge, `top` units below the page's top. With tops 108, 198 and 288
  // and a height of 84, rows stand 6 apart and the last ends at 372 of the page's 480.
  GameObject& row = WidgetKit::Rect(page, name, {{0.5f, 1}, {0, -top}, {500, 84}, {0.5f, 1}});
  // The badge must not catch taps, as it is only a picture.
  WidgetKit::Picture(row, "Icon", std::move(icon), {{0, 0.5f}, {0, 0}, {72, 72}, {0, 0.5f}}).raycastTarget = false;
  Text& label = WidgetKit::Label(row, "Caption", caption, 28, {{0, 0.5f}, {92, 0}, {300, 44}, {0, 0.5f}});
  label.alignment = engine::TextAlign::Left;
  // Pinned to the row's right edge and right-aligned, so a count with more digits grows towards
  // the caption.
  Text& count = WidgetKit::Label(row, "Count", "00", 48, {{1, 0.5f}, {0, 0}, {110, 64}, {1, 0.5f}});
  count.bold = true;
  count.alignment = engine::TextAlign::Right;
  count.color = Palette::kAccent;
  return count;
}

}  // namespace

// The canvas must already be set, as it is used without a check.
void BuildIDHandlerWindow(engine::Engine&, const GameContent& content, MainSceneWindows& windows) {
  const InterfaceArt& art = content.ui;
  GameObject& page = WidgetKit::DimmedPanel(windows.canvas->gameObject(), sceneobject::kIDPage, art.panelId,
                                            {{0.5f, 0.5f}, {0, 0}, {600, 480}})
                         .gameObject();
  // The panel's parent is the dim screen around it; hiding only the panel would leave that screen
  // up.
  GameObject& window = *page.transform().parent();
  Text& title = WidgetKit::Label(page, "Title", "My Foster ID", 38, {{0.5f, 1}, {0, -30}, {400, 52}, {0.5f, 1}});
  title.bold = true;
  auto& handler = page.AddComponent<IDHandler>();
  handler.normalText = CounterRow(page, "NormalCats", content.ui.iconHeart, "Cats found", 108);
  handler.specialText = CounterRow(page, "SpecialCats", content.ui.iconStar, "Special cats found", 198);
  handler.rehomeText = CounterRow(page, "RehomedCats", content.ui.iconRehome, "Cats rehomed", 288);
  // The listener holds a Ref and tests it first, so a press after the window is gone does nothing.
  WidgetKit::CloseButton(page, art).onClick.AddListener([w = engine::Ref<GameObject>(window)] {
    if (!w) return;
    HideWindow(*w);
    if (auto* sfx = SFXPlayer::Instance()) sfx->PlayCloseSound();
  });
  // The buttons the collection book and the rehome history put at the page's foot.
  window.AddComponent<engine::ui::FirstChoices>();
  window.SetActive(false);
  windows.idPage = &window;
  windows.idHandler = &handler;
}
