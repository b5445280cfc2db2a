#pragma once
// Fingers that take hold of 2D bodies: a finger coming down on a dynamic body of the grab's
// layers pulls it along on a spring until it lifts, so a ball can be carried and thrown. It
// reads the toy's fingers (ToyPlay), so the interface and a pause keep their fingers off it.
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

#include <array>
#include <cstdint>

namespace eng {
class Rigidbody2D;
class SpringJoint2D;
}  // namespace eng

namespace calmora {

class ToyPlay;

class FingerGrab2D : public eng::Component {
  ENG_COMPONENT(FingerGrab2D)
 public:
  static constexpr int kHands = 3;  // fingers that may hold a body at once

  ToyPlay* play = nullptr;
  uint32_t layerMask = 0;
  float frequency = 4;     // the spring's stiffness, in hertz
  float dampingRatio = 1;
  float holdDrag = 2;      // linear drag while held, so a held body does not swing about
  float planeZ = 0;        // the bodies' plane

  void start() override;
  void update() override;
  // The body the finger `fingerId` holds, if any.
  eng::Rigidbody2D* held(int fingerId) const;
  int holding() const;

 private:
  struct Hand {
    eng::Ref<eng::SpringJoint2D> joint;
    eng::Ref<eng::Rigidbody2D> body;
    int finger = 0;
    float savedDrag = 0;
  };
  void take(Hand& hand, int fingerId, eng::Vec2 screen);
  void letGo(Hand& hand);
  std::array<Hand, kHands> hands_{};
};

}  // namespace calmora
