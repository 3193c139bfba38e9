#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/FoodType.h"
#include "platform/Math.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/Sprite.h"

// Where the feeding scene puts its foods, in world units.
struct FeedingLayout {
  struct FoodSpot {
    FoodType type;
    engine::Vector2 position;
  };
  std::vector<FoodSpot> foods;
  engine::Vector2 catFeet{4.2f, -3.1f};
  float catScale = 2.1f;
  engine::Vector2 bubble{2.5f, 2.0f};
  engine::Vector2 successIcon{5.9f, 2.6f};
};

// Where the petting scene spawns its circles (world rectangles) and how many strike slots
// it shows.
struct PettingLayout {
  std::vector<engine::Rect> spawnAreas;
  int strikeSlots = 3;
  float cameraY = 2.3f;
};

// Throws engine::AssetError naming the scene and what is wrong: no food, two foods of one
// type, no spawn area, an empty spawn area, fewer than three strike slots.
void CheckFeedingLayout(const FeedingLayout& layout);
void CheckPettingLayout(const PettingLayout& layout);
FeedingLayout DefaultFeedingLayout();
PettingLayout DefaultPettingLayout();

struct FeedingContent {
  engine::SpriteRef background;
  engine::SpriteRef check;
  std::map<FoodType, engine::SpriteRef> foods;
  engine::AnimatorControllerRef bubble;  // the thought bubble's think, eat and refuse states
  engine::AudioClipRef happySound, madSound, successSound;
  FeedingLayout layout;
};

struct PettingContent {
  engine::SpriteRef background, target, strikeHappy, strikeMad, pass, fail, barTrack, barFill, heartBadge, panel;
  engine::AudioClipRef petSound, winSound, loseSound;
  PettingLayout layout;
};

struct MinigameContent {
  engine::SpriteRef backIcon;  // the way back to the room, in both scenes
  FeedingContent feeding;
  PettingContent petting;
};

// Loads the minigames' pictures and sounds and checks their layouts. Throws AssetError
// naming the file or the scene that is broken.
MinigameContent LoadMinigameContent(const std::string& dir);
