#pragma once
// A limb of the rag doll, held to the body by a fixed joint and a spring. A finger that takes it
// frees the fixed joint so only the spring holds; stretched 0.5 from its stitch it squeaks once
// per pull, at `maxDisCut` it tears off for good (both joints off, the stitch gone, a snap and a
// buzz), even while still held. Let go before that, it springs back.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Collider2D;
class FixedJoint2D;
class SpringJoint2D;
class Transform;
}  // namespace eng

namespace calmora {

class DollToyController;
class ToyPlay;

class BodyDoll : public eng::Component {
  ENG_COMPONENT(BodyDoll)
 public:
  static constexpr float kStretch = 0.5f;
  static constexpr float kHome = 0.06f;  // near enough the stitch to sew back on

  ToyPlay* play = nullptr;
  eng::Ref<DollToyController> dollToy;
  eng::Ref<eng::Transform> posCheckCutWire;  // the stitch on the body where the limb belongs
  eng::Ref<eng::Transform> joint;            // the limb's own end at the stitch
  eng::Ref<eng::FixedJoint2D> fixed;
  eng::Ref<eng::SpringJoint2D> spring;
  eng::Ref<eng::Collider2D> collider;
  bool isCutWire = false;
  bool isPlaySound = false;
  float maxDisCut = 2.5f;

  void Press();
  void Release();
  float distance() const;
  bool held() const { return finger_ != kNone; }
  bool sewn() const;

  void start() override { maxDisCut = 2.8f; }
  void update() override;

 private:
  static constexpr int kNone = -1000;
  int finger_ = kNone;
  bool rejoin_ = false;
};

}  // namespace calmora
