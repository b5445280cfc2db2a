#pragma once
// The chopping board: each tap chops the next slice off the vegetable (the knife's chop, a
// crunch, a buzz, the meter) and steps the camera and knife along it. When only the end piece
// is left, a point is scored, the vegetable slides away shrinking and a new one of the chosen
// kind slides on. The shake button scatters the cut slices. All waits run on real time and
// stand still while a popup covers the toy.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

#include <vector>

namespace eng {
class Animator;
class TextMesh;
}  // namespace eng

namespace calmora {

class CarotaPezzi;
class DesignPicker;
class ToyPlay;
struct ToyFinger;

class Carota : public eng::Component {
  ENG_COMPONENT(Carota)
 public:
  static constexpr float kChopSeconds = 0.1f;
  static constexpr float kResetWait = 0.2f, kResetOut = 0.5f, kResetIn = 0.3f;
  // Where kind i waits for its turn, from its seat: far under the table, apart from the others.
  static eng::Vec3 parkOffset(int kind) { return {30.0f * static_cast<float>(kind + 1), -40, 0}; }

  ToyPlay* play = nullptr;
  bool isSlicing = false;
  std::vector<eng::audio::ClipPtr> suonoTaglio;  // chop variants, taken in turn
  eng::audio::ClipPtr shakeClip;
  eng::Ref<eng::Animator> animazione;             // the knife, state "Chop"
  int tagli = 0;
  eng::Ref<eng::Transform> telecamera;  // the camera rig, the knife rides on it
  eng::Vec3 posizioneIniziale;
  bool canSlice = false;
  // One of each kind, made with the scene and parked away from its seat.
  std::vector<eng::Ref<eng::GameObject>> templateCarotas;
  eng::Ref<eng::Transform> posizioneCarotaSeduta, posizioneCarotaEntra, posizioneCarotaEsce;
  eng::Ref<eng::GameObject> carota;
  eng::Ref<CarotaPezzi> scriptCarota;
  eng::Ref<eng::TextMesh> scrittaPunti;
  int punti = 0;
  int idCut = 0;
  float posZ = 0.62f;
  bool isReset = false;
  eng::Ref<DesignPicker> picker;
  // Where a new vegetable comes from, relative to its seat.
  eng::Vec3 entryOffset{0, 0.4f, 6};

  void start() override;
  void update() override;

  void Affetta();
  void Tap(const ToyFinger&) { Affetta(); }
  void Shake();
  // The picker's action for an earned kind.
  void OnEarned(int id);
  void Reset();

  int sliceCount() const;
  float cameraTarget() const { return camTo_; }

 private:
  enum class Phase { None, Wait, Out, In };
  void beginOut();
  void beginIn();
  void finishChange();
  void moveCamera(float toZ, float seconds);
  void makeVegetable();
  void park(eng::GameObject& vegetable);

  Phase phase_ = Phase::None;
  float phaseLeft_ = 0;
  float chopLeft_ = 0;   // the chop's 0.1 s before the camera steps
  float camFrom_ = 0, camTo_ = 0, camT_ = 1, camDur_ = 0;
  eng::Vec3 fromPos_, toPos_, fromScale_, toScale_;
  eng::Vec3 seat_;  // of the vegetable on the board
  bool started_ = false;
  int clip_ = 0;
};

}  // namespace calmora
