/*
 * Repacks a toy's fingers as the engine's swipe samples and lets the reader judge them; fingers
 * past the tenth are dropped.
 */
#include "game/toys/common/toy_swipe.h"

#include "engine/time/time_state.h"

#include <algorithm>
#include <array>

namespace calmora {

std::optional<eng::Swipe> readSwipe(eng::SwipeReader& reader, std::span<const ToyFinger> fingers, bool open) {
  std::array<eng::SwipeFinger, 10> samples;
  const std::size_t n = std::min(fingers.size(), samples.size());
  for (std::size_t i = 0; i < n; ++i) {
    const ToyFinger& f = fingers[i];
    // A canceled finger is passed on as canceled only, not as a normal lift too.
    samples[i] = {f.id, f.position, f.began, f.ended && !f.canceled, f.canceled};
  }
  // Unscaled time, so a changed time scale does not stretch a swipe.
  return reader.read(std::span<const eng::SwipeFinger>(samples.data(), n), open, eng::Time::unscaledTime());
}

}  // namespace calmora
