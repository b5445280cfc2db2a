#pragma once
// Building blocks shared by the recipes: struck partials, filtered noise bursts, finishing.
#include "engine/audio/synth/filter.h"
#include "engine/audio/synth/recipe_registry.h"
#include "engine/audio/synth/rng.h"
#include "engine/audio/synth/synth_builder.h"

#include <cstdint>
#include <span>

namespace eng::audio::synth {

// Each recipe salts the seed with its own constant so "seed 0" differs between sounds.
inline Rng recipeRng(std::uint32_t seed, std::uint32_t salt) {
  return Rng((static_cast<std::uint64_t>(salt) << 32) ^ (seed * 0x9E3779B9u + 1u));
}

// Sine partial: linear attack, exponential decay with time constant `tau`.
void addTone(SynthBuilder& b, float start, float hz, float attack, float tau, float gain, float pan = 0.0f,
             bool wrap = false);

struct Partial {
  float ratio;
  float amp;
  float tau;
};
// A struck body: partials of f0; `tauScale` lengthens or shortens every decay.
void addStruck(SynthBuilder& b, float start, float f0, std::span<const Partial> partials, float gain,
               float tauScale = 1.0f, float pan = 0.0f, bool wrap = false);

struct NoiseBurst {
  FilterType filter = FilterType::BandPass;
  float hz = 2000.0f;
  float q = 1.0f;
  float attack = 0.0005f;
  float tau = 0.01f;
  float gain = 1.0f;
  float pan = 0.0f;
};
void addNoiseBurst(SynthBuilder& b, float start, const NoiseBurst& burst, std::uint64_t seed, bool wrap = false);

// Bubble: a sine whose pitch rises as it dies away, the sound of a collapsing air pocket.
void addBubble(SynthBuilder& b, float start, float hz, float rise, float tau, float gain, float pan = 0.0f,
               bool wrap = false);

// The loudness every clip is brought near, by what it is for: effects together, and the
// interface and the music well under them so they never compete with what a toy does.
inline constexpr float kEffectLufs = -17.0f;
inline constexpr float kBackgroundLufs = -26.0f;  // interface, music, ambience beds
float targetLufs(SoundRole role);

// Scales the buffer into its role's loudness window, as far as the ceilings allow (samples at
// -1.5 dBFS, true peak at -1 dBFS): a sound loud enough already keeps its level.
void levelTo(SynthBuilder& b, SoundRole role, bool loop);

// One-shot finishing: nothing under hearing or over it (rumble, hiss a tweeter only strains
// at), 2 ms of silence before the attack and a fade at the end so neither end clicks, peak at
// `peak`, then into its role's loudness window. The clip is 2 ms longer than the buffer was.
void finishOneShot(SynthBuilder& b, float peak = 0.8f, float fadeOutSeconds = 0.01f,
                   SoundRole role = SoundRole::Effect);
// The same for a loop, filtered round its seam so it stays seamless.
void finishLoop(SynthBuilder& b, float peak = 0.6f, SoundRole role = SoundRole::Effect);

}  // namespace eng::audio::synth
