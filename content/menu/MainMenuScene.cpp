/*
 * Builds the title screen on one canvas: scenery first, then a front group with the title and
 * buttons, then the settings page, which opens through the panel stack. Play and quit go straight
 * to MainMenu, while settings swaps the front group for the page and gives the stack a callback
 * that swaps them back. The click handlers hold Refs and test them before use, so a target that is
 * gone is skipped.
 */
#include "content/menu/MainMenuScene.h"

#include "content/GameContent.h"
#include "content/InterfacePictures.h"
#include "content/GameInput.h"
#include "content/MusicPlayerObject.h"
#include "content/menu/RoomAmbience.h"
#include "content/menu/SettingsPage.h"
#include "content/ui/Palette.h"
#include "content/ui/WidgetKit.h"
#include "core/SaveSystem.h"
#include "menu/MainMenu.h"
#include "menu/SettingsMenu.h"
#include "platform/Camera.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

using engine::GameObject;
using engine::Ref;
using namespace engine::ui;
using engine::TextAlign;
using WidgetKit::PlaceAt;

namespace {

// A button press is heard through the effects group, so the effects slider has a voice.
void AddClickSound(Button& button, engine::AudioSource& source, engine::AudioClipRef clip) {
  Ref<engine::AudioSource> ref(source);
  button.onClick.AddListener([ref, clip] {
    if (ref) ref->PlayOneShot(clip);
  });
}

// Adds the pictures from back to front: room, ambience, veil, cats. The ones made here take no
// raycasts, so they don't catch clicks meant for the buttons.
void AddScenery(GameObject& canvas, const MenuArt& art) {
  Image& room = WidgetFactory::CreateImage(canvas, "Room", engine::Color::White(), art.background);
  room.gameObject().GetComponent<RectTransform>()->StretchToParent();
  room.raycastTarget = false;
  AddRoomAmbience(canvas, art);
  // A warm veil on the left, where the title and the buttons stand.
  Image& veil = WidgetFactory::CreateImage(canvas, "Veil", engine::Color::White(), art.veil);
  // Anchor and pivot are both the middle of the left edge, so the veil starts flush with that side
  // and spans the full 720 reference height.
  veil.gameObject().GetComponent<RectTransform>()->PlaceAt({0, 0.5f}, {0, 0}, {760, 720}, {0, 0.5f});
  veil.raycastTarget = false;
  struct Sitter {
    engine::SpriteRef sprite;
    float x, y, size;
  };
  for (const Sitter& s : {Sitter{art.komiSitting, 760, 250, 230}, Sitter{art.loafSitting, 960, 215, 270},
                          Sitter{art.momoSitting, 1150, 260, 220}}) {
    Image& cat = WidgetFactory::CreateImage(canvas, "SittingCat", engine::Color::White(), s.sprite);
    cat.gameObject().GetComponent<RectTransform>()->PlaceAt({0, 0}, {s.x, s.y}, {s.size, s.size});
    cat.preserveAspect = true;
    cat.raycastTarget = false;
  }
}

}  // namespace

void BuildMainMenuScene(engine::Engine& e, const GameContent& content) {
  // The art here and the texts below are dereferenced unchecked, so both must be loaded before the
  // scene is built.
  const MenuArt& art = *content.menuArt;
  auto& camera = e.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
  camera.backgroundColor = {0.96f, 0.9f, 0.8f, 1};
  // The music starts on the menu and plays on into the game (the main scene's own player
  // then stands down).
  AddMusicPlayerObject(e, content);
  // One set of actions is shared by focus navigation, the panel stack's closing and the settings
  // page.
  engine::input::PlayerInput& input = GameInput::AddPlayerInput(e);

  Canvas& canvas = WidgetFactory::CreateCanvas(e, "Menu Canvas");
  canvas.referenceResolution = {1280, 720};
  EventSystem& events = WidgetFactory::CreateEventSystem(e);
  GameInput::DriveNavigation(events, input);
  PanelStack& panels = canvas.gameObject().AddComponent<PanelStack>();
  GameInput::DriveClosing(panels, input);
  GameObject& root = canvas.gameObject();

  AddScenery(root, art);
  auto& clicks = e.CreateGameObject("Menu Sounds").AddComponent<engine::AudioSource>();
  clicks.outputGroup = "SFX";
  // The source has no clip of its own; AddClickSound plays single sounds on it.
  clicks.playOnAwake = false;

  // The title, buttons and hint all hang under this object, so one SetActive hides or shows them
  // while the scenery stays. The settings page goes on the canvas root instead, as it would vanish
  // along with this group.
  GameObject& front = WidgetFactory::CreateRect(root, "MainMenuButtons").gameObject();
  front.GetComponent<RectTransform>()->StretchToParent();
  Image& badge = WidgetFactory::CreateImage(front, "Badge", engine::Color::White(), art.pawBadge);
  PlaceAt(badge.gameObject(), {{0, 0}, {110, 600}, {120, 120}});
  badge.raycastTarget = false;
  Text& title = WidgetKit::MenuLabel(front, "Title", "catfoster", 84, true);
  PlaceAt(title.gameObject(), {{0, 0}, {445, 606}, {540, 110}});
  title.alignment = TextAlign::Left;
  title.color = Palette::kTitleInk;
  Text& tagline = WidgetKit::MenuLabel(front, "Tagline", "Every cat deserves a home", 28);
  PlaceAt(tagline.gameObject(), {{0, 0}, {290, 524}, {460, 44}});
  tagline.color = Palette::kSoftInk;

  auto& menu = e.CreateGameObject("Main Menu").AddComponent<MenuAsset::MainMenu>();
  Ref<MenuAsset::MainMenu> menuRef(menu);
  // A waiting save is a game to go back to, not a new one to begin.
  const MenuTexts& texts = *content.menuTexts;
  // Only the label depends on the save: the click calls PlayGame either way. The choice is made
  // once, while the scene is built.
  const std::string& playLabel = SaveSystem::DoesSaveDataExist() ? texts.continueGame : texts.play;
  Button& play = WidgetKit::MenuButton(front, art, "PlayButton", playLabel, 40);
  // The three buttons stand 110 pixels apart, at 410, 300 and 190; with a height of 92 that leaves
  // gaps of 18.
  PlaceAt(play.gameObject(), {{0, 0}, {290, 410}, {340, 92}});
  Button& settings = WidgetKit::MenuButton(front, art, "SettingsButton", "Settings", 36);
  PlaceAt(settings.gameObject(), {{0, 0}, {290, 300}, {340, 92}});
  Button& quit = WidgetKit::MenuButton(front, art, "QuitButton", "Quit", 36);
  PlaceAt(quit.gameObject(), {{0, 0}, {290, 190}, {340, 92}});
  for (Button* b : {&play, &settings, &quit}) AddClickSound(*b, clicks, content.sounds.select);
  Text& hint = WidgetKit::MenuLabel(front, "Hint", "Arrows and Enter to choose, Esc to go back", 22);
  PlaceAt(hint.gameObject(), {{0, 0}, {290, 70}, {520, 36}});
  hint.color = Palette::kSoftInk;
  events.firstSelectedGameObject = play.gameObject();

  Ref<GameObject> frontRef(front);
  Ref<GameObject> settingsButton(settings.gameObject());
  // The page, menu, first control and done button it returns are all dereferenced below, so none
  // of them may be null.
  SettingsPageParts page = BuildSettingsPage(root, content.menuArt, content.menuTexts, input);
  Ref<GameObject> pageRef(*page.page);
  Ref<MenuAsset::SettingsMenu> settingsMenu(*page.menu);
  // Each menu is handed a control on the other side: the page's menu gets the button that opened
  // it, the main menu gets the page's first control.
  page.menu->menuFirstButton = settings.gameObject();
  menu.optionsFirstButton = *page.firstControl;
  AddClickSound(*page.doneButton, clicks, content.sounds.close);

  play.onClick.AddListener([menuRef] {
    if (menuRef) menuRef->PlayGame();
  });
  quit.onClick.AddListener([menuRef] {
    if (menuRef) menuRef->QuitGame();
  });
  Ref<PanelStack> panelsRef(panels);
  settings.onClick.AddListener([menuRef, panelsRef, pageRef, frontRef, settingsMenu] {
    // Leaves before the front group is hidden, so a lost stack or page can't result in an empty
    // screen.
    if (!panelsRef || !pageRef) return;
    if (frontRef) frontRef->SetActive(false);
    // The callback undoes the opening and has to take the page off the stack itself. The front
    // group is shown again before ExitOptions, because the settings button given to that menu
    // belongs to the group.
    panelsRef->Open(*pageRef, [panelsRef, pageRef, frontRef, settingsMenu] {
      if (panelsRef && pageRef) panelsRef->Close(*pageRef);
      if (frontRef) frontRef->SetActive(true);
      if (settingsMenu) settingsMenu->ExitOptions();
    });
    // Comes after Open, when the page that holds `optionsFirstButton` is already on the stack.
    if (menuRef) menuRef->ToOptionsPage();
  });
  AskForInterfacePicturesAhead(e);
}
