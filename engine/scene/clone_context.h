#pragma once
// While a hierarchy is being copied, maps source slots to the copies' slots so that Ref copies
// made by component copy constructors point into the new hierarchy.
#include "engine/scene/slot_id.h"

#include <unordered_map>

namespace eng {

class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  static bool active();
  static CloneContext* current();

  void mapObject(SlotId from, SlotId to) { objects_[key(from)] = to; }
  void mapComponent(SlotId from, SlotId to) { components_[key(from)] = to; }
  SlotId remapObject(SlotId id) const;
  SlotId remapComponent(SlotId id) const;
  // Remapping is switched on only while component copies are made.
  void setRemapping(bool on) { remapping_ = on; }

 private:
  static uint64_t key(SlotId id) { return (uint64_t(id.index) << 32) | id.generation; }
  std::unordered_map<uint64_t, SlotId> objects_;
  std::unordered_map<uint64_t, SlotId> components_;
  CloneContext* previous_;
  bool remapping_ = false;
};

}  // namespace eng
