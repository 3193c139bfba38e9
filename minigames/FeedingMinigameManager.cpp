#include "minigames/FeedingMinigameManager.h"

#include "core/GameManager.h"
#include "minigames/DragController.h"
#include "minigames/ExpressionAudioPlayer.h"
#include "minigames/Food.h"
#include "minigames/FoodDeposit.h"
#include "minigames/MinigameExit.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {
// The cat's delight shows a moment before the check mark joins it.
constexpr float kSecondsBeforeTheCheckMark = 0.75f;
// After the cat's delight has shown, the fed cat stays in view this long before the fade.
constexpr float kSecondsBeforeTheFade = 3;
}  // namespace

void FeedingMinigameManager::Awake() {
  if (_instance && _instance.get() != this) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  _instance = this;
}

void FeedingMinigameManager::VisitRefs(engine::RefVisitor& v) {
  v(expressionAudioPlayer);
  v(foodObjects);
  v(foodDeposit);
  v(blackout);
  v(successIcon);
}

void FeedingMinigameManager::Start() {
  timeElapsed = 0;
  if (foodObjects.empty()) {
    // The content check at start-up refuses such a scene; this keeps a broken build playable.
    engine::Log::Error("Feeding scene has no food items");
    ReturnToMainScene();
    return;
  }
  wantedFoodItemIndex = engine::Random::Range(0, static_cast<int>(foodObjects.size()));
  const auto& wanted = foodObjects[static_cast<std::size_t>(wantedFoodItemIndex)];
  if (Food* food = wanted ? wanted->GetComponent<Food>() : nullptr) wantedFoodType = food->GetFoodType();
  if (FoodDeposit* deposit = foodDeposit.get()) deposit->SetFoodSprite(wantedFoodType);
}

void FeedingMinigameManager::CorrectFoodDelivered(FoodType draggedFoodType) {
  if (isLeaving) return;  // a food let go as the player left feeds nobody
  endingQuiet_ = engine::Input::CloseGate();
  DisableDragControls();
  if (ExpressionAudioPlayer* audio = expressionAudioPlayer.get()) {
    audio->PlayHappySound();
    audio->PlaySuccessSound();
  }
  isCatHappy = true;
  hasEaten_ = true;
  if (FoodDeposit* deposit = foodDeposit.get()) deposit->SetExpressionSprite(true, draggedFoodType);
  if (wantedFoodItemIndex >= 0 && wantedFoodItemIndex < static_cast<int>(foodObjects.size())) {
    auto it = foodObjects.begin() + wantedFoodItemIndex;
    if (*it) engine::Engine::Current().Destroy(**it);
    foodObjects.erase(it);
  }
  StartCoroutine(EnableGreenCheck());
  if (GameManager* gm = GameManager::Instance()) gm->IncreaseSelectedCatFullness();
}

void FeedingMinigameManager::IncorrectFoodDelivered(FoodType draggedFoodType) {
  if (isLeaving) return;
  DisableDragControls();
  if (ExpressionAudioPlayer* audio = expressionAudioPlayer.get()) audio->PlayMadSound();
  isCatMad = true;
  if (FoodDeposit* deposit = foodDeposit.get()) deposit->SetExpressionSprite(false, draggedFoodType);
}

void FeedingMinigameManager::DisableDragControls() {
  if (DragController* drag = DragController::Instance()) drag->gameObject().SetActive(false);
}

void FeedingMinigameManager::EnableDragControls() {
  if (DragController* drag = DragController::Instance()) drag->gameObject().SetActive(true);
}

void FeedingMinigameManager::Update() {
  const float dt = engine::Time::deltaTime();
  if (isCatMad) {
    timeElapsed += dt;
    if (timeElapsed > expressionWaitTime) {
      isCatMad = false;
      timeElapsed = 0;
      if (FoodDeposit* deposit = foodDeposit.get()) deposit->SetFoodSprite(wantedFoodType);
      EnableDragControls();
    }
  }
  if (isCatHappy) {
    timeElapsed += dt;
    if (timeElapsed > expressionWaitTime) {
      isCatHappy = false;
      TransitionToMainScene();
    }
  }
  if (isBlackingOut) blackoutTVal += dt * blackoutSpeed;
}

void FeedingMinigameManager::LeaveMinigame() {
  if (isLeaving || isBlackingOut) return;
  isLeaving = true;
  StopAllCoroutines();  // an ending under way (the check mark, the wait before its fade) gives way
  isCatMad = false;
  isCatHappy = false;
  DisableDragControls();
  StartCoroutine(FadeBackToTheRoom(engine::Input::CloseGate(), 0, LeaveToMainScene));  // no input until the room
}

engine::Task FeedingMinigameManager::EnableGreenCheck() {
  co_await engine::WaitSeconds{kSecondsBeforeTheCheckMark};
  if (engine::GameObject* icon = successIcon.get()) icon->SetActive(true);
}

void FeedingMinigameManager::TransitionToMainScene() {
  // From the right food on endingQuiet_ keeps the input shut; the fade needs no hold of its own.
  StartCoroutine(FadeBackToTheRoom({}, kSecondsBeforeTheFade, ReturnToMainScene));
}
