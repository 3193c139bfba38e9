#include "content/MainScene.h"

#include "content/GameContent.h"
#include "content/InterfacePictures.h"
#include "content/MusicPlayerObject.h"
#include "content/mainscene/AwayCardWindow.h"
#include "content/mainscene/CareFeedback.h"
#include "content/mainscene/CatPopUpHandlerWindow.h"
#include "content/mainscene/CatStorageHandlerWindow.h"
#include "content/mainscene/CollectionBookWindow.h"
#include "content/mainscene/DiscoverWindow.h"
#include "content/mainscene/FirstMinuteHintWindow.h"
#include "content/mainscene/IDHandlerWindow.h"
#include "content/mainscene/Interface.h"
#include "content/mainscene/MainSceneWindows.h"
#include "content/mainscene/RehomeHistoryHandlerWindow.h"
#include "content/mainscene/RehomeManagerWindow.h"
#include "content/mainscene/SliderMenuWindow.h"
#include "content/mainscene/Tutorial.h"
#include "content/menu/MainSceneSettings.h"
#include "core/GameManager.h"
#include "core/SFXPlayer.h"
#include "platform/Camera.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr int kBackgroundOrder = -100;
constexpr int kBlackoutOrder = 1000;

void AddCamera(engine::Engine& e) {
  auto& cam = e.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
  cam.orthographicSize = 4.5f;
  cam.backgroundColor = {0.96f, 0.9f, 0.8f, 1};
}

void AddBackground(engine::Engine& e, const GameContent& content) {
  auto& bg = e.CreateGameObject("Background").AddComponent<engine::SpriteRenderer>();
  bg.sprite = content.mainBackground;
  bg.sortingOrder = kBackgroundOrder;
  bg.sortByY = false;
}

void AddGameManager(engine::Engine& e, const GameContent& content) {
  auto& gm = e.CreateGameObject("Game Manager").AddComponent<GameManager>();
  gm.catData = content.catalogue.catData;
  gm.spawnArea = content.catalogue.spawnArea;
  // The room limit, the parking spot, the fade speed and the autosave interval keep the
  // values GameManager is declared with.
}

// A full-screen sprite, transparent black at rest; transitions fade it to opaque black.
void AddBlackout(engine::Engine& e) {
  engine::GameObject& go = e.CreateGameObject("Blackout");
  go.tag = "Blackout";
  auto& sr = go.AddComponent<engine::SpriteRenderer>();
  sr.solidSize = {40, 24};  // wider than any view
  sr.color = {0, 0, 0, 0};
  sr.sortingOrder = kBlackoutOrder;
  sr.sortByY = false;
  sr.drawOverInterface = true;  // the windows go dark with the room
}

void AddSfxPlayer(engine::Engine& e, const GameContent& content) {
  engine::GameObject& go = e.CreateGameObject("SFX Player");
  auto& source = go.AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  source.outputGroup = "SFX";
  auto& sfx = go.AddComponent<SFXPlayer>();
  sfx.source = source;
  const GameContent::Sounds& s = content.sounds;
  sfx.openClip = s.open;
  sfx.closeClip = s.close;
  sfx.selectClip = s.select;
  sfx.discoverClip = s.discover;
  sfx.homeClip = s.home;
  sfx.rehomeClip = s.rehome;
  sfx.settingsClip = s.settings;
  sfx.storageClip = s.storage;
  sfx.purrClip = s.purr;
  sfx.catMeowClip = s.meow;
  sfx.catMeow2Clip = s.meow2;
  sfx.komiMeowClip = s.komiMeow;
  sfx.confirmClip = s.confirm;
  sfx.goodbyeClip = s.goodbye;
}

}  // namespace

void BuildMainScene(engine::Engine& e, const GameContent& content) {
  AddCamera(e);
  AddBackground(e, content);
  AddGameManager(e, content);
  AddBlackout(e);
  AddMusicPlayerObject(e, content);
  AddSfxPlayer(e, content);

  // The windows, each builder handing on what it made: the frame first, then the boards
  // and lists, then the windows that open them (the pop-up opens the rehome board, the
  // side tray the boards, the lists, the ID page and the settings page). The care feedback
  // over the cats comes last; the layering then lifts the windows over it.
  MainSceneWindows windows;
  BuildInterface(e, content, windows);
  BuildMainSceneSettings(e, content, windows);
  BuildDiscoverWindow(e, content, windows);
  BuildCatStorageHandlerWindow(e, content, windows);
  BuildRehomeManagerWindow(e, content, windows);
  BuildRehomeHistoryHandlerWindow(e, content, windows);
  BuildIDHandlerWindow(e, content, windows);
  AddHistoryButton(content, windows);
  BuildCollectionBookWindow(e, content, windows);
  BuildTutorial(e, content, windows);
  BuildCatPopUpHandlerWindow(e, content, windows);
  BuildSliderMenuWindow(e, content, windows);
  BuildCareFeedback(e, content, windows);
  BindSideTrayKey(e, windows);
  LayerMainSceneInterface(windows);
  // Over every window: the card that greets a returning player, and the first minute's hint.
  BuildAwayCardWindow(e, content, windows);
  BuildFirstMinuteHintWindow(e, content, windows);
  AskForInterfacePicturesAhead(e);
}
