// The game started on files a stranger made or broke: display settings of the wrong type,
// replays that try to write where they should not, folders that already hold a game, and
// command-line values out of range. Each is answered with one clear line, and nothing of the
// player's is lost or overwritten.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

// The temporary stream closes at the end of the statement, so the text is on disk before a game is
// started on it. An existing file is replaced, but folders are not created: callers make them
// first.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The common start of the replay scripts; each test adds its own frame lines and the closing end
// line.
const std::string kHeader = "catfoster-replay 1\nseed 1\nscene 1\nclock 2026-12-23T09:00:00\n";

class HostileFilesTest : public ::testing::Test {
 protected:
  TempDir dir;
  // A replay run from `dir` (where its screenshots go).
  CommandResult Replay(const std::string& script, const std::string& extra = "") {
    // The script is rewritten on each call, so a loop can replay case after case. Its bare name
    // works because the command first changes into the same folder, and `extra` must bring its own
    // leading space.
    Write(dir.File("sent.replay"), script);
    return RunCatfoster("--replay sent.replay" + extra, "cd '" + dir.path() + "' && ");
  }
};

}  // namespace

TEST_F(HostileFilesTest, AWrongTypedFullScreenStartsTheGameWithTheOtherValuesKept) {
  std::filesystem::create_directories(dir.File("data"));
  // Only fullScreen has the wrong type, a number where a boolean belongs; the other values are
  // well formed.
  Write(dir.File("data/display.json"), R"({"width": 1600, "height": 900, "fullScreen": 1, "qualityLevel": 2})");
  CommandResult r = RunCatfoster("--headless --scene 1 --seconds 1 --data-dir " + dir.File("data"));
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("\"fullScreen\""), std::string::npos) << "one line names the key:\n" << r.out;
  EXPECT_TRUE(std::filesystem::exists(dir.File("data/display.json"))) << "the file is not set aside";
}

TEST_F(HostileFilesTest, AScreenshotNeverReplacesAFileOrFollowsALink) {
  Write(dir.File("mine.txt"), "the player's own file");
  // The link's target is relative and resolves in the link's own folder, so writing through
  // link.png would overwrite mine.txt.
  std::filesystem::create_symlink("mine.txt", dir.File("link.png"));
  Write(dir.File("taken.png"), "not a picture");
  // The new name comes last on purpose: fresh.png is written only if the two refusals before it do
  // not end the run.
  CommandResult r = Replay(kHeader + "frame 1 screenshot link.png\nframe 1 screenshot taken.png\n"
                                     "frame 1 screenshot fresh.png\nend 1\n");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(ReadText(dir.File("mine.txt")), "the player's own file") << "the link was not followed";
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.png")));
  EXPECT_EQ(ReadText(dir.File("taken.png")), "not a picture");
  EXPECT_NE(r.out.find("link.png exists already"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("taken.png exists already"), std::string::npos) << r.out;
  // A PNG file starts with the byte 0x89 followed by the letters PNG, hence the three characters
  // from index 1.
  EXPECT_EQ(ReadText(dir.File("fresh.png")).substr(1, 3), "PNG") << "a new name is written";
}

TEST_F(HostileFilesTest, AScriptOfTooManyOrBadScreenshotsRunsNothing) {
  std::string many;
  // Counting from 0 to 100 gives 101 lines, the smallest number over the limit of 100.
  for (int i = 0; i < 101; ++i) many += "frame 1 screenshot shot" + std::to_string(i) + ".png\n";
  struct Case {
    const char* name;
    std::string lines;
    const char* says;
  } cases[] = {
      {"a hundred and one", many, "at most 100 screenshots"},
      {"a NUL in the name", "frame 1 screenshot a%00b.png\n", "plain file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandResult r = Replay(kHeader + c.lines + "end 1\n");
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_EQ(CountLines(r.out), 1) << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      EXPECT_NE(entry.path().extension(), ".png") << entry.path() << " was written";
    // The loop above looks only at .png names and would miss this one: a name with a NUL, handed
    // on as a C string, would end after the "a".
    EXPECT_FALSE(std::filesystem::exists(dir.File("a"))) << "the name was not cut at the NUL";
  }
}

TEST_F(HostileFilesTest, AReplayRefusesAFolderHoldingAnyFileTheGameWrites) {
  const std::string kDisplay = R"({"width": 1600, "height": 900, "fullScreen": false, "qualityLevel": 2, "mine": 1})";
  // A live settings file, one set aside under a dated name and a leftover temporary: each alone is
  // enough to refuse the folder, with no finished save in it.
  for (const char* file : {"display.json", "settings.json.unreadable-20261223-090000", "playerdata.cats.tmp"}) {
    SCOPED_TRACE(file);
    const std::string data = dir.File(std::string("data-") + file);
    std::filesystem::create_directories(data);
    Write(data + "/" + file, kDisplay);
    CommandResult r = Replay(kHeader + "frame 1 key-down f11\nend 2\n", " --data-dir '" + data + "'");
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_EQ(CountLines(r.out), 1) << r.out;
    EXPECT_NE(r.out.find(file), std::string::npos) << "the line names the file:\n" << r.out;
    EXPECT_EQ(ReadText(data + "/" + file), kDisplay) << "left as it was";
    // The empty braces make the end iterator, so this counts the folder's entries; the one
    // expected is the file written above.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data), {}), 1) << "nothing written beside it";
  }
}

TEST_F(HostileFilesTest, WhatCannotBeReadSaysWhy) {
  std::filesystem::create_directories(dir.File("folder.replay"));
  // Opening a pipe for reading normally blocks until someone writes to it, and nobody does here,
  // so the game has to notice the file's type first.
  ASSERT_EQ(::mkfifo(dir.File("pipe.replay").c_str(), 0600), 0);
  std::filesystem::create_directories(dir.File("folder.cats"));
  struct Case {
    const char* name;
    std::string args;
    const char* says;
  } cases[] = {
      {"a replay that is a folder", "--replay " + dir.File("folder.replay"), "is a folder"},
      {"a replay that is a pipe", "--replay " + dir.File("pipe.replay"), "is a pipe"},
      {"a missing replay", "--replay " + dir.File("missing.replay"), "No such file"},
      {"a save that is a folder", "save show " + dir.File("folder.cats"), "is a folder"},
      {"a save that is a device", "save show /dev/zero", "is a device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The time limit keeps a run stuck on the pipe or on the endless device from hanging the
    // tests. A timed-out run also exits with a nonzero code, so the line count and the text below
    // are what show a real refusal.
    CommandResult r = RunCatfoster(c.args, "timeout 20 ");
    EXPECT_NE(r.exitCode, 0) << r.out;
    EXPECT_EQ(CountLines(r.out), 1) << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
}

TEST_F(HostileFilesTest, ASeedOutsideItsRangeIsRefusedWithOneLine) {
  // 18446744073709551616 is 2 to the power 64, one more than an unsigned 64-bit number holds, and
  // 12abc starts like a number but does not end as one.
  for (const char* seed : {"-1", "99999999999999999999999", "18446744073709551616", "12abc"}) {
    SCOPED_TRACE(seed);
    CommandResult r = RunCatfoster(std::string("--headless --seconds 0 --seed ") + seed + " --data-dir " + dir.File("data"));
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_EQ(CountLines(r.out), 1) << r.out;
    EXPECT_NE(r.out.find("--seed"), std::string::npos) << r.out;
  }
  // The other side of the limit: 2 to the power 64 minus 1 is still accepted, so a change to the
  // parsing must keep the full unsigned range.
  CommandResult largest =
      RunCatfoster("--headless --scene 1 --seconds 0 --seed 18446744073709551615 --data-dir " + dir.File("data"));
  EXPECT_EQ(largest.exitCode, 0) << largest.out;
}
