#pragma once
// The money gun: while a finger is down the gun glides toward it, turns with the finger's
// movement and sprays banknotes from its muzzle, one every `timeShoot`, with its whirr looping.
// Notes come from a fixed pool; when all are in the air the oldest is fired again, so holding
// the trigger for minutes keeps the scene the same size.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/quat.h"
#include "engine/core/math/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/toys/destruction/money_gun/banknote.h"

#include <memory>
#include <vector>

namespace eng {
class AudioSource;
class Camera;
class Material;
class Texture2D;
}  // namespace eng

namespace calmora {

class ToyPlay;

class ShootMoneyController : public eng::Component {
  ENG_COMPONENT(ShootMoneyController)
 public:
  static constexpr float kMaxYaw = 25;    // degrees either way from the gun's rest pose
  static constexpr float kMaxPitch = 28;

  ToyPlay* play = nullptr;
  float velocitaRotazioneY = 2.5f;  // degrees per pixel moved, per second of frame time
  float velocitaRotazioneX = 2.5f;
  int ratio = 1;
  bool isMove = false;   // a finger steers the gun
  bool isShoot = false;  // a shot is pending (waiting timeShoot)
  eng::Ref<eng::Transform> gun, posShoot, posOrigin;
  eng::Ref<eng::Camera> cam;
  eng::Vec3 posGun;
  std::vector<eng::Ref<Banknote>> notes;  // the pool, fired oldest first
  float timeShoot = 0.08f;
  float speedDollar = 5.5f;
  float speedMoveGun = 9;
  std::vector<std::shared_ptr<eng::Texture2D>> texture2Ds;  // gun skins
  std::shared_ptr<eng::Material> materialGun;
  eng::audio::ClipPtr audioShootMoney;

  void start() override;
  void update() override;
  // The picker's action: the gun wears skin id.
  void ShowDesign(int id);
  // Turns the gun with a finger's frame movement (pixels).
  void Rotate(eng::Vec2 delta);

  bool spraying() const;
  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }
  int notesInAir() const;
  int design() const { return design_; }

 private:
  void shoot();
  void stopSpray();

  eng::Ref<eng::AudioSource> loop_;
  eng::Quat rest_ = eng::Quat::identity();
  float yaw_ = 0, pitch_ = 0;
  float shotWait_ = 0;
  size_t next_ = 0;
  int design_ = -1;
};

}  // namespace calmora
