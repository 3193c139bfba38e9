#include "content/mainscene/SliderMenuWindow.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "content/GameContent.h"
#include "content/mainscene/MainSceneWindows.h"
#include "content/ui/Palette.h"
#include "content/ui/WidgetKit.h"
#include "core/SceneObjectNames.h"
#include "mainscene/IDHandler.h"
#include "mainscene/SliderMenu.h"
#include "mainscene/WindowStack.h"
#include "platform/Engine.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rehome/RehomeManager.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Button;

namespace {

constexpr float kPanelWidth = 184;
constexpr float kPanelHeight = 588;
constexpr float kOutX = 10;                  // the tray's left edge when out
constexpr float kInX = -(kPanelWidth + 4);   // only the pull tab shows
constexpr float kSlideSeconds = 0.28f;

// A state that eases the tray's left edge from `from` to `to`.
engine::AnimationClip Slide(float from, float to) {
  engine::AnimationClip clip;
  clip.sample = [from, to](GameObject& tray, float seconds) {
    float t = std::min(1.0f, seconds / kSlideSeconds);
    float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    if (auto* rect = tray.GetComponent<engine::ui::RectTransform>())
      rect->anchoredPosition = {from + (to - from) * eased, rect->anchoredPosition.get().y};
  };
  return clip;
}

// "show" true slides the tray out, false slides it back; it starts in, at rest.
engine::AnimatorControllerRef TrayController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Rest", Slide(kInX, kInX));
  controller->AddState("Out", Slide(kInX, kOutX));
  controller->AddState("In", Slide(kOutX, kInX));
  controller->AddBool(SliderMenu::kShowParameter, false);
  controller->AddTransition("Rest", "Out", {{SliderMenu::kShowParameter, true}});
  controller->AddTransition("In", "Out", {{SliderMenu::kShowParameter, true}});
  controller->AddTransition("Out", "In", {{SliderMenu::kShowParameter, false}});
  controller->defaultState = "Rest";
  return controller;
}

// A tray button: a badge and its caption; the plate behind them marks the current choice,
// and the focus frame every window's controls use shows where the keyboard is.
Button& TrayButton(GameObject& panel, const InterfaceArt& art, const char* name, engine::SpriteRef icon,
                   const char* caption, float top) {
  engine::ui::Image& plate = WidgetKit::Picture(panel, name, nullptr, {{0.5f, 1}, {0, -top}, {152, 100}, {0.5f, 1}});
  plate.color = Palette::kTrayPlate;
  Button& button = plate.gameObject().AddComponent<Button>();
  button.colors = engine::ui::ColorBlock{
      .normalColor = {1, 1, 1, 0},
      .highlightedColor = {1, 1, 1, 0.45f},
      .pressedColor = {1, 1, 1, 0.8f},
      .selectedColor = {1, 1, 1, 0.3f},
      .disabledColor = {1, 1, 1, 1},  // the window on show: its button stands out
  };
  WidgetKit::Picture(plate.gameObject(), "Icon", std::move(icon), {{0.5f, 1}, {0, -6}, {62, 62}, {0.5f, 1}})
      .raycastTarget = false;
  engine::ui::Text& label =
      WidgetKit::Label(plate.gameObject(), "Label", caption, 21, {{0.5f, 0}, {0, 4}, {150, 30}, {0.5f, 0}});
  label.bold = true;
  WidgetKit::AddFocusFrame(plate.gameObject(), art);
  return button;
}

}  // namespace

void BuildSliderMenuWindow(engine::Engine&, const GameContent& content, MainSceneWindows& windows) {
  const InterfaceArt& art = content.ui;
  GameObject& tray = WidgetKit::Rect(windows.canvas->gameObject(), sceneobject::kSideTray,
                                     {{0, 0.5f}, {kInX, 0}, {kPanelWidth + 60, kPanelHeight}, {0, 0.5f}});
  auto& animator = tray.AddComponent<engine::Animator>();
  animator.controller = TrayController();

  // The pull tab, to the right of the panel, made first so the panel's edge covers its seam.
  Button& tab =
      WidgetKit::IconButton(tray, "TrayTab", art.trayTab, art, {{0, 0.5f}, {kPanelWidth - 8, 0}, {62, 116}, {0, 0.5f}});
  GameObject& panel =
      WidgetKit::Picture(tray, "Panel", art.panelTray, {{0, 0.5f}, {0, 0}, {kPanelWidth, kPanelHeight}, {0, 0.5f}})
          .gameObject();

  auto& menu = tray.AddComponent<SliderMenu>();
  menu.panelAnimator = animator;
  menu.slideSeconds = kSlideSeconds;
  menu.rehomeManager = windows.rehomeManager;
  menu.idHandler = windows.idHandler;
  menu.homeButton = TrayButton(panel, art, "HomeButton", art.iconHome, "Home", 22);
  menu.discoverButton = TrayButton(panel, art, "DiscoverButton", art.iconDiscover, "Discover", 130);
  menu.storageButton = TrayButton(panel, art, "StorageButton", art.iconStorage, "Storage", 238);
  menu.idButton = TrayButton(panel, art, "IDButton", art.iconIdCard, "My ID", 346);
  menu.settingsButton = TrayButton(panel, art, "SettingsButton", art.iconSettings, "Settings", 454);
  for (GameObject* window : {windows.discover, windows.storage, windows.idPage, windows.settings, windows.rehomeBoard,
                             windows.history, windows.collectionBook})
    if (window) menu.displayWindows.emplace_back(window);

  // Each button shows its window (when the scene has one) and puts the others away; the
  // pop-up gives way to it, releasing its cat.
  auto showOnly = [&menu](GameObject* chosen) {
    return [self = Ref<SliderMenu>(menu), chosen = Ref<GameObject>(chosen)] {
      if (!self) return;
      for (auto& window : self->displayWindows)
        if (window && window != chosen && window->activeSelf()) HideWindow(*window);
      if (chosen) OpenRoomWindow(*chosen);
      self->FollowChosenWindow(chosen.get());
    };
  };
  tab.onClick.Add(&menu, &SliderMenu::ToggleSideDisplay);
  menu.homeButton->onClick.Add(&menu, &SliderMenu::OnHomeButtonClicked);
  menu.homeButton->onClick.AddListener(showOnly(nullptr));
  menu.discoverButton->onClick.Add(&menu, &SliderMenu::OnDiscoverButtonClicked);
  menu.discoverButton->onClick.AddListener(showOnly(windows.discover));
  menu.storageButton->onClick.Add(&menu, &SliderMenu::OnStorageButtonClicked);
  menu.storageButton->onClick.AddListener(showOnly(windows.storage));
  menu.idButton->onClick.Add(&menu, &SliderMenu::OnIDButtonClicked);
  menu.idButton->onClick.AddListener(showOnly(windows.idPage));
  menu.settingsButton->onClick.Add(&menu, &SliderMenu::OnSettingsButtonClicked);
  menu.settingsButton->onClick.AddListener(showOnly(windows.settings));

  windows.sideTray = &tray;
  windows.sliderMenu = &menu;
}
