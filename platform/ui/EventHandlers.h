#pragma once
#include "platform/ui/PointerEventData.h"

namespace engine::ui {

// The notifications the event system sends. A component receives one by deriving from its
// interface (alongside Behaviour<...>); the event system finds it by dynamic_cast on the
// object under the pointer and then on its ancestors, nearest first. Enter and exit go to
// every object entered or left; the others go to the nearest object that handles them.
//
// For a press and release over the same handler: OnPointerDown, then OnPointerUp, then
// OnPointerClick. A drag that begins on a different object than the pressed one (a list
// dragged from one of its buttons) sends OnPointerUp at once and cancels the click.

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};

// Called on the drag handler when a press begins over it, before any drag.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};

// Having this handler is what makes an object draggable.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};

// Navigation focus: sent to the object that gains or loses it.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};

class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

// Arrow keys, sent to the focused object.
class IMoveHandler {
 public:
  virtual ~IMoveHandler() = default;
  virtual void OnMove(MoveDirection direction) = 0;
};

// Enter or space, sent to the focused object.
class ISubmitHandler {
 public:
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit() = 0;
};

// Escape, sent to the focused object.
class ICancelHandler {
 public:
  virtual ~ICancelHandler() = default;
  virtual void OnCancel() = 0;
};

}  // namespace engine::ui
