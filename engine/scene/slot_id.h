#pragma once
#include <cstdint>
#include <stdexcept>

namespace eng {

// Address of an object or component in the world's slot maps. Generation 0 means "none".
struct SlotId {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool valid() const { return generation != 0; }
  friend bool operator==(SlotId a, SlotId b) { return a.index == b.index && a.generation == b.generation; }
};

// Thrown when code dereferences a Ref whose target is gone; callback boundaries log it.
struct MissingObject : std::runtime_error {
  explicit MissingObject(const char* what) : std::runtime_error(what) {}
};

}  // namespace eng
