// Every registered clip, the shared library's and every toy's, judged as a listener on
// headphones would: no clipping, no clicks, no offset, nothing outside hearing, loudness that
// sits with its kind. A new toy's clips are held to it by registering them.
#include "engine/audio/clip_measures.h"
#include "engine/audio/synth/recipe_registry.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/toys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <spdlog/fmt/fmt.h>
#include <string>
#include <vector>

namespace calmora {
namespace {

using eng::audio::ClipMeasures;
using eng::audio::synth::RecipeInfo;
using eng::audio::synth::SoundRole;

// The floor keeps the logarithm finite: an amplitude of 1.0 gives 0 dB and pure silence gives -180
// dB.
double db(double linear) { return 20.0 * std::log10(std::max(linear, 1e-9)); }

// A recipe that yields no clip stays in the list with a null clip and default measures, so check
// clip before trusting m.
struct Judged {
  RecipeInfo info;
  eng::audio::ClipPtr clip;
  ClipMeasures m;
};

// Rendered and measured once, shared by the checks below.
const std::vector<Judged>& judged() {
  static const std::vector<Judged> all = [] {
    // Both registrations must come before the list is read, since a recipe registered later would
    // not be judged.
    recipes::registerLibrary();
    registerToySounds();
    std::vector<Judged> out;
    for (const RecipeInfo& info : eng::audio::synth::registeredRecipes()) {
      // The library's one-shot variants too: toys play them by seed (or note) as well as the first.
      const std::uint32_t seeds = info.owner.empty() && !info.loop ? 4 : 1;
      for (std::uint32_t seed = 0; seed < seeds; ++seed) {
        Judged j{info, eng::audio::synth::makeRecipe(info.name, seed), {}};
        if (seed > 0) j.info.name += fmt::format(" (seed {})", seed);
        if (j.clip) j.m = eng::audio::measureClip(*j.clip, {.loop = info.loop, .transientSeconds = info.transientSeconds});
        out.push_back(std::move(j));
      }
    }
    return out;
  }();
  return all;
}

// Peaks are converted to decibels here, while the low and high shares already arrive in dB. Edges,
// seam and jump stay linear, the scale on which the checks compare them.
std::string figures(const Judged& j) {
  const ClipMeasures& m = j.m;
  return fmt::format("{} ({}): peak {:.2f} dBFS, true peak {:.2f}, {:.1f} LUFS, dc {:.5f}, <20 Hz {:.1f} dB, "
                     ">18 kHz {:.1f} dB, edges {:.4f}/{:.4f}, seam {:.4f} (step rms {:.4f}), jump {:.3f} at {:.3f} s",
                     j.info.name, j.info.owner.empty() ? "library" : j.info.owner, db(m.peak), db(m.truePeak),
                     m.loudness, m.dc, m.lowShareDb, m.highShareDb, m.startEdge, m.endEdge, m.seam, m.stepRms, m.jump,
                     m.jumpAt);
}

// A median, so that one odd effect hardly moves the reference. An even count averages the middle
// two: -20, -18, -16 and -10 give -17. With no effects it returns early, as there would be no
// middle element to read.
double effectsMedian() {
  std::vector<double> v;
  for (const Judged& j : judged()) {
    if (j.info.role == SoundRole::Effect) v.push_back(j.m.loudness);
  }
  if (v.empty()) return eng::audio::kSilenceLufs;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

TEST(SoundQuality, EveryToyThatMakesClipsHasThemJudged) {
  std::map<std::string, int> byOwner;
  // Each seed variant counts as a clip of its own, so the 27 expected of the library are clips and
  // not recipes.
  for (const Judged& j : judged()) ++byOwner[j.info.owner];
  EXPECT_GE(byOwner[""], 27) << "the shared library";
  for (const ToyDef& def : toyDefs()) {
    if (def.sounds) {
      EXPECT_GT(byOwner[def.id], 0) << def.id << " names a sounds function that registers nothing";
    }
  }
}

TEST(SoundQuality, NoClipClipsClicksOrCarriesWhatNobodyHears) {
  for (const Judged& j : judged()) {
    SCOPED_TRACE(figures(j));
    ASSERT_TRUE(j.clip);
    const ClipMeasures& m = j.m;
    EXPECT_LE(db(m.peak), -1.0) << "sample peak";
    EXPECT_LE(db(m.truePeak), -0.5) << "true peak";
    EXPECT_LT(m.dc, 0.001) << "offset";
    EXPECT_LE(m.lowShareDb, -40.0) << "rumble under 20 Hz";
    EXPECT_LE(m.highShareDb, -40.0) << "energy over 18 kHz";
    EXPECT_LE(m.jump, 0.1f) << "a jump outside the declared attack";
    if (j.info.loop) {
      // A loop runs from its last sample into its first, so that step is held against the clip's
      // usual one: a step rms of 0.01 allows a seam of 0.04. The floor of 1e-4 spares nearly
      // silent loops.
      EXPECT_LE(m.seam, std::max(4.0f * m.stepRms, 1e-4f)) << "the loop's seam jumps";
    } else {
      EXPECT_LE(m.startEdge, 0.001f) << "does not start from silence";
      EXPECT_LE(m.endEdge, 0.001f) << "does not end in silence";
    }
  }
}

TEST(SoundQuality, EffectsSitTogetherAndTheInterfaceAndMusicWellUnderThem) {
  const double median = effectsMedian();
  for (const Judged& j : judged()) {
    SCOPED_TRACE(fmt::format("{} (effects' median {:.1f} LUFS)", figures(j), median));
    // Positive when the clip is quieter than the median. With a median of -20 LUFS, effects may
    // lie from -26 to -14, and everything else from -30 to -26.
    const double under = median - j.m.loudness;
    if (j.info.role == SoundRole::Effect) {
      EXPECT_LE(std::fabs(under), 6.0);
    } else {
      EXPECT_GE(under, 6.0);
      EXPECT_LE(under, 10.0);
    }
  }
}

}  // namespace
}  // namespace calmora
