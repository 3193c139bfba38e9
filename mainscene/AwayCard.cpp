/*
 * Turns a load's offline progress into a card of text and runs that card until it is dismissed.
 * Start takes the progress from the game manager and, if a stat changed, Show fills the texts and
 * opens the window. Update then notes a press and calls Close on the following frame; Close is
 * also the callback handed over when the window opens.
 */
#include "mainscene/AwayCard.h"

#include "core/GameManager.h"
#include "core/SFXPlayer.h"
#include "mainscene/WindowStack.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"

namespace {

std::string FillIn(std::string text, const std::string& slot, const std::string& value) {
  // The search resumes after the inserted value, so a value that contains the slot itself, such as
  // a cat named "{name}", is not expanded again and cannot loop forever.
  for (std::size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + value.size()))
    text.replace(at, slot.size(), value);
  return text;
}

std::string Count(long long n, const std::string& one, const std::string& many) {
  return n == 1 ? one : FillIn(many, "{n}", std::to_string(n));
}

// The argument is a loss, so the sign flips: 20 gives "-20" and -5 gives "+5".
std::string Signed(int lost) { return lost > 0 ? "-" + std::to_string(lost) : "+" + std::to_string(-lost); }

constexpr long long kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

}  // namespace

std::string AwayTimeInWords(long long secondsAway, const AwayCardTexts& texts) {
  if (secondsAway >= kDay) return Count(secondsAway / kDay, texts.oneDay, texts.days);
  if (secondsAway >= kHour) return Count(secondsAway / kHour, texts.oneHour, texts.hours);
  // Division drops the remainder: 119 seconds is 1 minute, and 30 seconds, which gives 0, is
  // raised to 1.
  return Count(std::max(1LL, secondsAway / kMinute), texts.oneMinute, texts.minutes);
}

std::string CatChangeLine(const OfflineProgress::CatChange& change, const AwayCardTexts& texts) {
  if (!change.Changed()) return FillIn(texts.catUnchanged, "{name}", change.name);
  std::string changes;
  auto add = [&](int lost, const std::string& pattern) {
    if (lost == 0) return;
    if (!changes.empty()) changes += ", ";
    changes += FillIn(pattern, "{change}", Signed(lost));
  };
  add(change.fullnessLost, texts.fullness);
  add(change.relationshipLost, texts.relationship);
  add(change.entertainmentLost, texts.entertainment);
  return FillIn(FillIn(texts.catLine, "{name}", change.name), "{changes}", changes);
}

void AwayCard::Start() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  gm->AddToClearList(gameObject());
  std::optional<OfflineProgress> progress = gm->TakeOfflineProgress();
  if (progress && progress->ChangedAnyStat()) Show(*progress);
}

void AwayCard::Show(const OfflineProgress& progress) {
  if (!window) return;
  if (timeText) timeText->text = FillIn(texts.awayFor, "{time}", AwayTimeInWords(progress.secondsAway, texts));
  if (catsText) {
    std::string lines;
    for (const OfflineProgress::CatChange& change : progress.cats) {
      if (!lines.empty()) lines += "\n";
      lines += CatChangeLine(change, texts);
    }
    catsText->text = lines;
  }
  // Update rests the card while it is hidden, so it has to be woken here to notice a press.
  SetResting(false);
  OpenRoomWindow(*window, [self = engine::Ref<AwayCard>(this)] {
    if (self) self->Close();
  });
}

// A hidden card has nothing to watch: it rests until Show opens it again.
void AwayCard::Update() {
  if (!IsShowing()) {
    closeNextFrame_ = false;
    SetResting(true);
    return;
  }
  if (closeNextFrame_) {
    Close();
    return;
  }
  closeNextFrame_ = engine::Engine::Current().input().AnyPressThisFrame();
}

bool AwayCard::IsShowing() const { return window && window->activeSelf(); }

void AwayCard::Close() {
  // Cleared before the early return, so a press noted earlier cannot close the card the next time
  // it is shown.
  closeNextFrame_ = false;
  if (!IsShowing()) return;
  HideWindow(*window);
  if (auto* sfx = SFXPlayer::Instance()) sfx->PlayCloseSound();
}

void AwayCard::VisitRefs(engine::RefVisitor& v) {
  v(window);
  v(timeText);
  v(catsText);
}
