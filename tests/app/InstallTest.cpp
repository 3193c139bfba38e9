// The game installed with `cmake --install`, moved elsewhere and started from there: it finds
// its content relative to its own executable, and says so in one line when it cannot.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Files.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int exitCode = -1;
  std::string err;  // standard error alone
};

// Runs a shell command from `dir` with no content override in its environment (unless the
// command sets one), standard output dropped.
RunResult Shell(const std::string& dir, const std::string& command, const std::string& errFile) {
  std::string line = "cd '" + dir + "' && env -u CATFOSTER_CONTENT_DIR " + command + " >/dev/null 2>'" + errFile + "'";
  RunResult r;
  int status = std::system(line.c_str());
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.err = ReadText(errFile);
  return r;
}

// One install into a temporary prefix, moved to another folder before any case runs.
class InstallTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tmp_ = new TempDir;
    const std::string staged = tmp_->File("staged");
    const std::string install = "'" + std::string(CATFOSTER_CMAKE) + "' --install '" + CATFOSTER_BUILD_DIR +
                                "' --prefix '" + staged + "' >'" + tmp_->File("install.log") + "' 2>&1";
    installed_ = std::system(install.c_str()) == 0;
    if (!installed_) return;
    fs::create_directories(fs::path(Prefix()).parent_path());
    fs::rename(staged, Prefix());
  }
  static void TearDownTestSuite() {
    delete tmp_;
    tmp_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(installed_) << ReadText(tmp_->File("install.log"));
  }

  static std::string Prefix() { return tmp_->File("moved/usr"); }
  static std::string Game() { return "'" + Prefix() + "/bin/catfoster'"; }

  TempDir work;  // the current folder of each run, its data folder and its error output

  static inline TempDir* tmp_ = nullptr;
  static inline bool installed_ = false;
};

}  // namespace

TEST_F(InstallTest, LaysOutTheGameAsADebianPackageWould) {
  EXPECT_TRUE(fs::is_regular_file(Prefix() + "/bin/catfoster"));
  const std::string share = Prefix() + "/share/catfoster";
  for (const char* file : {"data/catalogue.json", "animations/cat_animations.json", "audio/music.wav",
                           "art/background/main.svg"})
    EXPECT_TRUE(fs::is_regular_file(share + "/" + file)) << file;
  for (const auto& entry : fs::recursive_directory_iterator(share)) {
    const std::string ext = entry.path().extension().string();
    EXPECT_TRUE(ext != ".cpp" && ext != ".h" && ext != ".py") << "a source in the package: " << entry.path();
  }
}

TEST_F(InstallTest, TheMovedGameRunsOnItsOwnContent) {
  RunResult r = Shell(work.path(), Game() + " --headless --scene 1 --seconds 1 --data-dir data", work.File("err"));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(engine::Files::Exists(work.File("data/playerdata.cats"))) << "the quit save";
}

TEST_F(InstallTest, MissingContentIsOneLineAndExitOne) {
  const std::string empty = work.File("empty");
  fs::create_directories(empty);
  const std::string share = Prefix() + "/share/catfoster", aside = Prefix() + "/share/aside";
  struct Case {
    const char* name;
    std::string command;
    bool contentMoved;
  };
  const Case cases[] = {
      {"installed content removed", Game() + " --headless --seconds 1 --data-dir data", true},
      {"--content-dir names an empty folder", Game() + " --headless --seconds 1 --data-dir data --content-dir " + empty,
       false},
      {"CATFOSTER_CONTENT_DIR names an empty folder",
       "env CATFOSTER_CONTENT_DIR=" + empty + " " + Game() + " --headless --seconds 1 --data-dir data", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.contentMoved) fs::rename(share, aside);
    RunResult r = Shell(work.path(), c.command, work.File("err"));
    if (c.contentMoved) fs::rename(aside, share);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(CountLines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("no game content found"), std::string::npos) << r.err;
    EXPECT_FALSE(engine::Files::Exists(work.File("data/playerdata.cats"))) << "nothing written without content";
  }
}

TEST_F(InstallTest, ADevelopmentOverrideIsWhereTheContentIsRead) {
  // With the installed content out of the way, only the named folder can serve.
  const std::string share = Prefix() + "/share/catfoster", aside = Prefix() + "/share/aside";
  fs::rename(share, aside);
  const std::string source = CATFOSTER_CONTENT_DIR;
  RunResult fromEnv = Shell(work.path(),
                      "env CATFOSTER_CONTENT_DIR=" + source + " " + Game() + " --headless --seconds 1 --data-dir a",
                      work.File("err"));
  RunResult fromOption = Shell(work.path(), Game() + " --headless --seconds 1 --data-dir b --content-dir " + source,
                         work.File("err2"));
  fs::rename(aside, share);
  EXPECT_EQ(fromEnv.exitCode, 0) << fromEnv.err;
  EXPECT_EQ(fromOption.exitCode, 0) << fromOption.err;
}
