#include "platform/Backend.h"

#include <signal.h>

#include <csignal>

#include "platform/Application.h"

namespace engine {

namespace {
volatile std::sig_atomic_t g_stopSignal = 0;
extern "C" void OnStopSignal(int) { g_stopSignal = 1; }
}  // namespace

void InstallStopSignalHandlers() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction previous {};
    ::sigaction(signal, nullptr, &previous);
    // A signal the process was started with ignored (nohup, a background job) stays ignored.
    if (previous.sa_handler == SIG_IGN && signal != SIGTERM) continue;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a save's write or fsync carries on rather than failing
    ::sigaction(signal, &action, nullptr);
  }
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
