/*
 * Gathers the care texts, the two need pictures and the pop sound from one content folder, texts
 * first.
 */
#include "content/CareContent.h"

CareContent CareContent::Load(const std::string& contentDir) {
  CareContent c;
  c.texts = LoadCareTexts(contentDir);
  c.needFood = engine::Sprite::Load(contentDir + "/art/ui/need_food.svg");
  c.needYarn = engine::Sprite::Load(contentDir + "/art/ui/need_yarn.svg");
  c.pop = engine::AudioClip::Load(contentDir + "/audio/pop.wav");
  return c;
}
