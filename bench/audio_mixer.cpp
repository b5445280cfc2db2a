// Mixer cost per device block and the load-time cost of synthesizing sounds.
#include "engine/audio/mixer.h"
#include "engine/audio/synth/recipe_registry.h"
#include "game/audio/recipes/recipes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace eng::audio;

// Times mixing of quiet voices, mixing of full-volume voices, and building recipes by name. Both
// mixer benchmarks start their looping voices before the timed loop, then mix 480 stereo frames
// per iteration into a reused buffer, so clip building and voice starts stay out of the figures.
// testClip supplies the quiet input: one second of a sine at amplitude 0.1.
ClipPtr testClip(int rate, int channels) {
  std::vector<float> s(static_cast<std::size_t>(rate) * channels);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.1f * std::sin(0.01f * static_cast<float>(i));
  return AudioClip::create("bench", rate, channels, std::move(s));
}

// args: voices, stereo clips (0/1), int16 output (0/1). Blocks are 10 ms at 48 kHz.
void BM_MixBlock(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  const int channels = state.range(1) ? 2 : 1;
  const bool int16 = state.range(2) != 0;
  constexpr std::size_t kFrames = 480;
  // Matches the largest voice count in the Args below; raise both together.
  Mixer mixer(MixerConfig{.voices = 64});
  // Mixed rates and pitches so every voice resamples, as game sounds do.
  const ClipPtr clips[] = {testClip(48000, channels), testClip(44100, channels), testClip(22050, channels)};
  for (int v = 0; v < voices; ++v) {
    // Voice 10 reaches pitch 1.0, but 10 % 3 gives it the 44.1 kHz clip, so it still resamples.
    // Before panning, 64 voices sum to at most 64 * 0.05 * 0.1 = 0.32.
    mixer.play(clips[v % 3], {.volume = 0.05f, .pitch = 0.8f + 0.02f * static_cast<float>(v), .pan = 0.0f, .loop = true});
  }
  std::vector<float> out(kFrames * 2);
  std::vector<std::int16_t> pcm(kFrames * 2);
  for (auto _ : state) {
    if (int16) {
      mixer.mixInt16(pcm.data(), kFrames);
      benchmark::DoNotOptimize(pcm.data());
    } else {
      mixer.mix(out.data(), kFrames);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.counters["voice_frames_per_s"] =
      benchmark::Counter(static_cast<double>(voices) * kFrames, benchmark::Counter::kIsIterationInvariantRate);
  // Seconds of audio made per second of CPU time: a block mixed in 100 us reads 100.
  state.counters["realtime_x"] = benchmark::Counter(0.01, benchmark::Counter::kIsIterationInvariantRate);
}
// The row with no voices shows the fixed cost of a block.
BENCHMARK(BM_MixBlock)->Args({32, 0, 0})->Args({32, 1, 0})->Args({32, 0, 1})->Args({64, 1, 0})->Args({0, 0, 0});

// 32 voices at full volume on full-scale clips: the limiter's cost, and the output peak it holds
// (counter "peak_dbfs", at most -1).
void BM_MixFullVoices(benchmark::State& state) {
  constexpr std::size_t kFrames = 480;
  Mixer mixer(MixerConfig{.voices = 32});
  std::vector<float> s(48000);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = std::sin(0.02f * static_cast<float>(i));
  const ClipPtr loud = AudioClip::create("loud", 48000, 1, std::move(s));
  for (int v = 0; v < 32; ++v) {
    mixer.play(loud, {.volume = 1.0f, .pitch = 0.8f + 0.02f * static_cast<float>(v), .pan = 0.0f, .loop = true});
  }
  std::vector<float> out(kFrames * 2);
  float peak = 0.0f;
  for (auto _ : state) {
    mixer.mix(out.data(), kFrames);
    for (float x : out) peak = std::max(peak, std::fabs(x));
    benchmark::DoNotOptimize(out.data());
  }
  // The floor keeps log10 away from zero: silence reads -180 instead of minus infinity.
  state.counters["peak_dbfs"] = 20.0 * std::log10(std::max(peak, 1e-9f));
  state.counters["realtime_x"] = benchmark::Counter(0.01, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MixFullVoices);

void BM_Recipe(benchmark::State& state, const char* name) {
  // Runs again on each call of this function, so registering must tolerate repeats.
  calmora::recipes::registerLibrary();
  for (auto _ : state) benchmark::DoNotOptimize(synth::makeRecipe(name, 0));
}
BENCHMARK_CAPTURE(BM_Recipe, pop, "pop")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Recipe, chime, "chime")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Recipe, rain, "rain")->Unit(benchmark::kMillisecond);
// A fixed count of two skips the library's search for an iteration count.
BENCHMARK_CAPTURE(BM_Recipe, menuMusic, "menuMusic")->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
