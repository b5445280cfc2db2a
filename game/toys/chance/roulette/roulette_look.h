#pragma once
// The revolver's animation clips: the gun turning to a side, the drum spinning while it is
// loaded, the drum stepping one chamber on after a shot, and the recoil of a shot.
#include "engine/anim/animation_clip.h"

#include <memory>

namespace calmora::roulette_look {

inline constexpr float kTurnSeconds = 0.5f;

// The gun's turn, with a little hop; "GunPos_Roulette_Right" ends pointing right (0 degrees
// about Y), "GunPos_Roulette_Left" pointing left (180).
std::shared_ptr<eng::AnimationClip> gunTurn(bool toRight);
// Holds the gun pointing left, where a visit starts.
std::shared_ptr<eng::AnimationClip> gunStart();
// The drum spun round and round while it is loaded (a looping state).
std::shared_ptr<eng::AnimationClip> drumSpin();
// The drum stepping on by one chamber (60 degrees); its flutes repeat every 60 degrees, so the
// step starts over seamlessly each time the drum is shown again.
std::shared_ptr<eng::AnimationClip> drumStep();
// The shot: the gun kicks up and back and settles; its length is the shot's duration.
std::shared_ptr<eng::AnimationClip> recoil();
std::shared_ptr<eng::AnimationClip> still();

}  // namespace calmora::roulette_look
