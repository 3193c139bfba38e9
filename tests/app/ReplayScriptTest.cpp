// The recording format: what a person writes by hand reads as meant, what the recorder
// writes reads back the same, and every bad line is named with its number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/replay/Base64.h"
#include "platform/replay/FrameTimeQuantizer.h"
#include "platform/replay/ReplayScript.h"

using engine::ReplayEvent;
using engine::ReplayScript;
using Kind = engine::ReplayEvent::Kind;

namespace {

const std::string kHeader =
    "catfoster-replay 1\n"
    "seed 42\n"
    "scene 1\n"
    "clock 2026-12-23T09:00:00\n";

// Parses text that is meant to be good and shows every error if it is not. On failure it returns
// an empty script instead of reading a missing value, so the caller's own checks still run and
// fail normally.
ReplayScript MustParse(const std::string& text) {
  auto result = ReplayScript::Parse(text);
  std::string errors;
  for (auto& e : result.errors) errors += std::to_string(e.line) + ": " + e.message + "\n";
  EXPECT_TRUE(result.script) << errors;
  return result.script.value_or(ReplayScript{});
}

}  // namespace

TEST(ReplayScriptTest, AHandWrittenScriptReadsAsMeant) {
  ReplayScript s = MustParse(kHeader +
                             "# a tap on the room, then a key\n"
                             "start-save none\n"
                             "frame 2 dt 0.02   # a slow frame\n"
                             "frames 3-5 dt 0.05\n"
                             "frame 10 mouse-down 640 360\n"
                             "frame 11 mouse-up 640.5 -3 right\n"
                             "frame 12 wheel -2\n"
                             "frame 12 key-down Left Shift\n"
                             "frame 13 key-down Return\n"
                             "frame 13 text a%20b%23\n"
                             "frame 14 touch-begin 0 100 200\n"
                             "frame 14 expect names[0] Loaf\n"
                             "frame 14 expect-shown Main Camera 1\n"
                             "frame 15 pause 1\n"
                             "frame 15 focus 0\n"
                             "end 20 digest 00000000000000ff\n");
  EXPECT_EQ(s.seed, 42u);
  EXPECT_EQ(s.scene, 1);
  EXPECT_EQ(s.clock, engine::LocalDateTime::FromCivil(2026, 12, 23, 9, 0, 0));
  // "none" leaves the optional empty. The script has no start-settings line at all, and it parses,
  // so that line may be left out.
  EXPECT_FALSE(s.startSave);
  EXPECT_EQ(s.endFrame, 20);
  EXPECT_EQ(s.endDigest, 0xffu);

  EXPECT_FLOAT_EQ(s.DeltaTime(1), 1.0f / 60.0f) << "a frame not listed runs at 1/60 s";
  EXPECT_FLOAT_EQ(s.DeltaTime(2), 0.02f);
  // The range 3-5 includes both ends: frame 4 lies inside it, and frame 6 is the first back at the
  // default.
  EXPECT_FLOAT_EQ(s.DeltaTime(4), 0.05f);
  EXPECT_FLOAT_EQ(s.DeltaTime(6), 1.0f / 60.0f);

  // The dt lines, the header lines and the end are not events. That leaves two mouse, one wheel,
  // two key, one text, one touch, two expect, one pause and one focus.
  ASSERT_EQ(s.events.size(), 11u);
  EXPECT_EQ(s.events[0].kind, Kind::MouseDown);
  EXPECT_EQ(s.events[0].point, (engine::Vector2{640, 360}));
  // No button was named, which means left, number 0. The next event names right, number 1.
  EXPECT_EQ(s.events[0].button, 0);
  EXPECT_EQ(s.events[1].button, 1);
  EXPECT_EQ(s.events[1].point, (engine::Vector2{640.5f, -3}));
  // A single wheel number is the vertical one, and x stays 0.
  EXPECT_EQ(s.events[2].wheel, (engine::Vector2{0, -2}));
  EXPECT_EQ(s.events[3].text, "left shift") << "SDL's key names, in the engine's lower case";
  EXPECT_EQ(s.events[4].text, "enter");
  // %20 is a space and %23 a #, which would begin a comment if it were written plainly.
  EXPECT_EQ(s.events[5].text, "a b#");
  EXPECT_EQ(s.events[6].kind, Kind::TouchBegin);
  EXPECT_EQ(s.events[7].text, "names[0]");
  EXPECT_EQ(s.events[7].value, "Loaf");
  // The name may hold spaces, so the 0 or 1 is the last word and everything before it is the name.
  EXPECT_EQ(s.events[8].text, "Main Camera");
  EXPECT_TRUE(s.events[8].flag);
  EXPECT_EQ(s.events[9].kind, Kind::Pause);
  EXPECT_FALSE(s.events[10].flag);
  EXPECT_EQ(s.events[10].line, 19);
}

TEST(ReplayScriptTest, WhatIsWrittenReadsBackTheSame) {
  ReplayScript s;
  // The largest 64-bit value, which would not survive a trip through a signed integer or a double.
  s.seed = 18446744073709551615ull;
  s.scene = 3;
  s.clock = engine::LocalDateTime::FromCivil(2024, 2, 29, 23, 59, 59);
  // Bytes that are not text, zero among them. Five bytes also leave an incomplete Base64 group, so
  // the padding is tested as well.
  s.startSave = std::vector<std::uint8_t>{0, 1, 2, 250, 255};
  s.startSettings = std::vector<std::uint8_t>{'{', '}'};
  // Frames 1 and 2 share a time and merge into one run. Frame 5 makes a second run, and frames 3
  // and 4 stay at the default, hence the two entries expected in deltaTimes.
  s.AppendDeltaTime(1, 0.1f);
  s.AppendDeltaTime(2, 0.1f);
  s.AppendDeltaTime(5, 0.0213f);
  // The reference points into the vector, and the next add may move its contents. Each event is
  // therefore filled in before add is called again.
  auto add = [&](std::int64_t frame, Kind kind) -> ReplayEvent& {
    ReplayEvent& e = s.events.emplace_back();
    e.frame = frame;
    e.kind = kind;
    return e;
  };
  add(1, Kind::Clock).clock = engine::LocalDateTime::FromCivil(2025, 1, 1, 0, 0, 0);
  add(1, Kind::MouseMove).point = {1.25f, 719};
  ReplayEvent& up = add(2, Kind::MouseUp);
  up.point = {3, 4};
  up.button = 2;
  add(2, Kind::Wheel).wheel = {1, -3};
  ReplayEvent& touch = add(3, Kind::TouchCancel);
  touch.touchId = 7;
  touch.point = {0.1f, 0.2f};
  // A key whose name is the comment sign has to be written so that it does not cut off its own
  // line.
  add(3, Kind::KeyDown).text = "#";
  add(3, Kind::KeyUp).text = "enter";
  // The outer spaces and the percent sign are lost or misread unless the writer escapes them.
  add(3, Kind::Text).text = " %x ";
  add(3, Kind::PadDown).text = "dpup";
  add(3, Kind::PadUp).text = "a";
  ReplayEvent& stick = add(3, Kind::PadAxis);
  stick.text = "lefty";
  stick.axisValue = -0.75f;
  add(4, Kind::Focus).flag = true;
  add(4, Kind::Screenshot).text = "shot.png";
  ReplayEvent& expect = add(4, Kind::Expect);
  expect.text = "activeStates[0]";
  expect.value = "true";
  ReplayEvent& shown = add(5, Kind::ExpectShown);
  shown.text = "Side Tray";
  add(5, Kind::Check).digest = 0x0123456789abcdefull;
  // Frames whose one event is a mouse move become a path, one point per frame.
  for (int f = 6; f <= 130; ++f) add(f, Kind::MouseMove).point = {static_cast<float>(f), 2.5f};
  // A quit belongs to the frame right after the last one played: the end is 130, so the quit is on
  // 131.
  add(131, Kind::Quit);
  s.endFrame = 130;
  s.endDigest = 42;

  const std::string text = s.Write();
  // The path runs on to frame 130, yet this line stops at 65. The writer starts a new line after
  // 60 points (6 to 65 inclusive).
  EXPECT_NE(text.find("frames 6-65 mouse-path 6 2.5 7 2.5"), std::string::npos) << text;
  EXPECT_NE(text.find("frames 1-2 dt 0.1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("key-up return\n"), std::string::npos) << "the engine's enter is SDL's Return";
  // Events of one frame keep the order in which they were added.
  EXPECT_NE(text.find("frame 3 pad-down dpup\nframe 3 pad-up a\nframe 3 pad-axis lefty -0.75\n"), std::string::npos)
      << text;
  ReplayScript back = MustParse(text);
  EXPECT_EQ(back.seed, s.seed);
  EXPECT_EQ(back.scene, s.scene);
  EXPECT_EQ(back.clock, s.clock);
  EXPECT_EQ(back.startSave, s.startSave);
  EXPECT_EQ(back.startSettings, s.startSettings);
  EXPECT_EQ(back.endFrame, 130);
  EXPECT_EQ(back.endDigest, 42u);
  ASSERT_EQ(back.deltaTimes.size(), 2u);
  // EXPECT_EQ and not EXPECT_FLOAT_EQ: the time must come back as exactly the same float, or a
  // replay would step differently from the recording.
  EXPECT_EQ(back.DeltaTime(5), 0.0213f);
  // After parsing, the moves are held as paths and not in events, so only AllEvents can be
  // compared one by one with the original.
  const std::vector<ReplayEvent> backEvents = back.AllEvents();
  ASSERT_EQ(backEvents.size(), s.events.size());
  // Every field is compared for every kind, so a field the kind does not use must come back at its
  // default.
  for (std::size_t i = 0; i < s.events.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i));
    const ReplayEvent &a = s.events[i], &b = backEvents[i];
    EXPECT_EQ(b.frame, a.frame);
    EXPECT_EQ(b.kind, a.kind);
    EXPECT_EQ(b.point, a.point);
    EXPECT_EQ(b.wheel, a.wheel);
    EXPECT_EQ(b.button, a.button);
    EXPECT_EQ(b.touchId, a.touchId);
    EXPECT_EQ(b.flag, a.flag);
    EXPECT_EQ(b.axisValue, a.axisValue);
    EXPECT_EQ(b.text, a.text);
    EXPECT_EQ(b.value, a.value);
    EXPECT_EQ(b.clock, a.clock);
    EXPECT_EQ(b.digest, a.digest);
  }
}

TEST(ReplayScriptTest, WithinAFrameTheInputComesBeforeTheChecks) {
  // The expect line stands first in the text but ends up second in the events. A check therefore
  // looks at the frame after its input has been applied, wherever it was written.
  ReplayScript s = MustParse(kHeader + "frame 5 expect numCats 1\nframe 5 mouse-down 1 2\nend 5\n");
  ASSERT_EQ(s.events.size(), 2u);
  EXPECT_EQ(s.events[0].kind, Kind::MouseDown);
  EXPECT_EQ(s.events[1].kind, Kind::Expect);
}

struct BadScript {
  // Becomes the test's name, so it must be unique and hold only letters, digits and underscores.
  const char* name;
  std::string text;
  int line;             // the line the first error names
  const char* message;  // part of that error's text
};

class ReplayScriptErrorTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(ReplayScriptErrorTest, TheBadLineIsNamed) {
  const BadScript& c = GetParam();
  auto result = ReplayScript::Parse(c.text);
  // One bad line is enough to withhold the whole script; no half-read version is returned.
  EXPECT_FALSE(result.script);
  // ASSERT, because the lines below read errors[0].
  ASSERT_FALSE(result.errors.empty());
  // Only the first error is compared, so a row may cause further ones.
  EXPECT_EQ(result.errors[0].line, c.line) << result.errors[0].message;
  EXPECT_NE(result.errors[0].message.find(c.message), std::string::npos) << result.errors[0].message;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReplayScriptErrorTest,
    ::testing::Values(
        BadScript{"NoVersionLine", "seed 1\nscene 1\nend 1\n", 1, "catfoster-replay 1"},
        BadScript{"OtherVersion", "catfoster-replay 2\n", 1, "version 1"},
        BadScript{"Empty", "", 1, "catfoster-replay 1"},
        BadScript{"MissingSeed", "catfoster-replay 1\nscene 1\nclock 2026-01-01T00:00:00\nend 1\n", 1, "seed"},
        BadScript{"MissingEnd", kHeader + "frame 1 quit\n", 5, "end N"},
        BadScript{"SeedNotANumber", "catfoster-replay 1\nseed -4\n", 2, "seed"},
        BadScript{"SeedTwice", kHeader + "seed 3\nend 1\n", 5, "twice"},
        BadScript{"HeaderAfterFrames", kHeader + "frame 1 quit\nstart-save none\nend 0\n", 6, "before the first frame"},
        BadScript{"Feb30", "catfoster-replay 1\nclock 2026-02-30T00:00:00\n", 2, "YYYY-MM-DD"},
        BadScript{"ClockWithoutSeconds", "catfoster-replay 1\nclock 2026-02-03T10:00\n", 2, "YYYY-MM-DD"},
        BadScript{"BadBase64", kHeader + "start-save AAA*\nend 1\n", 5, "base64"},
        BadScript{"UnknownLine", kHeader + "frobnicate 3\nend 1\n", 5, "unknown line"},
        BadScript{"UnknownEvent", kHeader + "frame 3 jump\nend 5\n", 5, "unknown event"},
        BadScript{"FrameZero", kHeader + "frame 0 quit\nend 5\n", 5, "frame number"},
        BadScript{"FramesOutOfOrder", kHeader + "frame 9 mouse-move 1 1\nframe 3 mouse-move 1 1\nend 10\n", 6,
                  "frame order"},
        BadScript{"MouseWithoutY", kHeader + "frame 2 mouse-move 10\nend 5\n", 5, "mouse-move X Y"},
        BadScript{"MouseNotFinite", kHeader + "frame 2 mouse-move nan 3\nend 5\n", 5, "two numbers"},
        BadScript{"UnknownButton", kHeader + "frame 2 mouse-down 1 1 thumb\nend 5\n", 5, "left, right or middle"},
        BadScript{"ZeroDt", kHeader + "frame 2 dt 0\nend 5\n", 5, "above 0"},
        BadScript{"HugeDt", kHeader + "frame 2 dt 5\nend 5\n", 5, "at most 1"},
        BadScript{"DtTwice", kHeader + "frames 2-4 dt 0.1\nframe 3 dt 0.2\nend 5\n", 6, "already has its dt"},
        BadScript{"BackwardsRange", kHeader + "frames 4-2 dt 0.1\nend 5\n", 5, "backwards"},
        BadScript{"ShortPath", kHeader + "frames 2-3 mouse-path 1 1 2\nend 5\n", 5, "one point per frame"},
        BadScript{"PauseTwo", kHeader + "frame 2 pause 2\nend 5\n", 5, "0 or 1"},
        BadScript{"KeyWithoutName", kHeader + "frame 2 key-down\nend 5\n", 5, "key name"},
        BadScript{"PadButtonUnknown", kHeader + "frame 2 pad-down jump\nend 5\n", 5, "controller button"},
        BadScript{"PadButtonMissing", kHeader + "frame 2 pad-up\nend 5\n", 5, "pad-up BUTTON"},
        BadScript{"PadAxisUnknown", kHeader + "frame 2 pad-axis wheel 0.5\nend 5\n", 5, "controller axis"},
        BadScript{"PadAxisTooFar", kHeader + "frame 2 pad-axis leftx 1.5\nend 5\n", 5, "from -1 to 1"},
        BadScript{"PadAxisNotANumber", kHeader + "frame 2 pad-axis leftx nan\nend 5\n", 5, "from -1 to 1"},
        BadScript{"PadAxisWithoutValue", kHeader + "frame 2 pad-axis leftx\nend 5\n", 5, "pad-axis AXIS VALUE"},
        BadScript{"BadEscape", kHeader + "frame 2 text 100%\nend 5\n", 5, "hex digits"},
        BadScript{"TouchIdNegative", kHeader + "frame 2 touch-begin -1 3 4\nend 5\n", 5, "touch id"},
        BadScript{"ScreenshotWithFolder", kHeader + "frame 2 screenshot ../x.png\nend 5\n", 5, "plain file name"},
        BadScript{"ScreenshotWithNul", kHeader + "frame 2 screenshot a%00b.png\nend 5\n", 5, "plain file name"},
        BadScript{"ScreenshotWithEscapedSlash", kHeader + "frame 2 screenshot a%2Fb.png\nend 5\n", 5, "plain file name"},
        BadScript{"ScreenshotsPastTheLimit", kHeader + [] {
                    std::string lines;
                    for (int i = 0; i < 101; ++i) lines += "frame 2 screenshot s" + std::to_string(i) + ".png\n";
                    return lines + "end 5\n";
                  }(), 105, "at most 100 screenshots"},
        BadScript{"ScreenshotNotPng", kHeader + "frame 2 screenshot shot.txt\nend 5\n", 5, ".png"},
        BadScript{"ExpectWithoutValue", kHeader + "frame 2 expect numCats\nend 5\n", 5, "PATH VALUE"},
        BadScript{"ExpectBadPath", kHeader + "frame 2 expect names[x] Loaf\nend 5\n", 5, "field name"},
        BadScript{"ShownWithoutFlag", kHeader + "frame 2 expect-shown PopUp\nend 5\n", 5, "NAME 0|1"},
        BadScript{"ShortDigest", kHeader + "frame 2 check abc\nend 5\n", 5, "16 hex digits"},
        BadScript{"EventPastTheEnd", kHeader + "frame 9 mouse-move 1 1\nend 5\n", 5, "past the end"},
        BadScript{"PathPastTheEnd", kHeader + "frames 4-6 mouse-path 1 1 2 2 3 3\nend 5\n", 5, "past the end"},
        BadScript{"PathWithAWord", kHeader + "frames 2-3 mouse-path 1 1 2 up\nend 5\n", 5, "must be numbers"},
        BadScript{"LongPath", kHeader + "frames 2-3 mouse-path 1 1 2 2 3 3\nend 5\n", 5, "one point per frame"},
        BadScript{"DtPastTheEnd", kHeader + "frames 3-9 dt 0.1\nend 5\n", 5, "past the end"},
        BadScript{"QuitNotAtTheEnd", kHeader + "frame 3 quit\nend 5\n", 5, "must say 2"},
        BadScript{"LineAfterEnd", kHeader + "end 5\nframe 6 quit\n", 6, "follow the end"},
        BadScript{"EndWithoutDigestWord", kHeader + "end 5 00000000000000ff\n", 5, "end N [digest HEX]"}),
    [](const ::testing::TestParamInfo<BadScript>& info) { return std::string(info.param.name); });

TEST(ReplayScriptTest, AMousePathMovesFrameByFrameAmongTheLinesAroundIt) {
  const ReplayScript s = MustParse(kHeader +
                                   "frame 2 mouse-down 1 1\n"
                                   "frames 2-4 mouse-path 10 20 11 21 12 22\n"
                                   "frame 3 mouse-up 5 5\n"
                                   "frame 3 expect numCats 1\n"
                                   "end 5\n");
  // The cursor is asked in the order of a run: frames upwards, and for each its input first and
  // then its checks.
  engine::ReplayEventCursor cursor(s);
  auto kinds = [](const std::vector<ReplayEvent>& events) {
    std::vector<Kind> out;
    for (const ReplayEvent& e : events) out.push_back(e.kind);
    return out;
  };
  EXPECT_TRUE(cursor.InputOf(1).empty());
  EXPECT_EQ(cursor.NextCheck(1), nullptr);
  // The path line comes after the mouse-down line, so its move comes second here. In frame 3 the
  // path line comes before the mouse-up, and the move is first.
  EXPECT_EQ(kinds(cursor.InputOf(2)), (std::vector<Kind>{Kind::MouseDown, Kind::MouseMove})) << "in line order";
  const std::vector<ReplayEvent> third = cursor.InputOf(3);
  ASSERT_EQ(kinds(third), (std::vector<Kind>{Kind::MouseMove, Kind::MouseUp}));
  // The path starts at frame 2, so frame 3 takes its second point.
  EXPECT_EQ(third[0].point, (engine::Vector2{11, 21}));
  const ReplayEvent* check = cursor.NextCheck(3);
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->kind, Kind::Expect);
  // Each check is handed out once. A null pointer means that the frame has no more, which is how a
  // caller's loop ends.
  EXPECT_EQ(cursor.NextCheck(3), nullptr);
  const std::vector<ReplayEvent> fourth = cursor.InputOf(4);
  ASSERT_EQ(fourth.size(), 1u);
  EXPECT_EQ(fourth[0].point, (engine::Vector2{12, 22}));
  EXPECT_TRUE(cursor.InputOf(5).empty()) << "the path ended at frame 4";
  // The three are the mouse-down, the mouse-up and the expect.
  EXPECT_EQ(s.events.size(), 3u) << "the path's moves are not made at parse time";
}

TEST(ReplayScriptTest, EveryBadLineIsReportedNotJustTheFirst) {
  auto result = ReplayScript::Parse(kHeader + "frame 2 pause 7\nframe 3 zoom\nframe 4 mouse-move 1\nend 5\n");
  // Exactly three: parsing goes on after a bad line, and the good end line adds no error of its
  // own.
  ASSERT_EQ(result.errors.size(), 3u);
  EXPECT_EQ(result.errors[0].line, 5);
  EXPECT_EQ(result.errors[1].line, 6);
  EXPECT_EQ(result.errors[2].line, 7);
}

TEST(ReplayScriptTest, Base64RoundTripsAndRefusesWhatIsNotBase64) {
  // Lengths 0 to 7 cover the empty input and every possible remainder of a three-byte group.
  for (std::size_t n = 0; n < 8; ++n) {
    std::vector<std::uint8_t> bytes;
    // The sum passes 255 from the fourth byte on and wraps (240, 247, 254, 5), which mixes high
    // and low values.
    for (std::size_t i = 0; i < n; ++i) bytes.push_back(static_cast<std::uint8_t>(0xf0 + i * 7));
    const std::string text = engine::Base64::Encode(bytes);
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(engine::Base64::Decode(text), bytes) << text;
  }
  // A round trip would also pass with a wrong alphabet used both ways, so one known result is
  // fixed here.
  EXPECT_EQ(engine::Base64::Encode(std::vector<std::uint8_t>{'c', 'a', 't'}), "Y2F0");
  // In turn: a missing character, a length of five, padding in the middle, a foreign character,
  // nothing but padding, and data after the padding.
  for (const char* bad : {"Y2F", "Y2F0=", "Y=F0", "Y2F!", "====", "Y2=0"}) EXPECT_FALSE(engine::Base64::Decode(bad)) << bad;
}

TEST(ReplayScriptTest, ASteadyWindowKeepsOneFrameTimeAndTheGameFollowsTheWallClock) {
  engine::FrameTimeQuantizer steady;
  // The measured times swing around 16.67 ms, and each must come out as exactly 1/60, the time
  // that needs no dt line.
  for (int i = 0; i < 600; ++i) EXPECT_EQ(steady.Next(i % 2 ? 0.0166f : 0.0167f), 1.0f / 60.0f);

  // A slow, jittery window (19-25 ms frames, now and then a hitch): few distinct runs, and
  // the game's time never more than the allowed drift from the wall's.
  engine::FrameTimeQuantizer jittery;
  float last = 0;
  int changes = 0;
  for (int i = 0; i < 3000; ++i) {
    // A fixed pattern instead of random numbers, so a failure can be repeated. The remainder runs
    // from 0 to 12, which gives 19 to 25 ms, and every 500th frame, the first included, takes 100
    // ms.
    const float measured = i % 500 == 0 ? 0.1f : 0.019f + 0.006f * static_cast<float>((i * 7919) % 13) / 12.0f;
    const float dt = jittery.Next(measured);
    // The small extra allows for rounding in the sum.
    EXPECT_LE(std::abs(jittery.Drift()), engine::FrameTimeQuantizer::kMaxDrift + 1e-9);
    // Rounding again changes nothing, so the text holds the very time the game ran with.
    EXPECT_EQ(engine::FrameTimeQuantizer::Round(dt), dt) << "a time the recording writes exactly";
    // Adds 1 when the time differs from the frame before. The first frame always counts, because
    // last starts at 0.
    changes += dt != last;
    last = dt;
  }
  // Fewer than 300 changes in 3000 frames means runs of more than ten frames on average, and so
  // few dt lines.
  EXPECT_LT(changes, 300) << "runs of frames share one time";
}

TEST(ReplayScriptTest, AMousePathBridgesShortQuietGapsByStandingStill) {
  ReplayScript s;
  // The kind is not set: a new event is a mouse move by default, as the written text below
  // confirms.
  auto move = [&](std::int64_t frame, float x) {
    ReplayEvent& e = s.events.emplace_back();
    e.frame = frame;
    e.point = {x, 1};
  };
  move(2, 10);
  // Frame 3 has a check but no input. A check does not break the path, so this still counts as a
  // quiet gap.
  ReplayEvent& check = s.events.emplace_back();
  check.frame = 3;
  check.kind = Kind::Check;
  move(4, 20);
  move(5, 30);
  move(20, 40);  // too far: a line of its own
  s.endFrame = 20;
  const std::string text = s.Write();
  // Four points for frames 2 to 5. Frame 3 had no move and repeats 10 1, the position of frame 2.
  EXPECT_NE(text.find("frames 2-5 mouse-path 10 1 10 1 20 1 30 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("frame 3 check 0000000000000000\n"), std::string::npos) << text;
  EXPECT_NE(text.find("frame 20 mouse-move 40 1\n"), std::string::npos) << text;
  const std::vector<ReplayEvent> back = MustParse(text).AllEvents();
  // Four moves and a check went in. The sixth event is the standing move that fills frame 3.
  ASSERT_EQ(back.size(), 6u);
  EXPECT_EQ(back[1].kind, Kind::MouseMove) << "frame 3 stands still where frame 2 was";
  EXPECT_EQ(back[1].point, (engine::Vector2{10, 1}));
  EXPECT_EQ(back[2].kind, Kind::Check);
}
