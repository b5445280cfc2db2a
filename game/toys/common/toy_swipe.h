#pragma once
// The swipe reader over a toy's own fingers (ToyPlay::fingers()): a finger that came down on
// the interface or while the toy was paused is never seen, and one held when a pause began ends
// canceled, so neither can make a swipe. Use this in toys rather than the engine's touches.
#include "engine/input/swipe_reader.h"
#include "game/input/toy_finger.h"

#include <optional>
#include <span>

namespace calmora {

std::optional<eng::Swipe> readSwipe(eng::SwipeReader& reader, std::span<const ToyFinger> fingers, bool open = true);

}  // namespace calmora
