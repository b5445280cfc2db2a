/*
 * Builds the toy's definition once, on the first call, tying its scene builder, counted figures
 * and sounds to one id.
 */
#include "game/toys/fidget/elastic_ball/elastic_ball_look.h"
#include "game/toys/fidget/elastic_ball/elastic_ball_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& elasticBallDef() {
  static const ToyDef def("BONGCHUN", "fidget", buildElasticBall, {"pulls", "hits", "stacks", "design"}, /*picker=*/true, elastic_ball_look::registerSounds);
  return def;
}

}  // namespace calmora
