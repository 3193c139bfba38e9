/*
 * Counts the holds on a gate in one shared integer. Holds point to it weakly, so one may outlive
 * its gate.
 */
#include "platform/InputGate.h"

#include <utility>

namespace engine {

InputGate::Hold::Hold(const Hold& other) {
  if (std::shared_ptr<int> count = other.count_.lock()) {
    ++*count;
    count_ = count;
  }
}

InputGate::Hold& InputGate::Hold::operator=(const Hold& other) {
  if (this != &other) *this = Hold(other);
  return *this;
}

InputGate::Hold& InputGate::Hold::operator=(Hold&& other) noexcept {
  if (this != &other) {
    Release();
    count_ = std::move(other.count_);
  }
  return *this;
}

void InputGate::Hold::Release() {
  if (std::shared_ptr<int> count = count_.lock()) --*count;
  // Dropping the pointer makes a second Release do nothing, so each hold is counted off once.
  count_.reset();
}

InputGate::Hold InputGate::Close() {
  ++*holds_;
  return Hold(holds_);
}

}  // namespace engine
