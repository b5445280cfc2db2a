/*
 * Turns finger swipes into flicks: the reader delivers a finished swipe and the rule accepts or
 * rejects it.
 */
#include "game/toys/common/flick_rule.h"

#include "game/toys/common/toy_swipe.h"

namespace calmora {

std::optional<Flick> FlickReader::read(std::span<const ToyFinger> fingers, bool open) {
  if (auto s = readSwipe(reader_, fingers, open)) return rule.judge(*s);
  return std::nullopt;
}

bool FlickReader::anyRelease(std::span<const ToyFinger> fingers) {
  // A canceled finger does not count as a release.
  for (const ToyFinger& f : fingers)
    if (f.ended && !f.canceled) return true;
  return false;
}

}  // namespace calmora
