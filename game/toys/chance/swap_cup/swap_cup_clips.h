#pragma once
// The shuffles: one clip per level, moving the children "Cup", "Cup1", "Cup2" and "Ball" of
// the cup root. Each first lifts "Cup2" to show the ball, then swaps pairs of cups (one passing
// in front, the other behind), more and faster swaps every level.
#include "engine/anim/animation_clip.h"

#include <memory>

namespace calmora::swap_cup_clips {

inline constexpr float kSlots[3] = {-1.7f, 0.0f, 1.7f};
inline constexpr float kRevealSeconds = 1.3f;

int swapsOf(int level);          // 3, 5, 7, 9, 11
float swapSeconds(int level);    // 0.6 s down to 0.28 s
// Events: DisableCol at 0, SoundSwap at the start of every swap, EnableCol at the end.
std::shared_ptr<eng::AnimationClip> shuffle(int level);
// Every cup at home, the ball under "Cup2" in the middle.
std::shared_ptr<eng::AnimationClip> home();

}  // namespace calmora::swap_cup_clips
