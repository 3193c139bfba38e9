#include "content/MinigameScenery.h"

#include "content/GameContent.h"
#include "platform/Camera.h"
#include "platform/render/SpriteRenderer.h"

void AddMinigameCamera(engine::Engine& e, float y) {
  engine::GameObject& go = e.CreateGameObject("Main Camera");
  go.transform().localPosition = {0, y, 0};
  auto& cam = go.AddComponent<engine::Camera>();
  cam.orthographicSize = 4.5f;
  cam.backgroundColor = {0.96f, 0.9f, 0.8f, 1};
}

void AddMinigameBackground(engine::Engine& e, engine::SpriteRef sprite, float y) {
  engine::GameObject& go = e.CreateGameObject("Background");
  go.transform().localPosition = {0, y, 0};
  auto& bg = go.AddComponent<engine::SpriteRenderer>();
  bg.sprite = std::move(sprite);
  bg.sortingOrder = -100;
  bg.sortByY = false;
}

engine::GameObject& AddMinigameBlackout(engine::Engine& e, float y) {
  engine::GameObject& go = e.CreateGameObject("Blackout");
  go.tag = "Blackout";
  go.transform().localPosition = {0, y, 0};
  auto& sr = go.AddComponent<engine::SpriteRenderer>();
  sr.solidSize = {40, 24};
  sr.color = {0, 0, 0, 0};
  sr.sortingOrder = 1000;
  sr.sortByY = false;
  sr.drawOverInterface = true;
  return go;
}
