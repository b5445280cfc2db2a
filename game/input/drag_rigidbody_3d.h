#pragma once
// One-finger grab and throw for 3D bodies: the touched body follows the finger with its
// gravity off and is thrown by its lag when the finger lifts.
#include "engine/core/math/vec3.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace calmora {

class DragRigidbody3D : public eng::Component {
  ENG_COMPONENT(DragRigidbody3D)
 public:
  bool follow = false;  // a body is held
  float lerpSpeed = 0;  // fraction of the remaining way per physics step (clamped to 0..1)
  float powerThrow = 0;
  float maxThrowSpeed = 0;
  bool inputJun = false;  // this frame's touch began
  bool inputUp = false;   // this frame's touch ended
  bool inputOn = false;   // exactly one touch is down
  eng::Vec3 inputPosition;
  eng::Ref<eng::Camera> cam;
  uint32_t layerMask = 0;
  uint32_t layerMaskCancel = 0;
  bool canCancel = false;
  eng::Vec3 positionDagger;
  eng::Ref<eng::Rigidbody> myrigidbody;

  void start() override;
  void update() override;
  void physicsUpdate() override;

 private:
  bool hitsCancel() const;
  void releaseWithThrow();
};

}  // namespace calmora
