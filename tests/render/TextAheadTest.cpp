// Texts asked for ahead: laid out and drawn on the text cache's worker, with fonts of its
// own, and shown on the frame that first draws them with the very pixels that frame would
// have made itself; harmless when the cache goes before they are done.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlText.h"
#include "tests/support/SoftwareTarget.h"

using namespace engine;

namespace {

struct TextCase {
  const char* name;
  SdlTextCache::Wanted wanted;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextMadeAhead : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextMadeAhead, IsDrawnWithTheSamePixelsAsOneMadeOnTheFrame) {
  const SdlTextCache::Wanted& w = GetParam().wanted;
  SoftwareTarget ahead(1400, 800), onTheFrame(1400, 800);
  ASSERT_TRUE(ahead.Ok() && onTheFrame.Ok()) << SDL_GetError();
  SdlFonts fonts;
  if (!fonts.Available()) GTEST_SKIP() << "no interface font on this machine";
  SdlTextCache warmed(ahead.renderer(), fonts), plain(onTheFrame.renderer(), fonts);
  warmed.Prewarm({w});
  ASSERT_EQ(warmed.TextsAhead(), 1u);
  warmed.FinishBackgroundWork();
  EXPECT_GT(warmed.AheadBytesInUse(), 0u);
  const SdlTextCache::Texture* shown = warmed.GetFitted(w.text, w.pixelSize, w.bold, w.wrapWidth, w.align, w.maxHeight);
  EXPECT_EQ(warmed.TextsAhead(), 0u) << "the text made ahead was not taken";
  EXPECT_EQ(warmed.AheadBytesInUse(), 0u) << "a text taken still counts as held ahead";
  const SdlTextCache::Texture* made = plain.GetFitted(w.text, w.pixelSize, w.bold, w.wrapWidth, w.align, w.maxHeight);
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(shown->width, made->width);
  EXPECT_EQ(shown->height, made->height);
  EXPECT_EQ(shown->lineHeight, made->lineHeight);
  EXPECT_EQ(ahead.PixelsOf(shown->texture), onTheFrame.PixelsOf(made->texture));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextMadeAhead,
    ::testing::Values(
        TextCase{"AButtonLabel", {"Foster", 28, true, 200, TextAlign::Center, 60}},
        TextCase{"AParagraphWrappedToTheLeft",
                 {"Tap a cat to see how it feels, then feed it or play with it until it purrs.", 21, false, 300,
                  TextAlign::Left, 200}},
        TextCase{"ATextTooTallForItsBoxDrawnSmaller",
                 {"A name long enough to need three lines in this narrow box", 32, true, 180, TextAlign::Center, 100}},
        TextCase{"ATextTooTallEvenAtTheSmallestSize",
                 {"One two three four five six seven eight nine ten eleven twelve", 40, false, 120, TextAlign::Right, 30}},
        TextCase{"ANameInTwoFonts", {"\xE3\x81\xBF\xE3\x81\x8B\xE3\x82\x93 Mikan", 30, false, 240, TextAlign::Center, 50}}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// A newer ask replaces the texts asked for before that no frame drew; a cache that goes with
// texts still being made leaves nothing behind (the sanitizer build checks the frees).
TEST(TextAhead, ANewerAskReplacesTheOlderAndACacheMayGoBeforeItsTextsAreMade) {
  SoftwareTarget target(800, 600);
  ASSERT_TRUE(target.Ok()) << SDL_GetError();
  SdlFonts fonts;
  if (!fonts.Available()) GTEST_SKIP() << "no interface font on this machine";
  std::vector<SdlTextCache::Wanted> first, second;
  for (int i = 0; i < 40; ++i) {
    first.push_back({"Cat number " + std::to_string(i), 30, false, 300, TextAlign::Center, 60});
    if (i < 3) second.push_back({"Owner number " + std::to_string(i), 30, false, 300, TextAlign::Center, 60});
  }
  {
    SdlTextCache cache(target.renderer(), fonts);
    cache.Prewarm(first);
    EXPECT_EQ(cache.TextsAhead(), first.size());
    cache.Prewarm(second);
    EXPECT_EQ(cache.TextsAhead(), second.size());
    cache.Prewarm(first);
  }  // goes with most of them not made yet
  SdlTextCache next(target.renderer(), fonts);
  EXPECT_NE(next.GetFitted("Cat number 1", 30, false, 300, TextAlign::Center, 60), nullptr);
}

// A label whose text is dealt when its window opens (a name, a counter) is asked for with no
// text: its font is opened then, so the frame that draws the text it is dealt opens none.
TEST(TextAhead, AnEmptyLabelAskedForHasItsFontReadyForTheTextItIsDealt) {
  SoftwareTarget target(800, 600);
  ASSERT_TRUE(target.Ok()) << SDL_GetError();
  SdlFonts fonts;
  if (!fonts.Available()) GTEST_SKIP() << "no interface font on this machine";
  SdlTextCache cache(target.renderer(), fonts);
  cache.Prewarm({{"", 23, false, 206, TextAlign::Center, 40}, {"", 30, true, 206, TextAlign::Center, 40}});
  EXPECT_EQ(cache.TextsAhead(), 0u) << "an empty text is nothing to make";
  const std::size_t opened = fonts.OpenCount();
  EXPECT_EQ(opened, 2u);
  EXPECT_NE(cache.GetFitted("Competitive", 23, false, 206, TextAlign::Center, 40), nullptr);
  EXPECT_NE(cache.GetFitted("Biscuit", 30, true, 206, TextAlign::Center, 40), nullptr);
  EXPECT_EQ(fonts.OpenCount(), opened) << "the frame opened a font of its own";
}

}  // namespace
