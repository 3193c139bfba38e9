/*
 * Puts together the feeding minigame from its loaded content and layout, and lists the pictures it
 * will show. BuildFeedingScene creates the manager early and hands it references to the foods,
 * deposit, sounds, check mark and blackout as each comes into being, so the order of the steps
 * matters. Most sprites opt out of sorting by height and rely on fixed orders: bubble 10, pick
 * tile 19, food 20, check mark 40, blackout 1000. FeedingScenePictures repeats the scales and
 * sizes used in building, and the two have to be changed together.
 */
#include "content/feeding/FeedingScene.h"

#include <algorithm>
#include <vector>

#include "content/GameContent.h"
#include "content/GameInput.h"
#include "content/MinigameScenery.h"
#include "content/MusicPlayerObject.h"
#include "content/feeding/FeedingCatStand.h"
#include "core/Layer.h"
#include "minigames/DragController.h"
#include "minigames/Draggable.h"
#include "minigames/ExpressionAudioPlayer.h"
#include "minigames/FeedingMinigameManager.h"
#include "minigames/Food.h"
#include "minigames/FoodDeposit.h"
#include "minigames/FoodPicker.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace {

// Used for the banner and again in FeedingScenePictures, so the prepared picture fits the drawn
// one.
constexpr engine::Vector2 kHintBannerSize{1320, 104};
constexpr float kCheckScale = 1.3f;
constexpr int kFoodOrder = 20;  // over the cat and its bubble, under the check mark
// Added to the resting order: 20 + 10 = 30, which stays below the check mark's 40.
constexpr int kCarriedFoodLift = 10;  // a food on the move passes over the resting ones, still under the check mark

engine::GameObject& AddFood(engine::Engine& e, const FeedingContent& f, const FeedingLayout::FoodSpot& spot) {
  engine::GameObject& go = e.CreateGameObject("Food");
  go.transform().localPosition = {spot.position.x, spot.position.y, 0};
  auto& sprite = go.AddComponent<engine::SpriteRenderer>();
  // at() throws when the content has no sprite for this type, so a layout can only name foods that
  // have a picture.
  sprite.sprite = f.foods.at(spot.type);
  sprite.sortingOrder = kFoodOrder;
  sprite.sortByY = false;
  auto& body = go.AddComponent<engine::Rigidbody2D>();
  // Kinematic, so gravity and forces leave the food where it is put and only code moves it.
  body.bodyType = engine::RigidbodyType2D::Kinematic;
  auto& collider = go.AddComponent<engine::BoxCollider2D>();
  collider.size = {1.4f, 1.3f};
  collider.isTrigger = true;
  auto& draggable = go.AddComponent<Draggable>();
  draggable.collider = collider;
  draggable.carriedOrderLift = kCarriedFoodLift;
  go.AddComponent<Food>().foodType = spot.type;
  return go;
}

// A cream banner along the top with what to do.
void AddHint(engine::GameObject& canvas, const GameContent& content) {
  auto& banner = engine::ui::WidgetFactory::CreateImage(canvas, "Hint Banner", {1, 1, 1, 1},
                                                        content.minigames.petting.panel);
  // The banner lets the pointer through, so it cannot block a drag that passes beneath it.
  banner.raycastTarget = false;
  banner.gameObject().GetComponent<engine::ui::RectTransform>()->PlaceAt({0.5f, 1}, {0, -64}, kHintBannerSize);
  auto& hint = engine::ui::WidgetFactory::CreateText(banner.gameObject(), "Hint",
                                                     "Drag the food your cat is dreaming of onto your cat!", 38);
  hint.bold = true;
  hint.color = {0.36f, 0.24f, 0.16f, 1};
  hint.gameObject().GetComponent<engine::ui::RectTransform>()->StretchToParent(20, 20, 0, 0);
}

// The keys and a controller's buttons pick a food and carry it to the cat; a soft blue tile
// behind the food shows which one is picked.
void AddFoodPicker(engine::Engine& e, FeedingMinigameManager& manager, engine::input::PlayerInput& input) {
  // The picker lives on the manager's own object and reads the foods from the manager, so they
  // have to be in foodObjects before this runs.
  auto& picker = manager.gameObject().AddComponent<FoodPicker>();
  using engine::input::InputActionReference;
  picker.previous = InputActionReference(input.actions, GameInput::kFocusLeft);
  picker.next = InputActionReference(input.actions, GameInput::kFocusRight);
  picker.up = InputActionReference(input.actions, GameInput::kFocusUp);
  picker.down = InputActionReference(input.actions, GameInput::kFocusDown);
  picker.confirm = InputActionReference(input.actions, GameInput::kConfirm);
  std::vector<engine::GameObject*> foods;
  for (auto& food : manager.foodObjects)
    if (food) foods.push_back(food.get());
  // Orders the foods from left to right on screen, whatever order the layout lists them in: spots
  // at x = 3, -4, 0 become -4, 0, 3. The picker's previous and next are bound to the left and
  // right actions, so its list has to follow the screen.
  std::sort(foods.begin(), foods.end(), [](engine::GameObject* a, engine::GameObject* b) {
    return a->transform().position().x < b->transform().position().x;
  });
  for (engine::GameObject* food : foods) picker.foods.emplace_back(food->GetComponent<Draggable>());
  engine::GameObject& ring = e.CreateGameObject("Food Pick Ring");
  auto& tile = ring.AddComponent<engine::SpriteRenderer>();
  // Slightly larger than a food's 1.4 x 1.3 collider, which leaves a rim of 0.15 units on each
  // side.
  tile.solidSize = {1.7f, 1.6f};
  tile.color = {0.27f, 0.55f, 0.95f, 0.45f};
  // One step below the resting foods, so the tile shows behind the picked one but over the cat's
  // bubble.
  tile.sortingOrder = kFoodOrder - 1;
  tile.sortByY = false;
  picker.ring = ring;
  picker.ringOffset = {0, 0, 0};
}

}  // namespace

void BuildFeedingScene(engine::Engine& e, const GameContent& content) {
  const FeedingContent& f = content.minigames.feeding;
  const FeedingLayout& layout = f.layout;
  // A carried food meets the drop target only once it is let go.
  engine::Physics2D::IgnoreLayerCollision(Layer::Dragging, Layer::Default, true);

  AddMinigameCamera(e, 0);
  AddMinigameBackground(e, f.background, 0);
  AddMusicPlayerObject(e, content);
  engine::GameObject& canvas = engine::ui::WidgetFactory::CreateCanvas(e, "Canvas").gameObject();
  AddHint(canvas, content);

  auto& manager = e.CreateGameObject("Feeding Minigame Manager").AddComponent<FeedingMinigameManager>();
  engine::input::PlayerInput& input = AddMinigameInput(e);
  // The callback holds a Ref and tests it before use, so a press that comes after the manager is
  // gone does nothing.
  AddMinigameWayOut(canvas, content, input, [m = engine::Ref<FeedingMinigameManager>(&manager)] {
    if (m) m->LeaveMinigame();
  });
  e.CreateGameObject("Drag Controller").AddComponent<DragController>();

  // Fills foodObjects, which AddFoodPicker on the next line reads; swapped, the picker would have
  // no foods.
  for (const auto& spot : layout.foods) manager.foodObjects.emplace_back(AddFood(e, f, spot));
  AddFoodPicker(e, manager, input);

  // The cat, the drop target around it and the thought bubble over it.
  engine::GameObject& dropTarget = e.CreateGameObject("Cat Drop Target");
  dropTarget.tag = "ValidDrop";
  // The area is centred 1.7 units above the feet and is 3.6 high, so it reaches from 0.1 below the
  // feet to 3.5 above them.
  dropTarget.transform().localPosition = {layout.catFeet.x, layout.catFeet.y + 1.7f, 0};
  dropTarget.AddComponent<engine::BoxCollider2D>().size = {3.2f, 3.6f};
  dropTarget.GetComponent<engine::BoxCollider2D>()->isTrigger = true;

  engine::GameObject& bubble = e.CreateGameObject("Thought Bubble");
  bubble.transform().localPosition = {layout.bubble.x, layout.bubble.y, 0};
  auto& bubbleSprite = bubble.AddComponent<engine::SpriteRenderer>();
  bubbleSprite.flipX = true;  // its puffs trail toward the cat's head
  // Below the foods' 20, so a food carried across the bubble stays visible.
  bubbleSprite.sortingOrder = 10;
  bubbleSprite.sortByY = false;
  auto& animator = bubble.AddComponent<engine::Animator>();
  animator.controller = f.bubble;
  auto& deposit = bubble.AddComponent<FoodDeposit>();
  deposit.bubbleSpriteRenderer = bubbleSprite;
  deposit.mAnimator = animator;
  // The bubble shows the same sprites as the plates, taken from the same map; each of the three
  // types has to be there or at() throws.
  deposit.shrimpSprite = f.foods.at(FoodType::Shrimp);
  deposit.beefSprite = f.foods.at(FoodType::Beef);
  deposit.chickenSprite = f.foods.at(FoodType::Chicken);
  manager.foodDeposit = deposit;

  auto& stand = e.CreateGameObject("Cat Stand").AddComponent<FeedingCatStand>();
  stand.bubble = animator;
  stand.dropTarget = dropTarget;
  // The stand places and scales the copy itself in its Start, so only the numbers are passed on
  // here.
  stand.feet = {layout.catFeet.x, layout.catFeet.y, 0};
  stand.scale = layout.catScale;

  engine::GameObject& audio = e.CreateGameObject("Expression Audio");
  auto& source = audio.AddComponent<engine::AudioSource>();
  // Silent until a sound is asked for; the expression player below is given this source and the
  // three clips.
  source.playOnAwake = false;
  source.outputGroup = "SFX";
  auto& expressions = audio.AddComponent<ExpressionAudioPlayer>();
  expressions.source = source;
  expressions.happySound = f.happySound;
  expressions.madSound = f.madSound;
  expressions.successSound = f.successSound;
  manager.expressionAudioPlayer = expressions;

  engine::GameObject& check = e.CreateGameObject("Success Icon");
  check.transform().localPosition = {layout.successIcon.x, layout.successIcon.y, 0};
  check.transform().localScale = {kCheckScale, kCheckScale, 1};
  auto& checkSprite = check.AddComponent<engine::SpriteRenderer>();
  checkSprite.sprite = f.check;
  checkSprite.sortingOrder = 40;
  checkSprite.sortByY = false;
  // Hidden from the start; the manager gets the reference on the next line.
  check.SetActive(false);
  manager.successIcon = check;

  // AddFoodPicker ran before the drop target existed, so the picker is looked up again here to
  // receive it.
  if (auto* picker = e.FindFirstObjectOfType<FoodPicker>()) picker->dropTarget = dropTarget;

  manager.expressionWaitTime = 3;
  manager.blackoutSpeed = 1;
  manager.blackout = AddMinigameBlackout(e, 0);
}

std::vector<engine::PictureAhead> FeedingScenePictures(const GameContent& content) {
  const FeedingContent& f = content.minigames.feeding;
  // The scale is the one the cat stand is given, so the cat's frames are prepared at the size of
  // the seated copy.
  std::vector<engine::PictureAhead> pictures = MinigameFirstPictures(content, f.background, f.layout.catScale, {"selected", "happy", "angry"});
  pictures.push_back(MinigameCanvasPicture(content.minigames.petting.panel, kHintBannerSize));
  pictures.push_back(MinigameWorldPicture(f.check, kCheckScale));
  // Foods and bubble frames use the default scale of 1, because BuildFeedingScene leaves their
  // objects unscaled.
  for (const auto& [type, food] : f.foods) pictures.push_back(MinigameWorldPicture(food));
  // The controller may be null; the bubble's frames are then left out and the rest of the list
  // still stands.
  if (f.bubble)
    for (const auto& [state, clip] : f.bubble->states)
      for (const engine::SpriteRef& frame : clip.frames) pictures.push_back(MinigameWorldPicture(frame));
  return pictures;
}
