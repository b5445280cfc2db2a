#pragma once
// Gentle saturation: adds warmth to thumps and keeps peaks round instead of clipped.
#include <cmath>

namespace eng::audio::synth {

inline float softClip(float x) { return std::tanh(x); }

// Drive > 1 adds harmonics; the output is renormalised so full scale stays full scale.
inline float saturate(float x, float drive) { return std::tanh(x * drive) / std::tanh(drive); }

}  // namespace eng::audio::synth
