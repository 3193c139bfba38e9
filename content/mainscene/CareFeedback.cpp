/*
 * Puts two things on the main canvas: a full-size layer that carries the NeedBubbles component,
 * and a separate strip driven by RisingCareText. BuildCareFeedback fills the bubbles from the care
 * content, then hands them the text component that BuildRisingCareText returns, so the rising text
 * is reached through the bubbles. The canvas must be in windows beforehand, and so must the pop-up
 * if the bubbles are to know of it.
 */
#include "content/mainscene/CareFeedback.h"

#include "content/GameContent.h"
#include "content/mainscene/MainSceneWindows.h"
#include "content/ui/Palette.h"
#include "content/ui/WidgetKit.h"
#include "mainscene/NeedBubbles.h"
#include "mainscene/RisingCareText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::Vector2;
using Place = WidgetKit::Place;

namespace {

// The height holds the 64-high picture row at the top and the 44-high line at the bottom, with 4
// between them: 64 + 4 + 44 = 112.
constexpr Vector2 kGainsSize{560, 112};
constexpr Vector2 kBondPicture{64, 64};

RisingCareText& BuildRisingCareText(GameObject& canvas, const GameContent& content) {
  const CareContent& care = content.care;
  GameObject& gains = WidgetKit::Rect(canvas, "CareGains", {{0, 0}, {0, 0}, kGainsSize, {0.5f, 0}});
  auto& rising = gains.AddComponent<RisingCareText>();
  rising.words = care.texts.words;
  rising.catData = content.catalogue.catData;
  rising.popClip = care.pop;

  // The bond's pictures on top, the line under them, nearest the cat.
  GameObject& row = WidgetKit::Rect(gains, "BondChange", {{0.5f, 1}, {0, 0}, {240, kBondPicture.y}, {0.5f, 1}});
  // The two pictures stand 128 apart and are 64 wide, which leaves a gap of 64 for the 60-wide
  // arrow.
  rising.oldBond = WidgetKit::Illustration(row, "OldBond", nullptr, {{0.5f, 0.5f}, {-64, 0}, kBondPicture});
  rising.newBond = WidgetKit::Illustration(row, "NewBond", nullptr, {{0.5f, 0.5f}, {64, 0}, kBondPicture});
  engine::ui::Text& arrow = WidgetKit::Label(row, "Arrow", care.texts.bondArrow, 32, {{0.5f, 0.5f}, {0, 0}, {60, 44}});
  arrow.bold = true;
  arrow.color = Palette::kInk;
  rising.arrow = arrow;
  rising.bondChange = row;

  engine::ui::Text& line = WidgetKit::Label(gains, "Line", "", 30, {{0.5f, 0}, {0, 0}, {kGainsSize.x, 44}, {0.5f, 0}});
  line.bold = true;
  line.color = Palette::kAccent;
  rising.line = line;
  return rising;
}

}  // namespace

void BuildCareFeedback(engine::Engine&, const GameContent& content, MainSceneWindows& windows) {
  // Without a canvas nothing is built and windows stays as it was.
  if (!windows.canvas) return;
  GameObject& canvas = windows.canvas->gameObject();
  GameObject& layer = WidgetKit::Rect(canvas, "NeedBubbles", {});
  layer.GetComponent<engine::ui::RectTransform>()->StretchToParent();
  auto& bubbles = layer.AddComponent<NeedBubbles>();
  bubbles.thresholds = content.care.texts.thresholds;
  bubbles.foodBubble = content.care.needFood;
  bubbles.yarnBubble = content.care.needYarn;
  if (windows.popUp) bubbles.popUp = *windows.popUp;
  // After the bubbles, so a line rising past another cat's bubble reads over it.
  bubbles.risingText = BuildRisingCareText(canvas, content);
}
