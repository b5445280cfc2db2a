#pragma once
// What the slot machine is made of beyond plain meshes: the painted symbol strips of its reels
// and the lever's pull.
#include "engine/anim/animation_clip.h"
#include "engine/render/texture2d.h"

#include <memory>

namespace calmora::slot_machine {

inline constexpr int kSymbols = 6;  // per reel, 60 degrees apart

// The strip wrapped round reel `reel` (0..2): kSymbols cells along the texture's width, each
// symbol standing up across the strip so it reads upright on a reel turning about its axis.
// Every reel has its own order, so the row shown changes from spin to spin.
std::shared_ptr<eng::Texture2D> reelStrip(int reel, int cell = 128);

// The lever arm (child "Lever" of the cabinet) pulled down and springing back.
std::shared_ptr<eng::AnimationClip> pullClip();
std::shared_ptr<eng::AnimationClip> idleClip();

}  // namespace calmora::slot_machine
