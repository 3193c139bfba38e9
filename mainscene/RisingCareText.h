#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/MinigameOutcome.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/audio/AudioClip.h"

class Cat;
class CatData;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// How a minigame's gains are written, as the content authors them.
struct GainWords {
  std::string fullness = "fullness", entertainment = "fun", relationship = "bond";
  std::string gain = "+{amount} {stat}";  // "{amount}" and "{stat}" are filled in
  std::string loss = "-{amount} {stat}";
  std::string separator = ", ";
  std::string storedCat = "{name}: {changes}";  // a cat not in the room: "{name}", "{changes}"
};

// "+85 fullness, +10 bond": every stat the minigame changed, fullness, fun, then bond; empty
// when it changed none.
std::string GainLine(const MinigameOutcome& outcome, const GainWords& words);

// When the room comes back from a minigame that changed its cat, a line of what it gained
// rises from the cat's head and fades, and when the bond moved to another picture, the old
// and the new picture with an arrow between them rise with it. A cat that waits in storage
// has its line, with its name, over the middle of the room. It takes no taps.
class RisingCareText : public engine::Behaviour<RisingCareText> {
 public:
  GainWords words;
  std::shared_ptr<const CatData> catData;  // the bond pictures
  engine::AudioClipRef popClip;            // played as the line appears
  float riseSeconds = 2.6f;
  float risePixels = 80;
  float fadeSeconds = 1.0f;  // the last part of the rise
  float aboveHead = 24;      // canvas pixels between the head and the bottom of the line
  engine::Ref<engine::ui::Text> line;
  engine::Ref<engine::GameObject> bondChange;  // the pictures' row, shown when the picture changed
  engine::Ref<engine::ui::Image> oldBond;
  engine::Ref<engine::ui::Image> newBond;
  engine::Ref<engine::ui::Text> arrow;

  void Start() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

  // Shows what `outcome` changed; nothing for an outcome that changed nothing.
  void Show(const MinigameOutcome& outcome);
  bool IsRising() const { return rising_.has_value(); }
  bool IsRisingOver(const Cat& cat) const;

 private:
  void Place(float elapsed);
  void SetAlpha(float alpha);
  std::optional<MinigameOutcome> rising_;
  float elapsed_ = 0;
};
