/*
 * Builds the board that offers cats for fostering: four cards in a row with a countdown text near
 * the bottom. BuildDiscoverWindow sets up the Discover component, then has BuildCard make each
 * card and adds it to the board's containers. BuildCard stores the card's parts in a
 * CatDiscoveryContainer, whose FosterCat runs when the card's button is pressed. Unlike the
 * storage list, which works from a template, the cards here are made up front.
 */
#include "content/mainscene/DiscoverWindow.h"

#include "content/GameContent.h"
#include "content/mainscene/MainSceneWindows.h"
#include "content/mainscene/WindowFrame.h"
#include "content/ui/Palette.h"
#include "content/ui/PicturesItMayShow.h"
#include "content/ui/WidgetKit.h"
#include "core/SceneObjectNames.h"
#include "mainscene/CatDiscoveryContainer.h"
#include "mainscene/Discover.h"
#include "platform/ui/Button.h"
#include "platform/ui/FirstChoices.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {

constexpr int kCards = 4;
constexpr float kCardWidth = 230, kCardHeight = 400, kCardGap = 20;

// catData may be null, and the card is then built without the list of portraits it may show. The
// pointer is borrowed for the call, while the board holds the catalogue's own one.
GameObject& BuildCard(GameObject& parent, const BoardContent& art, const CatData* catData, int index) {
  GameObject& card = parent.engine().CreateGameObject("DiscoverCard" + std::to_string(index), &parent);
  // The row is 4 x 230 + 3 x 20 = 980 wide, so the card centres fall at -375, -125, 125 and 375,
  // which leaves 60 free on each side of the 1100-wide panel.
  float rowWidth = kCards * kCardWidth + (kCards - 1) * kCardGap;
  float x = -rowWidth / 2 + kCardWidth / 2 + static_cast<float>(index) * (kCardWidth + kCardGap);
  card.AddComponent<ui::RectTransform>().PlaceAt({0.5f, 0.5f}, {x, -4}, {kCardWidth, kCardHeight});
  card.AddComponent<ui::Image>().sprite = art.tallCard;

  auto& offer = card.AddComponent<CatDiscoveryContainer>();
  offer.catPortraitImg = WidgetKit::Illustration(card, "Portrait", nullptr, {{0.5f, 1}, {0, -100}, {156, 156}});
  // Dealt when the board first opens, and again on its timer.
  if (catData) offer.catPortraitImg->gameObject().AddComponent<PicturesItMayShow>().sprites = catData->catPortraits;
  GameObject& star =
      WidgetKit::Illustration(card, "SpecialBadge", art.specialBadge, {{0.5f, 1}, {-62, -44}, {44, 44}}).gameObject();
  // Hidden at first, and handed to the container as the badge to show.
  star.SetActive(false);
  offer.specialBadge = star;
  ui::Text& name = WidgetKit::Label(card, "Name", "", 30, {{0.5f, 1}, {0, -204}, {kCardWidth - 24, 40}});
  name.bold = true;
  offer.nameField = name;
  ui::Text& first = WidgetKit::Label(card, "FirstTrait", "", 23, {{0.5f, 1}, {0, -246}, {kCardWidth - 24, 30}});
  first.color = Palette::kTraitInk;
  offer.firstTraitField = first;
  ui::Text& second = WidgetKit::Label(card, "SecondTrait", "", 23, {{0.5f, 1}, {0, -278}, {kCardWidth - 24, 30}});
  second.color = Palette::kTraitInk;
  offer.secondTraitField = second;

  ui::Button& foster =
      WidgetKit::TextButton(card, "FosterButton", "Foster", art.button, art, {{0.5f, 0}, {0, 58}, {190, 64}}, 27);
  offer.fosterButton = foster;
  offer.fosterButtonLabel = foster.gameObject().transform().children().front()->GetComponent<ui::Text>();
  // Over the button, where the player tapped: where the cat went when the room was full.
  // On a plate of its own, over the second trait while it shows.
  GameObject& plate =
      WidgetKit::Picture(card, "StoredNotice", art.wideCard, {{0.5f, 0}, {0, 122}, {kCardWidth - 24, 40}}).gameObject();
  // The empty place does not matter: the next line sizes the text from the plate, less a small
  // margin on each side.
  ui::Text& stored = WidgetKit::Label(plate, "Text", "", 20, {});
  stored.gameObject().GetComponent<ui::RectTransform>()->StretchToParent(6, 6, 2, 2);
  stored.bold = true;
  stored.color = Palette::kAccent;
  // The plate covers the second trait, so it has to start hidden.
  plate.SetActive(false);
  offer.storedNotice = plate;
  offer.storedNoticeText = stored;
  offer.wentToStorageText = art.goodbyes.wentToStorage;
  // As the button may outlast the container, the listener holds a Ref and checks it at each press.
  engine::Ref<CatDiscoveryContainer> target(offer);
  foster.onClick.AddListener([target] {
    if (CatDiscoveryContainer* c = target.get()) c->FosterCat();
  });
  return card;
}

}  // namespace

void BuildDiscoverWindow(engine::Engine&, const GameContent& content, MainSceneWindows& windows) {
  const BoardContent& art = content.boards;
  WindowFrame w =
      BuildWindowFrame(windows, art, sceneobject::kDiscoverBoard, "Discover", art.discoverPanel, {1100, 620});
  auto& board = w.root->AddComponent<Discover>();
  board.catData = content.catalogue.catData;
  board.templateTraits = content.catalogue.fixedTraits;
  board.timeTillCatReshuffle = 30;
  board.percentChanceOfUnique = 5;
  auto& choices = w.root->AddComponent<ui::FirstChoices>();  // the first Foster button that can be pressed
  for (int i = 0; i < kCards; ++i) {
    GameObject& card = BuildCard(*w.panel, art, content.catalogue.catData.get(), i);
    // Cards are added from left to right, so a container's position in the list matches its place
    // in the row.
    board.containers.emplace_back(card);
    // The whole card is listed rather than its button, in the same left-to-right order, so the
    // leftmost card comes first.
    choices.within.emplace_back(card);
  }
  ui::Text& timer = WidgetKit::Label(*w.panel, "Timer", "", 26, {{0.5f, 0}, {0, 44}, {700, 40}});
  timer.color = Palette::kSoftInk;
  board.timerText = timer;
  // menuTexts is a pointer used without a check, so it must be set before this window is built.
  board.timerPattern = content.menuTexts->discoverCountdown;
  windows.discover = w.root;
  windows.discoverBoard = &board;
}
