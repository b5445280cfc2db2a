/*
 * Keeps one table that pairs a catalogue id with the function building that toy's scene, and feeds
 * it to the engine's templates, so the entry for "SPIN" is registered as "Scene/SPIN".
 */
#include "game/toys/toys.h"

#include "engine/scene/templates.h"
#include "game/toys/chance/tile_match/tile_match_scene.h"
#include "game/toys/fidget/balloons/balloons_scene.h"
#include "game/toys/fidget/bubbles/bubbles_scene.h"
#include "game/toys/fidget/fidget_cube/fidget_cube_scene.h"
#include "game/toys/fidget/popit/pop_it_scene.h"
#include "game/toys/fidget/spinner/spinner_scene.h"

#include <string>
#include <vector>

namespace calmora {

std::span<const ToyScene> toyScenes() {
  // One line per toy; its folder provides the builder.
  static const std::vector<ToyScene> all = {
      {"POPIT", buildPopIt},
      {"FIDCUBE", buildFidgetCube},
      {"TILEMATCH", buildTileMatch},
      {"BALLOON", buildBalloons},
      {"SPIN", buildSpinner},
      {"BUBBLES", buildBubbles},
  };
  // The returned span stays valid because the vector is a function-local static, built on the
  // first call and not changed afterwards.
  return all;
}

void registerToys() {
  for (const ToyScene& t : toyScenes()) eng::Templates::add(std::string("Scene/") + t.id, t.build);
}

}  // namespace calmora
