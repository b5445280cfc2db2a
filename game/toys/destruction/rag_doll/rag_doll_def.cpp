#include "game/toys/destruction/rag_doll/rag_doll_look.h"
#include "game/toys/destruction/rag_doll/rag_doll_scene.h"
#include "game/toys/toy_def.h"

namespace calmora {

const ToyDef& ragDollDef() {
  static const ToyDef def("XEBUPBE", "destruction", buildRagDoll, {"stretches", "tears", "design"}, /*picker=*/true, rag_doll_look::registerSounds);
  return def;
}

}  // namespace calmora
