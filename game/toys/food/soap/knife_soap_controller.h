#pragma once
// The soap knife: while a finger is down it glides toward the finger's point on the soap (a
// unit to its right, so the finger does not hide it) and cuts every cube of its layer that its
// blade passes; once enough of the layer is cut, reaching the end of the row (past the bar's
// front edge) drops it to the next layer. Input waits 0.5 s after a reset.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

#include <vector>

namespace eng {
class Camera;
}

namespace calmora {

class BuzzGate;
class SoapBar;
class ToyPlay;

class KnifeSoapController : public eng::Component {
  ENG_COMPONENT(KnifeSoapController)
 public:
  static constexpr float kStartSeconds = 0.5f;
  static constexpr float kDropSpeed = 10;  // units a second, toward a layer's height

  ToyPlay* play = nullptr;
  eng::Ref<eng::Camera> cam;
  float force = 1;
  float speedKnife = 7;
  std::vector<eng::Vec3> posKnife;  // per layer, the knife's height (Y)
  int countRow = 0;
  int indexPosKnife = 0;
  std::vector<eng::audio::ClipPtr> cutClips;
  bool isStart = false;
  bool isMove = false;
  bool isVibrate = false;
  eng::Ref<SoapBar> bar;
  eng::Ref<BuzzGate> buzzGate;
  eng::Vec3 startPosition;       // where a fresh knife waits, above the back of the bar
  float bladeHalfWidth = 0.6f;   // along X
  float bladeDepth = 0.3f;       // the part in front of its edge that cuts, along Z

  // A fresh knife: back at its start, first layer, input shut for 0.5 s.
  void Restart();
  void update() override;

  int threshold() const { return indexPosKnife >= 1 && indexPosKnife <= 3 ? 153 : 150; }
  bool atLayer() const;

 private:
  void follow(float dt);
  void cutUnderBlade();
  void endOfRow();

  float startLeft_ = 0;
  float targetY_ = 0;
  bool pastEnd_ = false;
  double lastSound_ = -1;
  double clock_ = 0;
};

}  // namespace calmora
