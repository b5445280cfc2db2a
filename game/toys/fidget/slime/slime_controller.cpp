/*
 * Applies a picked design by swapping the texture on the material it holds, and counts squishes on
 * frames when the toy is not paused.
 */
#include "game/toys/fidget/slime/slime_controller.h"

#include "engine/render/material.h"
#include "engine/scene/transform.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/toy_space.h"

namespace calmora {

void SlimeController::OnEarned(int id) {
  // An id outside the list, or a missing material, leaves the texture, design_ and the figure
  // unchanged.
  if (id < 0 || id >= static_cast<int>(texture2Ds.size()) || !material) return;
  material->mainTexture = texture2Ds[static_cast<size_t>(id)];
  design_ = id;
  play->figures().set("design", id);
}

void SlimeController::update() {
  if (play->paused()) return;
  play->modelOfferByTime();
  const eng::Transform* s = slime.get();
  if (!s) return;
  for (const ToyFinger& f : play->fingers())
    if (beganOver(f, *s)) play->figures().add("squishes");
}

}  // namespace calmora
