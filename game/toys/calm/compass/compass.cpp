/*
 * Turns the card each frame by blending its local rotation toward the heading. The same turn
 * yields the angle still left, which decides whether the relax meter rises, and the degrees swept,
 * which go to the `degreesTurned` figure in whole numbers.
 */
#include "game/toys/calm/compass/compass.h"

#include "engine/core/math/quat.h"
#include "engine/input/input.h"
#include "engine/render/components/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

#include <cmath>

namespace calmora {

void Compass::start() {
  if (!cam) cam = eng::Camera::main();
  eng::Input::setCompassEnabled(true);
}

void Compass::postUpdate() {
  if (!play || play->paused()) return;
  const eng::Quat target = eng::Quat::euler(0, 0, eng::Input::compassHeading());
  const eng::Quat from = transform().localRotation();
  const float zBefore = transform().localEulerAngles().z;
  // At 60 frames a second the blend is 2/60, about 3% of the gap left, so the card slows as it
  // nears north.
  const eng::Quat to = eng::Quat::slerp(from, target, 2 * eng::Time::deltaTime());
  transform().setLocalRotation(to);
  remaining_ = eng::angle(to, target);
  if (remaining_ >= kSettled) play->relax();
  // From the turn about the view axis: the angle between two quaternions loses the small steps
  // of the last degrees.
  float step = transform().localEulerAngles().z - zBefore;
  // Euler angles can wrap: going from 359 to 1 gives -358, which becomes the true step of 2.
  if (step > 180) step -= 360;
  if (step < -180) step += 360;
  turned_ += std::abs(step);
  // With 2.7 degrees banked, 2 are counted and 0.7 stays for later frames.
  if (turned_ >= 1) {
    const float whole = std::floor(turned_);
    turned_ -= whole;
    play->figures().add("degreesTurned", static_cast<long long>(whole));
  }
}

}  // namespace calmora
