/*
 * Loads what the feeding and petting minigames show and play, and sets out their scenes. The
 * layouts are written in code rather than read from a file, and each one is checked as soon as it
 * is stored, so a broken one stops the loading instead of surfacing when its scene is built.
 */
#include "content/MinigameContent.h"

#include <set>

#include "platform/render/AnimationClips.h"

FeedingLayout DefaultFeedingLayout() {
  FeedingLayout layout;
  // One row at the same height, 2.4 units apart; the cat, the bubble and the success icon keep the
  // positions FeedingLayout declares.
  layout.foods = {{FoodType::Shrimp, {-5.6f, -2.15f}}, {FoodType::Beef, {-3.2f, -2.15f}},
                  {FoodType::Chicken, {-0.8f, -2.15f}}};
  return layout;
}

PettingLayout DefaultPettingLayout() {
  PettingLayout layout;
  // Left and right of the cat and a band in front of its blanket, clear of the score, the
  // bar and the strikes along the top; the camera looks 2.3 units up.
  layout.spawnAreas = {{-6.8f, 0.3f, 3.4f, 4.4f}, {3.4f, 0.3f, 3.4f, 4.4f}, {-4.5f, -0.75f, 9.0f, 0.2f}};
  return layout;
}

void CheckFeedingLayout(const FeedingLayout& layout) {
  if (layout.foods.empty()) throw engine::AssetError("feeding scene: the food list is empty");
  std::set<FoodType> seen;
  // The insert reports false when the type is already in the set, so the second spot of a type
  // throws.
  for (const auto& spot : layout.foods)
    if (!seen.insert(spot.type).second)
      throw engine::AssetError("feeding scene: two food items share one food type");
}

void CheckPettingLayout(const PettingLayout& layout) {
  if (layout.spawnAreas.empty()) throw engine::AssetError("petting scene: the spawn-area list is empty");
  // Only negative sizes are refused: a width or height of zero passes and leaves a line or a
  // point.
  for (const auto& area : layout.spawnAreas)
    if (area.width < 0 || area.height < 0) throw engine::AssetError("petting scene: a spawn area has a negative size");
  if (layout.strikeSlots < 3) throw engine::AssetError("petting scene: fewer than three strike slots");
}

namespace {

engine::AnimatorControllerRef LoadBubbleController(const std::string& dir) {
  engine::ClipLoadOptions options;
  options.pixelsPerUnit = 80;
  auto clips = engine::LoadAnimationClips(dir + "/animations/feeding_animations.json", dir + "/art/feeding", options);
  auto controller = std::make_shared<engine::AnimatorController>();
  // Each clip becomes a state under its own name, so the default state below must match a clip
  // name in the JSON file.
  for (auto& [name, clip] : clips) controller->AddState(name, clip);
  controller->defaultState = "food_think_shrimp";
  return controller;
}

}  // namespace

MinigameContent LoadMinigameContent(const std::string& dir) {
  // The second argument is pixels per world unit, so a larger number makes a smaller picture: 240
  // pixels are 2 units wide at 120 but 3 at 80.
  auto sprite = [&](const std::string& rel, float ppu) { return engine::Sprite::Load(dir + "/art/" + rel, ppu); };
  auto clip = [&](const std::string& name) { return engine::AudioClip::Load(dir + "/audio/" + name + ".wav"); };
  MinigameContent m;
  m.backIcon = sprite("ui/icon_back.svg", 100);

  FeedingContent& f = m.feeding;
  f.background = sprite("background/feeding.svg", 120);
  f.check = sprite("ui/check.svg", 80);
  // Keyed by the same food types as the layout's spots, so a food added there needs a picture here
  // too.
  f.foods[FoodType::Shrimp] = sprite("ui/food_shrimp.svg", 110);
  f.foods[FoodType::Beef] = sprite("ui/food_beef.svg", 110);
  f.foods[FoodType::Chicken] = sprite("ui/food_chicken.svg", 110);
  f.bubble = LoadBubbleController(dir);
  f.happySound = clip("eat_happy");
  f.madSound = clip("eat_mad");
  f.successSound = clip("success");
  f.layout = DefaultFeedingLayout();
  CheckFeedingLayout(f.layout);

  PettingContent& p = m.petting;
  p.background = sprite("background/petting.svg", 120);
  p.target = sprite("petting/target.svg", 128);
  p.strikeHappy = sprite("petting/strike_happy.svg", 100);
  p.strikeMad = sprite("petting/strike_mad.svg", 100);
  p.pass = sprite("petting/pass.svg", 100);
  p.fail = sprite("petting/fail.svg", 100);
  p.barTrack = sprite("petting/bar_track.svg", 100);
  p.barFill = sprite("petting/bar_fill.svg", 100);
  p.heartBadge = sprite("petting/heart_badge.svg", 100);
  p.panel = sprite("ui/panel.svg", 100);
  p.petSound = clip("pet");
  p.winSound = clip("win");
  p.loseSound = clip("lose");
  p.layout = DefaultPettingLayout();
  CheckPettingLayout(p.layout);
  return m;
}
