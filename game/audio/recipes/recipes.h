#pragma once
// The library of synthesized sounds toys share. Every recipe is deterministic: the same
// parameters give the same samples. `seed` picks a variant (toys cycle seeds so repeated taps
// do not sound machine-identical); loops are seamless at their seam.
#include "engine/audio/audio_clip.h"

#include <cstdint>

namespace calmora::recipes {

// One turn in radians, for the recipes' oscillators.
inline constexpr float kTwoPi = 6.2831853f;

using eng::audio::ClipPtr;

// Impacts and textures.
ClipPtr pop(float size = 1.0f, std::uint32_t seed = 0);  // silicone pop; size 0.5 (small, high) .. 2 (big, low)
// A pop-it bubble pressed through: a dry, rounded "tok" with a soft rubbery snap and no hiss;
// size 0.6 (small, high) .. 1.6 (big, low).
ClipPtr popIt(float size = 1.0f, std::uint32_t seed = 0);
ClipPtr click(std::uint32_t seed = 0);                   // mechanical switch: press and bottom-out
ClipPtr softClick(std::uint32_t seed = 0);
ClipPtr bubblePop(std::uint32_t seed = 0);
ClipPtr thud(std::uint32_t seed = 0);
ClipPtr squish(std::uint32_t seed = 0);
ClipPtr slime(std::uint32_t seed = 0);
ClipPtr waterDrop(std::uint32_t seed = 0);
ClipPtr glassClink(std::uint32_t seed = 0);
ClipPtr crunch(std::uint32_t seed = 0);
ClipPtr cardFlip(std::uint32_t seed = 0);
ClipPtr diceRoll(std::uint32_t seed = 0);

// Tonal; notes are MIDI numbers (60 = middle C).
ClipPtr chime(int note = 76);
ClipPtr bell(int note = 72);
ClipPtr pluck(int note = 60);
ClipPtr coin(std::uint32_t seed = 0);
ClipPtr spring(std::uint32_t seed = 0);
ClipPtr rewardJingle(std::uint32_t seed = 0);

// Movement and interface.
ClipPtr whoosh(std::uint32_t seed = 0);  // stereo, passes left to right
ClipPtr uiTap(std::uint32_t seed = 0);
ClipPtr uiSwoosh(std::uint32_t seed = 0);

// Seamless loops.
ClipPtr scratch(float seconds = 1.0f, std::uint32_t seed = 0);
ClipPtr sizzle(float seconds = 2.0f, std::uint32_t seed = 0);
ClipPtr rain(float seconds = 4.0f, std::uint32_t seed = 0);  // stereo
ClipPtr wind(float seconds = 6.0f, std::uint32_t seed = 0);  // stereo
// Calm ambient piece; the length is rounded to whole bars of 4 s.
ClipPtr menuMusic(float seconds = 32.0f, std::uint32_t seed = 0);

// Registers every recipe above, by name with its default parameters, with the clip registry;
// safe to call again.
void registerLibrary();

}  // namespace calmora::recipes
