/*
 * Records where the blocks rest at start, so Restack can put them back there. Each frame it also
 * counts the drag's connected joints to notice new pulls. Sounds and figures go through play,
 * which must be set before start runs.
 */
#include "game/toys/fidget/elastic_ball/elastic_ball_controller.h"

#include "engine/physics2d/joints2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/multi_drag_rigidbody_2d.h"

namespace calmora {

void ElasticBallController::start() {
  play->setMultiTouch(true);  // a finger each on the ball
  rest_.clear();
  rest_.reserve(blocks.size());
  for (auto& b : blocks)
    if (auto* body = b.get()) rest_.push_back({body->transform().position(), body->rotation()});
}

void ElasticBallController::OnEarned(int id) {
  if (!items.swapTo(id)) return;
  design_ = id;
  play->figures().set("design", id);
}

void ElasticBallController::Restack() {
  if (play->paused()) return;
  for (size_t i = 0; i < blocks.size() && i < rest_.size(); ++i) {
    eng::Rigidbody2D* b = blocks[i].get();
    if (!b) continue;
    b->setPosition({rest_[i].position.x, rest_[i].position.y});
    b->setRotation(rest_[i].angle);
    // Otherwise a block would carry its old motion away from the restored pose.
    b->setVelocity({});
    b->setAngularVelocity(0);
  }
  if (stack) play->sfx(stack, {.volume = 0.7f, .randomPitch = 0.05f});
  play->figures().add("stacks");
}

void ElasticBallController::update() {
  // A new finger on the ball is a pull: the elastic creaks as it takes the strain.
  const MultiDragRigidbody2D* d = drag.get();
  int held = 0;
  if (d)
    for (const auto& j : d->springJoints)
      if (j && j->connectedBody) ++held;
  // Only a rise counts: 1 to 2 adds one pull, 0 to 2 in one frame also adds one.
  if (held > held_ && !play->paused()) {
    play->figures().add("pulls");
    if (stretch) play->sfx(stretch, {.volume = 0.6f, .randomPitch = 0.1f});
  }
  // Stored even while paused, so a grab made then is not counted on resuming.
  held_ = held;
}

}  // namespace calmora
