#pragma once
// The pool table: a press on the table starts an aim, pulling back like a slingshot sets the
// direction and the strength (an arrow behind the cue ball, a dotted line ahead), and letting go
// shoots. Pocketed balls are counted; the fifteenth sets up a new rack.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class Camera;
class GameObject;
class Rigidbody;
class TextMesh;
class TrailRenderer;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;
struct ToyFinger;

class Billiard : public eng::Component {
  ENG_COMPONENT(Billiard)
 public:
  static constexpr float kMaxSpeed = 50;
  static constexpr float kRollSeconds = 7.5f;

  ToyPlay* play = nullptr;
  eng::Ref<eng::Rigidbody> ball;  // the cue ball
  eng::Ref<eng::TrailRenderer> trailRenderer;
  eng::Ref<eng::Transform> arrow, trajectory;
  eng::Vec3 dir;
  float force = 0;
  bool isOnObject = false;  // an aim is in progress
  eng::Ref<eng::GameObject> trigger;  // the touch surface, hidden while the cue ball rolls
  int countBall = 0;
  std::vector<eng::Ref<eng::Rigidbody>> rack;  // the fifteen object balls
  std::vector<eng::Vec3> rackAt;               // their places in a fresh rack, under `spawn`
  eng::Ref<eng::Transform> spawn;
  eng::Ref<eng::Transform> ballCulbe;  // where the cue ball starts
  eng::Ref<eng::TextMesh> showPoint;
  eng::Ref<eng::Camera> camera;
  eng::audio::ClipPtr clipBall, clipPocket, clipRack;
  eng::Vec3 shelfAt{0, -40, 0};  // where pocketed balls wait, out of sight

  void start() override;
  void update() override;
  void physicsUpdate() override;
  void postUpdate() override;

  void OnPress(const ToyFinger& tocco);
  void OnKeep(const ToyFinger& tocco);
  void Lancia(const ToyFinger& tocco);

  // The speed of a shot for a pull of `pull` world units.
  static float shotForce(float pull);
  void PlayAudio(float impact);
  void pocketed(eng::Rigidbody& objectBall);
  void cueScratched();
  void reRack();

 private:
  void stopTimers();
  void placeCue();
  void showAim(bool on);
  float surfaceIn_ = -1;  // >= 0: seconds until the surface shows again
  bool clearTrail_ = false;
  int shown_ = -1;
  int parked_ = 0;
  float lastClick_ = -1;
};

}  // namespace calmora
