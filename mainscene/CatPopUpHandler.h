#pragma once
#include <memory>
#include <vector>

#include "core/CatData.h"
#include "core/TransitionViews.h"
#include "platform/GameObject.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class Cat;
class CatStorageHandler;
class RehomeManager;
class SelectionManager;

// The panel that shows the selected cat: its name, a fullness bar, an entertainment bar and
// a relationship picture, redrawn at once whenever the cat's stats change. Small dialogue
// boxes explain each stat; the store action puts the cat away and the rehome action hands it
// to the rehome board. A special cat, never rehomed, carries a star, and its rehome button
// is off and says why (a box says so too, should the action be reached another way).
class CatPopUpHandler : public engine::Behaviour<CatPopUpHandler>, public IHiddenDuringTransition {
 public:
  // Authored
  std::shared_ptr<const CatData> catData;
  engine::Ref<RehomeManager> rehomeManager;
  engine::Ref<CatStorageHandler> storageHandler;
  engine::Ref<SelectionManager> selectionManager;
  engine::Ref<engine::GameObject> catRehomeDisplay;
  engine::Ref<engine::ui::Image> catFullnessBar;
  engine::Ref<engine::ui::Image> catEntertainmentBar;
  engine::Ref<engine::ui::Image> catRelationshipImage;
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Button> storeCatButton;
  engine::Ref<engine::ui::Button> returnButton;
  engine::Ref<engine::ui::Button> rehomeButton;
  engine::Ref<engine::ui::Text> rehomeButtonLabel;
  engine::Ref<engine::GameObject> specialBadge;
  std::string rehomeText = "Rehome";
  std::string specialStaysText = "Special cats stay with you";
  float rehomeFontSize = 28;
  float specialStaysFontSize = 17;
  engine::Ref<engine::GameObject> progressRelationshipDialogueBox;
  engine::Ref<engine::ui::Text> progressRelationshipText;
  engine::Ref<engine::GameObject> maxRelationshipDialogueBox;
  engine::Ref<engine::ui::Text> maxRelationshipText;
  engine::Ref<engine::GameObject> uniqueCatDialogueBox;
  engine::Ref<engine::GameObject> progressFeedDialogueBox;
  engine::Ref<engine::ui::Text> progressFeedText;
  engine::Ref<engine::GameObject> maxFeedDialogueBox;
  engine::Ref<engine::ui::Text> maxFeedText;
  engine::Ref<engine::GameObject> entertainmentDialogueBox;
  engine::Ref<engine::ui::Text> entertainmentText;
  // Run time
  engine::Ref<Cat> currentCat;
  std::vector<engine::Ref<engine::GameObject>> dialogueBoxes;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override;

  // Shows `newCat`, or nothing for none.
  void AssignCat(Cat* newCat);
  void HideSelf() override;

  void OpenRelationshipDialogueBox();
  void OpenFullnessDialogueBox();
  void OpenEntertainmentDialogueBox();
  void CloseRelationshipDialogueBox();
  void CloseFullnessDialogueBox();
  void CloseEntertainmentDialogueBox();
  void CloseOpenDialogueBoxes();
  // Every box on the pop-up, the special-cat box too, without a sound: a window is opening.
  void CloseEveryBox();
  void RehomeSelectedCat();
  void StoreCat();

 private:
  void Subscribe();
  void Unsubscribe();
  void SetDisplay();
  void UpdateHungerUI(int fullness);
  void UpdateRelationshipUI(int relationship);
  void UpdateEntertainmentUI(int entertainment);
  void ShowWhetherSpecial();

  engine::Ref<Cat> subscribedTo_;  // the cat whose events hold our handlers
};
