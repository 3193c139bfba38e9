#include "platform/Backend.h"

namespace engine {

void RunGame(Engine& engine, Backend& backend, RunLimits limits) {
  double elapsed = 0;
  long long frames = 0;
  while (!backend.QuitRequested()) {
    if (limits.frames >= 0 && frames >= limits.frames) break;
    if (limits.seconds >= 0 && elapsed + 1e-9 >= limits.seconds) break;
    float dt = backend.NextDeltaTime();
    backend.BeginFrame(engine);
    if (backend.QuitRequested()) break;
    engine.Step(dt);
    backend.EndFrame(engine);
    elapsed += dt;
    ++frames;
  }
  engine.SendApplicationQuit();
}

}  // namespace engine
