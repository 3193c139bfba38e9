/*
 * Runs two stored callbacks at most once per assignment, content first and then the opening step.
 */
#include "content/ui/BuildOnFirstShow.h"

#include "platform/Engine.h"

void BuildOnFirstShow::BuildNow() {
  if (!build) return;
  // Taken out and cleared before the call, so a BuildNow made during the build finds nothing to
  // repeat.
  auto once = std::move(build);
  build = nullptr;
  engine::Engine& e = gameObject().engine();
  e.BeginBuild();
  once(gameObject());
  e.EndBuild();
}

void BuildOnFirstShow::OnEnable() {
  BuildNow();
  if (!shown) return;
  auto once = std::move(shown);
  shown = nullptr;
  once();
}

void BuildWindowsShownLater(engine::GameObject& root) {
  for (BuildOnFirstShow* later : root.GetComponentsInChildren<BuildOnFirstShow>(true)) later->BuildNow();
}
