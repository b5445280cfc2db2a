#pragma once
// Named delayed calls on game time, keyed by (owner component, name). Several calls may be
// pending under one name. Due calls fire in due order, then creation order; a repeating call
// fires at most once per frame and keeps its cadence from its first due time.
#include "engine/scene/slot_id.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

class Timers {
 public:
  Timers();

  // `now` is the game time and `frame` the frame of the call; a call never fires in that frame.
  void add(SlotId owner, std::string_view name, double now, int64_t frame, double delay, double interval,
           bool repeat, std::function<void()> fn);
  void cancel(SlotId owner, std::string_view name);
  bool pending(SlotId owner, std::string_view name) const;
  void dropOwner(SlotId owner);
  // Fires what is due at game time `now` in frame `frame`. Exceptions are logged per call.
  void fireDue(World& world, double now, int64_t frame);
  size_t pendingCount() const { return calls_.size() - dead_; }

 private:
  struct Call {
    SlotId owner;
    std::string name;
    double due = 0;
    double interval = 0;
    double span = 0;    // length of the current wait, for the tolerance
    int64_t frame = 0;  // last frame it was armed or fired in
    uint64_t seq = 0;
    bool repeat = false;
    bool alive = true;
    std::function<void()> fn;
  };
  void kill(Call& c);
  void compact();

  std::vector<Call> calls_;
  std::vector<uint32_t> due_;  // scratch for one pass, kept to avoid allocating per frame
  uint64_t nextSeq_ = 1;
  size_t dead_ = 0;
  bool firing_ = false;
};

}  // namespace eng
