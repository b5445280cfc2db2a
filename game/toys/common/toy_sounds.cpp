/*
 * Adds a toy's clip to the recipe registry under the toy's id, a dot and its name, so two toys may
 * use the same short name.
 */
#include "game/toys/common/toy_sounds.h"

#include <string>

namespace calmora {

void registerToyClip(const char* toyId, const std::string& name, std::function<eng::audio::ClipPtr()> make,
                     const ToyClip& info) {
  eng::audio::synth::registerRecipe({.name = std::string(toyId) + "." + name,
                                     .loop = info.loop,
                                     .role = info.role,
                                     .owner = toyId,
                                     .transientSeconds = info.transientSeconds},
                                    [make = std::move(make)](std::uint32_t) { return make(); });
}

}  // namespace calmora
