#pragma once
#include "platform/GameObject.h"
#include "platform/Math.h"

class Cat;
class CatPopUpHandler;

// The main scene's input for the cats: a tap on a roaming cat selects it (the cat pauses in
// its selected pose, the pop-up opens on it, its sound plays and the game manager records
// it), a tap on the background clears the selection, a tap on nothing changes nothing. It
// also shows and hides the tutorial text; while the text shows, taps do not select.
class SelectionManager : public engine::Behaviour<SelectionManager> {
 public:
  // Authored
  engine::Ref<engine::GameObject> catPopUpDisplay;
  engine::Ref<engine::GameObject> tutorialTextDisplay;
  engine::Ref<engine::GameObject> tutorialButton;
  int collidableLayers = 0;  // layer mask of what a tap can hit
  // Taken from catPopUpDisplay when created
  engine::Ref<CatPopUpHandler> popupHandler;
  // Run time
  bool isTutorialDisplaying = false;
  engine::Ref<Cat> selectedCat;

  static SelectionManager* Instance() { return _instance.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void SelectCat(Cat& newCat);
  void DeselectCat();
  void ToggleTutorialActive();
  // A window is opening over the room: the pop-up closes with every box on it and the
  // selected cat is released, as a tap on the room would release it; the tutorial text
  // closes too. One window shows at a time.
  void GiveWayToWindow();

 private:
  void HandleInput();
  void HandleCatSelection(engine::Vector2 inputPosition);

  static inline engine::Ref<SelectionManager> _instance;
};
