#pragma once
#include <optional>

#include "mainscene/RoomOnCanvas.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

class SliderMenu;

// The first minute of a new game: the tutorial text opens once by itself, then a pointing
// paw over a pulsing ring shows the next step until the player takes it: tap the cat, feed
// it, open the tray; while every cat is stored, the steps on the cat point at the tray,
// where storage is. The steps are taken by what happens, not by how (a tap, or the focus
// and Enter on a keyboard or controller), so every player goes through them alike.
//
// How far the player got is kept in the settings (not in the save), so a second new game
// shows nothing once the steps are done, and an old player's save, loaded before this
// was kept, shows nothing at all. The paw never catches a tap, follows the cat it points
// at, and hides while a window covers the room (the pop-up only during the feed step,
// where the paw points into it).
class FirstMinuteHint : public engine::Behaviour<FirstMinuteHint> {
 public:
  enum class Step { TapCat = 0, Feed = 1, OpenTray = 2, Done = 3 };
  // The settings key holding the step reached.
  static inline const char* const kStepKey = "firstMinuteStep";

  // Authored
  engine::Ref<engine::ui::RectTransform> paw;   // pivot on the paw's tip, under the canvas's bottom-left
  engine::Ref<engine::ui::RectTransform> ring;  // centred on the same point
  engine::Ref<engine::GameObject> popUp;
  engine::Ref<engine::ui::RectTransform> feedButton;
  engine::Ref<engine::ui::RectTransform> trayTab;
  engine::Ref<SliderMenu> sliderMenu;
  // On a cat, from its feet (world units): the ring rings its body, the paw presses its head.
  engine::Vector3 catCentre{0, 0.75f, 0};
  engine::Vector3 catHead{0, 1.45f, 0};
  float catRingSize = 170;   // canvas pixels
  float buttonRingMargin = 34;  // how much wider than a button's height its ring is
  float bobPixels = 10;      // how far the paw lifts between presses
  float pulsesPerSecond = 1.2f;

  // The step the player has reached; none before a new game began one.
  static bool Begun();
  static Step Reached();

  void Start() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

  // The feed button was pressed (bound to it in the scene).
  void OnFeedPressed();
  bool IsPointing() const;

 private:
  void MoveTo(Step next);
  // What the hint shows, in canvas pixels: the ring round `centre`, the paw pressing `pressAt`.
  struct Spot {
    engine::Vector2 centre, pressAt;
    float ringSize = 0;
  };
  // Where the hint should be now; none when it should hide.
  std::optional<Spot> Target();
  // The first roaming cat's spot, or the tray's tab while every cat is stored.
  std::optional<Spot> CatOrStorageTarget();
  engine::GameObject* FirstRoamingCat() const;
  std::optional<Spot> CatTarget(engine::GameObject& cat);
  // A button: the ring round it, the paw on its top edge, clear of its label.
  std::optional<Spot> ButtonTarget(const engine::ui::RectTransform& button) const;
  void Place(const Spot& spot);
  void SetShown(bool shown);
  void Finish();

  Step step_ = Step::Done;
  engine::Ref<engine::ui::Image> ringImage_;  // the ring's, found when first placed
  // The cat's spot as last worked out, kept while that cat stands where it stood and the
  // camera shows the room as it did.
  RoomOnCanvas room_;
  engine::Ref<engine::GameObject> spotCat_;
  engine::Vector3 spotFeet_;
  Spot catSpot_;
};
