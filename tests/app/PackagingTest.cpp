// What `cmake --install` lays out for a desktop and a distribution beside the game: the
// desktop entry, the icon in the hicolor sizes, the AppStream metainfo and the man page,
// each checked by the tool a distribution checks it with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The icon files, the desktop entry and the metainfo all carry this id in their names, and the
// tests look for it inside the last two as well.
const std::string kId = CATFOSTER_APP_ID;

// A PNG's width and height from its header, or {0, 0} when it is not a PNG.
std::pair<int, int> PngSize(const std::string& file) {
  // The 24 bytes are the signature (8), the first chunk's length and type (4 + 4), then width at
  // 16 and height at 20. A missing or shorter file leaves the stream failed and gives {0, 0}.
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!in || !std::equal(signature, signature + 8, head)) return {0, 0};
  // PNG numbers are big-endian: bytes 0, 0, 1, 0 make 256.
  auto be32 = [&head](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
  return {be32(16), be32(20)};
}

// The long options a text names: "--data-dir" in --help's list, "\-\-data\-dir" in troff.
std::set<std::string> LongOptions(const std::string& text, const std::regex& pattern) {
  // A set drops repeats and order, so the help and the page may list the options in different
  // places and still compare equal.
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
    std::string name = (*it)[1];
    // Turns troff's `\-\-data\-dir` into `--data-dir`; names taken from the help hold no backslash
    // and pass unchanged.
    found.insert(std::regex_replace(name, std::regex(R"(\\-)"), "-"));
  }
  return found;
}

// One install into a temporary prefix for the whole suite.
class PackagingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Made before the command is put together, since Prefix() and the log's path both go through
    // tmp_.
    tmp_ = new TempDir;
    const std::string install = "'" + std::string(CATFOSTER_CMAKE) + "' --install '" + CATFOSTER_BUILD_DIR +
                                "' --prefix '" + Prefix() + "' >'" + tmp_->File("install.log") + "' 2>&1";
    // The result is only kept here; SetUp asserts it, so each test that runs reports the install
    // log when the install failed.
    installed_ = std::system(install.c_str()) == 0;
  }
  static void TearDownTestSuite() {
    delete tmp_;
    tmp_ = nullptr;
  }
  void SetUp() override {
    // The skip returns from SetUp before the install is judged, so a build without desktop files
    // does not fail here.
    if (!CATFOSTER_DESKTOP_FILES_BUILT) GTEST_SKIP() << "configured with CATFOSTER_DESKTOP_FILES=OFF";
    ASSERT_TRUE(installed_) << ReadText(tmp_->File("install.log"));
  }

  static std::string Prefix() { return tmp_->File("usr"); }
  static std::string Share(const std::string& rel) { return Prefix() + "/share/" + rel; }

  static inline TempDir* tmp_ = nullptr;
  static inline bool installed_ = false;
};

}  // namespace

TEST_F(PackagingTest, TheIconIsInstalledInEveryHicolorSizeAtThatSize) {
  EXPECT_TRUE(fs::is_regular_file(Share("icons/hicolor/scalable/apps/" + kId + ".svg")));
  for (int size : {48, 64, 128, 256, 512}) {
    SCOPED_TRACE(size);
    const std::string png = Share("icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/" + kId + ".png");
    // Both sides must equal the directory's size. A file that is absent or no PNG gives {0, 0} and
    // fails too.
    EXPECT_EQ(PngSize(png), std::make_pair(size, size)) << png;
  }
}

TEST_F(PackagingTest, TheDesktopEntryIsValidAndStartsTheInstalledGameWithItsIcon) {
  const std::string entry = Share("applications/" + kId + ".desktop");
  CommandResult checked = RunCommand("desktop-file-validate '" + entry + "' 2>&1");
  EXPECT_EQ(checked.exitCode, 0) << checked.out;
  // The validator can print warnings and still exit with 0, so its output has to be empty as well.
  EXPECT_EQ(checked.out, "") << "no warnings either";
  const std::string text = ReadText(entry);
  // The newlines on both sides pin a whole line: a longer value, or another key ending in "Icon",
  // does not match.
  EXPECT_NE(text.find("\nIcon=" + kId + "\n"), std::string::npos) << text;
  std::smatch exec;
  // `\S+` stops at the first blank, so arguments after the program name are left out of the path
  // checked below.
  ASSERT_TRUE(std::regex_search(text, exec, std::regex(R"(\nExec=(\S+))"))) << text;
  EXPECT_TRUE(fs::is_regular_file(Prefix() + "/bin/" + exec[1].str())) << "Exec names the installed binary";
}

TEST_F(PackagingTest, TheMetainfoIsValidAndNamesThisVersion) {
  const std::string metainfo = Share("metainfo/" + kId + ".metainfo.xml");
  // `--no-net` keeps the result from depending on a network connection.
  CommandResult checked = RunCommand("appstreamcli validate --no-net '" + metainfo + "' 2>&1");
  EXPECT_EQ(checked.exitCode, 0) << checked.out;
  const std::string text = ReadText(metainfo);
  EXPECT_NE(text.find("<id>" + kId + "</id>"), std::string::npos);
  // The version macro is a string literal joined to its neighbours at compile time. The tag is
  // left open because more attributes may follow.
  EXPECT_NE(text.find("<release version=\"" CATFOSTER_VERSION "\""), std::string::npos) << text;
  EXPECT_NE(text.find("<launchable type=\"desktop-id\">" + kId + ".desktop</launchable>"), std::string::npos);
  EXPECT_NE(text.find("<content_rating type=\"oars-1.1\""), std::string::npos);
  EXPECT_NE(text.find("<caption>"), std::string::npos);
}

TEST_F(PackagingTest, TheManPageRendersCleanlyAndListsTheOptionsHelpLists) {
  const std::string page = Prefix() + "/share/man/man6/catfoster.6.gz";
  ASSERT_TRUE(fs::is_regular_file(page));
  const std::string troff = RunCommand("gzip -dc '" + page + "'").out;
  EXPECT_NE(troff.find(".TH CATFOSTER 6 "), std::string::npos);
  EXPECT_NE(troff.find("\"catfoster " CATFOSTER_VERSION "\""), std::string::npos) << "the version in its header";
  // `-z` drops the rendered page and `-ww` turns on the warnings, so what is left in the output is
  // groff's complaints. The pipeline's exit code is groff's, being the last command.
  CommandResult rendered = RunCommand("gzip -dc '" + page + "' | groff -man -ww -z -Tutf8 2>&1");
  EXPECT_EQ(rendered.exitCode, 0);
  EXPECT_EQ(rendered.out, "") << "groff's warnings";

  const std::string help = RunCatfoster("--help").out;
  // Anchored to the start of a line, so an option mentioned within a description is not counted. A
  // short form may come first, as in `-x,--name`.
  const auto inHelp = LongOptions(help, std::regex(R"((?:^|\n)\s+(?:-\w,)?(--[a-z][a-z-]*))"));
  // Takes only names set in bold, as `\fB\-\-data\-dir\fR`; the class lets the escaped hyphens
  // inside the name through.
  const auto inPage = LongOptions(troff, std::regex(R"(\\fB((?:\\-){2}[a-z][a-z\\-]*)\\fR)"));
  // Without a minimum, two patterns that matched nothing would compare equal below.
  EXPECT_GE(inHelp.size(), 10u) << help;
  EXPECT_EQ(inPage, inHelp);
  EXPECT_NE(troff.find("save show"), std::string::npos) << "the subcommand too";
}
