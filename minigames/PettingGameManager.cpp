#include "minigames/PettingGameManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "core/CatAI.h"
#include "core/GameManager.h"
#include "minigames/MinigameExit.h"
#include "minigames/ProgressBar.h"
#include "minigames/TargetCircleScript.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace {
constexpr int kStrikesToLose = 3;
// The pass or fail icon shows this long before the fade.
constexpr float kSecondsOfTheResult = 2;
// A lost cat stands a moment, then walks off to the left edge of the lawn.
constexpr float kSecondsBeforeTheLostCatWalks = 0.5f;
constexpr float kSecondsOfTheLostCatsWalk = 2;
constexpr engine::Vector3 kWhereTheLostCatWalks{-13, 0, 0};

// A float as the general number format writes it: the shortest text that reads back the
// same, with no decimal point for a whole number (30, 2.5).
std::string GeneralNumber(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void Play(const engine::Ref<engine::AudioSource>& source) {
  if (engine::AudioSource* s = source.get()) s->Play();
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.get()) g->SetActive(active);
}
}  // namespace

void PettingGameManager::VisitRefs(engine::RefVisitor& v) {
  v(scoreText);
  v(catSprite);
  v(blackout);
  v(passIcon);
  v(failIcon);
  v(progressBar);
  v(happyCatIcons);
  v(madCatIcons);
  v(successSFX);
  v(failureSFX);
  v(pettingSFX);
  v(spawnAreas);
  v(cat);
  v(catAI);
}

void PettingGameManager::Start() {
  if (ProgressBar* bar = progressBar ? progressBar->GetComponent<ProgressBar>() : nullptr) bar->SetMax(pointWin);
  MakeCatCopy();
  spawnAreas.clear();
  for (auto& c : gameObject().components())
    if (auto* area = dynamic_cast<engine::Collider2D*>(c.get())) spawnAreas.emplace_back(area);
  if (spawnAreas.empty()) {
    // The content check at start-up refuses such a scene; this keeps a broken build playable.
    engine::Log::Error("Petting scene has no spawn areas");
    ReturnToMainScene();
    return;
  }
  SpawnCircle();
}

// The selected cat stands at the origin, large and facing the player. With no cat selected
// (the scene was started on its own, or the cat has been rehomed) the game plays without it.
void PettingGameManager::MakeCatCopy() {
  GameManager* gm = GameManager::Instance();
  engine::GameObject* made = gm ? gm->CopySelectedCatForMinigame({0, 0, 0}) : nullptr;
  if (!made) return;
  engine::GameObject& copy = *made;
  cat = copy;
  catAI = copy.GetComponent<CatAI>();
  if (CatAI* ai = catAI.get()) ai->selectCat();
  copy.transform().localScale = {catDisplayScale, catDisplayScale, 1};
  if (CatAI* ai = catAI.get())
    if (engine::SpriteRenderer* sprite = ai->GetSprite()) sprite->flipX = false;
}

void PettingGameManager::Update() {
  if (isBlackingOut) blackoutTVal += engine::Time::deltaTime() * blackoutSpeed;
}

void PettingGameManager::SpawnCircle() {
  if (spawnAreas.empty()) return;
  const int a = engine::Random::Range(0, static_cast<int>(spawnAreas.size()));
  engine::Collider2D* area = spawnAreas[static_cast<std::size_t>(a)].get();
  if (!area) return;
  engine::Bounds box = area->bounds();
  const float x = engine::Random::Range(box.min().x, box.max().x);
  const float y = engine::Random::Range(box.min().y, box.max().y);
  engine::GameObject& circle = engine::Engine::Current().Instantiate(targetCircleTemplate, {x, y, -1});
  if (auto* script = circle.GetComponent<TargetCircleScript>()) script->setOwner(gameObject());
}

void PettingGameManager::CircleClicked() {
  if (isLeaving) return;
  Play(pettingSFX);
  AwardPoints();
  if (CheckForWin()) return;
  if (CatAI* ai = catAI.get()) ai->SetHappy();
  SpawnCircle();
}

void PettingGameManager::AwardPoints() {
  score += pointGain;
  if (ProgressBar* bar = progressBar ? progressBar->GetComponent<ProgressBar>() : nullptr) bar->UpdateFill(score);
  UpdateFullnessText();
}

void PettingGameManager::UpdateFullnessText() {
  if (engine::ui::Text* label = scoreText.get()) label->text = "Score: " + GeneralNumber(score);
}

bool PettingGameManager::CheckForWin() {
  if (score < pointWin) return false;
  if (CatAI* ai = catAI.get()) ai->PlayWin();
  if (GameManager* gm = GameManager::Instance()) gm->IncreaseSelectedCatEntertainment();
  WinTransition();
  return true;
}

void PettingGameManager::CircleExpired() {
  if (isLeaving) return;
  const auto slot = static_cast<std::size_t>(strikes);
  if (slot < happyCatIcons.size()) SetActive(happyCatIcons[slot], false);
  if (slot < madCatIcons.size()) SetActive(madCatIcons[slot], true);
  strikes += 1;
  if (strikes < kStrikesToLose) {
    if (CatAI* ai = catAI.get()) ai->SetAngry();
    SpawnCircle();
    return;
  }
  if (CatAI* ai = catAI.get()) ai->PlayLose();
  LoseTransition();
  if (cat) StartCoroutine(MoveCatOffScreen(cat, kWhereTheLostCatWalks, kSecondsOfTheLostCatsWalk));
}

void PettingGameManager::LeaveMinigame() {
  if (isLeaving || isBlackingOut) return;
  isLeaving = true;
  StopAllCoroutines();  // a win or a loss under way, and the cat's walk off, give way
  for (TargetCircleScript* circle : engine::Engine::Current().FindObjectsOfType<TargetCircleScript>())
    engine::Engine::Current().Destroy(circle->gameObject());
  StartCoroutine(FadeBackToTheRoom(engine::Input::CloseGate(), 0, LeaveToMainScene));  // no input until the room
}

void PettingGameManager::WinTransition() {
  engine::InputGate::Hold quiet = engine::Input::CloseGate();  // no input until the room
  // The pass icon says the cat loved it: with no cat on the lawn there is nobody to say it of.
  if (cat) {
    SetActive(passIcon, true);
    Play(successSFX);
  }
  StartCoroutine(FadeBackToTheRoom(std::move(quiet), kSecondsOfTheResult, ReturnToMainScene));
}

void PettingGameManager::LoseTransition() {
  engine::InputGate::Hold quiet = engine::Input::CloseGate();  // no input until the room
  Play(failureSFX);
  SetActive(failIcon, true);
  StartCoroutine(FadeBackToTheRoom(std::move(quiet), kSecondsOfTheResult, ReturnToMainScene));
}

engine::Task PettingGameManager::MoveCatOffScreen(engine::Ref<engine::GameObject> target, engine::Vector3 position,
                                                  float time) {
  co_await engine::WaitSeconds{kSecondsBeforeTheLostCatWalks};
  if (!target) co_return;
  const engine::Vector3 start = target->transform().position();
  float t = 0;
  while (t < 1) {
    t += engine::Time::deltaTime() / time;
    if (!target) co_return;
    target->transform().SetPosition(start + (position - start) * std::clamp(t, 0.0f, 1.0f));
    co_await engine::NextFrame{};
  }
}
