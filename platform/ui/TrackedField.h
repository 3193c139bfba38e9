#pragma once

namespace engine::ui {

// A plain-looking field of an interface component that tells its owner when a write
// changes its value: `rect.sizeDelta = {200, 80}` reads and writes as before, and the
// owner's FieldChanged() marks what the change makes stale (a lay-out, a hit test, cached
// rectangles). Writing the value it already holds tells nobody, so code that sets a field
// every frame to where it already is costs nothing downstream.
//
// A field knows its owner, so a copied owner must hand itself to its copies' fields (see
// the copy constructors of RectTransform and LayoutElement); copying a field alone is not
// allowed for that reason.
template <class Owner, class T>
class TrackedField {
 public:
  TrackedField(Owner* owner, T value) : owner_(owner), value_(value) {}
  TrackedField(Owner* owner, const TrackedField& other) : owner_(owner), value_(other.value_) {}
  TrackedField(const TrackedField&) = delete;

  TrackedField& operator=(const T& value) {
    if (value_ == value) return *this;
    value_ = value;
    owner_->FieldChanged();
    return *this;
  }
  TrackedField& operator=(const TrackedField& other) { return *this = other.value_; }

  // Sets the value without telling the owner: for the owner's constructor, before it is
  // on an object.
  void SetInitial(const T& value) { value_ = value; }

  operator const T&() const { return value_; }
  const T& get() const { return value_; }

 private:
  Owner* owner_;
  T value_;
};

}  // namespace engine::ui
