#include "game/toys/chance/tile_match/tile_sounds.h"

#include "engine/audio/synth/recipe_kit.h"
#include "engine/audio/synth/synth_builder.h"
#include "game/audio/sound_library.h"
#include "game/toys/common/toy_sounds.h"

#include <cmath>

namespace calmora::tile_match {
namespace {

using namespace eng::audio::synth;

float noteHz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// Modes of a thick glazed tile: a low knock that dies fast and a faint ring above it.
constexpr Partial kTile[] = {{1.0f, 1.0f, 0.045f}, {2.32f, 0.42f, 0.028f}, {4.1f, 0.18f, 0.016f}, {6.7f, 0.08f, 0.01f}};
// Free bar modes, as a small glass chime.
constexpr Partial kGlass[] = {{1.0f, 1.0f, 0.7f}, {2.756f, 0.35f, 0.3f}, {5.404f, 0.12f, 0.14f}};

eng::audio::ClipPtr makeSelect() {
  SynthBuilder b(0.3f);
  // The air of the turn, then the knock of the tile.
  addNoiseBurst(b, 0.0f, {FilterType::BandPass, 1200.0f, 0.7f, 0.02f, 0.03f, 0.12f}, 0x7113);
  addStruck(b, 0.02f, 540.0f, kTile, 0.9f);
  addNoiseBurst(b, 0.02f, {FilterType::BandPass, 3200.0f, 1.5f, 0.0003f, 0.004f, 0.35f}, 0x7114);
  b.reverb({0.25f, 0.5f, 0.6f}, 0.12f);
  finishOneShot(b, 0.7f, 0.03f);
  return b.build("tileSelect");
}

eng::audio::ClipPtr makePair() {
  SynthBuilder b(1.6f, 2);
  // A rising fifth, the second note a touch later and to the right.
  addStruck(b, 0.0f, noteHz(79), kGlass, 0.6f, 1.0f, -0.2f);
  addStruck(b, 0.09f, noteHz(86), kGlass, 0.55f, 1.1f, 0.2f);
  addNoiseBurst(b, 0.0f, {FilterType::BandPass, 6000.0f, 2.0f, 0.0003f, 0.0015f, 0.1f}, 0x7115);
  b.reverb({0.6f, 0.5f, 1.0f}, 0.25f);
  finishOneShot(b, 0.65f, 0.2f);
  return b.build("tilePair");
}

}  // namespace

eng::audio::ClipPtr selectSound() {
  static const eng::audio::ClipPtr clip = makeSelect();
  return clip;
}

eng::audio::ClipPtr pairSound() {
  static const eng::audio::ClipPtr clip = makePair();
  return clip;
}

eng::audio::ClipPtr winSound() { return SoundLibrary::get("rewardJingle", 1); }

void registerSounds() {
  constexpr const char* kToy = "TILEMATCH";
  registerToyClip(kToy, "select", [] { return selectSound(); }, {.transientSeconds = 0.06f});
  registerToyClip(kToy, "pair", [] { return pairSound(); }, {.transientSeconds = kAttacksThroughout});
  registerToyClip(kToy, "win", [] { return winSound(); }, {.transientSeconds = kAttacksThroughout});
}

}  // namespace calmora::tile_match
