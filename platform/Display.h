#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;  // Hz
};

// What a backend offers for the display: its full-screen modes, the window's size and the
// full-screen switch.
class DisplayDriver {
 public:
  virtual ~DisplayDriver() = default;
  virtual std::vector<Resolution> SupportedResolutions() const = 0;
  virtual Resolution CurrentResolution() const = 0;
  virtual bool SetResolution(int width, int height, bool fullScreen) = 0;
  virtual bool FullScreen() const = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
};

// The display settings: supported resolutions, the current one, full screen. Without a
// backend's driver, a display of its own answers (1280 x 720 up to 1920 x 1080, at 60 Hz).
//
// What the player picks is kept by the engine in "display.json" in the persistent data
// folder (resolution, full screen, quality level) and applied again by RestoreSaved at the
// next start. It is not part of the game's settings store.
class Display {
 public:
  static std::vector<Resolution> resolutions();
  static Resolution currentResolution();
  static void SetResolution(int width, int height, bool fullScreen);
  static bool fullScreen();
  static void SetFullScreen(bool fullScreen);

  // Installs the backend's driver (none: the display of its own, as at start).
  static void SetDriver(std::unique_ptr<DisplayDriver> driver);
  // Applies what display.json holds (resolution, full screen, quality); a missing file
  // changes nothing.
  // Each value is read by its type: one that is wrong falls back to its default alone (one
  // log line names it); a file that is not a JSON object is kept aside. The size is fitted
  // to the display with Fitted.
  static void RestoreSaved();
  // A window size the display can show: at most its largest mode, at least the minimum.
  static Resolution Fitted(int width, int height);
  static constexpr int kMinWidth = 640;
  static constexpr int kMinHeight = 360;
  // Writes the current resolution, full-screen flag and quality level to display.json.
  static void Save();
  // display.json in the persistent data folder.
  static std::string FilePath();

 private:
  static DisplayDriver& Driver();
};

// The display a headless run and the tests see: a fixed list of modes, and a "window" of
// the size last set.
class SimulatedDisplay : public DisplayDriver {
 public:
  std::vector<Resolution> modes{{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
  Resolution current{1280, 720, 60};
  bool fullScreen = false;

  std::vector<Resolution> SupportedResolutions() const override { return modes; }
  Resolution CurrentResolution() const override { return current; }
  bool SetResolution(int width, int height, bool full) override;
  bool FullScreen() const override { return fullScreen; }
  void SetFullScreen(bool full) override { fullScreen = full; }
};

}  // namespace engine
