/*
 * Builds the shared parts of the main scene's boards, from whole window frames down to labels and
 * scrolling lists. Child and Rect are the base: each part is a child object with a RectTransform
 * that is placed first and given its image, text or button next. BuildWindowFrame uses Label and
 * FaceButton for its heading and close button, and callers add their own content to the panel it
 * returns.
 */
#include "content/mainscene/BoardParts.h"

#include "content/mainscene/MainSceneWindows.h"
#include "core/SFXPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusOutline.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualList.h"

using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

namespace boardparts {

namespace {
ui::RectTransform& Rect(GameObject& go) {
  auto* rt = go.GetComponent<ui::RectTransform>();
  // Reuses a RectTransform that is already there and adds one only when missing, so it can be
  // called on the same object repeatedly.
  return rt ? *rt : go.AddComponent<ui::RectTransform>();
}
GameObject& Child(GameObject& parent, const std::string& name) {
  GameObject& go = parent.engine().CreateGameObject(name, &parent);
  go.AddComponent<ui::RectTransform>();
  return go;
}
}  // namespace

Window BuildWindowFrame(MainSceneWindows& windows, const BoardContent& art, const std::string& name,
                        const std::string& title, engine::SpriteRef panelSprite, Vector2 panelSize) {
  engine::Engine& e = engine::Engine::Current();
  GameObject* canvas = windows.canvas ? &windows.canvas->gameObject() : nullptr;
  GameObject& root = e.CreateGameObject(name, canvas);
  Rect(root).StretchToParent();
  // The dim screen behind the panel catches every tap, so none reaches the room.
  root.AddComponent<ui::Image>().color = {0.16f, 0.1f, 0.06f, 0.45f};

  GameObject& panel = Child(root, "Panel");
  Rect(panel).PlaceAt({0.5f, 0.5f}, {0, 0}, panelSize);
  panel.AddComponent<ui::Image>().sprite = std::move(panelSprite);

  // 200 px narrower than the panel, which leaves 100 px on each side so that a long title keeps
  // away from the close button.
  ui::Text& heading = Label(panel, "Title", title, 44, {0.5f, 1}, {0, -52}, {panelSize.x - 200, 60});
  heading.bold = true;

  ui::Button& close = FaceButton(panel, "CloseButton", "", art.closeIcon, art, {1, 1}, {-52, -52}, {68, 68});
  // Replaces the sprite swap FaceButton sets up, which would put the shared pressed and disabled
  // button faces in place of the close icon.
  close.transition = ui::Transition::ColorTint;
  // The listener keeps a Ref instead of a raw pointer, so it can tell when the window no longer
  // exists.
  engine::Ref<GameObject> window(root);
  close.onClick.AddListener([window] {
    GameObject* w = window.get();
    if (!w) return;
    if (SFXPlayer* sfx = SFXPlayer::Instance()) sfx->PlayCloseSound();
    ui::PanelStack* stack = ui::PanelStack::current();
    // A window the stack has open is closed through it, so the stack's record stays right; one
    // shown without the stack, or in a scene that has none, is simply hidden.
    if (stack && stack->IsOpen(*w)) stack->Close(*w);
    else w->SetActive(false);
  });

  // Hidden only once the frame is complete; the caller can go on adding parts to the inactive
  // window.
  root.SetActive(false);
  return {&root, &panel};
}

ui::Text& Label(GameObject& parent, const std::string& name, const std::string& text, float fontSize, Vector2 anchor,
                Vector2 position, Vector2 size, Vector2 pivot) {
  GameObject& go = Child(parent, name);
  Rect(go).PlaceAt(anchor, position, size, pivot);
  ui::Text& label = go.AddComponent<ui::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = kInk;
  return label;
}

ui::Image& Picture(GameObject& parent, const std::string& name, engine::SpriteRef sprite, Vector2 anchor,
                   Vector2 position, Vector2 size, Vector2 pivot) {
  GameObject& go = Child(parent, name);
  Rect(go).PlaceAt(anchor, position, size, pivot);
  ui::Image& image = go.AddComponent<ui::Image>();
  image.sprite = std::move(sprite);
  image.preserveAspect = true;
  // Pictures are decoration: taps pass through to whatever lies behind, such as a button or card.
  image.raycastTarget = false;
  return image;
}

ui::Button& FaceButton(GameObject& parent, const std::string& name, const std::string& label, engine::SpriteRef face,
                       const BoardContent& art, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject& go = Child(parent, name);
  Rect(go).PlaceAt(anchor, position, size);
  go.AddComponent<ui::Image>().sprite = std::move(face);
  ui::Button& button = go.AddComponent<ui::Button>();
  button.transition = ui::Transition::SpriteSwap;
  button.spriteState.pressedSprite = art.buttonPressed;
  button.spriteState.disabledSprite = art.buttonDisabled;
  // An empty label creates no "Label" child, so code that looks for one has to allow for its
  // absence, as with the close button.
  if (!label.empty()) {
    // The text scales with the button's height: one 100 px high gets a font size of 42. It sits 3
    // px above the centre and keeps 8 px clear at the left and right.
    ui::Text& text = Label(go, "Label", label, size.y * 0.42f, {0.5f, 0.5f}, {0, 3}, {size.x - 16, size.y - 12});
    text.color = {1, 1, 1, 1};
    text.bold = true;
  }
  ui::FocusOutline::AddTo(go, art.focusFrame);
  return button;
}

ui::VirtualList& CardList(GameObject& parent, const std::string& name, float left, float right, float bottom,
                          float top) {
  GameObject& go = Child(parent, name);
  Rect(go).StretchToParent(left, right, bottom, top);
  // Clear, but it catches drags and the wheel over the gaps between cards.
  go.AddComponent<ui::Image>().color = {1, 1, 1, 0};
  // Cuts off cards that scroll past the list's edges.
  go.AddComponent<ui::RectMask>();
  ui::ScrollRect& scroll = go.AddComponent<ui::ScrollRect>();
  GameObject& content = Child(go, "Content");
  scroll.content = engine::Ref<ui::RectTransform>(Rect(content));
  // The list's own object serves as the viewport, and "Content" is the child that moves inside it.
  scroll.viewport = engine::Ref<ui::RectTransform>(Rect(go));
  ui::VirtualList& list = go.AddComponent<ui::VirtualList>();
  // The list comes back wired to its scroll area but without cards; supplying them is left to the
  // caller.
  list.scroll = engine::Ref<ui::ScrollRect>(scroll);
  return list;
}

}  // namespace boardparts
