#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/Math.h"

namespace engine {

// One thing that happens at a frame of a recorded run: input that arrives as the frame
// begins, or a check made once it has run.
struct ReplayEvent {
  enum class Kind {
    // Applied as the frame begins, in the order they are listed.
    Clock,
    MouseMove,
    MouseDown,
    MouseUp,
    Wheel,
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchCancel,
    KeyDown,
    KeyUp,
    PadDown,
    PadUp,
    PadAxis,
    Text,
    Pause,
    Focus,
    Quit,
    // Made once the frame has run.
    Screenshot,
    Expect,
    ExpectShown,
    Check,
  };

  std::int64_t frame = 1;
  Kind kind = Kind::MouseMove;
  Vector2 point;          // mouse and touch positions, in the 1280x720 reference frame
  Vector2 wheel;          // wheel steps: y away from the user, x to the right
  int button = 0;         // 0 left, 1 right, 2 middle
  int touchId = 0;
  float axisValue = 0;    // a controller axis, -1 to 1
  bool flag = false;      // pause, focus, expect-shown
  std::string text;       // key name, controller button or axis, typed text, screenshot file,
                          // expected path, object name
  std::string value;      // the expected value
  LocalDateTime clock;    // the clock's new time
  std::uint64_t digest = 0;
  int line = 0;           // the line it was read from; 0 when made in memory

  bool BeginsFrame() const { return kind < Kind::Screenshot; }
};

// Frames first..last (inclusive) that advance the game by `dt` seconds.
struct DeltaTimeRun {
  std::int64_t first = 1;
  std::int64_t last = 1;
  float dt = 0;
};

// Frames first, first + 1, ... with one mouse position each, as a compact `frames A-B
// mouse-path` line gives them. The moves are made only as their frames come, so a long path
// costs its points and no more.
struct MousePathRun {
  std::int64_t first = 1;
  int line = 0;
  std::vector<Vector2> points;  // one per frame from `first`

  std::int64_t last() const { return first + static_cast<std::int64_t>(points.size()) - 1; }
};

struct ReplayScriptError {
  int line = 0;
  std::string message;
};
struct ReplayParseResult;

// A recorded run as plain text: the seed, the start scene, the clock and the save and
// settings files the run began with, each frame's time and input, and the state's digest
// at the end. The README describes the format line by line.
class ReplayScript {
 public:
  static constexpr int kVersion = 1;
  static constexpr float kDefaultDeltaTime = 1.0f / 60.0f;
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;
  static constexpr std::int64_t kMaxFrame = 1'000'000'000;
  static constexpr float kMaxDeltaTime = 1.0f;

  std::uint64_t seed = 0;
  int scene = 1;
  LocalDateTime clock;
  std::optional<std::vector<std::uint8_t>> startSave;      // none: a new game
  std::optional<std::vector<std::uint8_t>> startSettings;  // none: default settings
  std::vector<DeltaTimeRun> deltaTimes;  // in frame order, not overlapping
  std::vector<ReplayEvent> events;       // in frame order; within a frame, as they happened
  std::vector<MousePathRun> mousePaths;  // by first frame; their moves are not in `events`
  std::int64_t endFrame = 0;             // how many frames run
  std::optional<std::uint64_t> endDigest;

  // The seconds frame `frame` advances the game by.
  float DeltaTime(std::int64_t frame) const;
  // Sets the time of one frame, after every frame already set; neighbouring equal times
  // become one run.
  void AppendDeltaTime(std::int64_t frame, float dt);

  using Error = ReplayScriptError;
  using ParseResult = ReplayParseResult;
  static ReplayParseResult Parse(std::string_view text);
  std::string Write() const;
  // Every event, the moves of the mouse paths among them, in frame order and within a frame
  // in the order written. For writing and inspecting a script; a replay walks it with
  // ReplayEventCursor instead.
  std::vector<ReplayEvent> AllEvents() const;

  static std::string HexDigest(std::uint64_t digest);
  // The line that writes one event, and one frame's time, as Write puts them (with the
  // newline): for a run written out as it is played, line by line.
  static std::string EventLine(const ReplayEvent& event);
  static std::string DeltaTimeLine(std::int64_t frame, float dt);

  // The key name a line means: SDL's names compared without regard to case, both enter keys
  // as "enter"; the form the engine's input state uses.
  static std::string EngineKeyName(std::string_view name);
  // Whether a name is one of the game-controller buttons or axes a line may name (SDL's
  // names: "a", "dpup", "start", ...; "leftx", "righttrigger", ...).
  static bool IsPadButtonName(std::string_view name);
  static bool IsPadAxisName(std::string_view name);
};

// Walks a script frame by frame, making the moves of its mouse paths as their frames come.
class ReplayEventCursor {
 public:
  explicit ReplayEventCursor(const ReplayScript& script) : script_(script) {}
  // The input that arrives as `frame` begins, in the order written. Frames are asked for in
  // increasing order; the answer holds until the next call.
  const std::vector<ReplayEvent>& InputOf(std::int64_t frame);
  // The next check to make once `frame` has run (after InputOf(frame)), or null.
  const ReplayEvent* NextCheck(std::int64_t frame);

 private:
  const ReplayScript& script_;
  std::size_t next_ = 0;      // in script_.events
  std::size_t nextPath_ = 0;  // in script_.mousePaths
  std::vector<std::size_t> activePaths_;
  std::vector<ReplayEvent> input_;
};

struct ReplayParseResult {
  std::optional<ReplayScript> script;     // none when there are errors
  std::vector<ReplayScriptError> errors;  // every bad line, in line order
};

}  // namespace engine
