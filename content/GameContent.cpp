/*
 * Gathers the authored assets into one shared object and ties it to the scenes. Load fills the
 * pieces in order, then RegisterScenes gives each build index a builder that holds the shared
 * pointer and passes the content on by const reference. The feeding and petting scenes get a
 * second entry under the same index, the list of pictures to prepare before they appear.
 */
#include "content/GameContent.h"

#include "content/BoardTexts.h"
#include "content/MainScene.h"
#include "content/menu/MainMenuScene.h"
#include "content/prototypes/PrototypeScene.h"
#include "content/feeding/FeedingScene.h"
#include "content/petting/PettingScene.h"
#include "core/SceneBuildData.h"
#include "platform/render/PictureWarmup.h"

// Filled through a local pointer and returned as pointer to const, so callers can read the content
// but not change it. If a step throws, the half-filled object is dropped and nobody receives it.
std::shared_ptr<const GameContent> GameContent::Load(const std::string& dir) {
  auto content = std::make_shared<GameContent>();
  content->dir = dir;
  content->catalogue = LoadCatalogue(dir);
  content->boards = LoadBoardContent(dir);
  content->mainBackground = engine::Sprite::Load(dir + "/art/background/main.svg", 120.0f);
  content->ui = InterfaceArt::Load(dir);
  // The catalogue must be loaded by now: its catData is dereferenced here.
  content->collectionBook = CollectionBookContent::Load(dir, *content->catalogue.catData);
  auto clip = [&](const std::string& name) { return engine::AudioClip::Load(dir + "/audio/" + name + ".wav"); };
  Sounds& s = content->sounds;
  s.open = clip("open");
  s.close = clip("close");
  s.select = clip("select");
  s.discover = clip("discover");
  s.home = clip("home");
  s.rehome = clip("rehome");
  s.settings = clip("settings");
  s.storage = clip("storage");
  s.purr = clip("purr");
  s.meow = clip("meow");
  s.meow2 = clip("meow2");
  s.komiMeow = clip("komi_meow");
  s.music = clip("music");
  s.confirm = clip("confirm");
  s.goodbye = clip("goodbye");
  content->menuArt = MenuArt::Load(dir);
  const std::string menuTextsFile = dir + "/data/menu.json";
  // The path goes in twice, once to read the file and once so that a parse error can name it.
  content->menuTexts = std::make_shared<const MenuTexts>(ParseMenuTexts(ReadContentFile(menuTextsFile), menuTextsFile));
  content->minigames = LoadMinigameContent(dir);
  content->onboarding = OnboardingContent::Load(dir);
  content->care = CareContent::Load(dir);
  return content;
}

void RegisterScenes(engine::Engine& engine, std::shared_ptr<const GameContent> content) {
  // Each lambda copies the shared pointer, because it runs after this function has returned; a
  // reference to the parameter would dangle by then.
  engine.RegisterScene(SceneBuildData::mainMenuSceneBuildIndex, "MainMenu",
                       [content](engine::Engine& e) { BuildMainMenuScene(e, *content); });
  engine.RegisterScene(kPrototypeSceneBuildIndex, "Prototypes",
                       [content](engine::Engine& e) { BuildPrototypeScene(e, *content); });
  engine.RegisterScene(SceneBuildData::mainGameSceneBuildIndex, "Main",
                       [content](engine::Engine& e) { BuildMainScene(e, *content); });
  engine.RegisterScene(SceneBuildData::feedingSceneBuildIndex, "Feeding",
                       [content](engine::Engine& e) { BuildFeedingScene(e, *content); });
  engine.RegisterScene(SceneBuildData::pettingSceneBuildIndex, "Petting",
                       [content](engine::Engine& e) { BuildPettingScene(e, *content); });
  // The game manager asks for a minigame's pictures as the screen starts fading to it.
  engine::PictureWarmup& warmup = engine::PictureWarmup::Of(engine);
  // The index must be the one the scene is registered with above, or the pictures are listed for
  // another scene.
  warmup.SetSceneList(SceneBuildData::feedingSceneBuildIndex, [content] { return FeedingScenePictures(*content); });
  warmup.SetSceneList(SceneBuildData::pettingSceneBuildIndex, [content] { return PettingScenePictures(*content); });
}
