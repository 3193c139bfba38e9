// Texts far longer than their box (a name of thousands of characters from a save someone
// made): only what the box can show is drawn, at every size the fitting tries.
#include <gtest/gtest.h>

#include <SDL.h>

#include <ostream>
#include <string>

#include "platform/backend/sdl/SdlText.h"

using namespace engine;

namespace {

// A software renderer on a hidden window of the environment's video driver.
class SoftwareRenderer {
 public:
  SoftwareRenderer() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window_ = SDL_CreateWindow("text", 0, 0, 640, 360, SDL_WINDOW_HIDDEN);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  ~SoftwareRenderer() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Renderer* get() const { return renderer_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

struct LongTextCase {
  std::string name;
  std::string text;
};
void PrintTo(const LongTextCase& c, std::ostream* os) { *os << c.name; }


class SdlTextCutTest : public ::testing::TestWithParam<LongTextCase> {};

}  // namespace

TEST_P(SdlTextCutTest, ATextIsDrawnOnlyAsFarAsItsBoxCanShow) {
  SoftwareRenderer renderer;
  if (!renderer.get()) GTEST_SKIP() << "no video here: " << SDL_GetError();
  SdlFonts fonts;
  if (!fonts.Available()) GTEST_SKIP() << "no font here";
  SdlTextCache texts(renderer.get(), fonts);
  const int wrap = 400, boxHeight = 100;
  const SdlTextCache::Texture* made = texts.GetFitted(GetParam().text, 40, false, wrap, TextAlign::Left, boxHeight);
  ASSERT_NE(made, nullptr);
  const SdlTextCache::Texture copy = *made, *fitted = &copy;  // the next lookup may drop it from the cache
  EXPECT_EQ(fitted->height > boxHeight, true) << "too long for the box, so drawn at the smallest size and cut";
  // A few boxes' worth at most: the whole text would be thousands of pixels tall.
  EXPECT_LE(fitted->height, 8 * boxHeight) << "the whole text was shaped";
  EXPECT_LE(texts.BytesInUse(), std::size_t{16} * wrap * 8 * boxHeight * 4) << "every size tried shaped the whole text";
  // What is shown starts as the text does: the same first lines as a text just too long.
  const SdlTextCache::Texture* start =
      texts.GetFitted(GetParam().text.substr(0, 300), 40, false, wrap, TextAlign::Left, boxHeight);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->lineHeight, fitted->lineHeight) << "both at the smallest size";
  EXPECT_EQ(start->width, fitted->width);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SdlTextCutTest,
    ::testing::Values(LongTextCase{"LatinWords", [] {
                                     std::string s;
                                     while (s.size() < 6000) s += "Whiskers Fluffington ";
                                     return s;
                                   }()},
                      LongTextCase{"OneLongWord", std::string(6000, 'm')},
                      LongTextCase{"ManyLineBreaks", [] {
                                     std::string s;
                                     while (s.size() < 6000) s += "Miso\n";
                                     return s;
                                   }()},
                      LongTextCase{"TrailingBytesWithoutALetter", "\xe3" + std::string(6000, '\x82')},
                      LongTextCase{"TwoByteLetters", [] {
                                     std::string s;
                                     while (s.size() < 6000) s += "\xc3\xa9t\xc3\xa9 ";  // "été "
                                     return s;
                                   }()}),
    [](const auto& info) { return info.param.name; });
