/*
 * Builds the rehome board, its four owner cards and the goodbye card that is shown over the whole
 * screen. RehomeManager, on the board's root, is given every text, picture and card it works with,
 * and each owner's button calls it back with that card's index. The goodbye is a window of its own
 * on the canvas, so it does not depend on the board staying open. The canvas and the confirm
 * dialog must be in MainSceneWindows beforehand, since both are read while building.
 */
#include "content/mainscene/RehomeManagerWindow.h"

#include "content/GameContent.h"
#include "content/mainscene/MainSceneWindows.h"
#include "content/mainscene/WindowFrame.h"
#include "content/ui/Palette.h"
#include "content/ui/PicturesItMayShow.h"
#include "content/ui/WidgetKit.h"
#include "core/SceneObjectNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/ConfirmDialog.h"
#include "platform/ui/FirstChoices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rehome/OwnerContainer.h"
#include "rehome/RehomeGoodbye.h"
#include "rehome/RehomeManager.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {

// Sets the number of cards built and also enters the margin below, so changing it moves the whole
// layout; too many cards make the margin negative.
constexpr int kOwners = 4;
// The side card, a gap of 20, four cards of 190 and three gaps of 12 take 1036 of the panel's
// 1120, which leaves a margin of 42 on each side.
constexpr float kPanelWidth = 1120, kSideWidth = 220, kCardWidth = 190, kCardHeight = 452, kCardGap = 12;
// The cat's card and the owners' row, centred in the panel.
constexpr float kMargin = (kPanelWidth - (kSideWidth + 20 + kOwners * kCardWidth + (kOwners - 1) * kCardGap)) / 2;

// Makes one owner card with blank portrait, name and speech, and gives those parts to its
// OwnerContainer. The button is left without a listener, because only the caller has the manager
// to call.
GameObject& BuildOwnerCard(GameObject& parent, const BoardContent& art, int index, float left) {
  GameObject& card = parent.engine().CreateGameObject("OwnerCard" + std::to_string(index), &parent);
  // With left at 282 the cards start at 282, 484, 686 and 888; the last ends at 1078, 42 short of
  // the panel's edge.
  float x = left + static_cast<float>(index) * (kCardWidth + kCardGap);
  card.AddComponent<ui::RectTransform>().PlaceAt({0, 0.5f}, {x, -16}, {kCardWidth, kCardHeight}, {0, 0.5f});
  card.AddComponent<ui::Image>().sprite = art.tallCard;
  auto& owner = card.AddComponent<OwnerContainer>();
  owner.ownerPortrait = WidgetKit::Illustration(card, "Portrait", nullptr, {{0.5f, 1}, {0, -86}, {128, 128}});
  ui::Text& name = WidgetKit::Label(card, "OwnerName", "", 27, {{0.5f, 1}, {0, -174}, {kCardWidth - 24, 36}});
  name.bold = true;
  owner.ownerTextField = name;
  // Hung by its top edge just under the name, and filled from the top down, so a short speech
  // starts at the same height as a long one.
  ui::Text& speech =
      WidgetKit::Label(card, "Speech", "", 17, {{0.5f, 1}, {0, -198}, {kCardWidth - 34, 148}, {0.5f, 1}});
  speech.verticalCenter = false;
  speech.color = Palette::kSoftInk;
  owner.textField = speech;
  ui::Button& rehome =
      WidgetKit::TextButton(card, "RehomeButton", "Rehome", art.rehomeButton, art, {{0.5f, 0}, {0, 54}, {166, 60}}, 25);
  owner.rehomeButton = rehome;
  return card;
}

// The card a rehomed cat leaves on, over the whole screen. Its picture is drawn at twice
// its size on the canvas: the places below are the art's named points, halved.
RehomeGoodbye& BuildGoodbye(GameObject& canvas, const BoardContent& art) {
  GameObject& card = WidgetKit::DimmedPanel(canvas, sceneobject::kRehomeGoodbye, art.goodbyeCard,
                                            {{0.5f, 0.5f}, {0, 0}, {760, 480}})
                         .gameObject();
  // The card lets the tap through to the window behind it, where the dismiss button sits.
  card.GetComponent<ui::Image>()->raycastTarget = false;  // a tap on the card is a tap on the screen
  GameObject& window = *card.transform().parent();
  // The component goes on the outer window, the same object that is switched on and off, so the
  // two go together.
  auto& goodbye = window.AddComponent<RehomeGoodbye>();
  // A place by its centre, measured from the card's top-left corner (y grows downward).
  auto at = [](float x, float y, engine::Vector2 size) -> WidgetKit::Place {
    // Anchors count y upward, so the sign is flipped: at(250, 190, size) puts the centre 250 right
    // of the corner and 190 below it.
    return {{0, 1}, {x, -y}, size, {0.5f, 0.5f}};
  };
  // Comes to 196, already in canvas units, so it is not halved again.
  constexpr float kPortrait = 2 * 104 - 12;
  goodbye.catPortrait = WidgetKit::Illustration(card, "CatPortrait", nullptr, at(250, 190, {kPortrait, kPortrait}));
  goodbye.ownerPortrait =
      WidgetKit::Illustration(card, "OwnerPortrait", nullptr, at(510, 190, {kPortrait, kPortrait}));
  // Larger than on the owners' cards: made ahead at this size, so that the card shows at once.
  goodbye.ownerPortrait->gameObject().AddComponent<PicturesItMayShow>().sprites = art.ownerPortraits;
  // The holder gets the badge's whole object and not its Image, so the badge can be switched on
  // and off.
  goodbye.specialBadge =
      WidgetKit::Illustration(card, "SpecialBadge", art.specialBadge, at(175, 115, {48, 48})).gameObject();
  ui::Text& title = WidgetKit::Label(card, "Title", "", 28, at(380, 44, {680, 44}));
  title.bold = true;
  goodbye.title = title;
  ui::Text& line = WidgetKit::Label(card, "Line", "", 21, at(380, 382, {520, 88}));
  line.color = Palette::kSoftInk;
  goodbye.line = line;
  ui::Text& dismiss = WidgetKit::Label(card, "Dismiss", art.goodbyes.goodbyeDismiss, 17, at(380, 452, {520, 26}));
  dismiss.color = Palette::kSoftInk;
  // The button is on the dim screen itself, which makes the whole screen the place to tap.
  auto& button = window.AddComponent<ui::Button>();
  // Without this the button would change the look of the whole screen when hovered or pressed.
  button.transition = ui::Transition::None;
  button.onClick.Add(&goodbye, &RehomeGoodbye::DismissUnlessJustShown);
  goodbye.dismissButton = button;
  // Hidden until a goodbye is shown.
  window.SetActive(false);
  return goodbye;
}

}  // namespace

// Fills the board in a fixed order: the manager, the cat's side, the goodbye, the owner cards, and
// last the empty display, which needs the rest in place.
void BuildRehomeManagerWindow(engine::Engine&, const GameContent& content, MainSceneWindows& windows) {
  const BoardContent& art = content.boards;
  WindowFrame w =
      BuildWindowFrame(windows, art, sceneobject::kRehomeBoard, "Find a home", art.rehomePanel, {kPanelWidth, 640});
  auto& board = w.root->AddComponent<RehomeManager>();
  board.catData = content.catalogue.catData;
  board.timeTillOwnerReshuffle = 30;

  // The cat on offer, on the left.
  GameObject& side = w.panel->engine().CreateGameObject("Cat", w.panel);
  side.AddComponent<ui::RectTransform>().PlaceAt({0, 0.5f}, {kMargin, -16}, {kSideWidth, kCardHeight}, {0, 0.5f});
  side.AddComponent<ui::Image>().sprite = art.tallCard;
  board.catImage = WidgetKit::Illustration(side, "CatImage", nullptr, {{0.5f, 1}, {0, -126}, {196, 196}});
  // The sitting pictures are listed ahead because the cat changes while the game runs; without cat
  // data there is no list to take them from.
  if (board.catData) board.catImage->gameObject().AddComponent<PicturesItMayShow>().sprites = board.catData->catSittingImages;
  GameObject& star =
      WidgetKit::Illustration(side, "SpecialBadge", art.specialBadge, {{0, 1}, {42, -48}, {44, 44}}).gameObject();
  // Starts hidden, as there is no cat on offer yet to earn it.
  star.SetActive(false);
  board.specialBadge = star;
  ui::Text& name = WidgetKit::Label(side, "CatName", " ", 32, {{0.5f, 1}, {0, -266}, {kSideWidth - 24, 44}});
  name.bold = true;
  board.catNameText = name;
  ui::Text& first = WidgetKit::Label(side, "FirstTrait", " ", 24, {{0.5f, 1}, {0, -312}, {kSideWidth - 24, 32}});
  first.color = Palette::kTraitInk;
  board.firstTraitText = first;
  ui::Text& second = WidgetKit::Label(side, "SecondTrait", " ", 24, {{0.5f, 1}, {0, -346}, {kSideWidth - 24, 32}});
  second.color = Palette::kTraitInk;
  board.secondTraitText = second;
  const GoodbyeTexts& texts = art.goodbyes;
  // Starts with the no-cat wording; the manager also gets both hints below, so it can switch
  // between them.
  ui::Text& hint = WidgetKit::Label(side, "Hint", texts.noCatHint, 17, {{0.5f, 0}, {0, 46}, {kSideWidth - 30, 60}});
  hint.color = Palette::kSoftInk;
  board.hintText = hint;
  board.pickOwnerHint = texts.pickOwnerHint;
  board.noCatHint = texts.noCatHint;
  board.specialStaysText = texts.specialStays;
  board.confirmQuestion = texts.confirmRehome;
  board.goodbyeTitle = texts.goodbyeTitle;
  // Takes whatever dialog is there now; one put into windows afterwards would not reach the board.
  board.confirmDialog = windows.confirm;
  RehomeGoodbye& goodbye = BuildGoodbye(windows.canvas->gameObject(), art);
  board.goodbye = goodbye;
  windows.rehomeGoodbye = &goodbye.gameObject();

  // Sits on the root and is filled by the loop below in card order, left to right.
  auto& choices = w.root->AddComponent<ui::FirstChoices>();  // the first owner still waiting
  for (int i = 0; i < kOwners; ++i) {
    GameObject& card = BuildOwnerCard(*w.panel, art, i, kMargin + kSideWidth + 20);
    // A card's place in this list must equal the index its button passes on: the third card is
    // containers[2] and its button asks for 2.
    board.containers.emplace_back(card);
    choices.within.emplace_back(card);
    // The listener keeps a Ref and its own copy of i, so a press after the board is gone does
    // nothing and each button keeps its own number.
    engine::Ref<RehomeManager> target(board);
    card.GetComponent<OwnerContainer>()->GetRehomeButton()->onClick.AddListener([target, i] {
      if (RehomeManager* m = target.get()) m->AskToRehome(i);
    });
  }

  board.ownerPortraits = art.ownerPortraits;
  board.rehomeButtonImage = art.rehomeButton;
  board.successfulRehomeButtonImage = art.rehomedButton;
  board.failedResponces = art.rehome.failedResponces;
  board.successResponces = art.rehome.successResponces;
  board.traitRequestText = art.rehome.traitRequestText;
  board.ownerNames = art.rehome.ownerNames;
  // Kept after the texts, pictures and cards are assigned, so the display is cleared on a complete
  // board.
  board.SetCatDisplay(nullptr);  // no cat until the pop-up offers one
  // The root is handed on, not the panel, so opening or closing the board takes its surroundings
  // along.
  windows.rehomeBoard = w.root;
  windows.rehomeManager = &board;
}
