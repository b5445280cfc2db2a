/*
 * Measures a sound for level and for faults such as clicks, offset and energy at the extremes of
 * the spectrum. measureClip() splits the clip into channels of doubles and gathers peaks, steps,
 * edges and filtered energies channel by channel, then hands all channels together to the loudness
 * code. Loudness runs each channel through the weighting filters, sums the power and averages the
 * blocks that pass a gate. The loop flag runs through nearly every step: a loop wraps round to its
 * start, while a one-shot is surrounded by silence. integratedLoudness() and truePeak() offer two
 * of the measures for raw interleaved samples.
 */
#include "engine/audio/clip_measures.h"

#include "engine/audio/precise_biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace eng::audio {
namespace {

constexpr double kPi = std::numbers::pi;

// The ear's weighting for loudness: a head-related lift of the highs (a shelf) and a roll-off of
// the lows, in the bilinear form the broadcast measure defines them by, for any rate.
PreciseChain kWeighting(double rate) {
  const double shelfHz = 1681.974450955533, shelfQ = 0.7071752369554196, shelfDb = 3.999843853973347;
  const double lowHz = 38.13547087602444, lowQ = 0.5003270373238773;
  double k = std::tan(kPi * shelfHz / rate);
  const double vh = std::pow(10.0, shelfDb / 20), vb = std::pow(vh, 0.4996667741545416);
  // The coefficients give a gain of 1 at zero frequency and vh, about 1.585 or +4 dB, at half the
  // sample rate.
  const PreciseBiquad shelf = PreciseBiquad::normalised(vh + vb * k / shelfQ + k * k, 2 * (k * k - vh), vh - vb * k / shelfQ + k * k,
                                          1 + k / shelfQ + k * k, 2 * (k * k - 1), 1 - k / shelfQ + k * k);
  k = std::tan(kPi * lowHz / rate);
  const double a0 = 1 + k / lowQ + k * k;
  // The numerator 1, -2, 1 sums to zero, so a constant offset adds nothing to the loudness once
  // the filter has settled.
  PreciseBiquad low = PreciseBiquad::normalised(1, -2, 1, a0, 2 * (k * k - 1), 1 - k / lowQ + k * k);
  low.b0 = 1, low.b1 = -2, low.b2 = 1;  // the measure keeps this stage's numerator unscaled
  return {shelf, low};
}

std::vector<double> channel(const AudioClip& clip, int c) {
  std::vector<double> x(clip.frames());
  for (std::size_t f = 0; f < x.size(); ++f) x[f] = clip.sample(f, c);
  return x;
}

// The signal through a filter as the player hears it: a loop in its steady state (run round
// until the filter has settled), a one-shot followed by `tail` frames of silence.
std::vector<double> filtered(const std::vector<double>& x, PreciseChain chain, bool loop, std::size_t tail, double rate) {
  // `chain` is a copy, so its state starts as the caller passed it and one channel's signal cannot
  // leak into the next.
  std::vector<double> y;
  if (x.empty()) return y;
  if (loop) {
    // Whole turns, so the measured pass starts where the warm-up left off.
    const std::size_t turns = static_cast<std::size_t>(rate) / x.size() + 1;
    for (std::size_t t = 0; t < turns; ++t) {
      for (double v : x) runChain(chain, v);
    }
    y.resize(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) y[i] = runChain(chain, x[i]);
  } else {
    y.resize(x.size() + tail);
    for (std::size_t i = 0; i < y.size(); ++i) y[i] = runChain(chain, i < x.size() ? x[i] : 0.0);
  }
  return y;
}

double energy(const std::vector<double>& x) {
  double e = 0;
  for (double v : x) e += v * v;
  return e;
}

// Takes energies, hence the factor 10: a hundredth of the whole is -20 dB. Silence and vanishing
// parts end at -200 instead of reaching the logarithm of zero.
double shareDb(double part, double whole) {
  if (whole <= 0) return -200.0;
  return std::max(-200.0, 10 * std::log10(std::max(part, 1e-30) / whole));
}

// Windowed-sinc interpolation at the three points between each pair of samples.
float truePeakOf(const std::vector<double>& x, bool loop) {
  constexpr int kHalf = 8;  // taps on each side
  constexpr int kPhases = 4;
  double taps[kPhases][2 * kHalf];
  // Phase 0 would be the samples themselves, which are compared directly below. Skipping it also
  // keeps `d` away from zero, so the sinc needs no special case.
  for (int p = 1; p < kPhases; ++p) {
    for (int k = 0; k < 2 * kHalf; ++k) {
      const double d = double(p) / kPhases - double(k - kHalf + 1);  // distance to tap k
      const double sinc = std::sin(kPi * d) / (kPi * d);
      // The distance stays within 7.75 samples either way, so the window falls almost to zero at
      // the outermost taps without turning up again.
      const double window = 0.5 + 0.5 * std::cos(kPi * d / kHalf);
      taps[p][k] = sinc * window;
    }
  }
  const auto n = static_cast<std::ptrdiff_t>(x.size());
  // Neighbours beyond the ends come from the other side of a loop, or are silence for a one-shot.
  // The doubled remainder keeps negative indices in range.
  auto at = [&](std::ptrdiff_t i) {
    if (loop) return x[static_cast<std::size_t>(((i % n) + n) % n)];
    return i < 0 || i >= n ? 0.0 : x[static_cast<std::size_t>(i)];
  };
  double peak = 0;
  for (double v : x) peak = std::max(peak, std::fabs(v));
  const std::ptrdiff_t last = loop ? n : n + kHalf;
  // Starts 8 frames early because the last tap reads sample m + 8, so m = -8 is the first position
  // to touch sample 0. This catches overshoot outside a one-shot's own frames.
  for (std::ptrdiff_t m = -kHalf; m < last; ++m) {
    for (int p = 1; p < kPhases; ++p) {
      double y = 0;
      for (int k = 0; k < 2 * kHalf; ++k) y += at(m + k - kHalf + 1) * taps[p][k];
      peak = std::max(peak, std::fabs(y));
    }
  }
  return static_cast<float>(peak);
}

// Expects at least one frame, and for a one-shot at least one whole block, since `frames - block`
// is unsigned; loudnessOf() pads to ensure this.
double gatedLoudness(const std::vector<std::vector<double>>& weighted, std::size_t frames, bool loop, double rate) {
  const auto block = static_cast<std::size_t>(0.4 * rate), hop = static_cast<std::size_t>(0.1 * rate);
  std::vector<double> power(frames, 0.0);
  for (const auto& y : weighted) {
    for (std::size_t i = 0; i < frames; ++i) power[i] += y[i] * y[i];
  }
  // With running totals a block's energy is one subtraction, however much the 0.4 s blocks overlap
  // at their 0.1 s spacing.
  std::vector<double> prefix(frames + 1, 0.0);
  for (std::size_t i = 0; i < frames; ++i) prefix[i + 1] = prefix[i] + power[i];
  auto sum = [&](std::size_t from, std::size_t count) {  // wraps for loops
    double s = 0;
    // Each turn takes the stretch up to the loop's end. A loop shorter than a block is counted
    // several times: 9600 frames fill a 19200-frame block in two turns.
    while (count > 0) {
      const std::size_t start = from % frames, n = std::min(count, frames - start);
      s += prefix[start + n] - prefix[start];
      count -= n;
      from = start + n;
    }
    return s;
  };
  std::vector<double> blocks;
  const std::size_t starts = loop ? std::max<std::size_t>(1, frames / hop) : (frames - block) / hop + 1;
  for (std::size_t b = 0; b < starts; ++b) blocks.push_back(sum(b * hop, block) / double(block));
  auto lufs = [](double p) { return p > 0 ? -0.691 + 10 * std::log10(p) : -200.0; };
  auto gatedMean = [&](double gate) {
    double s = 0;
    int n = 0;
    for (double p : blocks) {
      if (lufs(p) > gate) {
        s += p;
        ++n;
      }
    }
    return n ? s / n : 0.0;
  };
  // Two passes: the first drops silent blocks, the second drops those 10 dB or more under the
  // first mean. With a first mean of -20 the gate is -30, so pauses do not pull the result down.
  const double ungated = gatedMean(kSilenceLufs);
  if (ungated <= 0) return kSilenceLufs;
  return std::max(kSilenceLufs, lufs(gatedMean(lufs(ungated) - 10.0)));
}

// K-weights every channel as it plays (a one-shot padded to whole blocks, with its filter ringing
// on into the silence) and gates the blocks.
double loudnessOf(const std::vector<std::vector<double>>& channels, double rate, bool loop) {
  if (channels.empty() || channels[0].empty()) return kSilenceLufs;
  const std::size_t frames = channels[0].size();
  const auto block = static_cast<std::size_t>(0.4 * rate), hop = static_cast<std::size_t>(0.1 * rate);
  std::size_t padded = std::max(frames, block);
  // Rounds up to a whole number of hops past the first block so the ending is measured too. At
  // 48000 Hz, 30000 frames become 19200 + 3 * 4800 = 33600, giving a tail of 3600 and four blocks.
  if (!loop) padded = block + (padded - block + hop - 1) / hop * hop;
  const std::size_t tail = loop ? 0 : padded - frames;
  std::vector<std::vector<double>> weighted;
  for (const auto& x : channels) {
    weighted.push_back(filtered(x, kWeighting(rate), loop, tail, rate));
    // The second copy doubles the summed power, which raises the result by about 3 dB.
    if (channels.size() == 1) weighted.push_back(weighted.back());  // a mono clip plays on both sides
  }
  return gatedLoudness(weighted, loop ? frames : padded, loop, rate);
}

std::vector<std::vector<double>> split(std::span<const float> interleaved, int channels) {
  // An incomplete last frame is dropped, and a channel count of zero or less gives no channels at
  // all.
  const std::size_t n = channels > 0 ? interleaved.size() / static_cast<std::size_t>(channels) : 0;
  std::vector<std::vector<double>> out(static_cast<std::size_t>(std::max(channels, 0)), std::vector<double>(n));
  for (std::size_t f = 0; f < n; ++f) {
    for (int c = 0; c < channels; ++c) out[static_cast<std::size_t>(c)][f] = interleaved[f * channels + c];
  }
  return out;
}

}  // namespace

double integratedLoudness(std::span<const float> interleaved, int channels, int sampleRate, bool loop) {
  return loudnessOf(split(interleaved, channels), sampleRate, loop);
}

// The highest channel counts; channels are not mixed, so opposite signals cannot hide each other's
// peaks.
float truePeak(std::span<const float> interleaved, int channels, bool loop) {
  float peak = 0.0f;
  for (const auto& x : split(interleaved, channels)) peak = std::max(peak, truePeakOf(x, loop));
  return peak;
}

ClipMeasures measureClip(const AudioClip& clip, const MeasureOptions& options) {
  ClipMeasures m;
  const std::size_t frames = clip.frames();
  const double rate = clip.sampleRate();
  m.seconds = clip.lengthSeconds();
  // The code below divides by the frame count and reads the first and last sample, so an empty
  // clip leaves here with the other fields at their defaults.
  if (frames == 0) return m;
  const bool loop = options.loop;
  const auto edge = std::min<std::size_t>(frames, static_cast<std::size_t>(0.002 * rate));
  const auto transient = static_cast<std::size_t>(std::max(0.0f, options.transientSeconds) * rate);
  const std::size_t tail = loop ? 0 : static_cast<std::size_t>(0.5 * rate);  // filters ring on

  std::vector<std::vector<double>> channels;
  double whole = 0, low = 0, high = 0, stepSum = 0;
  std::size_t steps = 0;
  for (int c = 0; c < clip.channels(); ++c) {
    auto x = channel(clip, c);
    double mean = 0;
    for (double v : x) {
      mean += v;
      m.peak = std::max(m.peak, static_cast<float>(std::fabs(v)));
    }
    // The sign is dropped only after averaging, and per channel, so offsets of +0.1 and -0.1
    // report 0.1 instead of cancelling.
    m.dc = std::max(m.dc, std::fabs(mean / double(frames)));
    m.truePeak = std::max(m.truePeak, truePeakOf(x, loop));
    whole += energy(x);
    // Both filtered energies include the tail, so what a filter releases after a one-shot's end
    // still counts towards its share.
    low += energy(filtered(x, butterworth(rate, 20.0, 8, false), loop, tail, rate));
    high += energy(filtered(x, butterworth(rate, 18000.0, 8, true), loop, tail, rate));

    for (std::size_t i = 1; i < frames; ++i) {
      const float step = static_cast<float>(std::fabs(x[i] - x[i - 1]));
      stepSum += double(step) * step;
      ++steps;
      // Steps inside the opening transient are expected and cannot become the jump, though they
      // still count in stepRms.
      if (i >= transient && step > m.jump) {
        m.jump = step;
        m.jumpAt = double(i) / rate;
      }
    }
    if (loop) {
      const float seam = static_cast<float>(std::fabs(x.front() - x.back()));
      m.seam = std::max(m.seam, seam);
      // The seam leads into frame 0, which a transient window would cover, so it competes as a
      // jump only when there is no such window.
      if (transient == 0 && seam > m.jump) {
        m.jump = seam;
        m.jumpAt = m.seconds;
      }
    } else {
      for (std::size_t i = 0; i < edge; ++i) {
        // The allowed level rises from 0 at the very edge to nearly 1 after 2 ms. At 48000 Hz that
        // is 96 frames, so a level of 0.6 at frame 48 exceeds its allowance of 0.5 by 0.1.
        const double ramp = double(i) / double(edge);
        m.startEdge = std::max(m.startEdge, static_cast<float>(std::fabs(x[i]) - ramp));
        m.endEdge = std::max(m.endEdge, static_cast<float>(std::fabs(x[frames - 1 - i]) - ramp));
      }
    }
    // Kept because loudness needs every channel at once; x is not read again after the move.
    channels.push_back(std::move(x));
  }
  m.stepRms = steps ? static_cast<float>(std::sqrt(stepSum / double(steps))) : 0.0f;
  m.lowShareDb = shareDb(low, whole);
  m.highShareDb = shareDb(high, whole);
  m.loudness = loudnessOf(channels, rate, loop);
  return m;
}

}  // namespace eng::audio
