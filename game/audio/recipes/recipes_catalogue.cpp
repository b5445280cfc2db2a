/*
 * Publishes the sound recipes to the registry under their names, each reduced to a function of the
 * seed alone. Recipes that take only a seed are passed directly; those with a size, note or length
 * are wrapped in a lambda that fixes it. The loop, role and transient fields describe the sound
 * beside its maker.
 */
#include "game/audio/recipes/recipes.h"

#include "engine/audio/synth/recipe_registry.h"

#include <mutex>

namespace calmora::recipes {

using eng::audio::synth::RecipeInfo;
using eng::audio::synth::SoundRole;
using eng::audio::synth::registerRecipe;

namespace {

void registerAll() {
  // `attack`: the opening stretch whose hard edges are the sound itself (strikes, snaps, bounces).
  auto effect = [](const char* name, ClipPtr (*make)(std::uint32_t), float attack = 0.0f) {
    registerRecipe({.name = name, .transientSeconds = attack}, make);
  };
  // The size comes before the seed in pop and popIt, so a wrapper pins it to 1.
  registerRecipe({.name = "pop", .transientSeconds = 0.03f}, [](std::uint32_t s) { return pop(1.0f, s); });
  registerRecipe({.name = "popIt", .transientSeconds = 0.03f}, [](std::uint32_t s) { return popIt(1.0f, s); });
  effect("click", click, 0.05f);
  effect("softClick", softClick, 0.03f);
  effect("bubblePop", bubblePop, 0.02f);
  effect("thud", thud, 0.02f);
  effect("squish", squish);
  effect("slime", slime);
  effect("waterDrop", waterDrop, 0.02f);
  effect("glassClink", glassClink, 0.25f);
  effect("crunch", crunch, 0.35f);
  effect("cardFlip", cardFlip, 0.09f);
  effect("diceRoll", diceRoll, 1.0f);
  // The seed picks the note in steps of two semitones: seeds 0 to 4 give 76, 78, 80, 82 and 84,
  // and seed 5 is back at 76. Seed 0 thus matches the default note; bell and pluck follow the same
  // pattern.
  registerRecipe({.name = "chime", .transientSeconds = 0.1f}, [](std::uint32_t s) { return chime(76 + static_cast<int>(s % 5) * 2); });
  registerRecipe({.name = "bell", .transientSeconds = 0.12f}, [](std::uint32_t s) { return bell(72 + static_cast<int>(s % 5) * 2); });
  registerRecipe({.name = "pluck", .transientSeconds = 0.1f}, [](std::uint32_t s) { return pluck(60 + static_cast<int>(s % 5) * 2); });
  effect("coin", coin, 0.2f);
  effect("spring", spring, 0.02f);
  effect("rewardJingle", rewardJingle, 0.7f);
  effect("whoosh", whoosh);
  registerRecipe({.name = "uiTap", .role = SoundRole::Interface, .transientSeconds = 0.02f}, uiTap);
  registerRecipe({.name = "uiSwoosh", .role = SoundRole::Interface}, uiSwoosh);
  registerRecipe({.name = "scratch", .loop = true}, [](std::uint32_t s) { return scratch(1.0f, s); });
  // Crackles all through: the whole loop is made of attacks.
  registerRecipe({.name = "sizzle", .loop = true, .transientSeconds = 2.0f}, [](std::uint32_t s) { return sizzle(2.0f, s); });
  registerRecipe({.name = "rain", .loop = true, .role = SoundRole::Ambience}, [](std::uint32_t s) { return rain(4.0f, s); });
  registerRecipe({.name = "wind", .loop = true, .role = SoundRole::Ambience}, [](std::uint32_t s) { return wind(6.0f, s); });
  // The fixed 32 s is eight whole bars, so the recipe's rounding leaves it unchanged.
  registerRecipe({.name = "menuMusic", .loop = true, .role = SoundRole::Music},
                 [](std::uint32_t s) { return menuMusic(32.0f, s); });
}

}  // namespace

void registerLibrary() {
  static std::once_flag once;
  // Repeated calls do nothing, and a thread arriving during the first call waits until the
  // registration is complete.
  std::call_once(once, registerAll);
}

}  // namespace calmora::recipes
