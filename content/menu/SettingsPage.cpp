#include "content/menu/SettingsPage.h"

#include <cmath>
#include <limits>
#include <string>

#include "content/GameInput.h"
#include "content/GameVersion.h"
#include "content/mainscene/MainSceneWindows.h"
#include "content/menu/VolumeScale.h"
#include "content/ui/BuildOnFirstShow.h"
#include "content/ui/FocusOnOpen.h"
#include "content/ui/Palette.h"
#include "content/ui/WidgetKit.h"
#include "core/GameManager.h"
#include "core/SceneObjectNames.h"
#include "menu/FlexibleGridLayout.h"
#include "menu/MainMenu.h"
#include "menu/RebindKeyObject.h"
#include "menu/RebindingDisplay.h"
#include "menu/SettingsMenu.h"
#include "menu/TabButton.h"
#include "menu/TabGroup.h"
#include "platform/Engine.h"
#include "platform/QualitySettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetFactory.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using namespace engine::ui;
using engine::TextAlign;
using WidgetKit::PlaceAt;

namespace {

constexpr float kQuietest = engine::AudioMixer::kSilentDecibels;  // the bottom of each slider: silence
constexpr int kSettingsSortingOrder = 500;  // above the scene's windows, below an open dropdown list

const char* QualityDescription(int level) {
  switch (level) {
    case 0: return "The plain room, nothing extra";
    case 1: return "Soft light falls from the window";
    default: return "Window light and drifting dust";
  }
}

GameObject& MakeRect(GameObject& parent, const std::string& name) {
  return WidgetFactory::CreateRect(parent, name).gameObject();
}

// --- sound ---

void AddVolumeRow(GameObject& page, const MenuArt& art, const char* name, const char* label, float y, Ref<Slider>& field,
                  Ref<MenuAsset::SettingsMenu> menu, void (MenuAsset::SettingsMenu::*set)(float)) {
  Text& caption = WidgetKit::MenuLabel(page, std::string(name) + "Label", label, 32, true);
  PlaceAt(caption.gameObject(), {{0.5f, 0.5f}, {-270, y}, {280, 60}});
  caption.alignment = TextAlign::Left;
  Slider& slider = WidgetKit::SliderBar(page, art, std::string(name) + "Slider", kQuietest, 0, 0);
  PlaceAt(slider.gameObject(), {{0.5f, 0.5f}, {80, y}, {400, 48}});
  Text& value = WidgetKit::MenuLabel(page, std::string(name) + "Value", VolumeScale::VolumeText(0), 28);
  PlaceAt(value.gameObject(), {{0.5f, 0.5f}, {350, y}, {120, 60}});
  Ref<Text> valueRef(value);
  slider.onValueChanged.AddListener([menu, set, valueRef](float dB) {
    if (menu) ((*menu).*set)(dB);
    if (valueRef) valueRef->text = VolumeScale::VolumeText(dB);
  });
  field = slider;
}

GameObject& BuildSoundPage(GameObject& area, MenuAsset::SettingsMenu& menu, const MenuArt& art) {
  GameObject& page = MakeRect(area, "SoundTab");
  page.GetComponent<RectTransform>()->StretchToParent();
  Ref<MenuAsset::SettingsMenu> ref(menu);
  AddVolumeRow(page, art, "Master", "Master", 110, menu.masterSlider, ref, &MenuAsset::SettingsMenu::SetMasterVolume);
  AddVolumeRow(page, art, "Music", "Music", 0, menu.bgmSlider, ref, &MenuAsset::SettingsMenu::SetBGMVolume);
  AddVolumeRow(page, art, "Effects", "Sound effects", -110, menu.sfxSlider, ref, &MenuAsset::SettingsMenu::SetSFXVolume);
  return page;
}

// Writes the sliders' values into their labels once the page has read the store.
class VolumeLabels : public engine::Behaviour<VolumeLabels> {
 public:
  struct Label {
    Ref<Slider> slider;
    Ref<Text> text;
    float shown = std::numeric_limits<float>::quiet_NaN();  // the value the text was written for
  };
  std::vector<Label> pairs;
  // Follows the sliders however their values are set (the settings loaded without a notice
  // among them); a value the text already shows is not written out again.
  void Update() override {
    for (Label& label : pairs) {
      if (!label.slider || !label.text) continue;
      const float value = label.slider->value();
      if (value == label.shown) continue;
      label.shown = value;
      label.text->text = VolumeScale::VolumeText(value);
    }
  }
};

// --- screen ---

GameObject& BuildScreenPage(GameObject& area, MenuAsset::SettingsMenu& menu, const MenuArt& art) {
  GameObject& page = MakeRect(area, "ScreenTab");
  page.GetComponent<RectTransform>()->StretchToParent();
  Ref<MenuAsset::SettingsMenu> ref(menu);

  Text& resLabel = WidgetKit::MenuLabel(page, "ResolutionLabel", "Resolution", 32, true);
  PlaceAt(resLabel.gameObject(), {{0.5f, 0.5f}, {-250, 120}, {300, 60}});
  resLabel.alignment = TextAlign::Left;
  Dropdown& resolution = WidgetKit::DropdownField(page, art, "ResolutionDropdown", {});
  PlaceAt(resolution.gameObject(), {{0.5f, 0.5f}, {150, 120}, {400, 70}});
  resolution.onValueChanged.AddListener([ref](int i) {
    if (ref) ref->SetResolution(i);
  });
  menu.defaultResolutionDropdown = resolution;

  Text& qualityLabel = WidgetKit::MenuLabel(page, "QualityLabel", "Quality", 32, true);
  PlaceAt(qualityLabel.gameObject(), {{0.5f, 0.5f}, {-250, 20}, {300, 60}});
  qualityLabel.alignment = TextAlign::Left;
  Dropdown& quality = WidgetKit::DropdownField(page, art, "QualityDropdown", engine::QualitySettings::names());
  PlaceAt(quality.gameObject(), {{0.5f, 0.5f}, {150, 20}, {400, 70}});
  quality.SetValueWithoutNotify(engine::QualitySettings::GetQualityLevel());
  Text& about = WidgetKit::MenuLabel(page, "QualityDescription", QualityDescription(quality.value()), 24);
  PlaceAt(about.gameObject(), {{0.5f, 0.5f}, {150, -38}, {400, 40}});
  about.color = Palette::kSoftInk;
  Ref<Text> aboutRef(about);
  quality.onValueChanged.AddListener([ref, aboutRef](int level) {
    if (ref) ref->SetQuality(level);
    if (aboutRef) aboutRef->text = QualityDescription(level);
  });

  Toggle& full = WidgetFactory::CreateToggle(page, "FullScreenToggle", "Full screen");
  PlaceAt(full.gameObject(), {{0.5f, 0.5f}, {-60, -125}, {300, 64}});
  WidgetKit::AddFocusFrame(full.gameObject(), art);
  full.SetIsOnWithoutNotify(engine::Display::fullScreen());
  full.onValueChanged.AddListener([ref](bool on) {
    if (ref) ref->SetFullscreen(on);
  });
  return page;
}

// --- keys ---

struct KeyRowText {
  const char* action;
  const char* label;
};

// `device`: empty for a key row, "Gamepad" for a controller row.
void AddKeyRow(GameObject& grid, const MenuArt& art, engine::input::PlayerInput& input, const KeyRowText& text,
               const std::string& device = "") {
  const bool pad = !device.empty();
  GameObject& row = MakeRect(grid, std::string(pad ? "Rebind pad " : "Rebind ") + text.label);
  auto& rebind = row.AddComponent<MenuAsset::RebindKeyObject>();
  rebind.inputAction = engine::input::InputActionReference(input.actions, text.action);
  rebind.device = device;

  Text& caption = WidgetKit::MenuLabel(row, "Action", text.label, 24);
  caption.gameObject().GetComponent<RectTransform>()->PlaceAt({0, 0.5f}, {6, 0}, {180, 60}, {0, 0.5f});
  caption.alignment = TextAlign::Left;

  Image& cap = WidgetFactory::CreateImage(row, "Key", engine::Color::White(), art.keyCap);
  cap.gameObject().GetComponent<RectTransform>()->PlaceAt({0, 0.5f}, {188, 0}, {118, 62}, {0, 0.5f});
  cap.raycastTarget = false;
  Text& keyName = WidgetKit::MenuLabel(cap.gameObject(), "KeyName", "", 20, true);
  keyName.gameObject().GetComponent<RectTransform>()->StretchToParent(4, 4, 6, 0);

  Button& change = WidgetKit::MenuButton(row, art, "ChangeButton", "Change", 21);
  change.gameObject().GetComponent<RectTransform>()->PlaceAt({1, 0.5f}, {-4, 0}, {118, 56}, {1, 0.5f});
  if (auto* label = change.gameObject().GetComponentInChildren<Text>(true))
    label->gameObject().GetComponent<RectTransform>()->StretchToParent(2, 2, 4, 0);
  Ref<MenuAsset::RebindKeyObject> rowRef(rebind);
  change.onClick.AddListener([rowRef] {
    if (rowRef) rowRef->SendRebindingInformation();
  });

  Text& waiting = WidgetKit::MenuLabel(row, "WaitingForKey", pad ? "Press a button" : "Press a key", 22, true);
  waiting.gameObject().GetComponent<RectTransform>()->PlaceAt({1, 0.5f}, {-4, 0}, {118, 56}, {1, 0.5f});
  waiting.color = Palette::kAccent;
  waiting.gameObject().SetActive(false);

  rebind.rebindButton = change.gameObject();
  rebind.bindingDisplayNameObject = cap.gameObject();
  rebind.waitingForInputObject = waiting.gameObject();
}

GameObject& BuildKeysPage(GameObject& area, const MenuArt& art, engine::input::PlayerInput& input) {
  GameObject& page = MakeRect(area, "KeysTab");
  page.GetComponent<RectTransform>()->StretchToParent();
  auto& display = page.AddComponent<MenuAsset::RebindingDisplay>();
  display.playerInput = input;
  display.MenuActionMapName = GameInput::kMenuMap;
  display.GameplayActionMapName = GameInput::kGameplayMap;

  auto makeGrid = [&page](const char* name) -> GameObject& {
    GameObject& grid = MakeRect(page, name);
    grid.GetComponent<RectTransform>()->StretchToParent(0, 0, 0, 0);
    auto& layout = grid.AddComponent<MenuAsset::FlexibleGridLayout>();
    layout.fitType = MenuAsset::FlexibleGridLayout::FitType::FixedColumns;
    layout.columns = 2;
    layout.spacing = {28, 10};
    layout.cellSize = {436, 74};
    return grid;
  };
  GameObject& grid = makeGrid("KeyList");
  GameObject& padGrid = makeGrid("PadList");
  const KeyRowText rows[] = {
      {GameInput::kOpenSideTray, "Open side tray"}, {GameInput::kCloseWindow, "Close window"},
      {GameInput::kConfirm, "Confirm"},             {GameInput::kFocusUp, "Focus up"},
      {GameInput::kFocusDown, "Focus down"},        {GameInput::kFocusLeft, "Focus left"},
      {GameInput::kFocusRight, "Focus right"},
  };
  for (const KeyRowText& text : rows) AddKeyRow(grid, art, input, text);
  for (const KeyRowText& text : rows) AddKeyRow(padGrid, art, input, text, "Gamepad");
  padGrid.SetActive(false);

  // The free cell after the last row: the switch between keys and controller buttons, and
  // the way back to the authored bindings.
  Button& restore = WidgetKit::MenuButton(page, art, "RestoreDefaultsButton", "Restore defaults", 21);
  restore.gameObject().GetComponent<RectTransform>()->PlaceAt({1, 0}, {-6, 14}, {210, 60}, {1, 0});
  Ref<MenuAsset::RebindingDisplay> displayRef(display);
  restore.onClick.AddListener([displayRef] {
    if (displayRef) displayRef->RestoreDefaults(GameInput::kOverridesKey);
  });
  Button& swap = WidgetKit::MenuButton(page, art, "ControllerKeysButton", "Controller", 21);
  swap.gameObject().GetComponent<RectTransform>()->PlaceAt({1, 0}, {-228, 14}, {200, 60}, {1, 0});
  Ref<GameObject> keysRef(grid), padsRef(padGrid);
  Ref<Button> swapRef(swap);
  swap.onClick.AddListener([keysRef, padsRef, swapRef, displayRef] {
    if (!keysRef || !padsRef) return;
    bool showPads = !padsRef->activeSelf();
    if (displayRef) displayRef->StopRebinding();  // a row waiting for input is put away
    keysRef->SetActive(!showPads);
    padsRef->SetActive(showPads);
    if (swapRef)
      if (auto* label = swapRef->gameObject().GetComponentInChildren<Text>(true)) label->text = showPads ? "Keyboard" : "Controller";
  });
  return page;
}

// --- tabs ---

MenuAsset::TabButton& AddTab(GameObject& parent, const MenuArt& art, MenuAsset::TabGroup& group, const char* name,
                             const char* label, float x, GameObject& page) {
  GameObject& go = MakeRect(parent, name);
  PlaceAt(go, {{0.5f, 0.5f}, {x, 0}, {220, 66}});
  go.AddComponent<Image>().sprite = art.tabIdle;
  Button& focus = go.AddComponent<Button>();  // takes the navigation focus; the tab acts
  focus.transition = Transition::None;
  auto& tab = go.AddComponent<MenuAsset::TabButton>();
  tab.tabGroup = group;
  tab.buttonPage = page;
  Text& text = WidgetKit::MenuLabel(go, "Label", label, 30, true);
  text.gameObject().GetComponent<RectTransform>()->StretchToParent();
  text.color = Palette::kButtonInk;
  WidgetKit::AddFocusFrame(go, art);
  return tab;
}

void FillSettingsWindow(GameObject& page, const MenuArt& art, const MenuTexts& texts,
                        engine::input::PlayerInput& input, MenuAsset::SettingsMenu& menu,
                        const std::function<void()>& leave, SettingsPageParts& parts, MenuAsset::MainMenu* quitFrom) {
  Image& dim = page.AddComponent<Image>();  // catches every tap, so none reaches behind
  dim.color = Palette::kDim;

  GameObject& panel = WidgetFactory::CreateImage(page, "Panel", engine::Color::White(), art.panel).gameObject();
  PlaceAt(panel, {{0.5f, 0.5f}, {0, 0}, {1040, 640}});
  Text& title = WidgetKit::MenuLabel(panel, "Title", "Settings", 48, true);
  PlaceAt(title.gameObject(), {{0.5f, 1}, {0, -56}, {500, 70}});

  GameObject& area = MakeRect(panel, "TabPages");
  PlaceAt(area, {{0.5f, 0.5f}, {0, -52}, {920, 350}});
  GameObject& sound = BuildSoundPage(area, menu, art);
  GameObject& screen = BuildScreenPage(area, menu, art);
  GameObject& keys = BuildKeysPage(area, art, input);
  screen.SetActive(false);
  keys.SetActive(false);
  auto& labels = sound.AddComponent<VolumeLabels>();
  for (auto [slider, name] : {std::pair{menu.masterSlider, "MasterValue"}, std::pair{menu.bgmSlider, "MusicValue"},
                              std::pair{menu.sfxSlider, "EffectsValue"}})
    for (GameObject* child : sound.transform().children())
      if (child->name == name) labels.pairs.push_back({slider, child->GetComponent<Text>()});

  GameObject& tabs = MakeRect(panel, "Tabs");
  PlaceAt(tabs, {{0.5f, 1}, {0, -138}, {760, 70}});
  auto& group = tabs.AddComponent<MenuAsset::TabGroup>();
  group.tabIdle = art.tabIdle;
  group.tabHover = art.tabHover;
  group.tabActive = art.tabActive;
  MenuAsset::TabButton& soundTab = AddTab(tabs, art, group, "SoundTabButton", "Sound", -240, sound);
  AddTab(tabs, art, group, "ScreenTabButton", "Screen", 0, screen);
  AddTab(tabs, art, group, "KeysTabButton", "Keys", 240, keys);
  group.initialActiveTab = soundTab;
  parts.firstControl = &soundTab.gameObject();

  // The bottom row keeps inside the panel art's inner line (about 30 px up from the panel's
  // bottom edge and 49 px in from its sides, with corners that round off the first 73 px):
  // "Quit game" starts clear of the rounded corner and "Main menu" ends before "Done", which
  // keeps its width: a tap on it, or above the row, lands where it did before the row moved in.
  constexpr float kBottomRowY = 72, kBottomRowHeight = 58;
  Button& done = WidgetKit::MenuButton(panel, art, "DoneButton", "Done");
  PlaceAt(done.gameObject(), {{0.5f, 0}, {0, kBottomRowY}, {240, kBottomRowHeight}});
  done.onClick.AddListener(leave);
  parts.doneButton = &done;
  if (quitFrom) {
    // In the game itself the page is also the way out (a phone has no window to close).
    Button& quit = WidgetKit::MenuButton(panel, art, "QuitButton", "Quit game", 20);
    PlaceAt(quit.gameObject(), {{0, 0}, {150, kBottomRowY}, {156, kBottomRowHeight}});
    Ref<MenuAsset::MainMenu> quitRef(quitFrom);
    quit.onClick.AddListener([quitRef] {
      if (quitRef) quitRef->QuitGame();
    });
    // Saves and fades back to the main menu; the page closes first so the fade is seen.
    Button& toMenu = WidgetKit::MenuButton(panel, art, "MainMenuButton", texts.mainMenu, 20);
    PlaceAt(toMenu.gameObject(), {{0, 0}, {314, kBottomRowY}, {156, kBottomRowHeight}});
    toMenu.onClick.AddListener([leave] {
      GameManager* gm = GameManager::Instance();
      if (!gm || gm->IsTransitioning()) return;
      leave();
      gm->LeaveToMainMenu();
    });
  }

  // Which build this is, for a player writing in about a problem: small, in the bottom corner.
  Text& version = WidgetKit::MenuLabel(panel, "VersionLabel", std::string("catfoster ") + GameVersion(), 20);
  PlaceAt(version.gameObject(), {{1, 0}, {-172, 58}, {220, 32}});
  version.alignment = TextAlign::Right;
  version.color = Palette::kSoftInk;
  version.color.a = 0.8f;

  Button& closeButton = WidgetKit::IconButton(panel, "CloseButton", art.closeIcon, art, {{1, 1}, {-58, -58}, {72, 72}});
  closeButton.onClick.AddListener(leave);

  // A player on the keyboard starts on the first tab whenever the page opens. It sits on the
  // panel, made with the page's content: on a page filled as it is first shown, a component
  // added to the page itself would wake at once, before its target is set, and the focus
  // would fall to the first control in reading order, the close button.
  panel.AddComponent<FocusOnOpen>().target = soundTab.gameObject();
}

}  // namespace

SettingsPageParts BuildSettingsPage(GameObject& canvas, std::shared_ptr<const MenuArt> art,
                                    std::shared_ptr<const MenuTexts> texts, engine::input::PlayerInput& input, MainSceneWindows* windows,
                                    std::function<void()> close) {
  SettingsPageParts parts;

  GameObject& holder = MakeRect(canvas, "Settings");
  holder.GetComponent<RectTransform>()->StretchToParent();
  // Drawn, and hit by the pointer, above every other window of the scene.
  holder.AddComponent<Canvas>().sortingOrder = kSettingsSortingOrder;
  auto& menu = holder.AddComponent<MenuAsset::SettingsMenu>();
  menu.audioMixer = &engine::AudioMixer::Main();
  parts.menu = &menu;

  GameObject& page = MakeRect(holder, sceneobject::kSettingsPage);
  page.GetComponent<RectTransform>()->StretchToParent();
  parts.page = &page;

  Ref<GameObject> pageRef(page);
  // The builder's windows list lives only while the scene is built: keep the stack itself.
  Ref<PanelStack> stack(windows ? windows->panels : nullptr);
  std::function<void()> leave = close ? close : [pageRef, stack] {
    if (!pageRef) return;
    PanelStack* panels = stack ? stack.get() : PanelStack::current();
    if (panels && panels->Topmost() == pageRef.get()) panels->CloseTopmost();
    else if (panels && panels->IsOpen(*pageRef)) panels->Close(*pageRef);
    else pageRef->SetActive(false);
  };

  if (windows) {
    // The main scene: the tray may never open the page, so it is filled when first shown.
    Ref<MenuAsset::SettingsMenu> menuRef(menu);
    Ref<engine::input::PlayerInput> inputRef(input);
    Ref<MenuAsset::MainMenu> quitRef(holder.AddComponent<MenuAsset::MainMenu>());
    auto& later = page.AddComponent<BuildOnFirstShow>();
    later.build = [art, texts, menuRef, inputRef, leave, quitRef](GameObject& window) {
      if (!menuRef || !inputRef) return;
      SettingsPageParts filled;
      FillSettingsWindow(window, *art, *texts, *inputRef, *menuRef, leave, filled, quitRef.get());
    };
    // Built ahead or not, the page shows the settings as they are when it opens.
    later.shown = [menuRef] {
      if (menuRef) menuRef->ShowCurrentSettings();
    };
    windows->settings = &page;
  } else {
    FillSettingsWindow(page, *art, *texts, input, menu, leave, parts, nullptr);
  }
  page.SetActive(false);
  return parts;
}
