/*
 * Works out which pictures and texts the interface will need, and at what size, so that they can
 * be prepared before a window opens. Both collectors walk down from the root canvases and pair
 * what they find with its rectangle's size and the canvas size. List cards that don't exist yet
 * are worked out from their list instead. AskForInterfacePicturesAhead hands the warm-up two
 * callbacks, each filling the late windows before it collects.
 */
#include "content/InterfacePictures.h"

#include <algorithm>

#include "content/ui/BuildOnFirstShow.h"
#include "content/ui/PicturesItMayShow.h"
#include "platform/render/PictureWarmup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualList.h"

namespace {

// The size a list gives each of its cards: its width shared by the columns, less the spacing
// between them and the padding at the sides, and the list's card height.
engine::Vector2 CardSize(const engine::ui::VirtualList& list, engine::Vector2 listSize) {
  // At least one column, so that the division below never meets a zero.
  const int columns = std::max(1, list.columns);
  const float column = listSize.x / static_cast<float>(columns);
  // A single column loses the padding on both sides; otherwise each column loses one side's
  // padding and half a gap. A list 400 wide with two columns, padding 10 and spacing 20 has
  // columns of 200 and cards of 180: two cards, one gap and two paddings make 400 again.
  const float inner = columns == 1 ? 2 * list.paddingSides : list.paddingSides + list.spacing * 0.5f;
  return {column - inner, list.cardHeight};
}

// A card not made yet has no Image for the main walk to find, so the list's own object carries the
// sprites its cards will show.
void AddCardPictures(engine::ui::Canvas& canvas, engine::Vector2 reference, std::vector<engine::PictureAhead>& pictures) {
  using namespace engine::ui;
  for (const PicturesItsCardsShow* cards : canvas.gameObject().GetComponentsInChildren<PicturesItsCardsShow>(true)) {
    const auto* list = cards->gameObject().GetComponent<VirtualList>();
    const auto* rect = cards->gameObject().GetComponent<RectTransform>();
    // The size needs both the list's settings and its rectangle; without either there is nothing
    // to work out.
    if (!list || !rect) continue;
    const engine::Vector2 card = CardSize(*list, rect->size());
    if (card.x <= 0 || card.y <= 0) continue;
    // A face fills the whole card, while a placed sprite below brings its own size. Solid sprites
    // are passed over in both loops.
    for (const engine::SpriteRef& face : cards->faces)
      if (face && !face->IsSolid()) pictures.push_back(engine::PictureAhead::OnCanvas(face, card, reference));
    for (const PicturesItsCardsShow::Placed& placed : cards->placed)
      if (placed.sprite && !placed.sprite->IsSolid())
        pictures.push_back(engine::PictureAhead::OnCanvas(placed.sprite, placed.size, reference));
  }
}

}  // namespace

std::vector<engine::PictureAhead> InterfacePictures(engine::Engine& engine) {
  using namespace engine::ui;
  std::vector<engine::PictureAhead> pictures;
  for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
    // A nested canvas is reached through its root, so taking it here as well would list its
    // pictures twice.
    if (!canvas->isRootCanvas()) continue;
    const engine::Rect whole = canvas->rect();
    const engine::Vector2 reference{whole.width, whole.height};
    AddCardPictures(*canvas, reference, pictures);
    for (Image* image : canvas->gameObject().GetComponentsInChildren<Image>(true)) {
      const RectTransform* rect = image->gameObject().GetComponent<RectTransform>();
      if (!rect) continue;
      const engine::Vector2 size = rect->size();
      // A rectangle with no area gives no size to prepare a picture for.
      if (size.x <= 0 || size.y <= 0) continue;
      // Shared by the image's own sprite and all its alternatives, since they are drawn in the
      // same rectangle. Null sprites are passed over, so the calls below need no checks.
      auto add = [&](const engine::SpriteRef& sprite) {
        if (sprite && !sprite->IsSolid()) pictures.push_back(engine::PictureAhead::OnCanvas(sprite, size, reference));
      };
      add(image->sprite);
      if (const auto* possible = image->gameObject().GetComponent<PicturesItMayShow>())
        for (const engine::SpriteRef& sprite : possible->sprites) add(sprite);
      if (const Selectable* button = image->gameObject().GetComponent<Selectable>()) {
        const engine::ui::SpriteState& states = button->spriteState;
        add(states.highlightedSprite);
        add(states.pressedSprite);
        add(states.disabledSprite);
        // The map of faces is optional. Where there is one, each face brings hover and pressed
        // sprites of its own, added to the button's usual ones.
        if (button->spritesByFace)
          for (const auto& [face, sprites] : *button->spritesByFace.get()) {
            add(sprites.highlightedSprite);
            add(sprites.pressedSprite);
          }
      }
    }
  }
  return pictures;
}

// The same walk as for the pictures, but a label is dropped only for its rectangle, never for its
// text.
std::vector<engine::TextAhead> InterfaceTexts(engine::Engine& engine) {
  using namespace engine::ui;
  std::vector<engine::TextAhead> texts;
  for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
    if (!canvas->isRootCanvas()) continue;
    const engine::Rect whole = canvas->rect();
    const engine::Vector2 reference{whole.width, whole.height};
    for (Text* label : canvas->gameObject().GetComponentsInChildren<Text>(true)) {
      const RectTransform* rect = label->gameObject().GetComponent<RectTransform>();
      if (!rect) continue;
      const engine::Vector2 size = rect->size();
      if (size.x <= 0 || size.y <= 0) continue;
      texts.push_back(engine::TextAhead{label->text, size, label->fontSize, label->bold, label->alignment, reference});
    }
  }
  return texts;
}

namespace {

// Windows filled only when first shown are filled now, hidden, so that what they show is
// asked for ahead with the rest (only in a window: the asks are worked out only there).
void BuildEveryWindowShownLater(engine::Engine& engine) {
  for (engine::ui::Canvas* canvas : engine.FindObjectsOfType<engine::ui::Canvas>())
    if (canvas->isRootCanvas()) BuildWindowsShownLater(canvas->gameObject());
}

}  // namespace

void AskForInterfacePicturesAhead(engine::Engine& engine) {
  engine::PictureWarmup& warmup = engine::PictureWarmup::Of(engine);
  // The lambdas run later and hold the engine by reference, so it has to outlive them. Each fills
  // the late windows itself, so neither depends on the other having run first.
  warmup.AskWhenDrawn([&engine] {
    BuildEveryWindowShownLater(engine);
    return InterfacePictures(engine);
  });
  warmup.AskTextsWhenDrawn([&engine] {
    BuildEveryWindowShownLater(engine);
    return InterfaceTexts(engine);
  });
}
