/*
 * Plays one clip with a play-head that animate() moves each frame: it fires the events crossed,
 * samples the clip onto the object, and ends playback when a non-looping clip reaches its length.
 * play() rewinds, while enabling and disabling register and unregister the component with the
 * runtime.
 */
#include "engine/anim/simple_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace eng {

void SimpleAnimation::play() {
  time_ = 0;
  fresh_ = true;
  playing_ = clip != nullptr;
}

void SimpleAnimation::animate(float dt, float /*unscaledDt*/) {
  if (!playing_ || !clip) return;
  const double len = clip->length();
  const double from = time_;
  double to = time_ + std::max(0.0f, dt * speed);
  // Stops a non-looping clip from overshooting, so its final pose is sampled exactly before
  // playing_ goes false below.
  if (!loop) to = std::min(to, len);
  time_ = to;
  const bool includeFrom = fresh_;
  fresh_ = false;
  clip->forEachEventCrossed(from, to, includeFrom, loop, [&](const AnimationEvent& e) {
    if (!playing_ || !isActiveAndEnabled()) return;
    if (anim::invokeOperation(gameObject(), e) == 0 && !warned_) {
      warned_ = true;
      log::warn("SimpleAnimation on '{}': no receiver for the animation event '{}'", gameObject().name(), e.function);
    }
  });
  // An event may have stopped playback or disabled the component; no further pose is applied then.
  if (!playing_ || !isActiveAndEnabled()) return;
  clip->sample(gameObject(), static_cast<float>(loop && len > 0 ? std::fmod(to, len) : to));
  if (!loop && to >= len) playing_ = false;
}

void SimpleAnimation::onEnable() {
  playing_ = false;
  if (playAutomatically) play();
  if (auto* rt = AnimationRuntime::current()) rt->add(this);
}

void SimpleAnimation::onDisable() {
  playing_ = false;
  if (auto* rt = AnimationRuntime::current()) rt->remove(this);
}

}  // namespace eng
