#pragma once
// Building blocks shared by the recipes: struck partials, filtered noise bursts, finishing.
#include "engine/audio/synth/filter.h"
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

// One-shot finishing: no DC, zero at both ends, peak at `peak`.
void finishOneShot(SynthBuilder& b, float peak = 0.8f, float fadeOutSeconds = 0.01f);

}  // namespace eng::audio::synth
