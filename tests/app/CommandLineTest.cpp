// The catfoster executable as a script or a player starts it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "platform/Files.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

// The first cat's fullness in a save file, or 100 while there is no readable save.
int FirstCatFullness(const std::string& saveFile) {
  // Before the first automatic save there is no file, and 100 makes the caller's polling loop go
  // on instead of taking that as a failure.
  if (!std::filesystem::exists(saveFile)) return 100;
  CommandResult shown = RunCatfoster("save show " + saveFile);
  // With exceptions turned off, text that is not JSON gives a discarded value. That value is not
  // an object, so output from a failed "save show" also ends as 100.
  auto j = nlohmann::json::parse(shown.out, nullptr, false);
  // The order of these checks matters: a string key on anything but an object throws, while a
  // missing key on an object gives null, which is not an array. Only then is element 0 known to
  // exist.
  if (!j.is_object() || !j["fullnessValues"].is_array() || j["fullnessValues"].empty()) return 100;
  return j["fullnessValues"][0].get<int>();
}

// Starts a run, waits until it has played past the first hunger step, then sends it
// `signal`, however slow the machine is. The run is forked directly (a shell would start it with SIGINT ignored).
CommandResult RunThenSignal(const std::string& args, const std::string& saveFile, int signal) {
  const std::string log = saveFile + ".log";
  // exec replaces the shell with the game, so the pid from fork is the game's own: the signal
  // reaches it directly and waitpid reports its status, not a shell's.
  const std::string command = "exec " + std::string(CATFOSTER_BINARY) + " " + args + " >'" + log + "' 2>&1";
  CommandResult r;
  pid_t pid = ::fork();
  if (pid < 0) return r;
  // In the child, execl returns only if it fails. _exit then ends the child without running exit
  // handlers or flushing the buffers it copied from the test process.
  if (pid == 0) {
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Until an automatic save shows the first hunger step (or a minute has gone by).
  for (int i = 0; i < 300 && FirstCatFullness(saveFile) >= 100; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ::kill(pid, signal);
  // Waiting for the process to end comes before reading the log and the save, so the callers see
  // what the game left after its last write.
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A process killed by the signal has not exited normally and becomes -1. That is how the callers
  // tell a handled stop, exit code 0, from a sudden death.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadText(log);
  std::filesystem::remove(log);
  return r;
}

}  // namespace

TEST(CommandLineTest, HelpListsTheOptions) {
  CommandResult r = RunCatfoster("--help");
  EXPECT_EQ(r.exitCode, 0);
  for (const char* option : {"--headless", "--seconds", "--scene", "--data-dir", "--seed", "--screenshot", "--version", "save"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST(CommandLineTest, VersionPrintsTheBuildsOneVersion) {
  CommandResult r = RunCatfoster("--version");
  EXPECT_EQ(r.exitCode, 0);
  // The literals around the macro join into one string, and the comparison is exact, so an extra
  // line or a missing newline fails.
  EXPECT_EQ(r.out, "catfoster " CATFOSTER_VERSION "\n");
}

TEST(CommandLineTest, BadArgumentsGetOneLineAndExitCodeTwo) {
  // The last three are incomplete, not misspelt: a headless run without its seconds, "save show"
  // without a file and "save" without an action.
  const char* cases[] = {"--frobnicate", "--scene 9", "--scene -1", "--seconds -5", "--seconds soon",
                         "--seed banana", "--headless", "save show", "save"};
  for (const char* args : cases) {
    SCOPED_TRACE(args);
    CommandResult r = RunCatfoster(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(CountLines(r.out), 1) << r.out;
  }
}

TEST(CommandLineTest, AnOutOfRangeNumberIsRefusedInAShortLineThatNamesTheValue) {
  // The first two expected texts contain the quotation marks, so the message must quote the value
  // as typed; for the scene the bare digit is enough.
  struct Case {
    const char* args;
    const char* says;
  } cases[] = {
      {"--headless --seconds -1", "\"-1\""},
      {"--headless --seconds -0.5", "\"-0.5\""},
      {"--scene 9", "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    CommandResult r = RunCatfoster(c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(CountLines(r.out), 1) << r.out;
    EXPECT_LT(r.out.size(), 120u) << "a line a player can read:\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
}

TEST(CommandLineTest, HeadlessRunSimulatesAndSavesOnTheWayOut) {
  TempDir dir;
  CommandResult r = RunCatfoster("--headless --scene 1 --seconds 90 --seed 7 --data-dir " + dir.path());
  // The fatal checks stop the test here, because everything below needs a finished run and its
  // save.
  ASSERT_EQ(r.exitCode, 0) << r.out;
  ASSERT_TRUE(engine::Files::Exists(dir.File("playerdata.cats")));

  CommandResult shown = RunCatfoster("save show " + dir.File("playerdata.cats"));
  ASSERT_EQ(shown.exitCode, 0) << shown.out;
  auto j = nlohmann::json::parse(shown.out, nullptr, false);
  ASSERT_TRUE(j.is_object()) << shown.out;
  // An exact count: a field added to or dropped from the saved data must change this number too.
  EXPECT_EQ(j.size(), 19u) << "the version and the save's eighteen fields";
  EXPECT_EQ(j["numCats"], 1);
  EXPECT_EQ(j["names"][0], "Loaf");
  // The quit save holds the fullness of a cat that roamed for 90 s.
  EXPECT_LT(j["fullnessValues"][0].get<int>(), 100);
}

TEST(CommandLineTest, SaveShowRefusesAnUnreadableFile) {
  TempDir dir;
  std::string file = dir.File("junk.cats");
  std::FILE* f = std::fopen(file.c_str(), "wb");
  std::fputs("not a save", f);
  // Closing flushes the buffered text to disk, so the command started next finds the ten bytes and
  // not an empty file.
  std::fclose(f);
  CommandResult r = RunCatfoster("save show " + file);
  // A file that cannot be read gives 1, apart from the 2 that the tests above expect for bad
  // arguments.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(CountLines(r.out), 1) << r.out;
  EXPECT_TRUE(engine::Files::Exists(file)) << "inspecting never moves the file";
}

TEST(CommandLineTest, AStoppedProcessQuitsAndSavesLikeAClosedApp) {
  TempDir dir;
  // A hundred million seconds is over three years, so that the signal and not the end of the run
  // is what stops the game.
  CommandResult r = RunThenSignal("--headless --scene 1 --seconds 100000000 --data-dir " + dir.path(),
                           dir.File("playerdata.cats"), SIGTERM);
  EXPECT_EQ(r.exitCode, 0) << r.out;
  CommandResult shown = RunCatfoster("save show " + dir.File("playerdata.cats"));
  auto j = nlohmann::json::parse(shown.out, nullptr, false);
  ASSERT_TRUE(j.is_object()) << shown.out;
  // The last save is whole and from after the first hunger step.
  EXPECT_LT(j["fullnessValues"][0].get<int>(), 100);
}

TEST(CommandLineTest, ValuesTheOptionTypesLetThroughAreRefused) {
  TempDir home;
  // Refused runs never start; one that did start would use this folder, and `timeout` ends a
  // run that would never end on its own.
  const std::string prefix = "XDG_DATA_HOME=" + home.path() + " timeout -s KILL 60 ";
  // Each case is a valid run but for one value. 1e999 is beyond the largest double, about 1.8e308,
  // and the empty folder name is tried both as a separate argument and after an equals sign.
  const char* cases[] = {"--headless --seconds nan", "--headless --seconds inf", "--headless --seconds -inf",
                         "--headless --seconds 1e999", "--headless --seconds 5 --data-dir ''",
                         "--headless --seconds 5 --data-dir=",
                         "--headless --seconds 5 --record /no-such-folder/run.replay",
                         "--headless --seconds 5 --screenshot /no-such-folder/last.png"};
  for (const char* args : cases) {
    SCOPED_TRACE(args);
    CommandResult r = RunCatfoster(args, prefix);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(CountLines(r.out), 1) << r.out;
  }
  EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "no run touched a data folder";
}

namespace {

// One stop signal to try; the name becomes the end of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct StopSignal {
  const char* name;
  int number;
};

class StopSignalTest : public ::testing::TestWithParam<StopSignal> {};

}  // namespace

// Runs once for each signal in the list at the end, with a new folder each time.
TEST_P(StopSignalTest, QuitsAndSavesLikeAClosedAppAndLeavesNoTemporary) {
  TempDir dir;
  CommandResult r = RunThenSignal("--headless --scene 1 --seconds 100000000 --data-dir " + dir.path(),
                           dir.File("playerdata.cats"), GetParam().number);
  EXPECT_EQ(r.exitCode, 0) << r.out;
  CommandResult shown = RunCatfoster("save show " + dir.File("playerdata.cats"));
  auto j = nlohmann::json::parse(shown.out, nullptr, false);
  ASSERT_TRUE(j.is_object()) << shown.out;
  EXPECT_LT(j["fullnessValues"][0].get<int>(), 100) << "the last save, whole";
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
}

// The last argument names the cases by signal, so a failure reads as ending in /TERM, /INT or /HUP
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest,
                         ::testing::Values(StopSignal{"TERM", SIGTERM}, StopSignal{"INT", SIGINT}, StopSignal{"HUP", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });
