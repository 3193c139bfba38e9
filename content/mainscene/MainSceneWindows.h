#pragma once
// The windows of the main scene, as the scene builder hands them from one window builder to
// the next: the canvas and panel stack first, then the boards and lists, then the pop-up and
// the side tray, which open the others. A window a builder has not made stays none, and a
// button that would open it does nothing.
//
// The windows' scene-object names, by which the replay scripts' expect-shown and the tests
// look them up, are in core/SceneObjectNames.h.
#include "platform/GameObject.h"

namespace engine::ui {
class Canvas;
class PanelStack;
}  // namespace engine::ui

class CatPopUpHandler;
class CatStorageHandler;
class Discover;
class IDHandler;
class RehomeHistoryHandler;
class RehomeManager;
class SelectionManager;
class SliderMenu;

struct MainSceneWindows {
  engine::ui::Canvas* canvas = nullptr;  // the scene's interface canvas (1280x720 reference)
  engine::ui::PanelStack* panels = nullptr;

  engine::GameObject* popUp = nullptr;
  engine::GameObject* sideTray = nullptr;
  engine::GameObject* discover = nullptr;
  engine::GameObject* storage = nullptr;
  engine::GameObject* rehomeBoard = nullptr;
  engine::GameObject* history = nullptr;
  engine::GameObject* idPage = nullptr;
  engine::GameObject* collectionBook = nullptr;
  engine::GameObject* tutorialText = nullptr;
  engine::GameObject* tutorialButton = nullptr;
  engine::GameObject* settings = nullptr;

  SelectionManager* selection = nullptr;
  CatPopUpHandler* popUpHandler = nullptr;
  SliderMenu* sliderMenu = nullptr;
  IDHandler* idHandler = nullptr;
  Discover* discoverBoard = nullptr;
  CatStorageHandler* storageHandler = nullptr;
  RehomeManager* rehomeManager = nullptr;
  RehomeHistoryHandler* historyHandler = nullptr;
};
