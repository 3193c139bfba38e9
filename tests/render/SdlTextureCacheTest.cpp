// The size an SVG picture is rasterised at for the size it is drawn: never larger than
// drawn along either side, however it is stretched.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/sdl/SdlTextureCache.h"
#include "platform/render/Sprite.h"

using namespace engine;

namespace {

struct Drawn {
  std::string name;
  float width, height;  // screen pixels it is drawn at
  int expectedWidth, expectedHeight;
};

class SvgRasterSize : public ::testing::TestWithParam<Drawn> {};

// The menu's veil, a 640 x 64 strip.
TEST_P(SvgRasterSize, IsTheDrawnSizeAlongItsTighterSide) {
  const Drawn& d = GetParam();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA8888);
  ASSERT_NE(target, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    SdlTextureCache cache(renderer);
    auto sprite = Sprite::Load(std::string(CATFOSTER_CONTENT_DIR) + "/art/menu/veil.svg");
    ASSERT_TRUE(sprite);
    SdlTextureCache::Picture picture = cache.Get(*sprite, d.width, d.height);
    ASSERT_NE(picture.texture, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(picture.texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, d.expectedWidth);
    EXPECT_EQ(h, d.expectedHeight);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

INSTANTIATE_TEST_SUITE_P(Veil, SvgRasterSize,
                         ::testing::Values(Drawn{"InItsAspect", 320, 32, 320, 32},
                                           Drawn{"StretchedTall", 760, 720, 760, 76},
                                           Drawn{"StretchedWide", 1280, 32, 320, 32},
                                           Drawn{"LargerThanATextureMay", 8192, 819.2f, 4096, 410}),
                         [](const ::testing::TestParamInfo<Drawn>& info) { return info.param.name; });

}  // namespace
