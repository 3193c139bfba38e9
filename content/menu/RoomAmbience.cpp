/*
 * Lays two decorative layers over the canvas, light beams and ten dust specks, each tied to a
 * minimum quality level. The specks' values are computed from their index, not drawn at random, so
 * each build gives the same set.
 */
#include "content/menu/RoomAmbience.h"

#include "menu/DustMote.h"
#include "platform/QualityDetail.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetFactory.h"

using engine::GameObject;
using namespace engine::ui;

namespace {

GameObject& Layer(GameObject& canvas, const char* name, int minimumLevel) {
  GameObject& go = WidgetFactory::CreateRect(canvas, name).gameObject();
  go.GetComponent<RectTransform>()->StretchToParent();
  go.AddComponent<engine::QualityDetail>().minimumLevel = minimumLevel;
  return go;
}

}  // namespace

void AddRoomAmbience(GameObject& canvas, const MenuArt& art) {
  // Light from the window (the window spans 31% to 52% of the picture's width, near its top).
  GameObject& light = Layer(canvas, "WindowLight", 1);
  struct Beam {
    float x, width, alpha;
  };
  for (Beam b : {Beam{0.405f, 420, 0.85f}, Beam{0.47f, 300, 0.55f}}) {
    Image& beam = WidgetFactory::CreateImage(light, "Sunbeam", {1, 1, 1, b.alpha}, art.sunbeam);
    beam.raycastTarget = false;
    // The top-centre pivot makes the beam hang from its anchor: on a 1280x720 canvas the first one
    // starts at about x 518, y 504, and its 560 length runs past the bottom edge.
    beam.gameObject().GetComponent<RectTransform>()->PlaceAt({b.x, 0.7f}, {0, 0}, {b.width, 560}, {0.5f, 1});
  }

  GameObject& dust = Layer(canvas, "Dust", 2);
  for (int i = 0; i < 10; ++i) {
    // Starts fully transparent, so a speck stays unseen until its alpha is raised.
    Image& speck = WidgetFactory::CreateImage(dust, "Mote", {1, 1, 1, 0}, art.mote);
    speck.raycastTarget = false;
    auto& rt = *speck.gameObject().GetComponent<RectTransform>();
    // Gives the ten specks ten different sizes from 13 to 22; speck 3 gets 21 % 10 = 1, so 14.
    float size = 13.0f + static_cast<float>((i * 7) % 10);
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.sizeDelta = {size, size};
    auto& mote = speck.gameObject().AddComponent<DustMote>();
    mote.start = {430.0f + static_cast<float>((i * 53) % 260), 500.0f - static_cast<float>((i * 29) % 40)};
    mote.fall = 260.0f + static_cast<float>((i * 37) % 120);
    mote.speed = 10.0f + static_cast<float>(i % 5) * 3;
    mote.sway = 10.0f + static_cast<float>((i * 11) % 16);
    mote.phase = static_cast<float>(i) * 1.7f;
  }
}
