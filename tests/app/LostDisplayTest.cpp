// A window whose X server goes away mid-game: the game quits as a closed app does, saving
// first. Needs Xvfb; skipped where there is none.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/Files.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

// An X server of its own on a free display number, stopped with this object.
class PrivateXServer {
 public:
  PrivateXServer() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    // The display number and a newline, once the server is up; the pipe stays open until
    // then, or the server cannot write it.
    std::string number;
    char c = 0;
    while (pid_ > 0) {
      const ssize_t n = ::read(fds[0], &c, 1);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0 || c == '\n') break;
      number += c;
    }
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~PrivateXServer() { Stop(); }
  const std::string& display() const { return display_; }
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

bool HaveXvfb() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

}  // namespace

TEST(LostDisplayTest, AGameWhoseDisplayGoesAwaySavesAsItQuits) {
  if (!HaveXvfb()) GTEST_SKIP() << "no Xvfb here";
  TempDir dir;
  PrivateXServer x;
  if (x.display().empty()) GTEST_SKIP() << "Xvfb did not start here";
  const std::string save = dir.File("data/playerdata.cats"), log = dir.File("run.log");
  const std::string command = "exec env -u CATFOSTER_BACKEND SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DISPLAY=" +
                              x.display() + " " + CATFOSTER_BINARY + " --scene 1 --data-dir " + dir.File("data") +
                              " >'" + log + "' 2>&1";
  const pid_t game = ::fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The new game saves at once; wait for that, then a little more play.
  for (int i = 0; i < 300 && !std::filesystem::exists(save); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(std::filesystem::exists(save)) << ReadText(log);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const auto before = engine::Files::ReadAll(save);

  x.Stop();
  int status = 0;
  pid_t done = 0;
  for (int i = 0; i < 200 && (done = ::waitpid(game, &status, WNOHANG)) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (done == 0) {
    ::kill(game, SIGKILL);
    ::waitpid(game, &status, 0);
    FAIL() << "the game went on without its display:\n" << ReadText(log);
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadText(log);
  EXPECT_NE(ReadText(log).find("connection to the display was lost"), std::string::npos) << ReadText(log);
  EXPECT_TRUE(engine::Files::ReadAll(save) != before) << "the quit save writes the game again, with its new date";
}
