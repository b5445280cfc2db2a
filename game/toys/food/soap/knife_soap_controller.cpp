/*
 * Moves the knife and turns its path into cuts. Each unpaused frame runs in a fixed order: glide
 * toward the layer's height, follow the finger, cut under the blade, then check for the end of the
 * row. Cuts made this frame therefore count when the knife crosses the marker in the same frame.
 * countRow and indexPosKnife carry the progress between these steps, and SoapBar decides whether a
 * cube was still there to cut.
 */
#include "game/toys/food/soap/knife_soap_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/components/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/buzz_gate.h"
#include "game/toys/common/toy_space.h"
#include "game/toys/food/soap/soap_bar.h"

#include <algorithm>
#include <cmath>

namespace calmora {
namespace {

// Lands exactly on the target once it is within reach, so the glide cannot overshoot and swing
// around it: 0.7 toward -0.29 with a step of 0.2 gives 0.5.
float toward(float from, float to, float most) {
  if (std::abs(to - from) <= most) return to;
  return from + (to > from ? most : -most);
}

}  // namespace

// clock_ and lastSound_ are left running, so the spacing between cut sounds holds across a reset.
void KnifeSoapController::Restart() {
  isStart = false;
  isMove = false;
  startLeft_ = kStartSeconds;
  countRow = 0;
  indexPosKnife = 0;
  pastEnd_ = false;
  transform().setLocalPosition(startPosition);
  targetY_ = posKnife.empty() ? startPosition.y : posKnife.front().y;
  if (SoapBar* b = bar.get()) b->setKnifeLayer(0);
}

bool KnifeSoapController::atLayer() const { return std::abs(transform().localPosition().y - targetY_) < 0.01f; }

void KnifeSoapController::update() {
  // Returning before the timers also freezes the start delay and the sound clock during a pause.
  if (play && play->paused()) return;
  const float dt = eng::Time::deltaTime();
  clock_ += dt;
  if (startLeft_ > 0) {
    startLeft_ -= dt;
    if (startLeft_ <= 0) isStart = true;
  }
  // The drop to a layer glides all the way there, whatever the frame rate.
  eng::Vec3 p = transform().localPosition();
  p.y = toward(p.y, targetY_, kDropSpeed * dt);
  transform().setLocalPosition(p);
  follow(dt);
  if (isStart && atLayer()) cutUnderBlade();
  endOfRow();
}

void KnifeSoapController::follow(float dt) {
  const ToyFinger* finger = firstFinger(play);
  isMove = finger && isStart;
  if (!isMove || !cam) return;
  eng::Transform* parent = transform().parent();
  const eng::Vec3 origin = parent ? parent->position() : eng::Vec3{};
  // The finger is projected onto a level plane at the knife's current height, so the aim stays
  // right as the knife sinks.
  const float planeY = origin.y + transform().localPosition().y;
  auto hit = screenToPlane(*cam, finger->position, {0, planeY, 0}, {0, 1, 0});
  if (!hit) return;
  // Only the parent's position is taken off, so this needs a parent without rotation or scale.
  const eng::Vec3 local = *hit - origin;
  const SoapBar* b = bar.get();
  // The 0.9 margin lets the knife leave the bar: a depth of 3.6 gives a limit of 2.7, beyond the
  // end marker at 1.95.
  const float mx = b ? b->width() / 2 + 0.9f : 3, mz = b ? b->depth() / 2 + 0.9f : 3;
  eng::Vec3 p = transform().localPosition();
  const float step = speedKnife * dt;
  const float tx = std::clamp(local.x + 1, -mx, mx), tz = std::clamp(local.z, -mz, mz);
  const eng::Vec2 d{tx - p.x, tz - p.z};
  const float len = d.length();
  if (len > step && len > 0) {
    p.x += d.x / len * step;
    p.z += d.y / len * step;
  } else {
    p.x = tx;
    p.z = tz;
  }
  transform().setLocalPosition(p);
}

void KnifeSoapController::cutUnderBlade() {
  SoapBar* b = bar.get();
  // After the last layer the index equals the layer count, and cutting stops until a restart.
  if (!b || indexPosKnife >= b->layers) return;
  const eng::Vec3 k = transform().localPosition();
  const int layer = indexPosKnife;
  for (int r = 0; r < b->rows; ++r)
    for (int c = 0; c < b->columns; ++c) {
      // With the default sizes, a knife at x 0.1 and z 0 takes row 5, columns 5 to 8.
      const eng::Vec3 at = b->cubeCentre(layer, r, c);
      // In front of the edge (toward lower Z) and under the blade's width.
      if (at.z > k.z || at.z < k.z - bladeDepth || std::abs(at.x - k.x) > bladeHalfWidth) continue;
      b->force = force;
      // A cube already cut returns false, so countRow counts each cube once however often the
      // blade passes.
      if (!b->cut(layer, r, c)) continue;
      ++countRow;
      if (play) {
        play->figures().add("cubes");
        if (!buzzGate || buzzGate->take()) play->buzz();
        // Many cubes a frame make one crisp sound, not a roar.
        if (!cutClips.empty() && clock_ - lastSound_ > 0.06) {
          lastSound_ = clock_;
          const int i = eng::Random::global().range(0, static_cast<int>(cutClips.size()));
          play->sfx(cutClips[static_cast<size_t>(i)], {.volume = 0.8f, .randomPitch = 0.08f});
        }
        play->relax();
      }
      if (indexPosKnife == b->layers - 1 && countRow == threshold()) eng::log::info("Reset Soap");
    }
}

void KnifeSoapController::endOfRow() {
  const SoapBar* b = bar.get();
  if (!b) return;
  // The end-of-row marker lies just past the bar's front edge.
  const bool past = transform().localPosition().z < -b->depth() / 2 - 0.15f;
  // Only the crossing counts, not staying past the marker. A knife that crosses with 149 cubes cut
  // on the first layer must come back, cut more and cross again.
  const bool entered = past && !pastEnd_;
  pastEnd_ = past;
  if (!entered || countRow < threshold()) return;
  countRow = 0;
  ++indexPosKnife;
  if (play) play->figures().add("layers");
  // Past the last height the knife keeps its level; countRow then stays 0, so the index climbs no
  // further.
  if (indexPosKnife < static_cast<int>(posKnife.size())) {
    targetY_ = posKnife[static_cast<size_t>(indexPosKnife)].y;
    if (SoapBar* bb = bar.get()) bb->setKnifeLayer(indexPosKnife);
  }
}

}  // namespace calmora
