#pragma once
#include <vector>

#include "core/FoodType.h"
#include "minigames/MinigameEnding.h"
#include "platform/GameObject.h"
#include "platform/InputGate.h"
#include "platform/Task.h"

class ExpressionAudioPlayer;
class FoodDeposit;

// The feeding game: the cat thinks of one of the foods on the table; the wanted food
// dropped on the cat feeds the selected cat, shows the check mark and fades back to the main
// scene, while any other food makes the cat refuse it for a while and glides home. The
// player may leave at any moment of play (the ending takes no input): the game then fades
// back too, and the cat keeps nothing it was given.
class FeedingMinigameManager : public engine::Behaviour<FeedingMinigameManager>,
                               public MinigameEnding<FeedingMinigameManager> {
 public:
  // Authored
  float expressionWaitTime = 3;  // seconds an expression shows before the game moves on
  engine::Ref<ExpressionAudioPlayer> expressionAudioPlayer;
  std::vector<engine::Ref<engine::GameObject>> foodObjects;  // one item per food type
  engine::Ref<FoodDeposit> foodDeposit;
  float blackoutSpeed = 1;
  engine::Ref<engine::GameObject> blackout;
  engine::Ref<engine::GameObject> successIcon;  // inactive until the right food arrives
  // Run time
  FoodType wantedFoodType = FoodType::Shrimp;
  bool isCatMad = false;
  bool isCatHappy = false;
  bool isBlackingOut = false;
  bool isLeaving = false;  // the player left; the screen fades back
  float timeElapsed = 0;
  float blackoutTVal = 0;
  int wantedFoodItemIndex = 0;

  static FeedingMinigameManager* Instance() { return _instance.get(); }

  bool CheckValidFood(FoodType foodType) const { return foodType == wantedFoodType; }
  // Whether a food reaching the cat now is answered. A cat that sulks, eats, has eaten or is
  // being left is busy: a second food that arrives then (one carried by key while the mouse
  // dropped another) goes home unanswered.
  bool IsTakingFood() const { return !isCatMad && !isCatHappy && !hasEaten_ && !isLeaving && !isBlackingOut; }
  void CorrectFoodDelivered(FoodType draggedFoodType);
  void IncorrectFoodDelivered(FoodType draggedFoodType);
  void DisableDragControls();
  void EnableDragControls();
  void TransitionToMainScene();
  // The back control and the leave key. Does nothing once a fade back is under way.
  void LeaveMinigame();

  void Awake() override;
  void Start() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  engine::Task EnableGreenCheck();

  static inline engine::Ref<FeedingMinigameManager> _instance;
  bool hasEaten_ = false;  // the wanted food was taken; the game is ending
  // From the right food to the room the game takes no input (it goes with the scene).
  engine::InputGate::Hold endingQuiet_;
};
