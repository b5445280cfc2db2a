#pragma once
// Every synthesized clip the program can make, by name. The engine holds no sounds of its own:
// the game registers its library at start and each toy registers the clips it builds, so the
// resources layer, the sounds demo and the quality checks all see the same list.
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::audio::synth {

// What a clip is for; loudness is judged within a role (effects against effects, and so on).
enum class SoundRole : std::uint8_t { Effect, Interface, Music, Ambience };
std::string_view roleName(SoundRole role);  // "effect", "interface", "music", "ambience"

struct RecipeInfo {
  std::string name{};
  bool loop = false;
  SoundRole role = SoundRole::Effect;
  std::string owner{};  // the toy id that makes it; empty for the shared library
  // Seconds from the start during which a hard edge is the sound itself (a snap, a knock).
  float transientSeconds = 0.0f;
};

using RecipeMaker = std::function<ClipPtr(std::uint32_t seed)>;

// Adds a recipe, or replaces the one of the same name.
void registerRecipe(RecipeInfo info, RecipeMaker make);
// Every registered recipe, in registration order.
std::vector<RecipeInfo> registeredRecipes();
std::optional<RecipeInfo> findRecipe(std::string_view name);
// Renders a recipe with that seed; unknown names log and return null.
ClipPtr makeRecipe(std::string_view name, std::uint32_t seed = 0);

}  // namespace eng::audio::synth
