#pragma once
#include <vector>

#include "minigames/MinigameEnding.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Task.h"

class CatAI;
namespace engine {
class AudioSource;
class Collider2D;
namespace ui {
class Text;
}
}  // namespace engine

// The petting game: a large copy of the selected cat, and one target circle at a time at a
// random place in the spawn areas. Pressing circles in time scores up to the win, which
// entertains the selected cat; the third circle missed loses and the cat walks off. Either
// way the screen fades back to the main scene. The player may leave at any moment of play
// (the ending takes no input): the screen then fades back at once, and the cat keeps nothing.
class PettingGameManager : public engine::Behaviour<PettingGameManager>,
                           public MinigameEnding<PettingGameManager> {
 public:
  // Authored
  engine::Prefab targetCircleTemplate;
  float pointGain = 10;  // at least 0
  float pointWin = 100;  // at least 0; also the bar's maximum
  engine::Ref<engine::ui::Text> scoreText;
  float blackoutSpeed = 1;
  engine::Ref<engine::GameObject> catSprite;
  engine::Ref<engine::GameObject> blackout;
  engine::Ref<engine::GameObject> passIcon, failIcon;
  engine::Ref<engine::GameObject> progressBar;
  std::vector<engine::Ref<engine::GameObject>> happyCatIcons, madCatIcons;
  engine::Ref<engine::AudioSource> successSFX, failureSFX, pettingSFX;
  // How large the copy of the cat stands, as a local scale of its template.
  float catDisplayScale = 2.8f;
  // Run time
  std::vector<engine::Ref<engine::Collider2D>> spawnAreas;
  engine::Ref<engine::GameObject> cat;
  engine::Ref<CatAI> catAI;
  bool isBlackingOut = false;
  bool isLeaving = false;  // the player left; the screen fades back
  float blackoutTVal = 0;
  float score = 0;
  int strikes = 0;

  void CircleClicked();
  void CircleExpired();
  // The back control and the leave key. Does nothing once a fade back is under way.
  void LeaveMinigame();

  void Start() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  void SpawnCircle();
  void AwardPoints();
  void UpdateFullnessText();
  bool CheckForWin();
  // The pass or the fail shows, and the screen fades back to the room.
  void WinTransition();
  void LoseTransition();
  engine::Task MoveCatOffScreen(engine::Ref<engine::GameObject> target, engine::Vector3 position, float time);
  void MakeCatCopy();
};
