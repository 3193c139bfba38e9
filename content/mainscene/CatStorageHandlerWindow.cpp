/*
 * Builds the storage window and the template for the cards in its scrolling list.
 * BuildCatStorageHandlerWindow makes the frame and the list, then gives CatStorageHandler the list
 * and the function that StorageCard returns. That function dresses an empty object as a card and
 * stores its parts in the card's CatStorageContainer, which also receives the presses of the
 * card's button. The pop-up's builder copies windows.storageHandler, so this one has to run before
 * it.
 */
#include "content/mainscene/CatStorageHandlerWindow.h"

#include "content/GameContent.h"
#include "content/mainscene/MainSceneWindows.h"
#include "content/mainscene/WindowFrame.h"
#include "content/ui/Palette.h"
#include "content/ui/PicturesItMayShow.h"
#include "content/ui/WidgetKit.h"
#include "core/SceneObjectNames.h"
#include "mainscene/CatStorageContainer.h"
#include "mainscene/CatStorageHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/FirstChoices.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualList.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {

constexpr float kCardHeight = 150;
// Shared by the card's button and the picture list below, so the two agree on the size.
constexpr engine::Vector2 kButtonSize{156, 60};  // the store / take-out button

// One card, left to right: portrait, name and traits, the cat dex text, the relationship
// picture and the store / take-out button.
engine::Prefab StorageCard(const GameContent& content) {
  // The template outlives this call, so it captures the shared pointer and its own copy of the
  // board content, not the reference to content.
  std::shared_ptr<const CatData> catData = content.catalogue.catData;
  BoardContent art = content.boards;
  return [catData, art](GameObject& card) {
    card.name = "StorageCard";
    card.AddComponent<ui::RectTransform>();
    card.AddComponent<ui::Image>().sprite = art.wideCard;
    auto& c = card.AddComponent<CatStorageContainer>();
    c.catData = catData;
    c.catDexData = art.catDex;
    c.catPortraitImg = WidgetKit::Illustration(card, "Portrait", nullptr, {{0, 0.5f}, {22, 4}, {116, 116}, {0, 0.5f}});
    GameObject& star = WidgetKit::Illustration(card, "SpecialBadge", art.specialBadge,
                                               {{0, 1}, {16, -12}, {40, 40}, {0, 1}})
                           .gameObject();
    star.SetActive(false);
    c.specialBadge = star;
    ui::Text& name = WidgetKit::Label(card, "Name", "", 28, {{0, 1}, {152, -22}, {210, 38}, {0, 1}});
    name.bold = true;
    name.alignment = engine::TextAlign::Left;
    c.nameField = name;
    ui::Text& first = WidgetKit::Label(card, "FirstTrait", "", 21, {{0, 1}, {152, -64}, {210, 28}, {0, 1}});
    first.alignment = engine::TextAlign::Left;
    first.color = Palette::kTraitInk;
    c.firstTraitField = first;
    ui::Text& second = WidgetKit::Label(card, "SecondTrait", "", 21, {{0, 1}, {152, -94}, {210, 28}, {0, 1}});
    second.alignment = engine::TextAlign::Left;
    second.color = Palette::kTraitInk;
    c.secondTraitField = second;
    // The dex text takes whatever the other parts leave in the middle.
    GameObject& dex = card.engine().CreateGameObject("DexText", &card);
    // The 372 on the left clears the name and traits, which end at 152 + 210 = 362. The 282 on the
    // right keeps the text off the relationship picture and the button.
    dex.AddComponent<ui::RectTransform>().StretchToParent(372, 282, 18, 18);
    ui::Text& text = dex.AddComponent<ui::Text>();
    text.fontSize = 19;
    text.alignment = engine::TextAlign::Left;
    text.color = Palette::kSoftInk;
    c.textField = text;
    c.relationshipIcon = WidgetKit::Illustration(card, "Relationship", nullptr, {{1, 0.5f}, {-218, 4}, {64, 64}});
    ui::Button& button = WidgetKit::TextButton(card, "StorageButton", "Store", art.storeButton, art,
                                               {{1, 0.5f}, {-104, 4}, kButtonSize}, 25);
    c.storageButton = button;
    // The label is looked up as the button's first child, so nothing may be placed ahead of it.
    c.storageButtonLabel = button.gameObject().transform().children().front()->GetComponent<ui::Text>();
    // The button starts with the store picture. The container gets both pictures, so it can switch
    // the button between storing and taking out.
    c.storeCatSprite = art.storeButton;
    c.takeOutCatSprite = art.takeOutButton;
    // Under the button: why a take-out did nothing.
    ui::Text& notice = WidgetKit::Label(card, "RoomFullNotice", "", 18, {{1, 0}, {-104, 8}, {200, 36}, {0.5f, 0}});
    notice.bold = true;
    notice.color = Palette::kNoticeInk;
    notice.gameObject().SetActive(false);
    c.noticeField = notice;
    c.roomFullText = art.storage.roomFull;
    // The listener keeps a Ref instead of a plain reference and asks it for the container at each
    // press, so a press after the container is gone does nothing.
    engine::Ref<CatStorageContainer> target(c);
    button.onClick.AddListener([target] {
      if (CatStorageContainer* t = target.get()) t->StorageButtonClicked();
    });
  };
}

}  // namespace

void BuildCatStorageHandlerWindow(engine::Engine&, const GameContent& content, MainSceneWindows& windows) {
  WindowFrame w = BuildWindowFrame(windows, content.boards, sceneobject::kStorageList, "Storage",
                                   content.boards.storagePanel, {1060, 640});
  // The margins are left, right, bottom and top, and the 100 at the top leaves room for the title.
  // Of the panel's 640 that leaves 510 in height, enough for three cards with their gaps: 3 x 150
  // + 2 x 12 = 474.
  ui::VirtualList& list = WidgetKit::CardList(*w.panel, "Cards", 30, 30, 30, 100);
  list.cardHeight = kCardHeight;
  list.spacing = 12;
  auto& pictures = list.gameObject().AddComponent<PicturesItsCardsShow>();
  // Names the pictures the cards can show, as the list has no cards yet. Both button pictures are
  // listed because a card may show either.
  pictures.faces = {content.boards.wideCard};
  pictures.placed = {{content.boards.storeButton, kButtonSize}, {content.boards.takeOutButton, kButtonSize}};
  auto& handler = w.root->AddComponent<CatStorageHandler>();
  handler.catStorageTemplate = StorageCard(content);
  handler.containerParentObject = list;
  w.root->AddComponent<ui::FirstChoices>().within = {engine::Ref<GameObject>(list.gameObject())};  // the first cat's button
  windows.storage = w.root;
  windows.storageHandler = &handler;
}
