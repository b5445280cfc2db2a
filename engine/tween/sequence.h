#pragma once
// A timeline of tweens, intervals and callbacks, stepped as one tween. Children must be added
// before they start (right after creating them); from then on the sequence drives them. Killing
// the sequence kills its children without callbacks.
#include "engine/tween/tween_handle.h"

#include <functional>

namespace eng {

class Sequence : public TweenHandle {
 public:
  Sequence() = default;

  // After everything placed so far.
  Sequence& append(TweenHandle tween);
  // At the same time as the item placed last.
  Sequence& join(TweenHandle tween);
  // At `seconds` from the sequence's start.
  Sequence& insert(float seconds, TweenHandle tween);
  // Moves the end of the sequence on by `seconds`.
  Sequence& appendInterval(float seconds);
  Sequence& appendCallback(std::function<void()> fn);
  Sequence& insertCallback(float seconds, std::function<void()> fn);
  // Length of one loop so far.
  float length() const;

 private:
  friend Sequence makeSequence(TweenManager& manager, uint32_t slot);
  using TweenHandle::TweenHandle;
  Sequence& place(TweenHandle tween, float at);
};

Sequence makeSequence(TweenManager& manager, uint32_t slot);

}  // namespace eng
