/*
 * Asks the game manager at start for a minigame outcome and, given one, turns it into a line of
 * text and a pair of bond pictures. Show fills these in and stores the outcome in rising_, which
 * marks a rise as running. Update then advances elapsed_, from which Place and SetAlpha work out
 * position and opacity afresh each frame. The rise ends when its time is up or its cat is gone:
 * rising_ is emptied and the object switched off.
 */
#include "mainscene/RisingCareText.h"

#include <algorithm>
#include <cstdlib>

#include "core/Cat.h"
#include "core/CatData.h"
#include "core/GameManager.h"
#include "core/SFXPlayer.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

void Fill(std::string& text, const std::string& place, const std::string& value) {
  // The search goes on behind the inserted value, so a value that itself contains the placeholder
  // is not filled again and cannot loop forever.
  for (std::size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + value.size()))
    text.replace(at, place.size(), value);
}

std::string StatChange(int change, const std::string& stat, const GainWords& words) {
  std::string text = change > 0 ? words.gain : words.loss;
  // The sign belongs to the authored words, so only the size goes in: with the default words, -5
  // on fun gives "-5 fun".
  Fill(text, "{amount}", std::to_string(std::abs(change)));
  Fill(text, "{stat}", stat);
  return text;
}

// Without a game manager no cat counts as roaming, and the line is then written and placed as for
// a stored cat.
bool Roams(const Cat& cat) {
  const GameManager* gm = GameManager::Instance();
  return gm && std::any_of(gm->activeCats.begin(), gm->activeCats.end(),
                           [&](const auto& go) { return go && go.get() == &cat.gameObject(); });
}

}  // namespace

std::string GainLine(const MinigameOutcome& outcome, const GainWords& words) {
  std::string out;
  const std::pair<int, const std::string*> changes[] = {{outcome.FullnessGain(), &words.fullness},
                                                        {outcome.EntertainmentGain(), &words.entertainment},
                                                        {outcome.RelationshipGain(), &words.relationship}};
  for (const auto& [change, stat] : changes) {
    if (change == 0) continue;
    // Goes only between written parts: changes of 0, 12 and -3 give "+12 fun, -3 bond".
    if (!out.empty()) out += words.separator;
    out += StatChange(change, *stat, words);
  }
  return out;
}

void RisingCareText::Start() {
  GameManager* gm = GameManager::Instance();
  if (std::optional<MinigameOutcome> outcome = gm ? gm->TakeMinigameOutcome() : std::nullopt)
    Show(*outcome);
  else
    gameObject().SetActive(false);
}

void RisingCareText::Show(const MinigameOutcome& outcome) {
  const Cat* cat = outcome.cat.get();
  // Nothing is altered before this test, so a refused outcome leaves a rise already under way as
  // it was.
  if (!cat || !outcome.Changed() || !line) return;
  std::string text = GainLine(outcome, words);
  if (!Roams(*cat)) {
    std::string named = words.storedCat;
    // The changes go in before the name, so a cat whose name contains "{changes}" keeps it as
    // typed.
    Fill(named, "{changes}", text);
    Fill(named, "{name}", cat->GetName());
    text = named;
  }
  line->text = text;
  engine::SpriteRef before, after;
  if (catData) {
    const float max = cat->MaxRelationship();
    before = catData->GetRelationshipImage(outcome.before.relationship, max, outcome.bondFellBefore);
    // A bond that rose has not fallen; one that fell has.
    after = catData->GetRelationshipImage(outcome.after.relationship, max,
                                          outcome.RelationshipGain() < 0 ||
                                              (outcome.RelationshipGain() == 0 && outcome.bondFellBefore));
  }
  // Without catData both sprites are empty, which also hides the row.
  const bool pictureChanged = before && after && before != after;
  if (oldBond) oldBond->sprite = before;
  if (newBond) newBond->sprite = after;
  if (bondChange) bondChange->SetActive(pictureChanged);
  // Must be set before Place, which does nothing while rising_ is empty.
  rising_ = outcome;
  elapsed_ = 0;
  gameObject().SetActive(true);
  Place(0);
  SetAlpha(1);
  if (SFXPlayer* sfx = SFXPlayer::Instance(); sfx && sfx->source && popClip) sfx->source->PlayOneShot(popClip);
}

void RisingCareText::Update() {
  if (!rising_) return;
  elapsed_ += engine::Time::deltaTime();
  if (elapsed_ >= riseSeconds || !rising_->cat) {
    rising_.reset();
    gameObject().SetActive(false);
    return;
  }
  Place(elapsed_);
  const float fadeFrom = riseSeconds - fadeSeconds;
  // With the default times the fade starts at 1.6 seconds, and at 2.1 the alpha is 0.5. A
  // fadeSeconds of 0 never reaches the division, since Update has returned by riseSeconds.
  SetAlpha(elapsed_ <= fadeFrom ? 1 : 1 - (elapsed_ - fadeFrom) / fadeSeconds);
}

// Over the head of a roaming cat as it walks, over the middle of the room for a stored one,
// and higher as the time passes, slowing toward the top.
void RisingCareText::Place(float elapsed) {
  auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
  engine::ui::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
  if (!rect || !canvas || !rising_) return;
  const engine::Rect room = canvas->rect();
  // The middle of the room also serves a roaming cat when there is no main camera or the cat has
  // no collider.
  engine::Vector2 from{room.x + room.width / 2, room.y + room.height / 2};
  const Cat* cat = rising_->cat.get();
  engine::Camera* camera = engine::Camera::main();
  auto* collider = cat ? cat->gameObject().GetComponent<engine::Collider2D>() : nullptr;
  if (cat && camera && collider && Roams(*cat)) {
    const engine::Bounds box = collider->bounds();
    from = canvas->ScreenToCanvasPoint(camera->WorldToScreenPoint({box.center.x, box.max().y, 0}).xy());
  }
  const float t = std::clamp(elapsed / riseSeconds, 0.0f, 1.0f);
  // Halfway through the time t is 0.5 and eased 0.75, so 60 of the default 80 pixels are already
  // climbed.
  const float eased = 1 - (1 - t) * (1 - t);
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = {0.5f, 0};
  rect->anchoredPosition = from + engine::Vector2{0, aboveHead + risePixels * eased};
}

void RisingCareText::SetAlpha(float alpha) {
  for (auto* graphic : gameObject().GetComponentsInChildren<engine::ui::Graphic>(true)) {
    engine::Color c = graphic->color;
    c.a = alpha;
    graphic->color = c;
  }
}

bool RisingCareText::IsRisingOver(const Cat& cat) const { return rising_ && rising_->cat.get() == &cat; }

void RisingCareText::VisitRefs(engine::RefVisitor& v) {
  v(line);
  v(bondChange);
  v(oldBond);
  v(newBond);
  v(arrow);
  if (rising_) v(rising_->cat);
}
