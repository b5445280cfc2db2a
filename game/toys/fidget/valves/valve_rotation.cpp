#include "game/toys/fidget/valves/valve_rotation.h"

#include "engine/audio/components/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"

#include <algorithm>

namespace calmora {

float ValveRotation::turned(float angle, float delta, bool& stopped) {
  const float to = angle + delta;
  stopped = to <= kClosed || to >= kOpen;
  return std::clamp(to, kClosed, kOpen);
}

void ValveRotation::start() {
  if (!handle) handle = &transform();
  if (tut) tut->setActive(true);
  if (play && audios) water_ = play->sfx(audios, {.volume = 0, .loop = true});
  apply();
}

void ValveRotation::apply() {
  val = openness(angle_);
  if (eng::Transform* h = handle.get()) {
    eng::Vec3 e = h->localEulerAngles();
    h->setLocalEulerAngles({e.x, e.y, angle_});
  }
  if (eng::AudioSource* w = water_.get()) w->volume = val;
  if (eng::Transform* s = stream.get()) {
    // A thread of water that widens and grows as the tap opens; none when it is shut.
    s->gameObject().setActive(val > 0.005f);
    const float width = 0.15f + 0.85f * val;
    s->setLocalScale({width, 1, width});
  }
}

void ValveRotation::Press(const ToyFinger& finger) {
  isMove = true;
  startPos = {finger.start.x, finger.start.y, 0};
}

void ValveRotation::update() {
  if (!play || play->paused() || !isMove) return;
  auto fingers = play->fingers();
  if (fingers.size() != 1) return;
  const ToyFinger& f = fingers[0];
  if (f.began) {
    startPos = {f.position.x, f.position.y, 0};
    return;
  }
  if (f.ended || (f.delta.x == 0 && f.delta.y == 0)) return;
  if (angle_ > kClosed + 1 && angle_ < kOpen - 1) {
    // One meter step for every five frames of turning between the stops.
    if (++countAngles > 4) {
      play->relax();
      countAngles = 0;
    }
  }
  direction = {f.position.x, f.position.y, 0};
  if (tut) tut->setActive(false);
  const float step = kSpeed * eng::Time::deltaTime();
  bool stopped = false;
  const float was = angle_;
  angle_ = turned(angle_, startPos.y > direction.y ? step : -step, stopped);
  // One buzz on reaching a stop, not one a frame while the finger pushes against it.
  if (stopped && !atStop_) play->buzz();
  atStop_ = stopped;
  if (angle_ != was) play->figures().add("turns");
  apply();
}

}  // namespace calmora
