#include "content/CatTemplates.h"

#include <memory>

#include "content/Catalogue.h"
#include "core/Cat.h"
#include "core/CatAI.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/AnimationClips.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Which animation shows when several parameters are true, strongest first.
const std::vector<engine::PrecedenceRule> kCatAnimationPrecedence = {
    {"Win", "win"},           {"Lose", "lose"},        {"IsAngry", "angry"},
    {"IsHappy", "happy"},     {"IsSelected", "selected"}, {"IsLoafing", "loaf"},
    {"IsPose2", "pose2"},     {"IsPose1", "pose1"},    {"IsMoving", "walk"},
};

constexpr float kCatPixelsPerUnit = 128.0f;  // a 256 px frame is two world units
constexpr float kFeetPivotY = 16.0f / 256.0f;  // the art stands on a line 16 px above its bottom

engine::AnimatorControllerRef LoadCatController(CatType kind, const std::string& dir) {
  engine::ClipLoadOptions options;
  options.pixelsPerUnit = kCatPixelsPerUnit;
  options.pivot = {0.5f, kFeetPivotY};
  auto clips = engine::LoadAnimationClips(dir + "/animations/cat_animations.json",
                                          dir + "/art/cats/" + std::string(CatTypeName(kind)), options);
  return std::make_shared<engine::AnimatorController>(
      engine::BuildPrecedenceController(clips, kCatAnimationPrecedence, "idle"));
}

}  // namespace

CatTemplate MakeCatTemplate(CatType kind, const Catalogue& catalogue, const std::string& dir) {
  engine::AnimatorControllerRef controller = LoadCatController(kind, dir);
  CatTemplateValues values = catalogue.catDefaults;
  auto fixed = catalogue.fixedTraits[static_cast<std::size_t>(kind)];
  std::shared_ptr<const SpawnArea> area = catalogue.spawnArea;
  CatTemplate made;
  made.make = [=](engine::GameObject& go) {
    go.name = std::string(CatTypeName(kind));
    auto& cat = go.AddComponent<Cat>();
    cat.catType = kind;
    if (fixed) {
      cat.firstTrait = fixed->first;
      cat.secondTrait = fixed->second;
    }
    cat.hungerProcTime = values.hungerProcTime;
    cat.entertainmentProcTime = values.entertainmentProcTime;
    cat.relationshipDecreaseAmount = values.relationshipDecreaseAmount;
    cat.relationshipIncreaseAmount = values.relationshipIncreaseAmount;
    cat.feedAmount = values.feedAmount;
    cat.entertainAmount = values.entertainAmount;
  };
  // In the engine's order the parts stand as a whole cat's components always have: sprite,
  // animator, Cat, body, behaviour.
  made.roamingParts = [=](engine::GameObject& go) {
    Cat* cat = go.GetComponent<Cat>();
    if (!cat || go.GetComponent<CatAI>()) return;
    auto& sprite = go.AddComponentBeside<engine::SpriteRenderer>(*cat, -2);
    sprite.sprite = controller->FindState("idle")->frames.front();
    auto& animator = go.AddComponentBeside<engine::Animator>(*cat, -1);
    animator.controller = controller;
    cat->animator = animator;
    // What a tap on the cat hits: its body, from the feet up.
    auto& body = go.AddComponentBeside<engine::BoxCollider2D>(*cat, 1);
    body.size = {1.3f, 1.3f};
    body.offset = {0, 0.65f};
    auto& ai = go.AddComponentBeside<CatAI>(*cat, 2);
    ai.mAnimator = animator;
    ai.mCat = *cat;
    ai.mSprite = sprite;
    ai.area = area;
    ai.speed = values.walkSpeed;
  };
  return made;
}
