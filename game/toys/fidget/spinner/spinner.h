#pragma once
// The fidget spinner: a finger dragged round its centre turns it, letting go flings it with the
// speed of the last drag step, and it slows down evenly. A touch on a fast spinner brakes it once
// held long enough. The whirr's volume follows the speed, and while it sounds the relax meter
// rises every half second. Reads the toy's fingers itself: exactly one finger counts.
#include "engine/core/math/color.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class AudioSource;
class Camera;
class GameObject;
class Material;
class Transform;
}  // namespace eng

namespace calmora {

class DesignPicker;
class ToyPlay;

class Spinner : public eng::Component {
  ENG_COMPONENT(Spinner)
 public:
  // One model per design under the turning part; the picker owns the badges and the marks.
  std::vector<eng::Ref<eng::GameObject>> models;
  eng::Ref<DesignPicker> picker;
  ToyPlay* play = nullptr;
  // The centre cap stays still over the bearing; its colour goes with the design.
  std::shared_ptr<eng::Material> capMaterial;
  std::vector<eng::Color> capColors;
  // The blur of a fast spin: a soft disc over the body's sweep, in the design's colour, that
  // thickens with the speed and is gone below kBlurFrom degrees a frame.
  eng::Ref<eng::GameObject> blur;
  std::shared_ptr<eng::Material> blurMaterial;
  std::vector<eng::Color> bodyColors;
  static constexpr float kBlurFrom = 6, kBlurFull = 30, kBlurMaxAlpha = 0.35f;
  eng::Ref<eng::Transform> spinner;
  eng::Ref<eng::Camera> teleCamera;
  uint32_t layerMask = 0;

  bool inputGiu = false, inputSu = false, inputOn = false;
  eng::Vec3 inputPosition;
  eng::Vec3 posToccoStart;
  eng::Vec3 posizioneDragger;
  float angoloIniziale = 0, angoloCorrente = 0, angoloLastFrame = 0;
  float deltaAngolo = 0;
  bool premuto = false;
  bool toccato = false;
  float timerToccato = 0;
  float sogliaToccato = 0.5f;
  float modificatoreInerzia = 1;
  float clampInerzia = 30;       // degrees per frame
  float coefficenteFrenata = 3;  // degrees per frame, lost per second
  float angoloInerzia = 0;       // degrees per frame; the sign is the direction
  eng::Ref<eng::AudioSource> myAudio;
  float timerRotate = 0;

  void start() override;
  void update() override;

  // The picker's action for a chosen design: that model shows and the spinner stops.
  void ShowDesign(int id);
  int design() const { return design_; }

  // The finger's angle round the spinner: clockwise from `from` (up), 0 to 360, `right` telling
  // the two halves apart.
  static float Angle360(eng::Vec3 from, eng::Vec3 to, eng::Vec3 right);
  float fingerAngle(eng::Vec3 worldPoint) const;

 private:
  void readTouch();
  bool hitsSpinner(eng::Vec3& point) const;
  eng::Vec3 worldPoint(eng::Vec3 screen) const;
  void turn(float degrees);
  void showBlur();

  int design_ = 0;
  bool touchMoved_ = false;  // the counted touch moved in this frame
  float turned_ = 0;  // degrees turned since the last whole turn counted
};

}  // namespace calmora
