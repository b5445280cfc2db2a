/*
 * Reads the spinner's speed and the toy's fingers each frame, and turns time spent holding the cap
 * into buzzes and their count.
 */
#include "game/toys/fidget/spinner/center_spinner.h"

#include "engine/physics3d/physics.h"
#include "engine/render/components/camera.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/fidget/spinner/spinner.h"

#include <cmath>

namespace calmora {

void CenterSpinner::start() {
  if (!cam) cam = eng::Camera::main();
}

void CenterSpinner::update() {
  // A paused toy does not react at all.
  if (play->paused()) return;
  const auto fingers = play->fingers();
  input = fingers.size() == 1;
  if (input) posX = fingers[0].position;
  Spinner* s = spinner.get();
  velocity = s ? s->angoloInerzia : 0;
  // The speed's sign is its direction, so the size is compared and both ways of spinning count.
  if (std::abs(velocity) <= 5 || !input) return;
  eng::Camera* c = cam.get();
  if (!c || !eng::Physics::raycast(c->screenPointToRay(posX), 100, layerMask)) return;
  // Only frames that pass the checks above add time; at 0.02 s a frame, the eighth passes 0.15 and
  // buzzes.
  time += eng::Time::deltaTime();
  if (time > thresholdTimer) {
    time = 0;
    play->buzz();
    play->figures().add("buzzes");
  }
}

}  // namespace calmora
