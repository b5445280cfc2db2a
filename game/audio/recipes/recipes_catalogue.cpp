#include "game/audio/recipes/recipes.h"

#include "engine/audio/synth/recipe_registry.h"

#include <mutex>

namespace calmora::recipes {

using eng::audio::synth::RecipeInfo;
using eng::audio::synth::SoundRole;
using eng::audio::synth::registerRecipe;

namespace {

void registerAll() {
  auto effect = [](const char* name, ClipPtr (*make)(std::uint32_t)) {
    registerRecipe({.name = name}, make);
  };
  registerRecipe({.name = "pop"}, [](std::uint32_t s) { return pop(1.0f, s); });
  registerRecipe({.name = "popIt"}, [](std::uint32_t s) { return popIt(1.0f, s); });
  effect("click", click);
  effect("softClick", softClick);
  effect("bubblePop", bubblePop);
  effect("thud", thud);
  effect("squish", squish);
  effect("slime", slime);
  effect("waterDrop", waterDrop);
  effect("glassClink", glassClink);
  effect("crunch", crunch);
  effect("cardFlip", cardFlip);
  effect("diceRoll", diceRoll);
  registerRecipe({.name = "chime"}, [](std::uint32_t s) { return chime(76 + static_cast<int>(s % 5) * 2); });
  registerRecipe({.name = "bell"}, [](std::uint32_t s) { return bell(72 + static_cast<int>(s % 5) * 2); });
  registerRecipe({.name = "pluck"}, [](std::uint32_t s) { return pluck(60 + static_cast<int>(s % 5) * 2); });
  effect("coin", coin);
  effect("spring", spring);
  effect("rewardJingle", rewardJingle);
  effect("whoosh", whoosh);
  registerRecipe({.name = "uiTap", .role = SoundRole::Interface}, uiTap);
  registerRecipe({.name = "uiSwoosh", .role = SoundRole::Interface}, uiSwoosh);
  registerRecipe({.name = "scratch", .loop = true}, [](std::uint32_t s) { return scratch(1.0f, s); });
  registerRecipe({.name = "sizzle", .loop = true}, [](std::uint32_t s) { return sizzle(2.0f, s); });
  registerRecipe({.name = "rain", .loop = true, .role = SoundRole::Ambience}, [](std::uint32_t s) { return rain(4.0f, s); });
  registerRecipe({.name = "wind", .loop = true, .role = SoundRole::Ambience}, [](std::uint32_t s) { return wind(6.0f, s); });
  registerRecipe({.name = "menuMusic", .loop = true, .role = SoundRole::Music},
                 [](std::uint32_t s) { return menuMusic(32.0f, s); });
}

}  // namespace

void registerLibrary() {
  static std::once_flag once;
  std::call_once(once, registerAll);
}

}  // namespace calmora::recipes
