#pragma once
// What the popcorn is made of: kernel and popped-corn meshes, the pot and its lid, the pot's
// two animation clips and the synthesized sounds.
#include "engine/audio/audio_clip.h"
#include "engine/render/mesh.h"

#include <cstdint>
#include <memory>

namespace eng {
class AnimationClip;
}

namespace calmora::popcorn_look {

// Pot measures (local to the pot, whose origin is the middle of its floor).
constexpr float kPotInner = 1.28f;  // inner radius
constexpr float kPotOuter = 1.38f;
constexpr float kPotHeight = 1.5f;
constexpr float kPotFloor = 0.1f;

std::shared_ptr<eng::Mesh> kernel(std::uint32_t seed);  // a teardrop about 0.14 across
std::shared_ptr<eng::Mesh> puff(std::uint32_t seed);     // a lumpy puff of radius about 0.5
std::shared_ptr<eng::Mesh> pot();
std::shared_ptr<eng::Mesh> lid();
std::shared_ptr<eng::Mesh> burner(float radius);

// The pot at rest (lid up out of view, flame out) and cooking (5.9 s; the lid goes on, pops
// off at "SoundOpen", the corn pops from "PopcornX"). Animates "Body", "Lid" and "Flame".
std::shared_ptr<eng::AnimationClip> idle();
std::shared_ptr<eng::AnimationClip> cooking();
constexpr float kOpenAt = 1.3f;
constexpr float kPopAt = 1.45f;

eng::audio::ClipPtr clink(std::uint32_t seed);  // a kernel on the pot's metal
eng::audio::ClipPtr popping();                  // 3 s of popping corn
eng::audio::ClipPtr lidOff();                   // the lid knocked up and away

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::popcorn_look
