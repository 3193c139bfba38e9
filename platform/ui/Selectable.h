#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/TrackedField.h"

namespace engine::ui {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// How a selectable shows its state on its target graphic.
enum class Transition { None, ColorTint, SpriteSwap };

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  bool operator==(const ColorBlock&) const = default;
};

// Sprites shown in each state by the SpriteSwap transition; the normal state shows the
// image's own sprite, and an unset sprite falls back to it. The disabled sprite stands for
// the button's face (the first sprite it showed): once game code gives the image a picture
// of its own, a disabled button shows that picture.
//
// A button whose face changes while it lives (a store button that becomes a take-out
// button) keeps a hover and a pressed picture for each of its faces (Selectable's
// spritesByFace), found by the face's file; a face not in it falls back to the sprites here.
struct FaceSprites {
  SpriteRef highlightedSprite;
  SpriteRef pressedSprite;
};
using FaceSpriteTable = std::unordered_map<std::string, FaceSprites>;  // by the face's sprite path

struct SpriteState {
  SpriteRef highlightedSprite;
  SpriteRef pressedSprite;
  SpriteRef selectedSprite;
  SpriteRef disabledSprite;
  bool operator==(const SpriteState&) const = default;
};

class Selectable;

// Where the arrow keys move the focus from a selectable. Automatic picks, among the
// navigable selectables whose centre lies beyond this one's edge in the arrow's direction,
// the nearest, where a sideways step counts twice the distance straight ahead (so the next
// row or column comes before a nearer control off to the side); Explicit uses the four
// references.
struct Navigation {
  enum class Mode { None, Automatic, Explicit } mode = Mode::Automatic;
  Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

// Base of the widgets that take pointer presses and the navigation focus (button, toggle,
// slider, dropdown). It tracks hover, press and focus and shows the resulting state on its
// target graphic (by default the Graphic on its own object); a selectable that is not
// interactable shows the disabled state and ignores presses and submits. The pointer over a
// focused selectable shows the hover look: the focus has a frame of its own to show it.
//
// The state is applied at once when the pointer or the focus changes it, and before the
// frame is drawn after anything else it is shown from changed: a write to one of the
// fields below or to the target graphic's tint or sprites (each tells the selectable),
// and any change to the hierarchy (objects shown or hidden, components enabled). A
// selectable nobody touched costs the frame nothing.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
 public:
  // Has the state applied again before the frame is drawn; what the fields below and the
  // target graphic's look fields call when a write changes them.
  void MarkLookDue();
  template <class T>
  using LookField = TrackedField<Selectable, T, &Selectable::MarkLookDue>;

  LookField<bool> interactable{this, true};
  LookField<Transition> transition{this, Transition::ColorTint};
  LookField<ColorBlock> colors{this, {}};
  LookField<SpriteState> spriteState{this, {}};
  LookField<std::shared_ptr<const FaceSpriteTable>> spritesByFace{this, nullptr};
  Navigation navigation;

  // The graphic the state is shown on; none means the Graphic on its own object.
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* graphic);

  // Interactable and on an active object.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  bool IsHighlighted() const { return isPointerInside_; }
  bool IsPressed() const { return isPointerDown_; }
  // Takes the navigation focus.
  void Select();
  // Whether the player can see it: its centre is on its canvas and inside every clipping
  // rectangle above it. A scrolling list's controls count where the list's viewport is,
  // as the list scrolls the focused one into view.
  bool IsOnScreen() const;

  // The selectable the focus moves to in a direction, or none.
  Selectable* FindSelectable(Vector2 direction) const;
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;
  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  // Active, interactable, on-screen selectables that take the focus, top row first, left
  // to right; while a window is open, only those within it (see FocusScope).
  static std::vector<Selectable*> NavigableInReadingOrder();

  // Applies the current state to the target graphic; widgets also refresh their parts.
  virtual void RefreshVisuals();

  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnMove(MoveDirection direction) override;
  void OnDisable() override;
  void VisitRefs(RefVisitor& v) override;

  // Whether its state waits to be applied before the frame is drawn (see UISystem), and
  // what the interface's frame calls as it applies it.
  bool lookDue() const { return lookDue_; }
  void MarkLookApplied() { lookDue_ = false; }

 protected:
  Selectable() = default;
  Selectable(const Selectable& o);
  Vector2 CanvasCenter() const;
  Rect CanvasRect() const;
  Graphic* ResolveTargetGraphic();

 private:
  Ref<Graphic> targetGraphic_;
  bool lookDue_ = false;
  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool hasSelection_ = false;
  SpriteRef face_;  // the image's sprite when the sprite swap first saw it
  // The hierarchy revision at which the object was last found to hold no graphic: a graphic
  // can only come with a later one, so until then the widget does not look again.
  std::uint64_t noGraphicAt_ = ~std::uint64_t{0};
};

}  // namespace engine::ui
