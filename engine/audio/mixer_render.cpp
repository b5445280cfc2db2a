// The device-thread half of the mixer: summing voices. Nothing here may allocate or lock.
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng::audio {

// Adds the voice into acc by linear interpolation between neighbouring clip frames, with voice
// gain and bus gain moving frame by frame. The voice may end or pause partway through the block;
// frames already added stay and the rest get nothing from it.
void Mixer::mixVoice(Voice& v, std::size_t slot, float* acc, std::size_t frames) {
  if (v.paused && v.rampLeft == 0) return;
  const AudioClip& clip = *v.clip;
  const float* s = clip.samples().data();
  const std::size_t clipFrames = clip.frames();
  const double length = static_cast<double>(clipFrames);
  const bool stereo = clip.channels() == 2;
  const double step = v.rateRatio * v.pitch;
  double pos = v.position;
  float bus = busFrom_[v.bus];
  const float busStep = busStep_[v.bus];

  for (std::size_t i = 0; i < frames; ++i) {
    const std::size_t idx = static_cast<std::size_t>(pos);
    const float frac = static_cast<float>(pos - static_cast<double>(idx));
    std::size_t next = idx + 1;
    // The last frame of a loop blends towards frame 0, so the seam is interpolated like any other
    // step; a one-shot has no next frame and holds its last.
    if (next >= clipFrames) next = v.loop ? 0 : idx;
    float l, r;
    if (stereo) {
      const float l0 = s[idx * 2], r0 = s[idx * 2 + 1];
      l = l0 + (s[next * 2] - l0) * frac;
      r = r0 + (s[next * 2 + 1] - r0) * frac;
    } else {
      const float m0 = s[idx];
      l = r = m0 + (s[next] - m0) * frac;
    }
    acc[i * 2] += l * v.gainL * bus;
    acc[i * 2 + 1] += r * v.gainR * bus;
    bus += busStep;

    pos += step;
    if (pos >= length) {
      if (!v.loop) {
        endVoice(slot);
        return;
      }
      // fmod rather than one subtraction, since a short clip at high pitch can pass its end more
      // than once in a step: length 3 and position 10 give 1.
      pos = std::fmod(pos, length);
    }
    if (v.rampLeft > 0) {
      v.gainL += v.stepL;
      v.gainR += v.stepR;
      if (--v.rampLeft == 0) {
        if (v.after == After::End) {
          endVoice(slot);
          return;
        }
        if (v.after == After::Pause) {
          v.after = After::None;
          v.paused = true;
          v.gainL = v.gainR = 0.0f;
          // Keeps the spot reached, so a resume goes on from the next unheard position.
          v.position = pos;
          return;
        }
        retarget(v, true);  // land exactly on the target, free of rounding drift
      }
    }
  }
  v.position = pos;
}

void Mixer::mixBlock(float* acc, std::size_t frames) {
  std::memset(acc, 0, frames * 2 * sizeof(float));
  // Largest bus change allowed in this block. With the defaults, 480 frames give 480 / 2400 = 0.2,
  // so going from 1 to 0.5 runs 1, 0.8, 0.6, 0.5 over three blocks.
  const float sweep = static_cast<float>(frames) / (std::max(config_.busSweepSeconds, 1e-4f) * config_.sampleRate);
  for (int b = 0; b < kBusCount; ++b) {
    const float from = busGain_[b].load(std::memory_order_relaxed);
    const float to = from + std::clamp(busVolume_[b].load(std::memory_order_relaxed) - from, -sweep, sweep);
    busFrom_[b] = from;
    busStep_[b] = (to - from) / static_cast<float>(frames);
    busGain_[b].store(to, std::memory_order_relaxed);
  }
  for (std::size_t slot = 0; slot < voices_.size(); ++slot) {
    if (voices_[slot].active) mixVoice(voices_[slot], slot, acc, frames);
  }
  // The listener volume glides to its new value over one block so toggling it never clicks.
  const float target = masterVolume_.load(std::memory_order_relaxed);
  const float step = (target - masterGain_) / static_cast<float>(frames);
  float gain = masterGain_;
  for (std::size_t i = 0; i < frames * 2; i += 2) {
    // Stepping before use brings the block's last frame to the target; storing the target itself
    // below drops the rounding error.
    gain += step;
    acc[i] *= gain;
    acc[i + 1] *= gain;
  }
  masterGain_ = target;
  limiter_.process(acc, frames);
}

// Commands and stops are taken once per call, so they land at its first frame however many blocks
// follow. mixBlock() divides by its frame count, which the loop keeps at 1 or more.
void Mixer::mix(float* out, std::size_t frames, int channels) {
  // Stops after commands: a stop may target a voice whose start was only just dequeued.
  applyCommands();
  applyStops();
  const std::size_t block = scratch_.size() / 2;
  while (frames > 0) {
    const std::size_t n = std::min(frames, block);
    if (channels == 2) {
      mixBlock(out, n);
    } else {
      mixBlock(scratch_.data(), n);
      for (std::size_t i = 0; i < n; ++i) {
        // Averaging keeps the mono signal within the limiter's ceiling, which was applied to the
        // stereo pair.
        const float mono = 0.5f * (scratch_[i * 2] + scratch_[i * 2 + 1]);
        for (int c = 0; c < channels; ++c) out[i * channels + c] = mono;
      }
    }
    out += n * channels;
    frames -= n;
  }
}

void Mixer::mixInt16(std::int16_t* out, std::size_t frames, int channels) {
  applyCommands();
  applyStops();
  const std::size_t block = scratch_.size() / 2;
  while (frames > 0) {
    const std::size_t n = std::min(frames, block);
    mixBlock(scratch_.data(), n);
    for (std::size_t i = 0; i < n; ++i) {
      const float l = scratch_[i * 2], r = scratch_[i * 2 + 1];
      if (channels == 2) {
        // The limiter's ceiling keeps this inside the 16-bit range: 0.8913 * 32767 rounds to
        // 29205.
        out[i * 2] = static_cast<std::int16_t>(std::lrint(l * 32767.0f));
        out[i * 2 + 1] = static_cast<std::int16_t>(std::lrint(r * 32767.0f));
      } else {
        const auto mono = static_cast<std::int16_t>(std::lrint(0.5f * (l + r) * 32767.0f));
        for (int c = 0; c < channels; ++c) out[i * channels + c] = mono;
      }
    }
    out += n * channels;
    frames -= n;
  }
}

}  // namespace eng::audio
