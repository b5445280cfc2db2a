/*
 * Converts drag movement into turns of two pivots, scaled by speed and frame time.
 */
#include "game/input/camera_orbit.h"

#include "engine/render/components/screen.h"
#include "engine/time/time_state.h"

#include <algorithm>

namespace calmora {

void CameraOrbit::start() {
  // Whole-number quotient on purpose: 2 on 2340 x 1080, 1 on 1920 x 1080, 0 on landscape.
  ratio = static_cast<float>(eng::Screen::height() / std::max(1, eng::Screen::width()));
}

void CameraOrbit::Gira(Tocco& tocco) {
  const float dt = eng::Time::deltaTime();
  // Only the horizontal turn uses ratio: at 2 a drag turns twice as far as at 1.
  if (asseX) asseX->rotateAround({}, eng::Vec3::up(), tocco.delta.x * ratio * velocitaRotazioneY * dt);
  if (asseY) asseY->rotateAround({}, eng::Vec3::right(), tocco.delta.y * velocitaRotazioneX * dt);
}

}  // namespace calmora
