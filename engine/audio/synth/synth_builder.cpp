/*
 * Holds interleaved float samples and edits them in place: layers are mixed in, filtered, faded
 * and levelled, then build() copies the result into a clip. Samples may pass full scale along the
 * way, because build() is where they are clamped. Operations that change the length must update
 * the frame count and the sample vector together, since every loop indexes by the count. The
 * periodic passes run the loop through beforehand so that its start already carries the ringing of
 * its end.
 */
#include "engine/audio/synth/synth_builder.h"

#include "engine/audio/synth/envelope.h"

#include "engine/audio/clip_measures.h"
#include "engine/audio/precise_biquad.h"

#include <algorithm>
#include <cmath>

namespace eng::audio::synth {

// Channel counts other than 2 become mono, and a negative length gives an empty buffer. data_ is
// sized from frames_ and channels_, so both must be declared before it.
SynthBuilder::SynthBuilder(float seconds, int channels, int sampleRate)
    : sampleRate_(sampleRate),
      channels_(channels == 2 ? 2 : 1),
      frames_(static_cast<std::size_t>(std::max(seconds, 0.0f) * static_cast<float>(sampleRate))),
      data_(frames_ * channels_, 0.0f) {}

std::size_t SynthBuilder::frameAt(float seconds) const {
  // Rounds to the nearest frame, so 0.002 s at 48000 Hz gives 96 even if the float product lands
  // just below.
  return static_cast<std::size_t>(std::max(seconds, 0.0f) * rate() + 0.5f);
}

void SynthBuilder::mixIn(const SynthBuilder& other, float start, float g, bool wrap) {
  const std::size_t first = frameAt(start);
  for (std::size_t i = 0; i < other.frames_; ++i) {
    std::size_t f = first + i;
    if (f >= frames_) {
      if (!wrap || frames_ == 0) break;
      // With 100 frames, a source frame landing at 105 is added to frame 5.
      f %= frames_;
    }
    // Frames pair up by index without resampling, so both builders need the same rate. A mono
    // source feeds both channels; a mono target takes the left of a stereo source.
    for (int c = 0; c < channels_; ++c) at(f, c) += other.at(i, other.channels_ == 2 ? c : 0) * g;
  }
}

void SynthBuilder::gain(float g) {
  for (float& s : data_) s *= g;
}

float SynthBuilder::peak() const {
  float p = 0.0f;
  for (float s : data_) p = std::max(p, std::fabs(s));
  return p;
}

void SynthBuilder::normalize(float targetPeak) {
  const float p = peak();
  // Near-silent buffers stay as they are, which avoids dividing by zero or blowing up residue.
  if (p > 1e-9f) gain(targetPeak / p);
}

void SynthBuilder::saturate(float drive) {
  // Dividing by this maps an input of 1 back to 1; drive must not be zero.
  const float norm = std::tanh(drive);
  for (float& s : data_) s = std::tanh(s * drive) / norm;
}

void SynthBuilder::blockDc(float hz) {
  // Feedback factor just under 1: 20 Hz at 48000 Hz gives about 0.9974, so a constant offset
  // decays slowly while faster changes pass.
  const float r = std::exp(-2.0f * 3.14159265f * hz / rate());
  for (int c = 0; c < channels_; ++c) {
    float prevIn = 0.0f, prevOut = 0.0f;
    for (std::size_t f = 0; f < frames_; ++f) {
      const float x = at(f, c);
      prevOut = x - prevIn + r * prevOut;
      prevIn = x;
      at(f, c) = prevOut;
    }
  }
}

void SynthBuilder::removeMean() {
  for (int c = 0; c < channels_; ++c) {
    // Summed in double so small samples still count against a large running total.
    double sum = 0.0;
    for (std::size_t f = 0; f < frames_; ++f) sum += at(f, c);
    const float mean = frames_ ? static_cast<float>(sum / static_cast<double>(frames_)) : 0.0f;
    for (std::size_t f = 0; f < frames_; ++f) at(f, c) -= mean;
  }
}

void SynthBuilder::highPass(float hz, int order, bool periodic) { filter(butterworth(rate(), hz, order, true), periodic); }

void SynthBuilder::lowPass(float hz, int order, bool periodic) { filter(butterworth(rate(), hz, order, false), periodic); }

void SynthBuilder::filter(const PreciseChain& design, bool periodic) {
  if (frames_ == 0) return;
  for (int c = 0; c < channels_; ++c) {
    // A fresh copy per channel keeps one channel's filter history out of the next.
    PreciseChain chain = design;
    if (periodic) {
      // Whole laps until the filter has settled, so the kept lap starts where the last one ended.
      const std::size_t laps = static_cast<std::size_t>(sampleRate_) / frames_ + 1;
      for (std::size_t lap = 0; lap < laps; ++lap) {
        // The output is dropped so that every lap hears the unfiltered samples. At 48000 Hz a
        // 12000-frame loop gets 5 laps, and the total always exceeds one second.
        for (std::size_t f = 0; f < frames_; ++f) runChain(chain, at(f, c));
      }
    }
    for (std::size_t f = 0; f < frames_; ++f) at(f, c) = static_cast<float>(runChain(chain, at(f, c)));
  }
}

double SynthBuilder::loudness(bool loop) const { return integratedLoudness(data_, channels_, sampleRate_, loop); }

// The namespace is needed because this method's own name hides the free function.
float SynthBuilder::truePeak(bool loop) const { return audio::truePeak(data_, channels_, loop); }

void SynthBuilder::padStart(float seconds) {
  const std::size_t n = frameAt(seconds);
  data_.insert(data_.begin(), n * static_cast<std::size_t>(channels_), 0.0f);
  frames_ += n;
}

void SynthBuilder::fadeIn(float seconds) {
  const std::size_t n = std::min(frames_, frameAt(seconds));
  for (std::size_t f = 0; f < n; ++f) {
    const float g = smoothStep01(static_cast<float>(f) / static_cast<float>(n));
    for (int c = 0; c < channels_; ++c) at(f, c) *= g;
  }
}

void SynthBuilder::fadeOut(float seconds) {
  const std::size_t n = std::min(frames_, frameAt(seconds));
  for (std::size_t i = 0; i < n; ++i) {
    const float g = smoothStep01(static_cast<float>(i) / static_cast<float>(n));
    // Counts back from the end, so the very last frame gets gain 0.
    for (int c = 0; c < channels_; ++c) at(frames_ - 1 - i, c) *= g;
  }
}

void SynthBuilder::reverb(const ReverbParams& params, float wet, bool periodic) {
  if (frames_ == 0) return;
  Reverb rev(rate(), params);
  std::vector<float> wetL(frames_), wetR(frames_);
  // Periodic input: run one lap to fill the tail, then keep the second lap's response.
  const int laps = periodic ? 2 : 1;
  for (int lap = 0; lap < laps; ++lap) {
    for (std::size_t f = 0; f < frames_; ++f) {
      // For mono both indices are 0, so the same sample feeds both sides.
      const float l = at(f, 0), r = at(f, channels_ - 1);
      // The buffer stays dry until all laps are done; a second lap overwrites the first one's wet
      // signal.
      rev.process(l, r, wetL[f], wetR[f]);
    }
  }
  for (std::size_t f = 0; f < frames_; ++f) {
    if (channels_ == 1) {
      at(f) += wet * 0.5f * (wetL[f] + wetR[f]);
    } else {
      at(f, 0) += wet * wetL[f];
      at(f, 1) += wet * wetR[f];
    }
  }
}

void SynthBuilder::crossfadeLoop(float seconds) {
  // Capped at half so the head and tail being blended never overlap.
  const std::size_t n = std::min(frameAt(seconds), frames_ / 2);
  if (n == 0) return;
  const std::size_t loopFrames = frames_ - n;
  for (std::size_t i = 0; i < n; ++i) {
    // Equal-power weights: the joined parts are unrelated noise, so powers add, not amplitudes.
    const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    const float in = std::sin(x * 1.5707963f), out = std::cos(x * 1.5707963f);
    // With 1000 frames and n = 100, new frame 0 is almost entirely old frame 900, which naturally
    // follows frame 899, now the last one. The seam therefore continues the original signal.
    for (int c = 0; c < channels_; ++c) at(i, c) = at(i, c) * in + at(loopFrames + i, c) * out;
  }
  frames_ = loopFrames;
  data_.resize(frames_ * channels_);
}

ClipPtr SynthBuilder::build(std::string name) const {
  std::vector<float> samples = data_;
  for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
  return AudioClip::create(std::move(name), sampleRate_, channels_, std::move(samples));
}

}  // namespace eng::audio::synth
