#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/PointerEventData.h"

namespace engine::ui {

class UISystem;

// Turns the frame's input into interface notifications (see EventHandlers.h), answers
// whether a pointer is over the interface, and keeps the navigation focus. One per scene;
// current() is the first active one.
//
// When it runs: once per frame, before any component's Update (the interface system calls
// Process from the frame's BeforeUpdate hook, after laying the canvases out). A query made
// earlier in the frame (a FixedUpdate, the physics press check) runs Process first, so every
// answer within a frame is about this frame's input and buttons have already been clicked
// when game code's Update asks.
//
// Pointers: the mouse (button 0) and each touch; in frames with touches the mouse sends no
// events (a touch screen reports taps as mouse clicks too). The object under a pointer is the one with
// the topmost raycastTarget graphic: the highest canvas sortingOrder, then the last drawn.
// Keys: arrows move the focus (IMoveHandler), tab / shift+tab go to the next / previous
// selectable in reading order, enter or space submit, escape cancels. Every key pressed in
// a frame acts, in the order it arrived. Keys act only on a focus the player can see: while
// no focus frame shows (nothing focused, the focus off screen or behind a window, or the
// player pointing since the last key), an arrow, tab, enter or space only shows it, on the
// focused control when it is in reach, else on firstSelectedGameObject or the first
// selectable in reading order. A game controller's d-pad and left stick, south and east
// buttons act as the arrows, enter and escape. While a window is open on the
// scene's panel stack the focus stays within the topmost one (FocusScope); a window that
// opens while the player is on the keyboard takes the focus to its first choice (see
// FirstChoices), else its first control, and one that closes gives the focus back to the
// control that had it when the window opened (see FocusToGiveBack).
// While the engine's input gate is closed (a scene change is under way, see InputGate) no
// pointer or key acts, and a press begun before ends without a click.
class EventSystem : public Behaviour<EventSystem> {
 public:
  enum class NavigationCommand { Left, Up, Right, Down, Submit, Cancel };

  Ref<GameObject> firstSelectedGameObject;
  bool sendNavigationEvents = true;
  // When set, names the navigation command a key gives, none for a key that gives none
  // (input actions the player can rebind), in place of the arrows, enter / space and escape.
  std::function<std::optional<NavigationCommand>(const std::string& key)> navigationKey;
  // The same for a game controller's buttons (Input's names), in place of the d-pad and
  // left stick, the south button (submit) and the east button (cancel).
  std::function<std::optional<NavigationCommand>(const std::string& button)> navigationPadButton;
  float dragThreshold = 10;  // screen pixels a press must move before a drag begins

  static EventSystem* current();

  // Whether the primary pointer is over an interface element this frame: the mouse while a
  // mouse button is pressed, held or released, otherwise the first touch if there is one,
  // otherwise the mouse.
  bool IsPointerOverGameObject();
  // The same for one pointer: PointerEventData::kMouse or a touch's finger id.
  bool IsPointerOverGameObject(int pointerId);

  GameObject* currentSelectedGameObject() const;
  // A pointer press came after the last key (none yet: false), so the player points rather
  // than steers with the keys.
  bool pointerInUse() const { return pointerInUse_; }
  // Moves the focus: the old object gets OnDeselect, the new one OnSelect. Ignored while a
  // change is under way (a handler asking for another).
  void SetSelectedGameObject(GameObject* go);

  // The object of the topmost raycast-target graphic at a screen point, or none.
  GameObject* RaycastAt(Vector2 screen) const;
  // Runs this frame's pointer and key events; later calls in the same frame do nothing.
  void Process();
  // A pointer's state, or none when the pointer is not known.
  const PointerEventData* pointer(int pointerId) const;

  void OnEnable() override;
  void Start() override;
  void VisitRefs(RefVisitor& v) override { v(firstSelectedGameObject); }

 private:
  void ProcessMouse();
  // RaycastAt for the mouse, answered from the last raycast while neither the point nor the
  // interface changed (most frames: an idle pointer over an idle interface).
  GameObject* MouseHit(Vector2 screen);
  void ProcessTouches();
  void ProcessKeys();
  // The input gate is closed (a scene change is under way): no pointer or key acts.
  bool Gated() const;
  void LetGoOfPointers();
  void UpdateHover(PointerEventData& p, GameObject* hovered);
  void Press(PointerEventData& p, GameObject* hit);
  void Drag(PointerEventData& p);
  void Release(PointerEventData& p, GameObject* hit);
  void MoveToPosition(PointerEventData& p, Vector2 position, bool fresh);
  void FocusDefault();
  void TabFocus(bool forward);
  std::optional<NavigationCommand> CommandFor(const std::string& key) const;
  std::optional<NavigationCommand> CommandForPad(const std::string& button) const;
  // Whether the focused object can take a command: shown and not behind the topmost window.
  bool FocusUsable() const;
  // Whether its focus frame shows: usable, and the player is not pointing.
  bool FocusShown() const;
  // Brings the focus into a window that came to the top, or back out of one that closed,
  // for a player on the keyboard.
  void FollowFocusScope();
  // Where the focus goes back to once `closed` has closed: the control that had the focus
  // when it opened, or when that cannot take it now, the nearest control around it that
  // can (a tray button in a tray that slid away: the tray's pull tab); failing both, the
  // same for the window that control was in. None when `closed` is still open, or was
  // opened from behind the window now on top (which is new, and takes the focus itself).
  GameObject* FocusToGiveBack(GameObject& closed) const;
  static constexpr int kGiveBackSteps = 4;  // windows opened from windows, followed back at most
  // Moves a focus that followed a window to the window's first control in view, while the
  // window settles (see FollowFocusScope).
  void SettleFocus();
  static constexpr int kSettleFrames = 60;
  // Shows the focus frames (FocusOutline) where the focus shows now and hides them where it
  // showed before, after anything that can move it: the focus, or the player turning from
  // the keys to a pointer and back.
  void FollowFocusFrames();
  void Navigate(NavigationCommand command, bool focusWasShown);

  std::map<int, PointerEventData> pointers_;
  // Whether each pointer of this frame is over the interface. A few entries at most, kept
  // between frames so that a frame does not allocate.
  std::vector<std::pair<int, bool>> overThisFrame_;
  void NoteOver(int pointerId, bool over);
  UISystem& ui() const;
  mutable UISystem* ui_ = nullptr;  // the engine's, found once
  Ref<GameObject> selected_;
  bool selecting_ = false;
  bool keyboardInUse_ = false;     // a key went down since the last pointer press
  bool pointerInUse_ = false;      // a pointer press came after the last key
  Ref<GameObject> focusWindow_;    // the topmost window when the focus last followed it
  Ref<GameObject> framedFocus_;    // where the focus frames last showed the focus, or none
  int settleFrames_ = 0;           // frames left in which the focus follows a settling window
  std::int64_t processedFrame_ = -1;
  struct LastHit {
    bool known = false;
    Vector2 at;
    std::uint64_t revision = 0;
    Ref<GameObject> hit;
  };
  LastHit mouseHit_;
};

}  // namespace engine::ui
