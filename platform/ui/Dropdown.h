#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

class Button;
class Text;

// A choice among text options. A click (or submit) opens a list of the options below the
// dropdown (above it when there is no room), drawn over everything else; clicking an option
// chooses it and closes the list, clicking anywhere else or escape closes it unchanged.
// Lists longer than maxVisibleItems scroll. The caption shows the chosen option.
class Dropdown : public Behaviour<Dropdown, Selectable>,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
 public:
  static constexpr int kListSortingOrder = 30000;

  Ref<Text> captionText;
  std::vector<std::string> options;
  UIEvent<int> onValueChanged;

  // The open list's look.
  float itemHeight = 64;
  int maxVisibleItems = 6;
  float itemFontSize = 30;
  Color listColor{0.98f, 0.96f, 0.92f, 1};
  Color itemColor{1, 1, 1, 1};
  Color chosenItemColor{0.85f, 0.92f, 1, 1};
  Color itemTextColor{0.15f, 0.13f, 0.12f, 1};

  Dropdown() = default;
  Dropdown(const Dropdown& o);

  // The chosen option's index, within the options (0 when there are none).
  int value() const;
  // Raises onValueChanged when the index changes.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& more);
  // Writes the chosen option into the caption.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  // Whether the list is down now or was folded away on this frame or the one before: a
  // press that folds a list may be read before or after the fold in the same frame.
  bool IsExpandedOrJustFolded() const;
  // The open list's option buttons, in option order (empty while closed).
  std::vector<Button*> ItemButtons() const;

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override;
  void OnCancel() override;
  void OnDisable() override;
  void RefreshVisuals() override;
  void VisitRefs(RefVisitor& v) override;

 private:
  void Choose(int index);
  int Constrain(int index) const;
  int value_ = 0;
  std::int64_t foldedAtFrame_ = -2;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
  std::vector<Ref<Button>> items_;
};

}  // namespace engine::ui
