#pragma once
#include <type_traits>

namespace engine::ui {

// A plain-looking field of an interface component that tells its owner when a write
// changes its value: `rect.sizeDelta = {200, 80}` reads and writes as before, and the
// owner's FieldChanged() marks what the change makes stale (a lay-out, a hit test, cached
// rectangles). Writing the value it already holds tells nobody, so code that sets a field
// every frame to where it already is costs nothing downstream.
//
// An owner whose fields make different things stale names, per field, the method a change
// calls instead (`Notice`, a `void (Owner::*)()`: `TrackedField<Graphic, Color,
// &Graphic::LookChanged>`); without one a change calls FieldChanged().
//
// A field knows its owner, so a copied owner must hand itself to its copies' fields (see
// the copy constructors of RectTransform and LayoutElement); copying a field alone is not
// allowed for that reason.
template <class Owner, class T, auto Notice = nullptr>
class TrackedField {
 public:
  TrackedField(Owner* owner, T value) : owner_(owner), value_(value) {}
  TrackedField(Owner* owner, const TrackedField& other) : owner_(owner), value_(other.value_) {}
  TrackedField(const TrackedField&) = delete;

  TrackedField& operator=(const T& value) {
    if (value_ == value) return *this;
    value_ = value;
    if constexpr (std::is_null_pointer_v<decltype(Notice)>)
      owner_->FieldChanged();
    else
      (owner_->*Notice)();
    return *this;
  }
  TrackedField& operator=(const TrackedField& other) { return *this = other.value_; }

  // Sets the value without telling the owner: for the owner's constructor, before it is
  // on an object.
  void SetInitial(const T& value) { value_ = value; }
  // Sets the value without telling the owner, for the one component whose output the field
  // holds (a selectable writing the tint it shows its state with): the notice is for
  // writes by anyone else, which that component then overrides again.
  void SetWithoutNotice(const T& value) { value_ = value; }

  operator const T&() const { return value_; }
  const T& get() const { return value_; }
  // Member access on the value: a pointer-like value (a sprite handle) is followed, a
  // plain one (a block of colours) is read in place.
  decltype(auto) operator->() const {
    if constexpr (std::is_class_v<T> && requires(const T& v) { v.operator->(); })
      return (value_);
    else
      return &value_;
  }
  explicit operator bool() const
    requires std::is_class_v<T> && requires(const T& v) { static_cast<bool>(v); }
  {
    return static_cast<bool>(value_);
  }
  friend bool operator==(const TrackedField& field, const T& value) { return field.value_ == value; }

 private:
  Owner* owner_;
  T value_;
};

}  // namespace engine::ui
