/*
 * Resets the ball and picks the upper and lower half independently, so the same board can come up
 * twice running. It hides the halves before showing the new pair, since a pick may land on one
 * that was already showing.
 */
#include "game/toys/chance/maze/maze_map.h"

#include "engine/core/random.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace calmora {

void MazeMap::GeneraPuzzle() {
  if (auto* ball = pallina.get(); ball && partenzaPallina) {
    const eng::Vec3 p = partenzaPallina->position();
    ball->setPosition({p.x, p.y});
    ball->setVelocity({});
    ball->setAngularVelocity(0);
  }
  // Halves come in pairs by index; a list longer than the other still has all its halves hidden.
  const size_t n = std::max(pezziSopra.size(), pezziSotto.size());
  for (size_t i = 0; i < n; ++i) {
    if (i < pezziSopra.size() && pezziSopra[i] && pezziSopra[i]->activeSelf()) pezziSopra[i]->setActive(false);
    if (i < pezziSotto.size() && pezziSotto[i] && pezziSotto[i]->activeSelf()) pezziSotto[i]->setActive(false);
  }
  auto& rng = eng::Random::global();
  // The upper bound is exclusive: four halves give 0 to 3. An empty list gives -1, and the
  // activation below is then skipped.
  upper_ = pezziSopra.empty() ? -1 : rng.range(0, static_cast<int>(pezziSopra.size()));
  lower_ = pezziSotto.empty() ? -1 : rng.range(0, static_cast<int>(pezziSotto.size()));
  if (upper_ >= 0 && pezziSopra[static_cast<size_t>(upper_)]) pezziSopra[static_cast<size_t>(upper_)]->setActive(true);
  if (lower_ >= 0 && pezziSotto[static_cast<size_t>(lower_)]) pezziSotto[static_cast<size_t>(lower_)]->setActive(true);
}

}  // namespace calmora
