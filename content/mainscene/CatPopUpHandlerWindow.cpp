/*
 * Lays out the cat pop-up at the right of the canvas, gives each part to its CatPopUpHandler, and
 * then makes the SelectionManager that works with it. The small helpers build the repeated parts,
 * and the builder wires their buttons once the handler has all its references. Feed and Play go to
 * a ButtonSceneHandler, most other buttons to the pop-up's handler, and the close button to the
 * selection. The handler and the selection point at each other, so the second link is set after
 * both exist. The finished pop-up, handler and selection are published in windows for later
 * builders.
 */
#include "content/mainscene/CatPopUpHandlerWindow.h"

#include <string>

#include "content/GameContent.h"
#include "content/mainscene/MainSceneWindows.h"
#include "content/ui/Palette.h"
#include "content/ui/WidgetKit.h"
#include "core/ButtonSceneHandler.h"
#include "core/SceneObjectNames.h"
#include "mainscene/CatPopUpHandler.h"
#include "mainscene/CatStorageHandler.h"
#include "core/SFXPlayer.h"
#include "mainscene/SelectionManager.h"
#include "mainscene/WindowStack.h"
#include "platform/Engine.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FirstChoices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rehome/RehomeManager.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using Place = WidgetKit::Place;

namespace {

constexpr Vector2 kPopUpSize{420, 660};
constexpr Vector2 kBoxSize{360, 176};

// A place measured from the top centre of the parent (y grows downward).
Place FromTop(float x, float y, Vector2 size) { return {{0.5f, 1}, {x, -y}, size, {0.5f, 1}}; }

// What the builder still needs of a box once it is made: the object to show and hide, the text for
// the stat and the button to wire. The pointers are borrowed from objects made under the pop-up.
struct StatBox {
  GameObject* box;
  Text* stat;
  Button* close;
};

// A small box to the left of the pop-up, at `top` below the pop-up's top edge.
StatBox MakeBox(GameObject& popUp, const InterfaceArt& art, const std::string& name, float top,
                const std::string& title, const std::string& body) {
  // The anchor is the pop-up's top left corner and the pivot is the box's own top right corner, so
  // x = -10 puts the box wholly outside the pop-up with a gap of 10.
  Image& panel = WidgetKit::Picture(popUp, name, art.panelBox, {{0, 1}, {-10, -top}, kBoxSize, {1, 1}});
  GameObject& box = panel.gameObject();
  Text& heading = WidgetKit::Label(box, "Title", title, 28, FromTop(-22, 16, {250, 40}));
  heading.bold = true;
  heading.alignment = engine::TextAlign::Left;
  Text& stat = WidgetKit::Label(box, "Stat", "", 34, FromTop(0, 54, {320, 44}));
  stat.bold = true;
  stat.color = Palette::kAccent;
  Text& text = WidgetKit::Label(box, "Text", body, 21, FromTop(0, 98, {316, 64}));
  text.color = Palette::kSoftInk;
  Button& close = WidgetKit::CloseButton(box, art);
  // Each box starts hidden, and is passed to the handler, which opens it from a press on its stat.
  box.SetActive(false);
  return {&box, &stat, &close};
}

// A clickable stat row: icon, caption and a bar whose fill follows the stat.
Image& MakeStatRow(GameObject& popUp, const InterfaceArt& art, const std::string& name, const std::string& caption,
                   engine::SpriteRef icon, engine::SpriteRef fill, float top, Button** rowButton) {
  Image& row = WidgetKit::Picture(popUp, name, nullptr, FromTop(0, top, {372, 76}));
  row.color = {1, 1, 1, 0.001f};  // invisible, but catches the press over the whole row
  *rowButton = &row.gameObject().AddComponent<Button>();
  WidgetKit::AddFocusFrame(row.gameObject(), art);
  Image& badge =
      WidgetKit::Picture(row.gameObject(), "Icon", std::move(icon), {{0, 0.5f}, {0, 0}, {64, 64}, {0, 0.5f}});
  // The icon, track and fill lie over the row's picture. They are taken out of the press test so
  // that a press on them still lands on the row and its button.
  badge.raycastTarget = false;
  Text& label = WidgetKit::Label(row.gameObject(), "Caption", caption, 24, {{0, 1}, {80, 0}, {200, 34}, {0, 1}});
  label.alignment = engine::TextAlign::Left;
  label.bold = true;
  // Starts at 80, past the 64-wide icon and a gap of 16, and ends at 80 + 288 = 368, just inside
  // the row's width of 372.
  Image& track = WidgetKit::Picture(row.gameObject(), "Track", art.barTrack, {{0, 0}, {80, 4}, {288, 32}, {0, 0}});
  track.raycastTarget = false;
  Image& bar = WidgetKit::Picture(track.gameObject(), "Fill", std::move(fill), {{0.5f, 0.5f}, {0, 0}, {288, 32}});
  // The fill picture has the same size as the track and keeps it. How much of it shows is set by
  // the horizontal fill, so the caller gets this image back to drive it.
  bar.fillMethod = engine::FillMethod::Horizontal;
  bar.raycastTarget = false;
  return bar;
}

// Silent when no SFXPlayer exists.
void PlayClose() {
  if (auto* sfx = SFXPlayer::Instance()) sfx->PlayCloseSound();
}

}  // namespace

// The canvas must be set in windows, since it is used here without a check. The tutorial text and
// button may be null.
void BuildCatPopUpHandlerWindow(engine::Engine& e, const GameContent& content, MainSceneWindows& windows) {
  const InterfaceArt& art = content.ui;
  GameObject& canvas = windows.canvas->gameObject();

  // Anchor and pivot are both the middle of the right edge, so the pop-up stands 18 in from the
  // canvas's right side and leaves the room to its left for the stat boxes.
  Image& panel =
      WidgetKit::Picture(canvas, sceneobject::kPopUp, art.panelPopUp, {{1, 0.5f}, {-18, 0}, kPopUpSize, {1, 0.5f}});
  GameObject& popUp = panel.gameObject();
  auto& handler = popUp.AddComponent<CatPopUpHandler>();
  handler.catData = content.catalogue.catData;

  Text& name = WidgetKit::Label(popUp, "Name", "", 38, FromTop(-16, 26, {300, 52}));
  name.bold = true;
  Button& close = WidgetKit::CloseButton(popUp, art);
  GameObject& star = WidgetKit::Illustration(popUp, "SpecialBadge", content.boards.specialBadge,
                                             FromTop(-178, 30, {44, 44}))
                         .gameObject();
  star.SetActive(false);

  // Has no picture of its own yet. The handler receives this image as the place for the
  // relationship picture, and the button on it opens the bond box.
  Image& picture = WidgetKit::Picture(popUp, "RelationshipPicture", nullptr, FromTop(0, 86, {150, 150}));
  picture.preserveAspect = true;
  auto& pictureButton = picture.gameObject().AddComponent<Button>();
  WidgetKit::AddFocusFrame(picture.gameObject(), art);
  Text& bond = WidgetKit::Label(popUp, "BondCaption", "Bond", 22, FromTop(0, 236, {200, 30}));
  bond.color = Palette::kSoftInk;

  // MakeStatRow returns the bar and hands back the row's button through these pointers, so both
  // are set before the wiring further down uses them.
  Button* fullnessRow = nullptr;
  Button* funRow = nullptr;
  // Each row is 76 high: the first ends at 354, the second runs from 366 to 442, and the buttons
  // begin at 468.
  Image& fullnessBar = MakeStatRow(popUp, art, "Fullness", "Fullness", art.iconFood, art.barFood, 278, &fullnessRow);
  Image& funBar = MakeStatRow(popUp, art, "Entertainment", "Fun", art.iconYarn, art.barFun, 366, &funRow);

  // Two columns centred at -94 and 94 with a width of 178 leave a gap of 10 between them. The rows
  // run from 468 to 532 and from 546 to 610, just above the hint at 616.
  const Vector2 buttonSize{178, 64};
  Button& feed =
      WidgetKit::TextButton(popUp, "FeedButton", "Feed", art.buttonGreen, art, FromTop(-94, 468, buttonSize), 28);
  Button& pet =
      WidgetKit::TextButton(popUp, "PetButton", "Play", art.buttonBlue, art, FromTop(94, 468, buttonSize), 28);
  // Feed and Play bypass the pop-up's handler: they ask this component on the same object to load
  // the minigame.
  auto& minigames = popUp.AddComponent<ButtonSceneHandler>();
  feed.onClick.Add(&minigames, &ButtonSceneHandler::RequestLoadFeedingMiniGame);
  pet.onClick.Add(&minigames, &ButtonSceneHandler::RequestLoadEntertainmentMiniGame);
  Button& store =
      WidgetKit::TextButton(popUp, "StoreButton", "Store", art.button, art, FromTop(-94, 546, buttonSize), 28);
  Button& rehome =
      WidgetKit::TextButton(popUp, "RehomeButton", "Rehome", art.buttonRose, art, FromTop(94, 546, buttonSize), 28);
  // The actions, rather than the close button and the pictures that read before them.
  popUp.AddComponent<engine::ui::FirstChoices>().within = {Ref<GameObject>(feed.gameObject()), Ref<GameObject>(pet.gameObject()),
                                                          Ref<GameObject>(store.gameObject()), Ref<GameObject>(rehome.gameObject())};
  Text& hint = WidgetKit::Label(popUp, "Hint", "Tap the heart or a bar to learn more", 20, FromTop(0, 616, {392, 30}));
  hint.color = Palette::kSoftInk;

  // The stat boxes sit beside the pop-up in a column, one place per stat, in the order of
  // the stats, so all three can show at once without covering each other.
  constexpr float kBoxGap = 10;
  constexpr float kBondBoxTop = 0;
  // With a box height of 176 and a gap of 10 the tops are 0, 186 and 372. The last box ends at
  // 548, within the pop-up's height of 660.
  constexpr float kFullnessBoxTop = kBondBoxTop + kBoxSize.y + kBoxGap;
  constexpr float kFunBoxTop = kFullnessBoxTop + kBoxSize.y + kBoxGap;
  // The progress box and the max box of a stat share one place, so if both showed at once one
  // would cover the other. Fun has a single box.
  StatBox bondProgress = MakeBox(popUp, art, "RelationshipBox", kBondBoxTop, "Bond",
                                 "Feed and play with your cat to grow closer.");
  StatBox bondMax = MakeBox(popUp, art, "MaxRelationshipBox", kBondBoxTop, "Best friends!",
                            "Your bond is as strong as it gets. Hear that purr?");
  StatBox feedProgress = MakeBox(popUp, art, "FullnessBox", kFullnessBoxTop, "Fullness",
                                 "Feed your cat to fill its tummy. It gets hungry over time.");
  StatBox feedMax = MakeBox(popUp, art, "MaxFullnessBox", kFullnessBoxTop, "Full tummy",
                            "Your cat could not eat another bite.");
  StatBox fun = MakeBox(popUp, art, "EntertainmentBox", kFunBoxTop, "Fun",
                        "Play with your cat to keep it entertained.");

  // Special cats stay: this box says so when the rehome button is pressed for one.
  Image& uniquePanel = WidgetKit::Picture(popUp, "SpecialCatBox", art.panelBox, {{0.5f, 0.5f}, {0, -40}, {380, 230}});
  GameObject& unique = uniquePanel.gameObject();
  WidgetKit::Picture(unique, "Star", art.iconStar, FromTop(-130, 18, {64, 64})).raycastTarget = false;
  Text& uniqueTitle = WidgetKit::Label(unique, "Title", "A special cat", 28, FromTop(30, 30, {250, 40}));
  uniqueTitle.bold = true;
  uniqueTitle.alignment = engine::TextAlign::Left;
  Text& uniqueText = WidgetKit::Label(unique, "Text", "Special cats stay with you for good. They can't be rehomed.", 22,
                                      FromTop(0, 88, {330, 62}));
  uniqueText.color = Palette::kSoftInk;
  Button& uniqueOk = WidgetKit::TextButton(unique, "OkButton", "OK", art.button, art, FromTop(0, 156, {140, 52}), 24);
  unique.SetActive(false);

  // These are taken from windows as they stand now. The builders of the storage list and the
  // rehome board have to run earlier, or the handler is left without them.
  handler.rehomeManager = windows.rehomeManager;
  handler.storageHandler = windows.storageHandler;
  handler.catRehomeDisplay = windows.rehomeBoard;
  handler.catFullnessBar = fullnessBar;
  handler.catEntertainmentBar = funBar;
  handler.catRelationshipImage = picture;
  handler.nameText = name;
  handler.storeCatButton = store;
  handler.returnButton = close;
  handler.rehomeButton = rehome;
  // Relies on TextButton making its label the button's first child. Another child put in front of
  // it would break this lookup.
  handler.rehomeButtonLabel = rehome.gameObject().transform().children().front()->GetComponent<Text>();
  handler.specialBadge = star;
  handler.specialStaysText = content.boards.goodbyes.specialStays;
  handler.progressRelationshipDialogueBox = bondProgress.box;
  handler.progressRelationshipText = bondProgress.stat;
  handler.maxRelationshipDialogueBox = bondMax.box;
  handler.maxRelationshipText = bondMax.stat;
  handler.uniqueCatDialogueBox = unique;
  handler.progressFeedDialogueBox = feedProgress.box;
  handler.progressFeedText = feedProgress.stat;
  handler.maxFeedDialogueBox = feedMax.box;
  handler.maxFeedText = feedMax.stat;
  handler.entertainmentDialogueBox = fun.box;
  handler.entertainmentText = fun.stat;

  pictureButton.onClick.Add(&handler, &CatPopUpHandler::OpenRelationshipDialogueBox);
  fullnessRow->onClick.Add(&handler, &CatPopUpHandler::OpenFullnessDialogueBox);
  funRow->onClick.Add(&handler, &CatPopUpHandler::OpenEntertainmentDialogueBox);
  // Both boxes of a stat close through the same handler method, so that method has to cover
  // whichever one is showing.
  bondProgress.close->onClick.Add(&handler, &CatPopUpHandler::CloseRelationshipDialogueBox);
  bondMax.close->onClick.Add(&handler, &CatPopUpHandler::CloseRelationshipDialogueBox);
  feedProgress.close->onClick.Add(&handler, &CatPopUpHandler::CloseFullnessDialogueBox);
  feedMax.close->onClick.Add(&handler, &CatPopUpHandler::CloseFullnessDialogueBox);
  fun.close->onClick.Add(&handler, &CatPopUpHandler::CloseEntertainmentDialogueBox);
  store.onClick.Add(&handler, &CatPopUpHandler::StoreCat);
  rehome.onClick.Add(&handler, &CatPopUpHandler::RehomeSelectedCat);
  // This box has no close method wired on the handler, so the listener hides it and plays the
  // sound itself. It holds a Ref and checks it first, so a press does nothing once the box is
  // gone.
  uniqueOk.onClick.AddListener([box = Ref<GameObject>(unique)] {
    if (!box) return;
    HideWindow(*box);
    PlayClose();
  });
  // Hidden only after everything is built and wired. BuildCareFeedback later reads windows.popUp,
  // which is why it has to run after this.
  popUp.SetActive(false);
  windows.popUp = &popUp;
  windows.popUpHandler = &handler;

  // The selection input, which opens the pop-up on a tapped cat.
  auto& selection = e.CreateGameObject("Selection").AddComponent<SelectionManager>();
  selection.catPopUpDisplay = popUp;
  selection.tutorialTextDisplay = windows.tutorialText;
  selection.tutorialButton = windows.tutorialButton;
  selection.collidableLayers = engine::LayerMask::MaskOf(0);
  // The link back, possible only now: the handler was made before the selection existed.
  handler.selectionManager = selection;
  // Closing goes through the selection rather than just hiding the pop-up, so the cat is
  // deselected as well.
  close.onClick.Add(&selection, &SelectionManager::DeselectCat);
  if (windows.tutorialButton)
    if (auto* help = windows.tutorialButton->GetComponent<Button>())
      help->onClick.Add(&selection, &SelectionManager::ToggleTutorialActive);
  // Every button inside the tutorial text toggles it just as the help button does. The true
  // argument includes children that are hidden at this point.
  if (windows.tutorialText)
    for (auto* button : windows.tutorialText->GetComponentsInChildren<Button>(true))
      button->onClick.Add(&selection, &SelectionManager::ToggleTutorialActive);
  windows.selection = &selection;
}
