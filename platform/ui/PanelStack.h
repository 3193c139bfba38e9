#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/GameObject.h"

namespace engine::ui {

// The windows of a scene that stack: a pop-up over the room, a box over the pop-up. A
// window is pushed when it opens and removed when it closes, so "close the topmost" (Esc)
// acts on the right one everywhere at once. One per scene; current() is the first active.
//
// A window may carry its own close routine (a tray that slides out, a pop-up that also
// releases its cat); CloseTopmost calls it, and the routine ends by calling Close. Without
// one, CloseTopmost deactivates the window itself.
//
// Each window also keeps the control that had the focus when it opened, after it closes
// too, so a player on the keys gets the focus back where they were (see EventSystem).
class PanelStack : public Behaviour<PanelStack> {
 public:
  // The key that closes the topmost window; empty turns the key off.
  std::string closeKey = "escape";
  // When set, says whether the player asked this frame to close the topmost window (an
  // input action the player can rebind), in place of closeKey.
  std::function<bool()> closeRequested;

  static PanelStack* current();

  // Activates the window and puts it on top (moves it there when it is already open).
  void Open(GameObject& panel, std::function<void()> onClose = {});
  // Deactivates the window and removes it from the stack; a window not open is left as it is.
  void Close(GameObject& panel);
  // Forgets a window without touching its active flag (for a window that hides itself).
  void Remove(const GameObject& panel);
  // Closes the topmost open window; false when none is open.
  bool CloseTopmost();
  GameObject* Topmost();
  bool IsOpen(const GameObject& panel);
  bool Empty();
  // The control that had the focus when the window last opened; none when nothing had it,
  // it is gone, or the window never opened here.
  GameObject* OpenedFrom(const GameObject& panel) const;
  // The innermost window ever opened here, open or not, that holds `go` (or is it).
  GameObject* WindowAround(const GameObject& go) const;

  void Start() override;
  // Looks for the close press; it ticks only on frames with a press.
  void Update() override;
  void VisitRefs(RefVisitor& v) override;

 private:
  struct Entry {
    Ref<GameObject> panel;
    std::function<void()> onClose;
  };
  // Drops windows that were destroyed or hidden from elsewhere. Either changes the
  // engine's hierarchy, so while it stays as it was at the last prune there is nothing to drop.
  void Prune();
  // Notes what has the focus as `panel` opens, unless it is already open or the focus is
  // within it (its own close button, left there when it last closed).
  void NoteOpener(GameObject& panel);
  std::vector<Entry> stack_;
  struct Opener {
    Ref<GameObject> panel;
    Ref<GameObject> from;
  };
  std::vector<Opener> openers_;  // one per window opened here
  std::uint64_t prunedAt_ = ~std::uint64_t{0};  // the hierarchy revision of the last prune
};

}  // namespace engine::ui
