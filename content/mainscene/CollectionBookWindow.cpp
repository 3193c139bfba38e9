#include "content/mainscene/CollectionBookWindow.h"

#include <algorithm>

#include "content/GameContent.h"
#include "content/mainscene/MainSceneWindows.h"
#include "content/ui/Palette.h"
#include "content/ui/WidgetKit.h"
#include "core/SFXPlayer.h"
#include "core/SceneObjectNames.h"
#include "mainscene/CollectionBook.h"
#include "mainscene/CollectionBookCard.h"
#include "mainscene/WindowStack.h"
#include "platform/ui/Button.h"
#include "platform/ui/FirstChoices.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualList.h"

using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

// The book's picture is 2240x1280 and is drawn at 0.55 of it; its pages lie between these
// points of the picture (content/art/assets.json), less what the title line takes at the top.
constexpr Vector2 kBookSize{1232, 704};
constexpr float kBookScale = kBookSize.x / 2240;
constexpr float kPagesLeft = 88 * kBookScale, kPagesTop = 84 * kBookScale;
constexpr float kPagesRight = (2240 - 2152) * kBookScale, kPagesBottom = (1280 - 1180) * kBookScale;
constexpr float kTitleLine = 64;

// Three cards to a page, the spine between the third and the fourth. With the sides padded by
// half the spacing every column is as wide: the list's width / 6 less the spacing.
constexpr int kColumns = 6;
constexpr float kCardSpacing = 18;
constexpr float kCardWidth = (kBookSize.x - kPagesLeft - kPagesRight) / kColumns - kCardSpacing;
// The card pictures are 400x520; the parts sit on the points of that picture.
constexpr float kCardScale = kCardWidth / 400;
constexpr float kCardHeight = 520 * kCardScale;

// A point of the card picture (x from the left, y from the top) as an offset from the card's
// top centre.
Vector2 OnCard(float x, float y) { return {(x - 200) * kCardScale, -y * kCardScale}; }

engine::Prefab BookCard(const CollectionBookContent& art, const InterfaceArt& ui) {
  engine::SpriteRef found = art.card, unknown = art.cardUnknown, star = art.badge;
  WidgetKit::ButtonArt focusArt(ui);
  return [found, unknown, star, focusArt](GameObject& card) {
    card.name = "BookCard";
    card.AddComponent<ui::RectTransform>();
    ui::Image& back = card.AddComponent<ui::Image>();
    back.sprite = found;
    // A card takes the focus (as a button that does nothing when pressed), so a player on the
    // keyboard or a controller can visit each one.
    auto& focusable = card.AddComponent<ui::Button>();
    focusable.SetTargetGraphic(&back);
    WidgetKit::AddFocusFrame(card, focusArt);
    auto& view = card.AddComponent<CollectionBookCard>();
    view.foundSprite = found;
    view.unknownSprite = unknown;
    view.background = back;
    const float portrait = 2 * 144 * kCardScale;
    view.picture = WidgetKit::Illustration(card, "Picture", nullptr,
                                           {{0.5f, 1}, OnCard(200, 200), {portrait, portrait}, {0.5f, 0.5f}});
    view.badge = WidgetKit::Illustration(card, "Star", star, {{0.5f, 1}, OnCard(303.68f, 96.32f), {40, 40}});
    const Vector2 plate{(364 - 36) * kCardScale, (484 - 392) * kCardScale};
    ui::Text& name = WidgetKit::Label(card, "Name", "", 19, {{0.5f, 1}, OnCard(200, 438), plate});
    name.bold = true;
    view.nameField = name;
    ui::Text& hint = WidgetKit::Label(card, "Hint", "", 14, {{0.5f, 1}, OnCard(200, 438), plate});
    hint.color = Palette::kSoftInk;
    view.hintField = hint;
    ui::Text& counts =
        WidgetKit::Label(card, "Counts", "", 13, {{0.5f, 1}, OnCard(200, 368), {kCardWidth, 48 * kCardScale}});
    counts.color = Palette::kTraitInk;
    view.countsField = counts;
  };
}

void AddOpenButton(const GameContent& content, MainSceneWindows& windows) {
  const BoardContent& art = content.boards;
  ui::Button& button =
      WidgetKit::TextButton(WidgetKit::PanelOf(*windows.idPage), "CollectionButton",
                            content.collectionBook.texts.openButton, art.button, art, {{0.5f, 0}, {-125, 38}, {230, 46}}, 19);
  button.onClick.AddListener([book = engine::Ref<GameObject>(windows.collectionBook)] {
    if (!book) return;
    if (SFXPlayer* sfx = SFXPlayer::Instance()) sfx->PlaySelectSound();
    ShowWindow(*book);  // over the ID page, which Esc and the close button go back to
  });
  if (auto* choices = windows.idPage->GetComponent<ui::FirstChoices>()) choices->within.emplace_back(button.gameObject());
}

}  // namespace

void BuildCollectionBookWindow(engine::Engine&, const GameContent& content, MainSceneWindows& windows) {
  if (!windows.canvas || !windows.idPage) return;
  const CollectionBookContent& art = content.collectionBook;
  const CollectionBookTexts& texts = art.texts;
  GameObject& panel =
      WidgetKit::DimmedPanel(windows.canvas->gameObject(), sceneobject::kCollectionBook, art.page, {{0.5f, 0.5f}, {0, 0}, kBookSize})
          .gameObject();
  GameObject& window = *panel.transform().parent();

  const float pageWidth = kBookSize.x / 2 - kPagesLeft - 24;
  ui::Text& title = WidgetKit::Label(panel, "Title", texts.title, 36,
                                     {{0, 1}, {kPagesLeft + 24, -kPagesTop}, {pageWidth, kTitleLine - 8}, {0, 1}});
  title.bold = true;
  title.alignment = engine::TextAlign::Left;
  ui::Text& found = WidgetKit::Label(panel, "Found", "", 24,
                                     {{1, 1}, {-kPagesRight - 72, -kPagesTop}, {pageWidth - 48, kTitleLine - 8}, {1, 1}});
  found.alignment = engine::TextAlign::Right;
  found.color = Palette::kSoftInk;

  ui::VirtualList& list = WidgetKit::CardList(panel, "Cards", kPagesLeft, kPagesRight, kPagesBottom, kPagesTop + kTitleLine);
  list.columns = kColumns;
  list.cardHeight = kCardHeight;
  list.spacing = kCardSpacing;
  list.paddingSides = kCardSpacing / 2;
  // Two rows hold the catalogue: they sit in the middle of the pages.
  constexpr float kListHeight = kBookSize.y - kPagesTop - kTitleLine - kPagesBottom;
  list.paddingTop = std::max(4.0f, (kListHeight - 2 * kCardHeight - kCardSpacing) / 2);
  list.cardTemplate = BookCard(art, content.ui);

  auto& book = window.AddComponent<CollectionBook>();
  book.cardList = list;
  book.foundText = found;
  book.foundFormat = texts.foundCount;
  book.fosteredFormat = texts.fostered;
  book.rehomedFormat = texts.rehomed;
  const CatData& catData = *content.catalogue.catData;
  for (int i = 0; i < kCatTypeCount; ++i) {
    auto kind = static_cast<CatType>(i);
    auto at = static_cast<std::size_t>(i);
    CollectionKind k;
    k.special = catData.IsUniqueCatType(kind);
    k.name = texts.kindNames[at].empty() ? catData.GetUniqueCatName(kind).value_or("") : texts.kindNames[at];
    k.hint = texts.hints[at];
    k.portrait = catData.GetCatPortrait(kind);
    k.silhouette = art.silhouettes[at];
    book.kinds.push_back(std::move(k));
  }

  WidgetKit::CloseButton(panel, content.ui).onClick.AddListener([w = engine::Ref<GameObject>(window)] {
    if (!w) return;
    HideWindow(*w);
    if (auto* sfx = SFXPlayer::Instance()) sfx->PlayCloseSound();
  });
  window.SetActive(false);
  windows.collectionBook = &window;
  AddOpenButton(content, windows);
}
