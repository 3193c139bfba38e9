/*
 * Lays out the card that tells what happened while the player was away, and connects it to the
 * AwayCard that fills it in. The title and dismiss line are written here from the content's texts,
 * while the time and cat labels start empty and are handed over by reference. The window stays
 * hidden, and without a canvas nothing is built.
 */
#include "content/mainscene/AwayCardWindow.h"

#include "content/GameContent.h"
#include "content/mainscene/MainSceneWindows.h"
#include "content/ui/Palette.h"
#include "content/ui/WidgetKit.h"
#include "core/SceneObjectNames.h"
#include "mainscene/AwayCard.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::ui::Text;

namespace {

// The card's picture is 1280x880, drawn at half size; its night band ends 240 px down.
constexpr engine::Vector2 kCardSize{640, 440};
// Half of the picture's 240 px, as the card is drawn at half size.
constexpr float kBandHeight = 120;
// The band's moon sits on its right: the title and the time away keep left of it.
constexpr float kClearOfTheMoon = -40;
const engine::Color kOnNight{1.0f, 0.96f, 0.88f, 1};

}  // namespace

void BuildAwayCardWindow(engine::Engine& e, const GameContent& content, MainSceneWindows& windows) {
  if (!windows.canvas) return;
  const AwayCardTexts& texts = content.onboarding.awayCard;
  GameObject& card = WidgetKit::DimmedPanel(windows.canvas->gameObject(), sceneobject::kAwayCard,
                                            content.onboarding.cardAway, {{0.5f, 0.5f}, {0, 0}, kCardSize})
                         .gameObject();
  // The card's parent is the dimmed window around it; hiding that hides the dimming together with
  // the card.
  GameObject& window = *card.transform().parent();

  // A 480 px label centred 40 px left of the middle spans 40 to 520 of the card's 640 px, leaving
  // 120 px free on the right.
  Text& title = WidgetKit::Label(card, "Title", texts.title, 34, {{0.5f, 1}, {kClearOfTheMoon, -14}, {480, 46}, {0.5f, 1}});
  title.bold = true;
  title.color = kOnNight;
  Text& time = WidgetKit::Label(card, "TimeAway", "", 24, {{0.5f, 1}, {kClearOfTheMoon, -62}, {480, 40}, {0.5f, 1}});
  time.color = kOnNight;
  Text& cats =
      WidgetKit::Label(card, "Cats", "", 24, {{0.5f, 1}, {0, -kBandHeight - 24}, {560, 200}, {0.5f, 1}});
  // Lines fill from the top down, so a short list sits right under the band.
  cats.verticalCenter = false;
  cats.color = Palette::kInk;
  Text& dismiss = WidgetKit::Label(card, "Dismiss", texts.dismiss, 20, {{0.5f, 0}, {0, 22}, {560, 32}, {0.5f, 0}});
  dismiss.color = Palette::kSoftInk;
  window.SetActive(false);

  auto& away = e.CreateGameObject("AwayCardHandler").AddComponent<AwayCard>();
  away.texts = texts;
  away.window = window;
  away.timeText = time;
  away.catsText = cats;
}
