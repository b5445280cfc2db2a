#pragma once
// What a careful listener on headphones would notice, as numbers: level and true peak, loudness
// as the ear weighs it, clicks at the edges and inside, offset, and energy nobody can hear but
// a speaker still has to move for.
#include "engine/audio/audio_clip.h"

#include <span>

namespace eng::audio {

struct MeasureOptions {
  bool loop = false;              // measured as it plays: the end runs on into the start
  float transientSeconds = 0.0f;  // steps in this opening stretch are the sound's own attack
};

struct ClipMeasures {
  double seconds = 0.0;
  float peak = 0.0f;      // largest sample magnitude, 1 = full scale
  float truePeak = 0.0f;  // largest magnitude between samples as well (4x oversampled)
  // Integrated loudness in LUFS: K-weighted, 400 ms blocks gated at -70 and at -10 LU under
  // their mean. A mono clip counts on both ears, as it plays. One-shots shorter than a block
  // count with the silence after them, so a short tap measures quieter than a held sound.
  double loudness = -70.0;
  double dc = 0.0;             // largest channel mean
  double lowShareDb = -200.0;  // energy under 20 Hz against the clip's whole energy
  double highShareDb = -200.0; // energy over 18 kHz against the whole
  // One-shots: how far the first and last 2 ms stand above a linear fade from and to silence.
  float startEdge = 0.0f;
  float endEdge = 0.0f;
  float seam = 0.0f;      // loops: the step from the last frame back to the first
  float stepRms = 0.0f;   // typical sample-to-sample step, the scale a seam is judged against
  float jump = 0.0f;      // largest sample-to-sample step after the transient stretch
  double jumpAt = 0.0;    // where it is, in seconds
};

ClipMeasures measureClip(const AudioClip& clip, const MeasureOptions& options = {});

// The same loudness and true peak on a buffer still being made (interleaved frames).
double integratedLoudness(std::span<const float> interleaved, int channels, int sampleRate, bool loop);
float truePeak(std::span<const float> interleaved, int channels, bool loop);

inline constexpr double kSilenceLufs = -70.0;

}  // namespace eng::audio
