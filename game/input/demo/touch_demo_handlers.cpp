/*
 * Turns events into visible reactions. The cube, ring and motion handlers send their lines to the
 * shared board, which logs them and redraws its text, and some also move, scale or push an object.
 * Each one checks its board reference first, so without a board the reaction still happens and
 * just the line is lost.
 */
#include "game/input/demo/touch_demo_handlers.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_ops.h"
#include "engine/tween/tweens.h"
#include "game/input/jellybody.h"

#include <algorithm>

namespace calmora {

// Keeps the last six lines in a ring, with next_ counting every line ever written. After 8 writes
// the loop runs over 2 to 7, reading slots 2, 3, 4, 5, 0, 1, so the oldest line comes first.
// Without a label the line is still logged and stored.
void TouchDemoBoard::write(const std::string& line) {
  eng::log::info("{}", line);
  lines_[next_ % lines_.size()] = line;
  ++next_;
  std::string shown = hint;
  for (size_t i = next_ > lines_.size() ? next_ - lines_.size() : 0; i < next_; ++i) shown += "\n" + lines_[i % lines_.size()];
  if (eng::ui::Text* t = text.get()) t->setText(shown);
}

void DemoCube::say(const char* what) {
  if (TouchDemoBoard* b = board.get()) b->write(std::string("Cube ") + what);
}

// Both turns use world axes, so a drag means the same on screen however far the cube has already
// turned.
void DemoCube::Drag(Tocco& tocco) {
  // A whole screen width turns it about half a turn.
  transform().rotate(eng::Vec3::up(), -tocco.delta.x * 180, eng::Space::World);
  transform().rotate(eng::Vec3::right(), tocco.delta.y * 180, eng::Space::World);
}

void DemoCube::Tap(Tocco&) {
  say("Tap");
  // A second tap may arrive while the last jolt still runs. Stopping it and restoring full size
  // gives each jolt the same start, so the scale can't drift.
  eng::Tweens::kill(transform());
  transform().setLocalScale(eng::Vec3::one());
  eng::tween::joltScale(transform(), {0.15f, 0.15f, 0.15f}, 0.3f, 4);
}

void DemoCube::Swipe(eng::Vec3 direzione) {
  if (TouchDemoBoard* b = board.get()) b->write("Cube Swipe" + eng::formatVec3(direzione));
}

void DemoRing::say(const char* what) {
  if (TouchDemoBoard* b = board.get()) b->write(std::string("Ring ") + what);
}

// One step scales by 0.8 to 1.25 at most: a distance change of 0.05 gives 1.15, while 0.2 would
// give 1.6 and is cut to 1.25. The total size stays within 0.4 to 2.5, and x sets all three axes.
void DemoRing::PinchChanged(Gesture& g) {
  float k = std::clamp(1 + g.deltaDistanzaTocchiScreen * 3, 0.8f, 1.25f);
  eng::Vec3 s = transform().localScale() * k;
  float x = std::clamp(s.x, 0.4f, 2.5f);
  transform().setLocalScale({x, x, x});
}

void DemoRing::RotateChanged(Gesture& g) { transform().rotate(eng::Vec3::forward(), -g.deltaRotazione, eng::Space::World); }

void DemoMotion::Shake() {
  if (shaking_) return;
  shaking_ = true;
  if (TouchDemoBoard* b = board.get()) b->write("Shake!");
}

void DemoMotion::ShakeOver() {
  shaking_ = false;
  if (TouchDemoBoard* b = board.get()) b->write("Shake over");
}

// Does nothing until Jellybody::start has made the corners. VelocityChange ignores mass, so the
// push adds the same speed whatever the corners weigh.
void DemoMotion::PokeJelly() {
  eng::GameObject* j = jelly.get();
  auto* body = j ? j->getComponent<Jellybody>() : nullptr;
  if (!body || body->_jellyVertices.empty()) return;
  // The top corners get a push toward the camera and up.
  for (auto& v : body->_jellyVertices)
    if (v && v->transform().localPosition().y > 0)
      if (auto* rb = v->getComponent<eng::Rigidbody>()) rb->addForce({0, 2, -2}, eng::ForceMode::VelocityChange);
  if (TouchDemoBoard* b = board.get()) b->write("Jelly poked");
}

}  // namespace calmora
