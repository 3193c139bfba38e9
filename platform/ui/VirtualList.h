#pragma once
#include <functional>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace engine::ui {

class RectTransform;
class ScrollRect;

// A scrolling list of many cards of one size, of which only those in view (and a row either
// side) exist as scene objects. The list knows how many cards it holds; as it scrolls, the
// cards that leave the view are handed to the places that come into it and bound again by
// `bindCard`. A card that keeps its place is not bound again and nothing is laid out for it,
// so a frame of a list of thousands costs what a frame of a dozen does.
//
// Cards are placed in `columns` columns from the top of the scroll rect's content, which the
// list sizes to hold them all (the content needs no layout group).
class VirtualList : public Behaviour<VirtualList> {
 public:
  Ref<ScrollRect> scroll;
  Prefab cardTemplate;  // fills in one card; the list gives it a RectTransform if it has none
  std::function<void(GameObject& card, int index)> bindCard;
  float cardHeight = 160;
  float spacing = 12;  // between cards, both ways
  float paddingTop = 12;
  float paddingBottom = 12;
  float paddingSides = 12;
  int columns = 1;

  // Sets how many cards the list holds. Cards already in view that keep their index are not
  // bound again; use Rebind for those whose data changed.
  void SetCount(int count);
  int Count() const { return count_; }
  // Binds again the card that shows `index`, if it is in view.
  void Rebind(int index);
  void RebindAll();
  // The card showing `index`, or none when it is out of view.
  GameObject* CardAt(int index) const;
  // Every card now in view with its index, top row first.
  std::vector<std::pair<int, GameObject*>> VisibleCards() const;
  // Scrolls so that the row of `index` is at the top of the view (as far as the ends allow).
  void ScrollToIndex(int index);
  // The first and one-past-last index that the view covers now.
  std::pair<int, int> VisibleRange() const;

  // Follows the scroll position: hands cards to the places that came into view. A card the
  // keyboard's focus moves onto is first scrolled fully into view.
  void Update() override;
  void OnEnable() override;
  void VisitRefs(RefVisitor& v) override;

 private:
  struct Slot {
    Ref<GameObject> card;
    int index = -1;  // -1: free
  };
  void Refresh(bool rebindAll);
  void FollowFocus();
  void Place(GameObject& card, int index) const;
  void SizeContent() const;
  int Rows() const;
  float Pitch() const { return cardHeight + spacing; }
  float ViewHeight() const;  // of the scroll rect's viewport (or the scroll rect itself)

  int count_ = 0;
  std::vector<Slot> slots_;
  Ref<GameObject> followedFocus_;  // the focused object when the list last followed the focus
};

}  // namespace engine::ui
