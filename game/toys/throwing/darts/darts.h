#pragma once
// The darts toy: a finger pressed on the dart and flicked up throws it in an arc at a point of
// the board that the flick chooses; the hit is scored like a real board and shown, and a second
// later the dart is back at its start.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/animation_curve.h"
#include "engine/core/math/quat.h"
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/sched/routine.h"
#include "game/toys/throwing/darts/darts_scoring.h"

#include <cstdint>

namespace eng {
class Camera;
class GameObject;
class TextMesh;
class TrailRenderer;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;

class Darts : public eng::Component {
  ENG_COMPONENT(Darts)
 public:
  ToyPlay* play = nullptr;
  float velocity = 0.4f;  // flight time at full speed
  eng::Ref<eng::GameObject> darts;
  eng::Ref<eng::Transform> target;
  eng::AnimationCurve curveY;
  eng::Ref<eng::GameObject> feather;  // the stuck dart's shadow on the board
  eng::Ref<eng::Transform> left, right, top, down;
  eng::Vec3 posInit;
  eng::Quat rotateInit;
  eng::Vec3 touchInit, postouchFinal;
  eng::Vec2 delta;
  bool inputDown = false, inputTop = false, inputOn = false;
  eng::Vec2 inputPosition;
  eng::Ref<eng::Camera> teleCamera;
  std::uint32_t layerMask = 1u << 8;
  float timeTouch = 0;
  bool emotion = false;  // armed
  bool isLaunching = false;
  eng::audio::ClipPtr clap, launch, stranded;
  eng::Ref<eng::TrailRenderer> trail;
  int score = 0;
  eng::Ref<eng::TextMesh> txtScore;
  eng::Ref<eng::GameObject> hint;  // shown until the first throw
  eng::Ref<eng::Transform> posCenter;
  float angle = 0, distance = 0;
  darts_scoring::Rings rings;
  bool isMove = false;
  // A dart that misses the board flies on into the wall behind it.
  float boardRadius = 0;
  float wallZ = 0;

  void start() override;
  void update() override;

  void AttivaOmbra();

 private:
  void readInput();
  // The finger's point on the board's plane (z = 0).
  eng::Vec3 toPlane(eng::Vec2 pixels) const;
  eng::Routine Lancio();
  eng::Routine ReSetPos();
};

}  // namespace calmora
