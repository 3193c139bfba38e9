#pragma once
#include <memory>
#include <string>

#include "content/BoardContent.h"
#include "content/CareContent.h"
#include "content/Catalogue.h"
#include "content/CollectionBookContent.h"
#include "content/MenuTexts.h"
#include "content/MinigameContent.h"
#include "content/OnboardingContent.h"
#include "content/mainscene/InterfaceArt.h"
#include "content/menu/MenuArt.h"
#include "platform/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

// Every authored asset the scenes need, loaded once at start-up. Loading throws
// engine::AssetError naming the file that is missing or broken.
struct GameContent {
  std::string dir;
  Catalogue catalogue;
  BoardContent boards;
  engine::SpriteRef mainBackground;
  InterfaceArt ui;  // the main scene's windows
  CollectionBookContent collectionBook;
  struct Sounds {
    engine::AudioClipRef open, close, select, discover, home, rehome, settings, storage;
    engine::AudioClipRef purr, meow, meow2, komiMeow, music;
    engine::AudioClipRef confirm, goodbye;  // a Yes to a question; a cat leaving with its owner
  } sounds;
  std::shared_ptr<const MenuArt> menuArt;
  std::shared_ptr<const MenuTexts> menuTexts;  // content/data/menu.json
  MinigameContent minigames;
  OnboardingContent onboarding;  // the first minute's hint and the "while you were away" card
  CareContent care;  // the room's need bubbles and a minigame's rising gains

  static std::shared_ptr<const GameContent> Load(const std::string& dir);
};

// The workbench of the stand-alone prototype components, reached only from the command line.
inline constexpr int kPrototypeSceneBuildIndex = 4;

// Registers every scene of the game by build index.
void RegisterScenes(engine::Engine& engine, std::shared_ptr<const GameContent> content);
