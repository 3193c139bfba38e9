#pragma once

namespace engine {

// Turns a window's measured frame times into the frame times a recording gives the game:
// the same time frame after frame, so that a recording can write a run of frames in one line,
// while the game's time stays within kMaxDrift of the wall clock. When the game would drift
// further, the time changes to the recent average, corrected toward the wall clock, rounded
// to 0.1 ms. It starts at exactly 1/60 s, so a steady 60 Hz window keeps that throughout.
class FrameTimeQuantizer {
 public:
  static constexpr double kMaxDrift = 0.05;        // seconds between game time and wall time
  static constexpr double kRepayFrames = 30;       // a new time makes up the drift over this many frames

  // The time to give the game for a frame that took `measured` seconds.
  float Next(float measured);
  double Drift() const { return drift_; }

  // Seconds rounded to 0.1 ms, within (0, 1]: a number a recording writes exactly.
  static float Round(double seconds);

 private:
  float current_ = 1.0f / 60.0f;
  double average_ = 1.0 / 60.0;
  double drift_ = 0;  // wall time minus game time so far
};

}  // namespace engine
