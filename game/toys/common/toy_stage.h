#pragma once
// The stage every 3D toy scene stands on: a main camera that keeps the toy's area in view on any
// screen shape (9:16 phone or wide window), a soft key light, the scene's ambient light (set
// while the toy runs, put back when it goes) and a gradient backdrop.
#include "engine/core/math/color.h"
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"
#include "engine/render/render_frame.h"
#include "engine/scene/component.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace calmora {

// Moves its camera along its view axis so that a box of half size `halfExtent` round `focus`
// fits the screen, whatever the aspect.
class ToyCameraFit : public eng::Component {
  ENG_COMPONENT(ToyCameraFit)
 public:
  eng::Vec3 focus;
  eng::Vec2 halfExtent{2, 3};
  // Fit in the parent's space: `focus` is local, and the camera rides along with a parent that
  // moves (a rig stepping along the scene).
  bool inParent = false;
  void start() override { fit(); }
  void postUpdate() override { fit(); }
  void fit();
};

// The ambient light of the toy's scene, while it lives.
class ToyAmbient : public eng::Component {
  ENG_COMPONENT(ToyAmbient)
 public:
  eng::AmbientLight ambient;
  void start() override;
  void onDestroy() override;

 private:
  eng::AmbientLight saved_;
  bool applied_ = false;
};

struct ToyStageLook {
  eng::Vec3 focus{0, 0, 0};
  eng::Vec2 halfExtent{2, 3};      // the area to keep in view
  float fieldOfView = 34;
  eng::Color backdropBottom{0.93f, 0.90f, 0.97f, 1};
  eng::Color backdropTop{0.99f, 0.93f, 0.91f, 1};
  eng::Vec3 lightDirection{0.35f, -0.55f, 0.75f};
  eng::Color lightColor{1.0f, 0.97f, 0.92f, 1};
  float lightIntensity = 1.1f;
  eng::AmbientLight ambient{{0.80f, 0.78f, 0.90f, 1}, {0.60f, 0.52f, 0.56f, 1}, 1};
};

// Camera (tagged "MainCamera"), light, ambient and backdrop under root; returns the camera.
eng::Camera& buildToyStage(eng::GameObject& root, const ToyStageLook& look = {});

}  // namespace calmora
