/*
 * Sits between the game loop and its backend for runs that record or replay. The constructor
 * gathers the start state, Wrap puts a recording or a replaying backend around the real one, and
 * Finish turns what that backend gathered into a file or a verdict. Finish goes by which of the
 * two Wrap created, so Wrap must come before the run and Finish after it. Both backends are given
 * the same probe, whose digest Finish compares with the script's.
 */
#include "app/ReplaySession.h"

#include <ostream>

#include "core/SaveSystem.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Settings.h"

ReplaySession::ReplaySession(const RunOptions& options, std::uint64_t seed, int scene) : options_(options) {
  if (options_.recordFile.empty()) return;
  header_.seed = seed;
  header_.scene = scene;
  const engine::LocalDateTime now = engine::Clock::Now();
  header_.clock = {now.ticks - now.ticks % engine::LocalDateTime::TicksPerSecond};  // the format counts whole seconds
  if (engine::Files::Exists(SaveSystem::GetPath())) header_.startSave = engine::Files::ReadAll(SaveSystem::GetPath());
  if (engine::Files::Exists(engine::Settings::FilePath()))
    header_.startSettings = engine::Files::ReadAll(engine::Settings::FilePath());
}

engine::Backend& ReplaySession::Wrap(engine::Backend& inner, bool realTime) {
  // A replay wins when both options are set, so a call creates at most one of the two backends.
  if (options_.replay) {
    player_ = std::make_unique<engine::ReplayBackend>(inner, *options_.replay, probe_);
    return *player_;
  }
  if (!options_.recordFile.empty()) {
    engine::RecordingBackend::Options o;
    o.followWallClock = realTime;
    recorder_ = std::make_unique<engine::RecordingBackend>(inner, header_, probe_, o);
    return *recorder_;
  }
  return inner;
}

long long ReplaySession::FrameLimit() const { return options_.replay ? options_.replay->endFrame : -1; }

int ReplaySession::Finish(int runExitCode, std::ostream& out, std::ostream& err) {
  if (recorder_) {
    const engine::ReplayScript script = recorder_->Finish();
    const std::string text = script.Write();
    std::string error;
    if (!engine::Files::WriteAtomically(options_.recordFile, std::vector<std::uint8_t>(text.begin(), text.end()), &error)) {
      err << "catfoster: the recording could not be written to " << options_.recordFile << ": " << error << "\n";
      return 1;
    }
    out << "recorded " << script.endFrame << " frames to " << options_.recordFile << "\n";
    return runExitCode;
  }
  if (!player_) return runExitCode;
  const engine::ReplayScript& script = *options_.replay;
  if (player_->Failure()) {
    out << "replay diverged: " << *player_->Failure() << "\n";
    return 3;
  }
  // Checked before the digest, since a run cut short has no end state to compare: 80 of 100 frames
  // answers 1, not the 3 of a divergence.
  if (player_->FramesRun() < script.endFrame) {
    out << "replay stopped at frame " << player_->FramesRun() << " of " << script.endFrame << "\n";
    return 1;
  }
  // A script without an end digest skips this check and counts as a match.
  if (script.endDigest && probe_.Digest() != *script.endDigest) {
    const std::int64_t matched = player_->LastMatchedFrame();
    out << "replay diverged: the state differs at the end (frame " << script.endFrame << ")"
        << (matched > 0 ? "; it last matched at frame " + std::to_string(matched) : std::string()) << "\n";
    return 3;
  }
  out << "replay matches (" << script.endFrame << " frames)\n";
  return runExitCode;
}
