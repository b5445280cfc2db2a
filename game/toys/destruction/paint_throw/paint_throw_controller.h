#pragma once
// Paint throwing: an upward flick throws a paint ball at the wall, where it leaves a splash in
// its colour; a second later the next ball, in a new random colour, is ready. The colour panel's
// wheel picks the ball's colour; the buttons clear the wall and swap its background. Splashes
// keep the order they landed in, and once there are many the oldest fade away, so a long play
// neither slows down nor grows.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/toys/common/flick_rule.h"

#include <memory>
#include <vector>

namespace eng {
class GameObject;
class Material;
class MeshRenderer;
class Rigidbody;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;

class PaintThrowController : public eng::Component {
  ENG_COMPONENT(PaintThrowController)
 public:
  static constexpr int kMaxSplashes = 40;  // more than this and the oldest fade

  ToyPlay* play = nullptr;
  eng::Vec3 startPos, direction;
  float dis = 0;
  eng::Ref<eng::Rigidbody> ball;
  std::vector<eng::Ref<eng::MeshRenderer>> Splash;  // the splashes, made with the scene, used in turn
  bool isMoved = true;  // in flight, or not yet served
  float force = 1;
  float maxForce = 500;
  float timeSpawnBall = 0.5f;
  float timeRate = 0;
  eng::Ref<eng::Transform> ImgColorRotate, ImgRotate;  // the wheel's bezel and its pointer
  eng::Ref<eng::MeshRenderer> ImgColorSelected;
  std::shared_ptr<eng::Material> colorBall;
  eng::Ref<eng::GameObject> panelSelectColor, BtnShowSelectColor, BtnHideSelectColor;
  eng::Ref<eng::GameObject> Bg, BgTrans;
  float rotatespeed = 200;
  float startingPosition = 0;
  bool isSelectColor = false;
  int countBall = 0;
  int posZSplash = 10;
  bool isShowBg = true;
  eng::audio::ClipPtr audioSwish, audioSplash, audioWheel;
  eng::Vec3 ballAt{0, -0.6740605f, -20.34875f};
  float splashZ = -0.1f;
  eng::Vec3 shelfAt{0, -40, -20};

  void start() override;
  void update() override;
  void SpawnBall();
  void OnClickShowSelectColor();
  void OnClickHideSelectColor();
  void OnClickClearSplash();
  void HideSplash();
  // The ball reached the wall at `at`.
  void splashAt(eng::Vec3 at);
  eng::Color wheelColour() const;
  int splashesShown() const { return static_cast<int>(order_.size()); }

 private:
  struct SplashState {
    float age = -1;   // < 0: not on the wall
    float fade = -1;  // >= 0: fading out, seconds in
    float size = 1;
    eng::Color color;
  };
  void readWheel();
  void setWheel(float degrees);
  void placeBall();
  void release(size_t slot);

  FlickReader flicks_;
  std::vector<SplashState> states_;
  std::vector<size_t> order_;  // slots on the wall, oldest first
  float wheel_ = 0;
  float lastTick_ = 0;
  eng::Color ballColour_;
  float serveIn_ = -1;   // >= 0: seconds until the next ball
  float unlockIn_ = -1;  // >= 0: seconds until throws open after the panel closed
};

// On the paint ball: the wall it meets.
class PaintBall : public eng::Component {
  ENG_COMPONENT(PaintBall)
 public:
  eng::Ref<PaintThrowController> toy;
  bool flying = false;
  void onCollisionEnter(const eng::Collision3D& c) override;
};

}  // namespace calmora
