/*
 * Checks the synthesised sounds by measuring their samples: decay, repeatability, pitch and
 * length. Tests that cover the whole catalogue walk the registry and look up the seed 0 clips in
 * one shared map, while the others call a recipe directly with chosen parameters. The registry has
 * to be filled before it is queried, which both make() and catalogue() take care of, so tests can
 * run alone or in any order.
 */
#include "game/audio/recipes/recipes.h"

#include "engine/audio/synth/oscillator.h"
#include "engine/audio/synth/recipe_registry.h"
#include "engine/audio/wav.h"

#include "tests/support/clip_metrics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <spdlog/fmt/fmt.h>

namespace calmora::recipes {
namespace {

using namespace eng::audio;
using eng::audio::synth::RecipeInfo;
namespace testing = eng::audio::testing;

ClipPtr make(std::string_view name, std::uint32_t seed = 0) {
  // Runs again on each call, so registering the library must stay harmless when repeated.
  registerLibrary();
  return synth::makeRecipe(name, seed);
}

std::vector<RecipeInfo> catalogue() {
  registerLibrary();
  return synth::registeredRecipes();
}

// The catalogue is rendered once (menu music takes a moment) and shared by the tests.
const std::map<std::string, ClipPtr>& rendered() {
  // The lambda runs on the first call. A recipe that yields null still gets an entry, so the tests
  // report it by name instead of failing the lookup.
  static const auto clips = [] {
    std::map<std::string, ClipPtr> m;
    for (const RecipeInfo& r : catalogue()) m[r.name] = make(r.name, 0);
    // CALMORA_AUDIO_DUMP=/some/dir writes every recipe as WAV for listening.
    if (const char* dir = std::getenv("CALMORA_AUDIO_DUMP")) {
      std::filesystem::create_directories(dir);
      for (const auto& [name, clip] : m) {
        if (clip) writeWavFile(*clip, fmt::format("{}/{}.wav", dir, name));
      }
    }
    return m;
  }();
  return clips;
}

// Levels, edges and seams are the sound quality checks' (sound_quality_test.cpp); here, that a
// one-shot dies away rather than being chopped off by its fade.
TEST(Recipes, EveryOneShotDiesAwayBeforeItsEnd) {
  for (const RecipeInfo& info : catalogue()) {
    SCOPED_TRACE(std::string(info.name));
    const ClipPtr& clip = rendered().at(std::string(info.name));
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->lengthSeconds(), 0.04);
    // A loop is meant to be at full level where it wraps, so the decay rule does not apply to it.
    if (info.loop) continue;
    for (int c = 0; c < clip->channels(); ++c) {
      const auto x = testing::channel(*clip, c);
      // The last 5 ms are far below the peak.
      std::vector<float> tail(x.end() - clip->sampleRate() / 200, x.end());
      // At 48000 Hz the tail is 240 samples. With a peak of 0.5 it must stay below 0.05, which is
      // 20 dB down.
      EXPECT_LT(testing::peak(tail), 0.1f * testing::peak(x)) << "cut off";
    }
  }
}

TEST(Recipes, SameParametersGiveTheSameSamplesAndSeedsGiveVariants) {
  for (const RecipeInfo& info : catalogue()) {
    if (info.name == "menuMusic") continue;  // checked below at a shorter length
    SCOPED_TRACE(std::string(info.name));
    // Rendered afresh rather than taken from the map, otherwise the clip would be compared with
    // itself.
    const ClipPtr again = make(info.name, 0);
    const ClipPtr& first = rendered().at(std::string(info.name));
    ASSERT_TRUE(again);
    // Passing both end iterators makes clips of different lengths compare unequal instead of
    // reading past the shorter one.
    EXPECT_TRUE(std::equal(first->samples().begin(), first->samples().end(), again->samples().begin(),
                           again->samples().end()));
    const ClipPtr variant = make(info.name, 1);
    EXPECT_FALSE(std::equal(first->samples().begin(), first->samples().end(), variant->samples().begin(),
                            variant->samples().end()));
  }
  const auto a = menuMusic(8.0f, 3), b = menuMusic(8.0f, 3), c = menuMusic(8.0f, 4);
  EXPECT_TRUE(std::equal(a->samples().begin(), a->samples().end(), b->samples().begin(), b->samples().end()));
  EXPECT_FALSE(std::equal(a->samples().begin(), a->samples().end(), c->samples().begin(), c->samples().end()));
}

TEST(Recipes, TonalRecipesSoundTheirNote) {
  for (int note : {60, 69, 76}) {
    const double hz = synth::midiToHz(float(note));
    for (const ClipPtr& clip : {chime(note), pluck(note)}) {
      SCOPED_TRACE(clip->name());
      auto x = testing::channel(*clip, 0);
      // Keeps at most the first half second, where a decaying note is strongest. The min stops
      // resize from padding a shorter clip with zeros.
      x.resize(std::min<std::size_t>(x.size(), clip->sampleRate() / 2));
      const double on = testing::powerAt(x, hz, clip->sampleRate());
      // The neighbours are one semitone away: for note 69, 440 Hz is compared with about 466 Hz
      // and 415 Hz. A recipe tuned a semitone off would fail.
      EXPECT_GT(on, 20.0 * testing::powerAt(x, hz * std::exp2(1.0 / 12), clip->sampleRate()));
      EXPECT_GT(on, 20.0 * testing::powerAt(x, hz * std::exp2(-1.0 / 12), clip->sampleRate()));
    }
  }
}

TEST(Recipes, BiggerPopsAreLowerAndLonger) {
  const auto small = pop(0.6f), big = pop(1.8f);
  EXPECT_GT(big->lengthSeconds(), small->lengthSeconds());
  EXPECT_GT(testing::roughFrequency(testing::channel(*small, 0), 48000),
            1.3 * testing::roughFrequency(testing::channel(*big, 0), 48000));
}

TEST(Recipes, LoopsHonourTheirLengthAndMusicKeepsWholeBars) {
  EXPECT_NEAR(rain(3.0f)->lengthSeconds(), 3.0, 1e-3);
  EXPECT_NEAR(scratch(0.8f)->lengthSeconds(), 0.8, 1e-3);
  // Asking for 10 s gives 12 s, because the music is extended to a whole number of bars instead of
  // being cut inside one.
  EXPECT_NEAR(menuMusic(10.0f)->lengthSeconds(), 12.0, 1e-3);
  EXPECT_EQ(rain(3.0f)->channels(), 2);
  // An unknown name gives null rather than an exception, so callers have to test the result.
  EXPECT_EQ(make("no such sound"), nullptr);
}

}  // namespace
}  // namespace calmora::recipes
