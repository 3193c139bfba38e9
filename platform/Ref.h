#pragma once
#include <memory>
#include <type_traits>

namespace engine {

// Base of everything the engine owns (scene objects and components). Each carries a life
// token; weak handles watch it, so a handle to a destroyed object reads as none.
class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  Object(const Object&) : life_(std::make_shared<char>(0)) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;
  const std::shared_ptr<char>& LifeToken() const { return life_; }

 private:
  std::shared_ptr<char> life_;
};

// A weak handle to an engine-owned object. Tests as none once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) {
    if (p) life_ = static_cast<const Object*>(p)->LifeToken();
  }
  Ref(T& p) : Ref(&p) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(o.get()) {}

  T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  // Equality by identity of the live object; two dead handles are equal (both none).
  template <class U>
  bool operator==(const Ref<U>& o) const { return static_cast<const void*>(get()) == static_cast<const void*>(o.get()); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

  template <class U>
  Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace engine
