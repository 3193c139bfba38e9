// Where the window backend finds its fonts: through fontconfig's library first, then in the
// usual install places. Each case gives fontconfig a configuration of its own that knows only
// the fonts in one temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlText.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const std::string kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";
const std::string kDroidFallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct FontCase {
  const char* name;
  std::vector<std::string> known;  // the system's font files copied where fontconfig looks
  // Expected choices; a leading '+' means "the copy in fontconfig's folder".
  std::string regular, bold, fallback;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class SdlFontsTest : public ::testing::TestWithParam<FontCase> {};

std::string Expected(const std::string& spec, const std::string& fontDir) {
  return spec.starts_with("+") ? fontDir + "/" + spec.substr(1) : spec;
}

}  // namespace

TEST_P(SdlFontsTest, PicksTheFilesFontconfigNamesElseTheUsualPlace) {
  const FontCase& c = GetParam();
  for (const std::string& file : {kDejaVuDir + "DejaVuSans.ttf", kDejaVuDir + "DejaVuSans-Bold.ttf", kDroidFallback})
    ASSERT_TRUE(fs::exists(file)) << file << " (scripts/install-deps.sh installs it)";

  TempDir dir;
  const std::string fontDir = dir.File("fonts");
  fs::create_directories(fontDir);
  for (const std::string& file : c.known) fs::copy_file(file, fontDir + "/" + fs::path(file).filename().string());
  std::ofstream(dir.File("fonts.conf")) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                        << "<fontconfig><dir>" << fontDir << "</dir><cachedir>" << dir.File("cache")
                                        << "</cachedir></fontconfig>\n";
  ScopedEnv config("FONTCONFIG_FILE", dir.File("fonts.conf").c_str());
  ScopedEnv noChoice("CATFOSTER_FONT", nullptr);

  engine::SdlFonts fonts;
  EXPECT_EQ(fonts.RegularPath(), Expected(c.regular, fontDir));
  EXPECT_EQ(fonts.BoldPath(), Expected(c.bold, fontDir));
  EXPECT_EQ(fonts.FallbackPath(), Expected(c.fallback, fontDir));
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, SdlFontsTest,
    ::testing::Values(
        FontCase{"FontconfigsFontsComeFirst",
                 {kDejaVuDir + "DejaVuSans.ttf", kDejaVuDir + "DejaVuSans-Bold.ttf", kDroidFallback},
                 "+DejaVuSans.ttf", "+DejaVuSans-Bold.ttf", "+DroidSansFallbackFull.ttf"},
        FontCase{"FontconfigKnowsNoneOfThem", {}, kDejaVuDir + "DejaVuSans.ttf", kDejaVuDir + "DejaVuSans-Bold.ttf",
                 kDroidFallback},
        FontCase{"ARegularFaceIsNotTakenForTheBoldOne", {kDejaVuDir + "DejaVuSans.ttf"}, "+DejaVuSans.ttf",
                 kDejaVuDir + "DejaVuSans-Bold.ttf", kDroidFallback}),
    [](const auto& info) { return std::string(info.param.name); });
