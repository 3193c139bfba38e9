// `catfoster --record` and `catfoster --replay` as a player or a script runs them: the
// lines they print and their exit codes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/Files.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

// Runs the command through RunCatfoster and compares its exit code and printed text, mostly word
// for word. Recorded() makes a real 120-frame recording in the test's own folder, which the tests
// then replay, alter or combine with conflicting options. Other scripts are written by hand with
// Write. The exit codes seen here are 0 for a match, 2 for a refused script or option and 3 for a
// state that differs.
void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

class ReplayCommandTest : public ::testing::Test {
 protected:
  TempDir dir;
  // A headless run of two seconds, recorded.
  std::string Recorded() {
    const std::string file = dir.File("two-seconds.replay");
    // Two seconds at 60 frames each give the 120 frames expected below. The run also leaves its
    // save in data/, which later tests build on.
    CommandResult r = RunCatfoster("--headless --scene 1 --seconds 2 --seed 9 --data-dir " + dir.File("data") + " --record " + file);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failure the path is still returned and the test goes on.
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "recorded 120 frames to " + file + "\n");
    return file;
  }
};

TEST_F(ReplayCommandTest, AHeadlessRunWithoutInputRecordsAsAFewLinesAndReplaysToTheSameState) {
  const std::string file = Recorded();
  const std::string text = ReadText(file);
  // Any input or dt line would raise the count, so this also shows that a steady run records
  // neither.
  EXPECT_EQ(CountLines(text), 7) << "version, seed, scene, clock, two start files and the end:\n" << text;
  // rfind from position 0 can only match at the start. The text stops after "clock " because the
  // time itself is not checked.
  EXPECT_EQ(text.rfind("catfoster-replay 1\nseed 9\nscene 1\nclock ", 0), 0u) << text;
  EXPECT_NE(text.find("\nstart-save none\nstart-settings none\nend 120 digest "), std::string::npos) << text;

  // The second pass would fail if the first had altered the recording.
  for (int i = 0; i < 2; ++i) {
    CommandResult r = RunCatfoster("--replay " + file);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "replay matches (120 frames)\n");
  }
}

TEST_F(ReplayCommandTest, ARecordingOfAContinuedGameCarriesItsSaveAndSettings) {
  Recorded();  // leaves a save in data/
  // The seven bytes are {"m":1}, which Base64 turns into the eyJtIjoxfQ== looked for below.
  engine::Files::WriteAtomically(dir.File("data/settings.json"), {'{', '"', 'm', '"', ':', '1', '}'}, nullptr);
  const std::string file = dir.File("continued.replay");
  CommandResult r = RunCatfoster("--headless --scene 1 --seconds 1 --data-dir " + dir.File("data") + " --record " + file);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const std::string text = ReadText(file);
  EXPECT_EQ(text.find("start-save none"), std::string::npos) << text;
  EXPECT_NE(text.find("start-settings eyJtIjoxfQ==\n"), std::string::npos) << text;
  CommandResult replayed = RunCatfoster("--replay " + file);
  EXPECT_EQ(replayed.out, "replay matches (60 frames)\n");
}

TEST_F(ReplayCommandTest, AFlippedDigestFailsWithExitCodeThree) {
  const std::string file = Recorded();
  std::string text = ReadText(file);
  // "digest " is 7 characters long and the digest has 16 digits, so offset 15 is the last one.
  const std::size_t at = text.find("digest ") + 7 + 15;  // the digest's last hex digit
  // The result is still a hex digit but never the same one, so the script parses and only the
  // comparison of states can fail.
  text[at] = text[at] == '0' ? '1' : '0';
  Write(file, text);
  CommandResult r = RunCatfoster("--replay " + file);
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.out, "replay diverged: the state differs at the end (frame 120)\n");
}

TEST_F(ReplayCommandTest, BadLinesAreReportedWithTheirNumbersAndNothingRuns) {
  const std::string file = dir.File("bad.replay");
  Write(file,
        "catfoster-replay 1\nseed 1\nscene 1\nclock 2026-12-23T09:00:00\n"
        "frame 3 mouse-down 10\n"
        "# fine\n"
        "frame 4 pause maybe\n"
        "end 10\n");
  CommandResult r = RunCatfoster("--replay " + file + " --data-dir " + dir.File("untouched"));
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, file + ":5: usage: frame N mouse-down X Y [left|right|middle]\n" + file +
                       ":7: expected 0 or 1, not \"maybe\"\n");
  EXPECT_FALSE(engine::Files::Exists(dir.File("untouched"))) << "nothing ran";
}

TEST_F(ReplayCommandTest, RefusesWhatCannotBeReplayed) {
  // A valid recording and a folder with a save, so that each refusal comes from the options and
  // not from a bad file.
  const std::string file = Recorded();
  struct Case {
    const char* name;
    std::string args;
    const char* says;
  } cases[] = {
      {"no such file", "--replay " + dir.File("missing.replay"), "cannot read the replay"},
      {"a folder holding a game", "--replay " + file + " --data-dir " + dir.File("data"), "already holds a save"},
      {"record and replay at once", "--replay " + file + " --record " + dir.File("again.replay"), "excludes"},
      {"a window without a replay", "--window", "requires"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandResult r = RunCatfoster(c.args);
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_EQ(CountLines(r.out), 1) << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
  // The syntax is right, so the error names the scene and no line number.
  Write(dir.File("scene7.replay"), "catfoster-replay 1\nseed 1\nscene 7\nclock 2026-12-23T09:00:00\nend 1\n");
  CommandResult r = RunCatfoster("--replay " + dir.File("scene7.replay"));
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "catfoster: scene 7 is not part of this build\n");
}

}  // namespace
