#include "game/toys/calm/bamboo/bamboo_sounds.h"

#include "engine/audio/synth/recipe_kit.h"
#include "game/toys/common/toy_sounds.h"

#include <cmath>
#include <map>
#include <string>

namespace calmora::bamboo_sounds {
namespace {

using namespace eng::audio::synth;
using eng::audio::ClipPtr;

ClipPtr makeKnock(int note) {
  Rng rng = recipeRng(static_cast<std::uint32_t>(note), 0x62616d62);
  SynthBuilder b(1.3f);
  const float f0 = 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
  // The air column rings warm and long; the wall's own modes are brighter and die fast.
  const Partial tube[] = {{1.0f, 1.0f, 0.32f}, {2.0f, 0.25f, 0.14f}, {3.01f, 0.12f, 0.07f}};
  addStruck(b, 0.0f, f0, tube, 0.7f);
  const Partial wall[] = {{2.76f, 0.5f, 0.03f}, {5.40f, 0.3f, 0.015f}, {8.93f, 0.15f, 0.008f}};
  addStruck(b, 0.0f, f0, wall, 0.5f);
  addNoiseBurst(b, 0.0f, {FilterType::BandPass, f0 * 4, 1.2f, 0.0004f, 0.006f, 0.45f}, rng.next());
  b.reverb({}, 0.18f);
  b.blockDc();
  finishOneShot(b, 0.8f, 0.2f);
  return b.build("bamboo:knock");
}

}  // namespace

ClipPtr knock(int note) {
  static std::map<int, ClipPtr> clips;
  auto& c = clips[note];
  if (!c) c = makeKnock(note);
  return c;
}

void registerSounds() {
  constexpr const char* kToy = "BAMBOO";
  // The lowest, a middle and the highest note the chimes are tuned to.
  for (int note : {62, 69, 74}) {
    registerToyClip(kToy, "knock" + std::to_string(note), [note] { return knock(note); }, {.transientSeconds = 0.06f});
  }
}

}  // namespace calmora::bamboo_sounds
