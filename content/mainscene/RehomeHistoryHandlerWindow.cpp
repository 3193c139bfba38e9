/*
 * Builds the rehome history window and the ID page's button that leads to it. The window's handler
 * gets a card template, the list to fill, the portraits and the cat data; no card is made here.
 * The button is a separate step because it needs both the ID page and the history in
 * MainSceneWindows, so it must run after both builders.
 */
#include "content/mainscene/RehomeHistoryHandlerWindow.h"

#include "content/GameContent.h"
#include "content/mainscene/MainSceneWindows.h"
#include "content/mainscene/WindowFrame.h"
#include "content/ui/Palette.h"
#include "content/ui/PicturesItMayShow.h"
#include "content/ui/WidgetKit.h"
#include "core/SFXPlayer.h"
#include "core/SceneObjectNames.h"
#include "mainscene/WindowStack.h"
#include "platform/ui/Button.h"
#include "platform/ui/FirstChoices.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualList.h"
#include "rehome/RehomeHistoryContainer.h"
#include "rehome/RehomeHistoryHandler.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {

// One card: the cat's portrait and name, "went home with", the owner's name and portrait.
engine::Prefab HistoryCard(const BoardContent& art) {
  // The template runs later, once per card, so it captures its own SpriteRef and not the reference
  // to the board art.
  engine::SpriteRef back = art.rowCard;
  return [back](GameObject& card) {
    card.name = "HistoryCard";
    card.AddComponent<ui::RectTransform>();
    card.AddComponent<ui::Image>().sprite = back;
    auto& c = card.AddComponent<RehomeHistoryContainer>();
    // Portraits and names start empty, and the container keeps hold of them to be filled per
    // rehoming. The portrait spans 20 to 112 from the left edge, which leaves 16 before the name
    // at 128.
    c.catImage = WidgetKit::Illustration(card, "CatPortrait", nullptr, {{0, 0.5f}, {20, 2}, {92, 92}, {0, 0.5f}});
    ui::Text& cat = WidgetKit::Label(card, "CatName", "", 28, {{0, 0.5f}, {128, 2}, {210, 40}, {0, 0.5f}});
    cat.bold = true;
    cat.alignment = engine::TextAlign::Left;
    c.catNameField = cat;
    ui::Text& link = WidgetKit::Label(card, "Link", "went home with", 21, {{0.5f, 0.5f}, {0, 2}, {200, 32}});
    link.color = Palette::kSoftInk;
    // Mirrors the cat's side: the anchor and pivot are on the right edge, so the offsets are
    // negative.
    ui::Text& owner = WidgetKit::Label(card, "OwnerName", "", 28, {{1, 0.5f}, {-128, 2}, {210, 40}, {1, 0.5f}});
    owner.bold = true;
    owner.alignment = engine::TextAlign::Right;
    c.ownerNameField = owner;
    c.ownerImage = WidgetKit::Illustration(card, "OwnerPortrait", nullptr, {{1, 0.5f}, {-20, 2}, {92, 92}, {1, 0.5f}});
  };
}

}  // namespace

void BuildRehomeHistoryHandlerWindow(engine::Engine&, const GameContent& content, MainSceneWindows& windows) {
  const BoardContent& art = content.boards;
  WindowFrame w =
      BuildWindowFrame(windows, art, sceneobject::kRehomeHistory, "Rehome history", art.historyPanel, {900, 640});
  ui::VirtualList& list = WidgetKit::CardList(*w.panel, "Cards", 30, 30, 30, 100);
  // With the spacing of 10, one card starts 126 below the last. The height leaves room for the
  // 92-high portraits.
  list.cardHeight = 116;
  list.spacing = 10;
  // The cards' background is named on the list itself, since no card exists yet to show it.
  list.gameObject().AddComponent<PicturesItsCardsShow>().faces = {art.rowCard};
  auto& handler = w.root->AddComponent<RehomeHistoryHandler>();
  handler.rehomeHistoryTemplate = HistoryCard(art);
  handler.containerParentObject = list;
  handler.ownerPortraits = art.ownerPortraits;
  handler.neutralOwnerPortrait = art.neutralOwnerPortrait;
  handler.catData = content.catalogue.catData;
  // Lies in the panel and not in the list; the handler gets the whole object, so it can show or
  // hide the note.
  ui::Text& empty =
      WidgetKit::Label(*w.panel, "Empty", "No cat has found a home yet.", 28, {{0.5f, 0.5f}, {0, -20}, {600, 50}});
  empty.color = Palette::kSoftInk;
  handler.emptyNote = engine::Ref<GameObject>(empty.gameObject());
  windows.history = w.root;
  windows.historyHandler = &handler;
}

// Adds nothing when either window is missing, so a scene without a history gets no dead button.
void AddHistoryButton(const GameContent& content, MainSceneWindows& windows) {
  if (!windows.idPage || !windows.history) return;
  const BoardContent& art = content.boards;
  // windows.idPage is the outer window, so the button has to go on the panel inside it.
  ui::Button& button = WidgetKit::TextButton(WidgetKit::PanelOf(*windows.idPage), "HistoryButton", "Rehome history",
                                             art.button, art, {{0.5f, 0}, {125, 38}, {230, 46}}, 19);
  // Both windows are held by Ref, and the press is dropped if either is gone, so the page is never
  // hidden without a history to open.
  button.onClick.AddListener([page = engine::Ref<GameObject>(windows.idPage), history = engine::Ref<GameObject>(windows.history)] {
    if (!page || !history) return;
    if (SFXPlayer* sfx = SFXPlayer::Instance()) sfx->PlaySelectSound();
    HideWindow(*page);
    OpenRoomWindow(*history);
  });
  // Appended to the list the ID page's builder created, so choices already there keep their places
  // ahead of this button.
  if (auto* choices = windows.idPage->GetComponent<ui::FirstChoices>()) choices->within.emplace_back(button.gameObject());
}
