#pragma once
// Phase-accumulating oscillators; frequency is given per sample so sweeps and vibrato are free.
// Saw and square use polyBLEP correction, which removes most aliasing of their hard edges.
#include <cmath>
#include <numbers>

namespace eng::audio::synth {

enum class Wave { Sine, Triangle, Saw, Square };

class Oscillator {
 public:
  explicit Oscillator(float sampleRate, Wave wave = Wave::Sine, float phase = 0.0f)
      : sampleRate_(sampleRate), wave_(wave), phase_(phase) {}

  float next(float hz) {
    const float dt = std::fabs(hz) / sampleRate_;
    const float t = phase_;
    float out = 0.0f;
    switch (wave_) {
      case Wave::Sine: out = std::sin(2.0f * std::numbers::pi_v<float> * t); break;
      case Wave::Triangle: out = 1.0f - 4.0f * std::fabs(wrap(t + 0.25f) - 0.5f); break;  // starts at 0, rising
      case Wave::Saw: out = 2.0f * t - 1.0f - blep(t, dt); break;
      case Wave::Square:
        out = (t < 0.5f ? 1.0f : -1.0f) + blep(t, dt) - blep(wrap(t + 0.5f), dt);
        break;
    }
    phase_ = wrap(phase_ + dt);
    return out;
  }

  float phase() const { return phase_; }

 private:
  static float wrap(float p) { return p - std::floor(p); }
  static float blep(float t, float dt) {
    if (dt <= 0.0f) return 0.0f;
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
      t = (t - 1.0f) / dt;
      return t * t + t + t + 1.0f;
    }
    return 0.0f;
  }

  float sampleRate_;
  Wave wave_;
  float phase_;
};

inline float midiToHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

}  // namespace eng::audio::synth
