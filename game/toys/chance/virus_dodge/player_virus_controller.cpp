/*
 * Moves the hero in two stages: update adds up the finger's movement frame by frame in pending_,
 * and physicsUpdate spends and empties it. That way no movement is lost or applied twice when
 * frames and physics steps run at different rates. A collision sets gameOver, which stops both
 * stages until AvoidVirus::ReStart clears it.
 */
#include "game/toys/chance/virus_dodge/player_virus_controller.h"

#include "engine/render/components/camera.h"
#include "engine/render/components/screen.h"
#include "engine/scene/transform.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"

#include <algorithm>

namespace calmora {
namespace {

constexpr float kReferenceWidth = 1080;

}  // namespace

void PlayerVirusController::update() {
  if (play->paused() || gameOver) return;
  const auto fingers = play->fingers();
  if (fingers.empty()) return;
  const ToyFinger& f = fingers.front();
  if (f.began || f.canceled) return;
  const float w = static_cast<float>(eng::Screen::width());
  // Scaling by width makes a swipe across the screen count the same on each device: at 540 pixels
  // wide the factor is 2, so 50 pixels become 100 and, at the default speed, 2 world units.
  pending_ += f.delta * (w > 0 ? kReferenceWidth / w : 1);
}

void PlayerVirusController::physicsUpdate() {
  eng::Camera* c = cam.get();
  if (gameOver || (pending_.x == 0 && pending_.y == 0) || !c) {
    // Leftover movement is dropped, or the hero would jump by it when the next run starts.
    pending_ = {};
    return;
  }
  eng::Vec3 p = transform().position();
  // The camera looks down on the field: a finger moving up the screen moves the hero along z.
  p.x += pending_.x * speedModifier;
  p.z += pending_.y * speedModifier;
  pending_ = {};
  // The limit is applied in viewport space, where the visible area is 0 to 1 both ways; z passes
  // through unchanged for the way back.
  eng::Vec3 vp = c->worldToViewportPoint(p);
  vp.x = std::clamp(vp.x, 0.0f, 1.0f);
  vp.y = std::clamp(vp.y, 0.0f, 1.0f);
  p = c->viewportToWorldPoint(vp);
  if (eng::Rigidbody* b = body.get())
    b->movePosition(p);
  else
    transform().setPosition(p);
}

void PlayerVirusController::onCollisionEnter(const eng::Collision3D&) {
  // With gameOver already set, further viruses touching the hero add no more hits, sounds or
  // buzzes.
  if (gameOver || play->paused()) return;
  play->sfx(sound, {.volume = 0.9f, .randomPitch = 0.05f});
  gameOver = true;
  play->buzz();
  play->figures().add("hits");
}

}  // namespace calmora
