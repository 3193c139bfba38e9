#include "platform/Backend.h"

#include <csignal>

#include "platform/Application.h"

namespace engine {

namespace {
volatile std::sig_atomic_t g_stopSignal = 0;
extern "C" void OnStopSignal(int) { g_stopSignal = 1; }
}  // namespace

void InstallStopSignalHandlers() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

bool StopSignalReceived() { return g_stopSignal != 0; }

void RunGame(Engine& engine, Backend& backend, RunLimits limits) {
  double elapsed = 0;
  long long frames = 0;
  while (!backend.QuitRequested() && !StopSignalReceived() && !Application::QuitRequested()) {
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
  Application::ClearQuitRequest();  // handled: a later run in this process starts afresh
}

}  // namespace engine
