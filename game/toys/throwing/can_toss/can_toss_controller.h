#pragma once
// The paper-ball toss: an upward flick throws the ball at the bin while a fan on one side blows
// it sideways with a strength drawn for every ball. Balls in the bin extend the streak, a ball on
// the floor ends it; the best streak is kept in the stored settings.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/sched/routine.h"
#include "game/toys/common/flick_rule.h"
#include "game/toys/common/throw_pool.h"

#include <array>
#include <string>

namespace eng {
class AudioSource;
class GameObject;
class Rigidbody;
class TextMesh;
class Transform;
}  // namespace eng

namespace calmora {

class PaperBallController;
class ToyPlay;

class CanTossController : public eng::Component {
  ENG_COMPONENT(CanTossController)
 public:
  static constexpr const char* kBestKey = "ScoreCanTossGame";

  ToyPlay* play = nullptr;
  eng::Ref<eng::Rigidbody> ball;  // the template
  eng::Vec3 startPos, direction;
  bool isMoved = true;  // a ball is in flight or none is ready
  float timeSpawnBall = 0.5f;
  float timeRate = 0;
  float dis = 0;
  float maxForce = 500;
  eng::Ref<eng::Rigidbody> ballSp;
  eng::Ref<eng::Transform> fan;
  eng::Ref<eng::TextMesh> txtFanThrust, txtFanThrust2;
  eng::Ref<eng::GameObject> imageFanThrustLeft, imageFanThrustRight;
  int score = 0;
  eng::Ref<eng::TextMesh> txtScore, txtBestScore;
  eng::audio::ClipPtr audioSwish, audioDin;
  eng::audio::ClipPtr fanHum;  // loops, louder with the wind
  float fanThrust = 0;
  float force = 920;
  eng::Ref<eng::Transform> fanBlades;
  eng::Vec3 ballAt{0, -1.7f, -23};
  eng::Vec3 fanAt{7.2f, -10.23f, -5.966101f};  // the right side; the left is its mirror
  eng::Vec3 shelfAt{0, -60, 0};
  float floorY = -10.23f;

  void start() override;
  void update() override;
  void onDestroy() override;
  void spawn();
  void throwBall(const Flick& flick);
  // A ball's landing results.
  void inCan();
  void streakOver();
  void putAway(eng::GameObject& ball);
  int storedBest() const;

 private:
  void chooseWind();
  void showScores();
  eng::Routine flight(eng::Ref<PaperBallController> shot, unsigned turn);

  FlickReader flicks_;
  ThrowPool pool_;
  std::array<eng::Ref<eng::GameObject>, 8> thrown_{};  // in throwing order, oldest first out
  size_t nextThrown_ = 0;
  std::array<char, 16> windText_{};
  eng::Ref<eng::AudioSource> hum_;
  float bladeAngle_ = 0;
};

// On every paper ball: the fan's push while the wind acts on it, and what it lands on.
class PaperBallController : public eng::Component {
  ENG_COMPONENT(PaperBallController)
 public:
  enum class Look { Idle, Rotate, Drop };  // "IdlePaperBall", "RotatePaperBall", "isDrop"

  eng::Ref<CanTossController> toy;
  bool isFan = false;
  eng::audio::ClipPtr audioQuack, audioRustle;
  eng::Ref<eng::Transform> crumple;  // the drawn ball, turned by the look
  Look look = Look::Idle;
  bool landed = false;  // reached the floor once: its later bounces end no streak
  bool binned = false;  // in the bin: put away at the next frame

  void reset();
  void update() override;
  void physicsUpdate() override;
  void onCollisionEnter(const eng::Collision3D& c) override;

 private:
  float t_ = 0;
  float lastRustle_ = -1;
};

// The wind strength as a label shows it: at most two decimals, no trailing zeros, never a sign.
void formatWind(float strength, std::array<char, 16>& out);

}  // namespace calmora
