/*
 * Puts the ring and the paw on the canvas, both hidden, and connects them to a FirstMinuteHint
 * that lives on an object of its own. The pop-up's feed button and the tray's tab are looked up by
 * name, so both windows must be built first. Whichever target is missing is simply left unset.
 */
#include "content/mainscene/FirstMinuteHintWindow.h"

#include "content/GameContent.h"
#include "content/mainscene/MainSceneWindows.h"
#include "content/ui/WidgetKit.h"
#include "core/SceneObjectNames.h"
#include "mainscene/FirstMinuteHint.h"
#include "mainscene/SliderMenu.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;
using engine::ui::RectTransform;

namespace {

// The paw's picture is 160x200 with its tip at (94, 178) from the top left (art/assets.json).
constexpr engine::Vector2 kPawSize{72, 90};
// The pivot counts y from the bottom, hence the 1 minus: (0.5875, 0.11), so placing the paw places
// its tip.
constexpr engine::Vector2 kPawTip{94.0f / 160, 1 - 178.0f / 200};

// The search includes inactive children, so a window that is still hidden can be searched; with no
// parent or no match the result is null.
RectTransform* ChildRect(GameObject* parent, const char* name) {
  if (!parent) return nullptr;
  for (auto* rect : parent->GetComponentsInChildren<RectTransform>(true))
    if (rect->gameObject().name == name) return rect;
  return nullptr;
}

}  // namespace

void BuildFirstMinuteHintWindow(engine::Engine& e, const GameContent& content, MainSceneWindows& windows) {
  if (!windows.canvas) return;
  GameObject& canvas = windows.canvas->gameObject();
  const OnboardingContent& art = content.onboarding;

  // Made before the paw, so the paw draws over it.
  engine::ui::Image& ring =
      WidgetKit::Illustration(canvas, sceneobject::kFirstMinuteRing, art.hintRing, {{0, 0}, {0, 0}, {120, 120}});
  engine::ui::Image& paw =
      WidgetKit::Illustration(canvas, sceneobject::kFirstMinuteHint, art.hintPaw, {{0, 0}, {0, 0}, kPawSize, kPawTip});
  ring.gameObject().SetActive(false);
  paw.gameObject().SetActive(false);

  // Kept apart from the two pictures, so hiding them does not switch the component off.
  auto& hint = e.CreateGameObject("FirstMinute").AddComponent<FirstMinuteHint>();
  hint.paw = *paw.gameObject().GetComponent<RectTransform>();
  hint.ring = *ring.gameObject().GetComponent<RectTransform>();
  hint.sliderMenu = windows.sliderMenu;
  if (windows.popUp) hint.popUp = *windows.popUp;
  if (RectTransform* feed = ChildRect(windows.popUp, "FeedButton")) {
    hint.feedButton = *feed;
    if (auto* button = feed->gameObject().GetComponent<engine::ui::Button>())
      button->onClick.Add(&hint, &FirstMinuteHint::OnFeedPressed);
  }
  if (RectTransform* tab = ChildRect(windows.sideTray, "TrayTab")) hint.trayTab = *tab;
}
