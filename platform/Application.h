#pragma once

namespace engine {

// The app as a whole. Quit asks the frame loop to end after the current frame, as a
// player closing the window would: components then hear that the app quits (and save).
class Application {
 public:
  static void Quit() { quitRequested_ = true; }
  static bool QuitRequested() { return quitRequested_; }
  // For a new run in the same process (tests).
  static void ClearQuitRequest() { quitRequested_ = false; }

 private:
  static inline bool quitRequested_ = false;
};

}  // namespace engine
