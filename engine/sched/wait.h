#pragma once
// What a suspended sequence is waiting for. Awaitables fill one in; the scheduler checks it at
// the matching point of the frame.
#include <cstdint>
#include <functional>

namespace eng {

enum class WaitKind : uint8_t {
  None,
  Frames,       // Update, once the frame counter reaches the target
  GameTime,     // Update, scaled clock
  RealTime,     // Update, real clock
  Until,        // Update, predicate became true
  While,        // Update, predicate became false
  Sequence,     // Update, another routine or task ended
  FixedStep,    // FixedUpdate, next fixed step
  EndOfFrame,   // EndOfFrame
};

struct Wait {
  WaitKind kind = WaitKind::None;
  double amount = 0;                            // frames or seconds
  const std::function<bool()>* pred = nullptr;  // lives in the awaiter, inside the coroutine frame
  uint32_t seqIndex = 0;                        // Sequence: the awaited entry
  uint64_t seqId = 0;
};

}  // namespace eng
