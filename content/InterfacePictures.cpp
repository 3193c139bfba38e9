#include "content/InterfacePictures.h"

#include "content/ui/PicturesItMayShow.h"
#include "platform/render/PictureWarmup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

std::vector<engine::PictureAhead> InterfacePictures(engine::Engine& engine) {
  using namespace engine::ui;
  std::vector<engine::PictureAhead> pictures;
  for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
    if (!canvas->isRootCanvas()) continue;
    const engine::Rect whole = canvas->rect();
    const engine::Vector2 reference{whole.width, whole.height};
    for (Image* image : canvas->gameObject().GetComponentsInChildren<Image>(true)) {
      const RectTransform* rect = image->gameObject().GetComponent<RectTransform>();
      if (!rect) continue;
      const engine::Vector2 size = rect->size();
      if (size.x <= 0 || size.y <= 0) continue;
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

std::vector<engine::TextAhead> InterfaceTexts(engine::Engine& engine) {
  using namespace engine::ui;
  std::vector<engine::TextAhead> texts;
  for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
    if (!canvas->isRootCanvas()) continue;
    const engine::Rect whole = canvas->rect();
    const engine::Vector2 reference{whole.width, whole.height};
    for (Text* label : canvas->gameObject().GetComponentsInChildren<Text>(true)) {
      const RectTransform* rect = label->gameObject().GetComponent<RectTransform>();
      if (!rect || label->text.empty()) continue;
      const engine::Vector2 size = rect->size();
      if (size.x <= 0 || size.y <= 0) continue;
      texts.push_back(engine::TextAhead{label->text, size, label->fontSize, label->bold, label->alignment, reference});
    }
  }
  return texts;
}

void AskForInterfacePicturesAhead(engine::Engine& engine) {
  engine::PictureWarmup& warmup = engine::PictureWarmup::Of(engine);
  warmup.AskWhenDrawn([&engine] { return InterfacePictures(engine); });
  warmup.AskTextsWhenDrawn([&engine] { return InterfaceTexts(engine); });
}
